// Where the game's "data/..." files are read from: the working directory's
// data folder as always, else the one that came with the program, so the game
// also starts from a desktop menu or from any folder.
#pragma once

#include <filesystem>
#include <vector>

// The folder whose "data" subfolder holds the game's files, for the program
// file `program` (an absolute path): empty, so that paths stay relative, when
// the working directory has it; else the program's own folder (a build
// folder); else the installed share folder beside the program's bin folder.
// Empty too when none has it. A data folder counts only when it holds at
// least one catalogue file.
std::filesystem::path FindDataRoot(const std::filesystem::path& program);

// The folders whose "data" subfolder counts, in the order looked at: the
// working directory (empty path), then, for an absolute `program`, its folder
// and the installed share folder.
std::vector<std::filesystem::path> DataRootCandidates(const std::filesystem::path& program);

// The data folders looked in for this very program, as absolute paths.
std::vector<std::filesystem::path> SearchedDataFolders();

// FindDataRoot for this very program (the platform's ProgramFile), found once.
const std::filesystem::path& DataRoot();

// The path to open for a catalogue path such as "data/D.png", under the root
// found on the first call for this very program (the platform's ProgramFile). The text
// stays valid until the next call.
const char* DataFilePath(const char* cataloguePath);
