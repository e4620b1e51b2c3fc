// ShowProblems on the desktop: SDL's message box, shown by a child process
// of its own so that the game runs on while it is open, and closed with the
// game's window.
#include "platform/desktop/problem_box.h"

#include <SDL.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/platform.h"
#include "platform/settings.h"

namespace platform {
namespace {

std::string platformProblems;
bool shown = false;
pid_t boxGroup = -1;

}  // namespace

void NoteProblem(const std::string& text) {
  if (!platformProblems.empty()) platformProblems += "\n\n";
  platformProblems += text;
}

void CloseProblemBox() {
  if (boxGroup > 0) {
    // The box may run in a process of SDL's own under the child: the whole
    // group goes, and at once (SDL turns SIGTERM into a quit request).
    kill(-boxGroup, SIGKILL);
    waitpid(boxGroup, nullptr, 0);
  }
  boxGroup = -1;
  shown = false;
  platformProblems.clear();
}

}  // namespace platform

void ShowProblems(const char* text) {
  using namespace platform;
  std::string message = text != nullptr ? text : "";
  if (!platformProblems.empty()) message += (message.empty() ? "" : "\n\n") + platformProblems;
  if (shown || settings.headless || message.empty()) return;
  shown = true;
  const pid_t child = fork();
  if (child == 0) {
    setpgid(0, 0);
    const std::string title = settings.windowTitle + " cannot run as it should";
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), message.c_str(), nullptr);
    _exit(0);
  }
  if (child > 0) {
    setpgid(child, child);  // either side may set it first
    boxGroup = child;
  }
}
