/*
 * Gives the arguments without the program's name; on Windows they are split again from the wide
 * command line and converted to UTF-8.
 */
#include "platform/program_args.h"

#include <algorithm>

#ifdef _WIN32
#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>

#include <filesystem>
#include <memory>

#include "platform/path_text.h"
#endif

namespace platform {

#ifdef _WIN32
std::vector<std::string> ProgramArguments(int argc, char** argv) {
  int count = 0;
  const std::unique_ptr<LPWSTR[], decltype(&LocalFree)> wide(CommandLineToArgvW(GetCommandLineW(), &count), &LocalFree);
  // The fallback is argv as it came; min keeps the range empty when argc is 0.
  if (!wide) return {argv + std::min(argc, 1), argv + argc};
  std::vector<std::string> args;
  for (int i = 1; i < count; ++i) args.push_back(Utf8FromPath(wide[i]));
  return args;
}
#else
std::vector<std::string> ProgramArguments(int argc, char** argv) { return {argv + std::min(argc, 1), argv + argc}; }
#endif

}  // namespace platform
