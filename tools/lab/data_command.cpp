// data: checks a data folder file by file, as the game would load it.
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/sound_file.h"
#include "present/asset_files.h"
#include "present/data_folder.h"
#include "tools/lab/command.h"
#include "tools/lab/file_check.h"
#include "tools/lab/options.h"

namespace {

void PrintHelp(std::FILE* out) {
  std::fputs(
      "murvello-lab data [DIR]\n"
      "  Checks every file of the game's catalogue in the data folder DIR (by\n"
      "  default the folder the game itself would read): one line per file with\n"
      "  its kind, its size or duration, and ok or why the game refuses it.\n"
      "  Exit status 1 when any file is missing or refused.\n",
      out);
}

std::string PathOf(const AssetFile& file, std::span<const std::string_view> args) {
  if (args.empty()) return DataFilePath(file.path);
  return (std::filesystem::path(args[0]) / FileName(file)).string();
}

int Run(std::span<const std::string_view> args) {
  if (args.size() > 1 || (!args.empty() && args[0].starts_with("--"))) throw UsageError("data takes at most DIR");
  int refused = 0;
  for (const AssetFile& entry : assetFiles) {
    const std::string path = PathOf(entry, args);
    const DecodedFile decoded = DecodeGameFile(path);
    const char* kind = entry.kind == AssetKind::Image ? "image" : "sound";
    if (const auto* refusal = std::get_if<Refusal>(&decoded)) {
      std::printf("%-40s %s  %s\n", path.c_str(), kind, refusal->why.c_str());
      ++refused;
    } else if (const auto* sound = std::get_if<DecodedSound>(&decoded)) {
      const double seconds = static_cast<double>(sound->stereo.size() / platform::MixChannels) / platform::MixRate;
      const bool right = entry.kind == AssetKind::Sound;
      std::printf("%-40s %s  %.2f s, %d Hz, %d channel(s)  %s\n", path.c_str(), kind, seconds, sound->fileRate,
                  sound->fileChannels, right ? "ok" : "a sound where a picture belongs");
      refused += right ? 0 : 1;
    } else {
      const auto& image = std::get<platform::Image>(decoded);
      const bool right = entry.kind == AssetKind::Image;
      std::printf("%-40s %s  %d x %d  %s\n", path.c_str(), kind, image.width, image.height,
                  right ? "ok" : "a picture where a sound belongs");
      refused += right ? 0 : 1;
    }
  }
  return refused == 0 ? 0 : 1;
}

}  // namespace

const Command DataCommand{"data", "checks the files of a data folder as the game loads them", PrintHelp, Run};
