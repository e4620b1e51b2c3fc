// ShowProblems on the desktop: what the game and the platform found wrong,
// shown once in the system's message box while the game runs on.
#include "platform/desktop/problem_box.h"

#include "platform/platform.h"
#include "platform/settings.h"

namespace platform {
namespace {

std::string platformProblems;
bool shown = false;

}  // namespace

void NoteProblem(const std::string& text) {
  if (!platformProblems.empty()) platformProblems += "\n\n";
  platformProblems += text;
}

void CloseProblemBox() {
  CloseSystemBox();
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
  OpenSystemBox(settings.windowTitle + " cannot run as it should", message);
}
