// ShowProblems on Windows: the system's message box on a thread of its own,
// so that the game runs on while it is open, and closed with the game.
#include <windows.h>

#include <atomic>
#include <string>
#include <thread>

#include "platform/desktop/problem_box.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace platform {
namespace {

std::string platformProblems;
bool shown = false;
std::thread box;
std::atomic<DWORD> boxThreadId = 0;
std::atomic<bool> boxClosed = false;

std::wstring Wide(const std::string& text) {
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

BOOL CALLBACK CloseWindowOfThread(HWND window, LPARAM) {
  PostMessageW(window, WM_CLOSE, 0, 0);
  return TRUE;
}

}  // namespace

void NoteProblem(const std::string& text) {
  if (!platformProblems.empty()) platformProblems += "\n\n";
  platformProblems += text;
}

void CloseProblemBox() {
  if (box.joinable()) {
    // The box may not have opened yet: ask until its thread has ended.
    while (!boxClosed) {
      if (boxThreadId != 0) EnumThreadWindows(boxThreadId, CloseWindowOfThread, 0);
      Sleep(10);
    }
    box.join();
  }
  boxThreadId = 0;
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
  const std::wstring title = Wide(settings.windowTitle + " cannot run as it should");
  boxClosed = false;
  box = std::thread([title, body = Wide(message)] {
    boxThreadId = GetCurrentThreadId();
    MessageBoxW(nullptr, body.c_str(), title.c_str(), MB_OK | MB_ICONWARNING | MB_SETFOREGROUND);
    boxClosed = true;
  });
}
