// A message box for a player who may have no terminal to read stderr in.
#pragma once

#include <string>

namespace platform {

// What the platform itself found wrong (no font), for the next ShowProblems.
void NoteProblem(const std::string& text);

// Closes a box still open; the next start may show one again.
void CloseProblemBox();

// The system's own box, one per system: opened without waiting for the
// player, closed by CloseSystemBox if still open.
void OpenSystemBox(const std::string& title, const std::string& message);
void CloseSystemBox();

}  // namespace platform
