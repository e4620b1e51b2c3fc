// The end of the game when its X display goes away. Xlib's own handler would
// print up to three lines and call exit(), whose destructors then race the
// sound thread, and the message box's processes, with their own connection
// to a server that may live on, would stay behind.
#include <dlfcn.h>
#include <unistd.h>

#include "platform/desktop/display_session.h"
#include "platform/desktop/problem_box.h"
#include "platform/say.h"

namespace platform {
namespace {

constexpr int ExitDisplayLost = 1;

using IoErrorHandler = int (*)(void* display);
using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler handler);
using DisplayString = const char* (*)(void* display);

DisplayString displayString = nullptr;
pid_t gamePid = 0;

int EndGame(void* display) {
  // The message box's processes inherit the handler and lose their own
  // connection with the server: they end without a word.
  if (getpid() != gamePid) _exit(ExitDisplayLost);
  Say("lost the display \"%s\": its X server ended or cut the connection", displayString(display));
  CloseSystemBox();
  _exit(ExitDisplayLost);
}

}  // namespace

void EndWhenDisplayLost() {
  // SDL loads Xlib at run time; this takes its copy, and only if loaded.
  void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (xlib == nullptr) return;
  const auto set = reinterpret_cast<SetIoErrorHandler>(dlsym(xlib, "XSetIOErrorHandler"));
  displayString = reinterpret_cast<DisplayString>(dlsym(xlib, "XDisplayString"));
  if (set == nullptr || displayString == nullptr) return;
  gamePid = getpid();
  set(EndGame);
}

}  // namespace platform
