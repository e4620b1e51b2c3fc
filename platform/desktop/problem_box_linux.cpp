// The message box on Linux: SDL's, shown by a child process of its own so
// that the game runs on while it is open, and closed with the game's window.
#include <SDL.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/desktop/problem_box.h"

namespace platform {
namespace {

pid_t boxGroup = -1;

}  // namespace

void OpenSystemBox(const std::string& title, const std::string& message) {
  const pid_t child = fork();
  if (child == 0) {
    setpgid(0, 0);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), message.c_str(), nullptr);
    _exit(0);
  }
  if (child > 0) {
    setpgid(child, child);  // either side may set it first
    boxGroup = child;
  }
}

void CloseSystemBox() {
  if (boxGroup > 0) {
    // The box may run in a process of SDL's own under the child: the whole
    // group goes, and at once (SDL turns SIGTERM into a quit request).
    kill(-boxGroup, SIGKILL);
    waitpid(boxGroup, nullptr, 0);
  }
  boxGroup = -1;
}

}  // namespace platform
