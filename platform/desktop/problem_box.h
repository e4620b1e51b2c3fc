// A message box for a player who may have no terminal to read stderr in.
#pragma once

#include <string>

namespace platform {

// What the platform itself found wrong (no font), for the next ShowProblems.
void NoteProblem(const std::string& text);

// Closes a box still open; the next start may show one again.
void CloseProblemBox();

}  // namespace platform
