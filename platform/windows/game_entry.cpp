// The game's entry on Windows, around its own main (renamed MurvelloGameMain
// in the Windows build). A window program has no console of its own: what
// the game writes goes to the console it was started from, if any, or to the
// file or pipe it was given; a failing exit also shows it in a message box,
// except where a file or pipe takes it (a script started the game and reads it).
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <thread>

#include "platform/windows/wide_text.h"

int MurvelloGameMain(int argc, char** argv);

namespace {

constexpr int StderrFd = 2;
constexpr unsigned PipeBytes = 4096;
constexpr wchar_t BoxTitle[] = L"Murvello";

bool GoesToFileOrPipe(DWORD stdHandle) {
  const HANDLE handle = GetStdHandle(stdHandle);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return false;
  const DWORD type = GetFileType(handle);
  return type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE;
}

bool HasHandle(DWORD stdHandle) {
  const HANDLE handle = GetStdHandle(stdHandle);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

// Everything written on stderr, kept for the message box and passed on to
// the console when there is one.
class ErrorCapture {
 public:
  ErrorCapture() {
    int ends[2];
    if (_pipe(ends, PipeBytes, _O_BINARY) != 0) return;
    std::fflush(stderr);
    console_ = _dup(StderrFd);
    _dup2(ends[1], StderrFd);
    _close(ends[1]);
    reader_ = std::thread([this, from = ends[0]] { Read(from); });
  }

  ErrorCapture(const ErrorCapture&) = delete;
  ErrorCapture& operator=(const ErrorCapture&) = delete;

  // All that was written; stderr goes back where it went before.
  std::string Finish() {
    if (!reader_.joinable()) return {};
    std::fflush(stderr);
    if (console_ >= 0) {
      _dup2(console_, StderrFd);
      _close(console_);
    } else {
      _close(StderrFd);
    }
    reader_.join();
    return text_;
  }

 private:
  void Read(int from) {
    char chunk[PipeBytes];
    for (int got; (got = _read(from, chunk, sizeof chunk)) > 0;) {
      text_.append(chunk, static_cast<std::size_t>(got));
      if (console_ >= 0) _write(console_, chunk, static_cast<unsigned>(got));
    }
    _close(from);
  }

  int console_ = -1;
  std::string text_;
  std::thread reader_;
};

// Started from a console (cmd, PowerShell): write there too.
void UseParentConsole() {
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
  if (!HasHandle(STD_OUTPUT_HANDLE)) std::freopen("CONOUT$", "w", stdout);
  if (!HasHandle(STD_ERROR_HANDLE)) std::freopen("CONOUT$", "w", stderr);
}

}  // namespace

int main(int argc, char** argv) {
  if (GoesToFileOrPipe(STD_ERROR_HANDLE)) return MurvelloGameMain(argc, argv);
  UseParentConsole();
  ErrorCapture capture;
  const int status = MurvelloGameMain(argc, argv);
  const std::string said = capture.Finish();
  if (status != 0) {
    const std::wstring text = platform::WideFromUtf8(said.empty() ? "Murvello could not run." : said);
    MessageBoxW(nullptr, text.c_str(), BoxTitle, MB_OK | MB_ICONERROR);
  }
  return status;
}
