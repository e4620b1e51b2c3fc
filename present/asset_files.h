// The game's sixteen pictures and sounds: the one list of their files. The
// game's catalogue loads them, the asset generator writes them and the build
// (tools/assetgen/CMakeLists.txt reads the paths from this file) expects them.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

enum class AssetKind { Image, Sound };

struct AssetFile {
  const char* path;  // relative to the working directory, in the data folder
  AssetKind kind;
};

constexpr std::string_view DataFolderPrefix = "data/";

// One entry a line: the build reads the paths from here.
// clang-format off
// One constant per handle variable of present/asset_handles.h, named after it.
constexpr AssetFile ThiefImageFile{"data/D.png", AssetKind::Image};
constexpr AssetFile CaughtThiefImageFile{"data/D2.png", AssetKind::Image};
constexpr AssetFile OfficerImageFile{"data/K.png", AssetKind::Image};
constexpr AssetFile ScreenImageFiles[] = {  // 3, 2, 1, GO, title
    {"data/3.png", AssetKind::Image},
    {"data/2.png", AssetKind::Image},
    {"data/1.png", AssetKind::Image},
    {"data/GO.png", AssetKind::Image},
    {"data/title.png", AssetKind::Image},
};
constexpr AssetFile MusicSoundFile{"data/noname2_Splendid_mavuto_n.ogg", AssetKind::Sound};
constexpr AssetFile CrashSoundFiles[] = {
    {"data/bonecrush4.ogg", AssetKind::Sound},
    {"data/bonecrush5.ogg", AssetKind::Sound},
    {"data/hit_axe2.ogg", AssetKind::Sound},
    {"data/hit_axe3.ogg", AssetKind::Sound},
};
constexpr AssetFile CueSoundFiles[] = {  // countdown beep, GO beep, click
    {"data/pi.wav", AssetKind::Sound},
    {"data/pon.wav", AssetKind::Sound},
    {"data/pit.wav", AssetKind::Sound},
};
// clang-format on

constexpr int ScreenImageCount = static_cast<int>(std::size(ScreenImageFiles));
constexpr int CueSoundCount = static_cast<int>(std::size(CueSoundFiles));

// Every file in loading order: the agents' sprites, the screen pictures, the
// music, the crash sounds, the cue sounds.
constexpr AssetFile assetFiles[] = {
    ThiefImageFile,      CaughtThiefImageFile, OfficerImageFile,    ScreenImageFiles[0],
    ScreenImageFiles[1], ScreenImageFiles[2],  ScreenImageFiles[3], ScreenImageFiles[4],
    MusicSoundFile,      CrashSoundFiles[0],   CrashSoundFiles[1],  CrashSoundFiles[2],
    CrashSoundFiles[3],  CueSoundFiles[0],     CueSoundFiles[1],    CueSoundFiles[2],
};
constexpr int AssetCount = static_cast<int>(std::size(assetFiles));

// The file's name inside the data folder: "D.png" for "data/D.png".
constexpr const char* FileName(const AssetFile& file) { return file.path + DataFolderPrefix.size(); }
