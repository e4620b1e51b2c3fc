// Runs the built murvello-lab with arguments and collects what it printed.
#pragma once

#include <string>
#include <vector>

struct LabRun {
  int exitCode;  // -1 when it did not exit normally
  std::string out;
  std::string err;
};

// Standard output goes to stdoutPath when given (out is then empty).
LabRun RunLab(const std::vector<std::string>& args, const std::string& stdoutPath = "");
// The same for a copy of the lab tool elsewhere.
LabRun RunLabAt(const std::string& program, const std::vector<std::string>& args, const std::string& stdoutPath = "");

std::vector<std::string> Lines(const std::string& text);
