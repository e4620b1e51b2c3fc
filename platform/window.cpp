#include "platform/window.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/canvas.h"
#include "platform/key_state.h"
#include "platform/keyboard.h"
#include "platform/sdl_handles.h"

namespace platform {
namespace {

constexpr int InactiveWaitMs = 100;

// SDL falls back to drivers that show nothing rather than failing.
constexpr std::string_view InvisibleDrivers[] = {"offscreen", "dummy"};

class Presenter {
 public:
  virtual ~Presenter() = default;
  virtual void Show(const Frame& frame) = 0;
};

SDL_Rect Letterbox(int width, int height) {
  int fitW = width;
  int fitH = width * ScreenHeight / ScreenWidth;
  if (fitH > height) {
    fitH = height;
    fitW = height * ScreenWidth / ScreenHeight;
  }
  return {(width - fitW) / 2, (height - fitH) / 2, fitW, fitH};
}

// Copies into the window's own surface: far cheaper on the CPU than a
// renderer where the GL is software, and the only path with no vsync to offer.
class SurfacePresenter final : public Presenter {
 public:
  explicit SurfacePresenter(SDL_Window* window) : window_(window) {}

  void Show(const Frame& frame) override {
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (target == nullptr) return;
    if (!source_ || source_->pixels != frame.data()) {
      source_.reset(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(frame.data()), ScreenWidth,
                                                       ScreenHeight, 32, ScreenWidth * 4,
                                                       SDL_PIXELFORMAT_RGB888));
      if (!source_) return;
    }
    SDL_Rect area = Letterbox(target->w, target->h);
    if (area.w != target->w || area.h != target->h) SDL_FillRect(target, nullptr, 0);
    SDL_BlitScaled(source_.get(), nullptr, target, &area);
    SDL_UpdateWindowSurface(window_);
  }

 private:
  SDL_Window* window_;
  SurfaceHandle source_;
};

// Streams the frame into one texture and waits for the vertical retrace.
class VsyncPresenter final : public Presenter {
 public:
  explicit VsyncPresenter(RendererHandle renderer, TextureHandle texture)
      : renderer_(std::move(renderer)), texture_(std::move(texture)) {}

  static std::unique_ptr<Presenter> Create(SDL_Window* window) {
    RendererHandle renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) return nullptr;
    TextureHandle texture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGB888,
                                            SDL_TEXTUREACCESS_STREAMING, ScreenWidth, ScreenHeight));
    if (!texture) return nullptr;
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    SDL_RenderSetLogicalSize(renderer.get(), ScreenWidth, ScreenHeight);
    return std::make_unique<VsyncPresenter>(std::move(renderer), std::move(texture));
  }

  void Show(const Frame& frame) override {
    SDL_UpdateTexture(texture_.get(), nullptr, frame.data(), ScreenWidth * 4);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer_.get());
  }

 private:
  RendererHandle renderer_;
  TextureHandle texture_;
};

bool HasDisplayVariable() {
  return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr ||
         std::getenv("SDL_VIDEODRIVER") != nullptr;
}

// Vsync only where the display reports a real refresh rate: under Xvfb it
// reads 0 Hz and SDL would fake the wait with a fixed delay.
std::unique_ptr<Presenter> ChoosePresenter(SDL_Window* window) {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
    if (auto presenter = VsyncPresenter::Create(window)) return presenter;
  }
  return std::make_unique<SurfacePresenter>(window);
}

class Window {
 public:
  explicit Window(const char* title) : video_(SDL_INIT_VIDEO) {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    for (const std::string_view invisible : InvisibleDrivers) {
      if (driver == invisible) {
        throw std::runtime_error("the \"" + std::string(driver) +
                                 "\" video driver shows nothing; a display is needed");
      }
    }
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ScreenWidth,
                                   ScreenHeight, SDL_WINDOW_RESIZABLE));
    if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    presenter_ = ChoosePresenter(window_.get());
  }

  void SetCaption(const char* title) { SDL_SetWindowTitle(window_.get(), title); }
  bool closed() const { return closed_; }
  void Show(const Frame& frame) { presenter_->Show(frame); }

  void HandleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Handle(event);
    while (!active_ && !closed_) {
      if (SDL_WaitEventTimeout(&event, InactiveWaitMs) != 0) Handle(event);
    }
  }

 private:
  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        closed_ = true;
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        OnKeyEvent(event.key.keysym.scancode, event.type == SDL_KEYDOWN);
        break;
      case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window);
        break;
      default:
        break;
    }
  }

  void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_FOCUS_LOST:
        active_ = false;
        ReleaseAllKeys();
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        active_ = true;
        break;
      case SDL_WINDOWEVENT_CLOSE:
        closed_ = true;
        break;
      case SDL_WINDOWEVENT_EXPOSED:
        // While paused nothing else would repaint the window. Events are
        // handled at the frame gate, before ClearTarget, so the back buffer
        // still holds the frame last presented.
        Show(BackPixels());
        break;
      default:
        break;
    }
  }

  SdlSubsystem video_;
  WindowHandle window_;
  std::unique_ptr<Presenter> presenter_;
  // A driver that sends no focus events never pauses the game.
  bool active_ = true;
  bool closed_ = false;
};

// Never destroyed at exit: when the display goes away Xlib ends the process
// with exit() from inside an event call, and tearing the window down then
// would wait forever on the dead connection. EndLibrary closes it otherwise.
std::optional<Window>& window = *new std::optional<Window>;

}  // namespace

void OpenWindow(const char* title) {
  if (!HasDisplayVariable()) {
    throw std::runtime_error("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
  }
  window.emplace(title);
}

void CloseWindow() { window.reset(); }

void SetWindowCaption(const char* title) {
  if (window) window->SetCaption(title);
}

void HandleWindowEvents() {
  if (window) window->HandleEvents();
}

bool WindowClosed() { return window && window->closed(); }

void ShowInWindow(const Frame& frame) {
  if (window) window->Show(frame);
}

}  // namespace platform
