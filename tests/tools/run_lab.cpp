/*
 * Runs a lab program as a child process with its two output streams sent to files, waits for it to
 * end, and returns the exit code with the text of those files. RunLab is RunLabAt with
 * MURVELLO_LAB as the program. Because the output goes to files and not pipes, the child can print
 * any amount while the parent only waits.
 */
#include "tests/tools/run_lab.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace {

// Test processes run side by side: each run gets files of its own.
std::string ScratchPath(const char* stream) {
  // The counter separates calls within one process, so even the two files of a single run get
  // different numbers.
  static int runs = 0;
  return testing::TempDir() + "murvello_lab_" + std::to_string(getpid()) + "_" + std::to_string(++runs) + "_" + stream;
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

LabRun RunLab(const std::vector<std::string>& args, const std::string& stdoutPath) {
  return RunLabAt(MURVELLO_LAB, args, stdoutPath);
}

LabRun RunLabAt(const std::string& program, const std::vector<std::string>& args, const std::string& stdoutPath) {
  const std::string outPath = stdoutPath.empty() ? ScratchPath("stdout") : stdoutPath;
  const std::string errPath = ScratchPath("stderr");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

  std::vector<std::string> argStrings{program};
  argStrings.insert(argStrings.end(), args.begin(), args.end());
  // These pointers lead into argStrings, which must be complete by now and stay alive until the
  // spawn call returns.
  std::vector<char*> argv;
  argv.reserve(argStrings.size() + 1);
  for (std::string& arg : argStrings) argv.push_back(arg.data());
  argv.push_back(nullptr);

  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << program;
    return {-1, "", ""};
  }
  int status = 0;
  waitpid(pid, &status, 0);
  LabRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, "", Slurp(errPath)};
  std::remove(errPath.c_str());
  // A file the caller named stays in place for the caller to read.
  if (stdoutPath.empty()) {
    run.out = Slurp(outPath);
    std::remove(outPath.c_str());
  }
  return run;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // A final newline adds no empty line: "a\nb\n" gives "a" and "b".
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}
