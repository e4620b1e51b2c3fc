// Prints, in UTF-8, the text of each static control of the message box
// captioned TITLE, one a line: the words a person sees in the box. Exits 1
// while no such box is open.
//   box_text.exe TITLE
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8FromWide(const std::wstring& text) {
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr, nullptr);
  return out;
}

BOOL CALLBACK PrintStaticText(HWND child, LPARAM) {
  wchar_t kind[16];
  GetClassNameW(child, kind, 16);
  if (lstrcmpiW(kind, L"Static") != 0) return TRUE;
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(child)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(child, text.data(), static_cast<int>(text.size()))));
  if (!text.empty()) std::printf("%s\n", Utf8FromWide(text).c_str());
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: box_text.exe TITLE\n");
    return 2;
  }
  std::wstring title(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, argv[1], -1, nullptr, 0)), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, argv[1], -1, title.data(), static_cast<int>(title.size()));
  // #32770 is the class of every dialog box, the message box among them.
  const HWND box = FindWindowW(L"#32770", title.c_str());
  if (box == nullptr) return 1;
  EnumChildWindows(box, PrintStaticText, 0);
  return 0;
}
