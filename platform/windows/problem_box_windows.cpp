// The message box on Windows: the system's, on a thread of its own so that
// the game runs on while it is open, and closed with the game.
#include <windows.h>

#include <atomic>
#include <string>
#include <thread>

#include "platform/desktop/problem_box.h"
#include "platform/windows/wide_text.h"

namespace platform {
namespace {

std::thread box;
std::atomic<DWORD> boxThreadId = 0;
std::atomic<bool> boxClosed = false;

BOOL CALLBACK CloseWindowOfThread(HWND window, LPARAM) {
  PostMessageW(window, WM_CLOSE, 0, 0);
  return TRUE;
}

}  // namespace

void OpenSystemBox(const std::string& title, const std::string& message) {
  boxClosed = false;
  box = std::thread([title = WideFromUtf8(title), body = WideFromUtf8(message)] {
    boxThreadId = GetCurrentThreadId();
    MessageBoxW(nullptr, body.c_str(), title.c_str(), MB_OK | MB_ICONWARNING | MB_SETFOREGROUND);
    boxClosed = true;
  });
}

void CloseSystemBox() {
  if (!box.joinable()) return;
  // The box may not have opened yet: ask until its thread has ended.
  while (!boxClosed) {
    if (boxThreadId != 0) EnumThreadWindows(boxThreadId, CloseWindowOfThread, 0);
    Sleep(10);
  }
  box.join();
  boxThreadId = 0;
}

}  // namespace platform
