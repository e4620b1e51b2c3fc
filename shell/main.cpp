#include <cstdio>

#include "platform/platform.h"
#include "shell/game_loop.h"

int main() {
  if (StartUp() != 0) {
    std::fprintf(stderr, "murvello: cannot open the game window: %s\n", PlatformError());
    EndLibrary();
    return 1;
  }
  while (RunFrame()) {
  }
  EndLibrary();
  return 0;
}
