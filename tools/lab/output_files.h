// Files and folders the lab writes: failures say which and why.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// How messages name the standard output, as if a file.
inline const std::string StandardOutput = "standard output";

// "cannot write PATH: " and the system's reason (errno as the failed call
// left it), for a write that just failed.
std::runtime_error CannotWrite(const std::string& path);

// Makes the folder (and its parents) unless it is there; says so when PATH
// is a file or cannot be made. True when this call made it.
bool MakeOutFolder(const std::string& folder);

// The file `name` in `folder`, both UTF-8 text.
std::string PathIn(std::string_view folder, std::string_view name);
