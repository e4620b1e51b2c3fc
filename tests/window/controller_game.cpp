// The game in its real window with SDL's virtual game controller plugged in,
// for the window tests: the game's own start-up and frame loop, with the
// controller's buttons set by lines read from the pipe that MURVELLO_PAD
// names, "BUTTON down" or "BUTTON up", BUTTON as SDL names it (a, b, back,
// start, dpup, dpdown, dpleft, dpright, y, rightshoulder ...).
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/headless.h"
#include "shell/game_loop.h"

namespace {

// Applies every whole line that has arrived; keeps a partial one for later.
void ApplyCommands(int pipe, std::string& pending) {
  char chunk[256];
  for (ssize_t got; (got = read(pipe, chunk, sizeof chunk)) > 0;) pending.append(chunk, static_cast<std::size_t>(got));
  for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
    const std::string line = pending.substr(0, end);
    const std::size_t space = line.find(' ');
    const std::string name = line.substr(0, space);
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
    if (space == std::string::npos || button == SDL_CONTROLLER_BUTTON_INVALID) {
      std::fprintf(stderr, "murvello-controller-game: cannot read \"%s\"\n", line.c_str());
      continue;
    }
    SetVirtualControllerButton(button, std::string_view(line).substr(space + 1) == "down");
  }
}

}  // namespace

int main() {
  const char* path = std::getenv("MURVELLO_PAD");
  const int pipe = path != nullptr ? open(path, O_RDONLY | O_NONBLOCK) : -1;
  if (pipe < 0) {
    std::fprintf(stderr, "murvello-controller-game: MURVELLO_PAD names no pipe to read\n");
    return 1;
  }
  if (StartUp() != 0 || !PlugVirtualController()) {
    std::fprintf(stderr, "murvello-controller-game: cannot start the game with a virtual controller\n");
    EndLibrary();
    return 1;
  }
  std::string pending;
  while (RunFrame()) ApplyCommands(pipe, pending);
  EndLibrary();
  close(pipe);
  return 0;
}
