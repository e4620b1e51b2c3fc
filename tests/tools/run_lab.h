// Runs the built murvello-lab with arguments and collects what it printed.
#pragma once

#include <string>
#include <vector>

struct LabRun {
  int exitCode;  // -1 when it did not exit normally
  std::string out;
  std::string err;
};

LabRun RunLab(const std::vector<std::string>& args);

std::vector<std::string> Lines(const std::string& text);
