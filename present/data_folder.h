// Where the game's "data/..." files are read from: the working directory's
// data folder when it is the game's whole data, else the one that came with
// the program, so the game also starts from a desktop menu or from any folder.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

// A data folder looked at and not taken, and why.
struct PassedOver {
  std::filesystem::path folder;
  std::string why;
};

struct DataChoice {
  // The folder whose "data" subfolder is read: empty, so that paths stay
  // relative, for the working directory.
  std::filesystem::path root;
  std::vector<PassedOver> passedOver;
};

// For the program file `program` (an absolute path), in this order: the
// working directory when its data folder holds every catalogue file, or
// when it is a build folder (it holds CMakeCache.txt), so that a stray
// "data" folder of someone else's never hides the game's own; else the
// program's own folder (a build folder), else the installed share folder
// beside the program's bin folder, each when it holds any catalogue file;
// else the working directory after all.
DataChoice ChooseDataRoot(const std::filesystem::path& program);

// The folders whose "data" subfolder is looked at, in that order: the
// working directory (empty path), then, for an absolute `program`, its folder
// and the installed share folder.
std::vector<std::filesystem::path> DataRootCandidates(const std::filesystem::path& program);

// The data folders looked in for this very program, as absolute paths.
std::vector<std::filesystem::path> SearchedDataFolders();

// ChooseDataRoot for this very program (the platform's ProgramFile), made once.
const DataChoice& DataRoot();

// The data folder in use, as an absolute path.
std::filesystem::path DataFolderInUse();

// The path to open for a catalogue path such as "data/D.png", under the root
// of DataRoot.
std::string DataFilePath(const char* cataloguePath);

// One line when a data folder was passed over: the one read and why the
// other was not. Starts with `program` and ": "; nothing otherwise.
void ReportDataFolder(std::FILE* out, const char* program);
