// The command line's arguments as UTF-8 text. Windows hands main its
// arguments in the ANSI code page, where a Japanese name is lost; the wide
// command line keeps it.
#pragma once

#include <string>
#include <vector>

namespace platform {

// The arguments after the program's name.
std::vector<std::string> ProgramArguments(int argc, char** argv);

}  // namespace platform
