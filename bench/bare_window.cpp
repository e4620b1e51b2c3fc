// The floors of the start-up and CPU figures. By default the least an SDL2
// program does to show a picture: it opens a 640 x 480 window, shows one PNG
// read with libpng and waits for its window to be closed. With --every-frame
// it draws the picture again every frame the way a bare SDL2 program does,
// through SDL's renderer, presenting at the display's rate.
// Usage: murvello_bare_window CAPTION FILE.png [--every-frame]
#include <SDL.h>

#include <cstdio>
#include <string_view>

#include "tools/support/png_file_read.h"

namespace {

constexpr int Width = 640;
constexpr int Height = 480;

// Into the window's surface, without starting GL: the quickest way to a picture.
bool ShowOnce(SDL_Window* window, SDL_Surface* picture) {
  SDL_Surface* target = SDL_GetWindowSurface(window);
  if (target == nullptr) return false;
  SDL_BlitSurface(picture, nullptr, target, nullptr);
  SDL_UpdateWindowSurface(window);
  for (SDL_Event event; SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) SDL_UpdateWindowSurface(window);
  }
  return true;
}

bool DrawEveryFrame(SDL_Window* window, SDL_Surface* picture) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  SDL_Texture* texture = renderer != nullptr ? SDL_CreateTextureFromSurface(renderer, picture) : nullptr;
  if (texture == nullptr) return false;
  for (bool open = true; open;) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) open = open && event.type != SDL_QUIT;
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  }
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const bool everyFrame = argc == 4 && std::string_view(argv[3]) == "--every-frame";
  if (argc != 3 && !everyFrame) {
    std::fprintf(stderr, "usage: %s CAPTION FILE.png [--every-frame]\n", argv[0]);
    return 2;
  }
  auto picture = ReadPngFile(argv[2], PNG_FORMAT_BGRA);
  if (!picture) {
    std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[2]);
    return 1;
  }
  if (!everyFrame) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "%s: %s\n", argv[0], SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow(argv[1], SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Width, Height, 0);
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(picture->bytes.data(), picture->width, picture->height, 32,
                                                           picture->width * 4, SDL_PIXELFORMAT_ARGB8888);
  const bool shown = window != nullptr && source != nullptr &&
                     (everyFrame ? DrawEveryFrame(window, source) : ShowOnce(window, source));
  if (!shown) std::fprintf(stderr, "%s: %s\n", argv[0], SDL_GetError());
  SDL_FreeSurface(source);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return shown ? 0 : 1;
}
