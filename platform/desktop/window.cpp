#include "platform/backend.h"

#include <clocale>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/canvas.h"
#include "platform/desktop/controller_events.h"
#include "platform/desktop/display_session.h"
#include "platform/desktop/keyboard.h"
#include "platform/desktop/letterbox.h"
#include "platform/desktop/problem_box.h"
#include "platform/desktop/sdl_handles.h"
#include "platform/desktop/vsync_rate.h"
#include "platform/file_bytes.h"
#include "platform/key_state.h"
#include "platform/mixer.h"
#include "platform/png.h"
#include "platform/settings.h"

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

SDL_Rect LetterboxRect(int width, int height) {
  const PictureArea area = Letterbox(width, height);
  return {area.x, area.y, area.width, area.height};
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
      source_.reset(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(frame.data()), ScreenWidth, ScreenHeight, 32,
                                                       ScreenWidth * 4, SDL_PIXELFORMAT_RGB888));
      if (!source_) return;
    }
    SDL_Rect area = LetterboxRect(target->w, target->h);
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
    TextureHandle texture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                            ScreenWidth, ScreenHeight));
    if (!texture) return nullptr;
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    SDL_RenderSetLogicalSize(renderer.get(), ScreenWidth, ScreenHeight);
    SDL_RenderSetIntegerScale(renderer.get(), SDL_TRUE);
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

// Under Xvfb the rate reads 0 Hz, where SDL would fake the wait with a fixed delay.
std::unique_ptr<Presenter> ChoosePresenter(SDL_Window* window) {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && WaitsForRetrace(mode.refresh_rate)) {
    if (auto presenter = VsyncPresenter::Create(window)) return presenter;
  }
  return std::make_unique<SurfacePresenter>(window);
}

// SDL falls back to a driver that shows nothing when the display named in
// the environment cannot be reached: name that display.
std::string InvisibleDriverError(std::string_view driver) {
  if (std::string unreachable = UnreachableDisplay(); !unreachable.empty()) return unreachable;
  return "the \"" + std::string(driver) + "\" video driver shows nothing; a display is needed";
}

// The window's icon from a PNG file; none when it cannot be read.
void SetIcon(SDL_Window* window, const char* path) {
  const auto bytes = ReadFileBytes(path);
  if (!bytes) return;
  auto image = DecodePng(*bytes);
  if (!image) return;
  const SurfaceHandle icon(SDL_CreateRGBSurfaceWithFormatFrom(image->pixels.data(), image->width, image->height, 32,
                                                              image->width * 4, SDL_PIXELFORMAT_ARGB8888));
  if (icon) SDL_SetWindowIcon(window, icon.get());
}

// F11, and Alt with Enter, switch between the window and the whole screen;
// the screens never see them.
bool IsFullscreenToggle(const SDL_KeyboardEvent& key) {
  const SDL_Scancode code = key.keysym.scancode;
  const bool enter = code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER;
  return code == SDL_SCANCODE_F11 || (enter && (key.keysym.mod & KMOD_ALT) != 0);
}

class Window {
 public:
  Window(const char* title, const std::string& icon, bool full) : video_(StartVideo()) {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    for (const std::string_view invisible : InvisibleDrivers) {
      if (driver == invisible) throw std::runtime_error(InvisibleDriverError(driver));
    }
    if (driver == "x11") EndWhenDisplayLost();
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ScreenWidth, ScreenHeight,
                                   SDL_WINDOW_RESIZABLE));
    if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    if (!icon.empty()) SetIcon(window_.get(), icon.c_str());
    SetFullscreen(full);
    presenter_ = ChoosePresenter(window_.get());
    // Black from the start rather than whatever the display held there; the
    // display's first picture also costs most, and the files load meanwhile.
    Show(BackPixels());
  }

  // SDL hands a title to X through the C library's character locale, and
  // under the "C" locale leaves the title unchanged when it holds anything
  // beyond ASCII. Titles are UTF-8.
  void SetCaption(const char* title) {
    const std::string previous = std::setlocale(LC_CTYPE, nullptr);
    std::setlocale(LC_CTYPE, "C.UTF-8");
    SDL_SetWindowTitle(window_.get(), title);
    std::setlocale(LC_CTYPE, previous.c_str());
  }

  // Borderless on the window's display; back to the window's size it had.
  void SetFullscreen(bool on) { SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0); }
  bool IsFullscreen() const { return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }
  bool closed() const { return closed_; }
  void Show(const Frame& frame) { presenter_->Show(frame); }

  void HandleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Handle(event);
    if (active_ || closed_) return;
    // The game waits here while inactive, and its sound waits with it.
    PauseMix(true);
    while (!active_ && !closed_) {
      if (SDL_WaitEventTimeout(&event, InactiveWaitMs) != 0) Handle(event);
    }
    PauseMix(false);
  }

 private:
  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: closed_ = true; break;
      case SDL_KEYDOWN:
        if (IsFullscreenToggle(event.key)) {
          if (event.key.repeat == 0) SetFullscreen(!IsFullscreen());
          break;
        }
        OnKeyEvent(event.key.keysym.scancode, true);
        break;
      case SDL_KEYUP: OnKeyEvent(event.key.keysym.scancode, false); break;
      case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
      default: OnControllerEvent(event); break;
    }
  }

  void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_FOCUS_LOST:
        active_ = false;
        ReleaseAllKeys();
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED: active_ = true; break;
      case SDL_WINDOWEVENT_CLOSE: closed_ = true; break;
      case SDL_WINDOWEVENT_EXPOSED:
        // While paused nothing else would repaint the window. Events are
        // handled at the frame gate, before ClearTarget, so the back buffer
        // still holds the frame last presented.
        Show(BackPixels());
        break;
      default: break;
    }
  }

  // SDL's video, or why the display cannot be reached.
  static SdlSubsystem StartVideo() {
    if (!OnlyX()) return SdlSubsystem(SDL_INIT_VIDEO);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    try {
      return SdlSubsystem(SDL_INIT_VIDEO);
    } catch (const std::runtime_error&) {
      throw std::runtime_error(InvisibleDriverError("x11"));
    }
  }

  SdlSubsystem video_;
  WindowHandle window_;
  std::unique_ptr<Presenter> presenter_;
  // A driver that sends no focus events never pauses the game.
  bool active_ = true;
  bool closed_ = false;
};

// Never destroyed at exit: should the display go away and the process end
// with exit() from inside an event call, tearing the window down then would
// wait forever on the dead connection. EndLibrary closes it otherwise.
std::optional<Window>& window = *new std::optional<Window>;

}  // namespace

void OpenWindow(const char* title) {
  PrepareDisplaySession();
  window.emplace(title, settings.iconPath, settings.fullscreen);
}

void SetFullscreenMode(bool on) {
  settings.fullscreen = on;
  if (window) window->SetFullscreen(on);
}

void CloseWindow() {
  CloseProblemBox();
  window.reset();
}

void SetWindowCaption(const char* title) {
  if (window) window->SetCaption(title);
}

void HandleWindowEvents() {
  if (window) {
    window->HandleEvents();
  } else {
    HandleControllerEvents();
  }
}

bool WindowClosed() { return window && window->closed(); }

void ShowInWindow(const Frame& frame) {
  if (window) window->Show(frame);
}

}  // namespace platform
