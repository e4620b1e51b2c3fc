// data: checks a data folder file by file, as the game would load it.
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/path_text.h"
#include "platform/sound_file.h"
#include "present/asset_files.h"
#include "present/data_folder.h"
#include "tools/lab/command.h"
#include "tools/lab/file_check.h"
#include "tools/lab/options.h"
#include "tools/lab/output_files.h"

namespace {

namespace fs = std::filesystem;
using platform::PathFromUtf8;
using platform::Utf8FromPath;

constexpr std::string_view DataFolderName = "data";

void PrintHelp(std::FILE* out) {
  std::fputs(
      "murvello-lab data [DIR]\n"
      "  Checks every file of the game's catalogue in the data folder DIR (by\n"
      "  default the folder the game itself would read): one line per file with\n"
      "  its kind, its size or duration, and ok or why the game refuses it.\n"
      "  Exit status 1 when any file is missing or refused, or DIR is no folder.\n",
      out);
}

// Without DIR the catalogue path goes through DataFilePath; with it, only the file's name is
// looked for, directly inside DIR.
std::string PathOf(const AssetFile& file, std::span<const std::string_view> args) {
  if (args.empty()) return DataFilePath(file.path);
  return PathIn(args[0], FileName(file));
}

// One file is enough. A path that cannot be examined counts as absent, since exists with an error
// code returns false and does not throw.
bool HoldsAnyGameFile(const fs::path& folder) {
  std::error_code error;
  for (const AssetFile& entry : assetFiles) {
    if (fs::exists(folder / PathFromUtf8(FileName(entry)), error)) return true;
  }
  return false;
}

// A folder that is no data folder is said so at once, rather than as
// sixteen missing files; one that holds a data folder is pointed there.
void CheckFolder(const fs::path& folder) {
  std::error_code error;
  if (!fs::exists(folder, error)) throw std::runtime_error("there is no folder " + Utf8FromPath(folder));
  if (!fs::is_directory(folder, error)) throw std::runtime_error(Utf8FromPath(folder) + " is a file, not a folder");
  const fs::path dataFolder = folder / PathFromUtf8(DataFolderName);
  // Both halves matter: a folder with even one game file is checked as it stands, and its missing
  // files are reported line by line.
  if (!HoldsAnyGameFile(folder) && HoldsAnyGameFile(dataFolder)) {
    throw std::runtime_error(Utf8FromPath(folder) +
                             " holds none of the game's files, but its data folder does: murvello-lab data " +
                             Utf8FromPath(dataFolder));
  }
}

int Run(std::span<const std::string_view> args) {
  // The test for "--" keeps a mistyped option from being taken for a folder name.
  if (args.size() > 1 || (!args.empty() && args[0].starts_with("--"))) throw UsageError("data takes at most DIR");
  // Only a folder named by the user is examined beforehand; the default one goes straight to the
  // check of its files.
  if (!args.empty()) CheckFolder(PathFromUtf8(args[0]));
  int refused = 0;
  for (const AssetFile& entry : assetFiles) {
    const std::string path = PathOf(entry, args);
    const DecodedFile decoded = DecodeGameFile(path, entry.kind);
    const char* kind = entry.kind == AssetKind::Image ? "image" : "sound";
    // A refusal is counted and the loop goes on, so one run reports on the whole catalogue.
    if (const auto* refusal = std::get_if<Refusal>(&decoded)) {
      std::printf("%-40s %s  %s\n", path.c_str(), kind, refusal->why.c_str());
      ++refused;
    } else if (const auto* sound = std::get_if<DecodedSound>(&decoded)) {
      // stereo holds interleaved samples, so the channels are divided out before the rate: 132,300
      // values in stereo at 44,100 Hz last 1.5 s. The rate and channel count printed beside it are
      // the file's own, from before the conversion.
      const double seconds = static_cast<double>(sound->stereo.size()) / platform::MixChannels / platform::MixRate;
      std::printf("%-40s %s  %.2f s, %d Hz, %d channel(s)  ok\n", path.c_str(), kind, seconds, sound->fileRate,
                  sound->fileChannels);
    } else {
      // Neither a refusal nor a sound, so it must be an image; std::get would throw on another
      // alternative.
      const auto& image = std::get<platform::Image>(decoded);
      std::printf("%-40s %s  %d x %d  ok\n", path.c_str(), kind, image.width, image.height);
    }
  }
  return refused == 0 ? 0 : 1;
}

}  // namespace

const Command DataCommand{"data", "checks the files of a data folder as the game loads them", PrintHelp, Run};
