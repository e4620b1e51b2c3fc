// The page has no program file: its data sits in the working directory.
#include "platform/program_file.h"

namespace platform {

std::filesystem::path ProgramFile() { return {}; }

}  // namespace platform
