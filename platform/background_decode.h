// Long sounds decode on a thread of their own while the game goes on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Decodes the file's bytes into the clip behind `handle`; a file that fails
// leaves the clip silent and says so on stderr.
void DecodeInBackground(int handle, std::vector<std::uint8_t> bytes, std::string path);
// Returns once the clip's sound is in place (at once when it already is).
void WaitForDecode(int handle);
void WaitForAllDecodes();

}  // namespace platform
