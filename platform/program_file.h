// The running program's own file, where the game finds the data that came
// with it.
#pragma once

#include <filesystem>

namespace platform {

// Absolute; empty where the system does not say.
std::filesystem::path ProgramFile();

}  // namespace platform
