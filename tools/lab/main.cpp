// murvello-lab: the chase simulation on the command line, headless.
#include <cerrno>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/program_args.h"
#include "tools/lab/command.h"
#include "tools/lab/options.h"
#include "tools/lab/output_files.h"

namespace {

constexpr int ExitUsage = 2;
constexpr int ExitFailure = 1;

void PrintUsage(std::FILE* out) {
  std::fputs(
      "murvello-lab: runs the game's chase simulation without window or sound, as fast\n"
      "as the machine allows. A seed replays the first chase of the game started with\n"
      "its clock at that value. decode and data show what the game makes of its files.\n\n"
      "usage: murvello-lab COMMAND [OPTIONS]\n"
      "       murvello-lab COMMAND --help\n"
      "       murvello-lab --version\n\n"
      "Every option with a value takes it as --name VALUE or --name=VALUE.\n\ncommands:\n",
      out);
  for (const Command* command : Commands()) {
    // The names are string_views, which need not end in a null character, so the precision carries
    // their length; the 7 pads short names to line up the summaries.
    std::fprintf(out, "  %-7.*s %.*s\n", static_cast<int>(command->name.size()), command->name.data(),
                 static_cast<int>(command->summary.size()), command->summary.data());
  }
  for (const Command* command : Commands()) {
    std::fputc('\n', out);
    command->printHelp(out);
  }
  std::fputs("\nExit status: 0 done, 1 failure while running, 2 bad command line.\n", out);
}

const Command* FindCommand(std::string_view name) {
  for (const Command* command : Commands()) {
    if (command->name == name) return command;
  }
  // RunCommand turns the null into a UsageError.
  return nullptr;
}

int RunCommand(const std::vector<std::string_view>& args) {
  if (args.empty()) throw UsageError("missing command");
  // These words, and --version below, count only in first place; later ones belong to the command.
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    PrintUsage(stdout);
    return 0;
  }
  if (args[0] == "--version") {
    std::printf("murvello-lab %s\n", MURVELLO_VERSION);
    return 0;
  }
  const Command* command = FindCommand(args[0]);
  if (command == nullptr) throw UsageError("unknown command '" + std::string(args[0]) + "'");
  const std::span<const std::string_view> rest = std::span(args).subspan(1);
  // Asked before the command parses anything, so "merge --wrong --help" prints the help instead of
  // an error.
  if (WantsHelp(rest)) {
    command->printHelp(stdout);
    return 0;
  }
  int status = 0;
  try {
    status = command->run(rest);
  } catch (const UsageError& error) {
    // Puts the command's name in front, so merge without its picture reads "merge: missing --out".
    // Other exceptions pass through to main unchanged.
    throw UsageError(std::string(command->name) + ": " + error.what());
  }
  errno = 0;
  // Output to stdout is buffered, so a full disk may show only at this flush; ferror also reports
  // writes that failed earlier. Either one turns a finished command into a failure.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) throw CannotWrite(StandardOutput);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> texts = platform::ProgramArguments(argc, argv);
  // The views point into texts, which therefore has to live as long as args and the command that
  // reads them.
  const std::vector<std::string_view> args(texts.begin(), texts.end());
  try {
    return RunCommand(args);
  } catch (const UsageError& error) {
    // Handlers are tried in order, so the one for usage errors stands before the general one to
    // get its own hint and exit status.
    std::fprintf(stderr, "murvello-lab: %s\n(murvello-lab --help explains the commands and options)\n", error.what());
    return ExitUsage;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "murvello-lab: %s\n", error.what());
    return ExitFailure;
  }
}
