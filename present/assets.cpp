#include "present/assets.h"

#include "platform/platform.h"
#include "present/asset_handles.h"
#include "present/data_folder.h"

namespace {

constexpr int ImageOrdinary = 0;
constexpr int SoundVoices = 3;
constexpr int SoundUnused = -1;
constexpr int TextSize = 40;

// Every load passes through here: the one point that decides where the
// "data/..." paths are looked for.
int LoadEntry(const AssetEntry& entry) {
  const char* path = DataFilePath(entry.path);
  return entry.kind == AssetKind::Image ? LoadImageFile(path, ImageOrdinary)
                                        : LoadSoundFile(path, SoundVoices, SoundUnused);
}

}  // namespace

const AssetEntry assetCatalogue[AssetCount] = {
    {"data/D.png", AssetKind::Image, &thiefImage},
    {"data/D2.png", AssetKind::Image, &caughtThiefImage},
    {"data/K.png", AssetKind::Image, &officerImage},
    {"data/3.png", AssetKind::Image, &screenImages[0]},
    {"data/2.png", AssetKind::Image, &screenImages[1]},
    {"data/1.png", AssetKind::Image, &screenImages[2]},
    {"data/GO.png", AssetKind::Image, &screenImages[3]},
    {"data/title.png", AssetKind::Image, &screenImages[4]},
    {"data/noname2_Splendid_mavuto_n.ogg", AssetKind::Sound, &musicSound},
    {"data/bonecrush4.ogg", AssetKind::Sound, &crashSounds[0]},
    {"data/bonecrush5.ogg", AssetKind::Sound, &crashSounds[1]},
    {"data/hit_axe2.ogg", AssetKind::Sound, &crashSounds[2]},
    {"data/hit_axe3.ogg", AssetKind::Sound, &crashSounds[3]},
    {"data/pi.wav", AssetKind::Sound, &cueSounds[0]},
    {"data/pon.wav", AssetKind::Sound, &cueSounds[1]},
    {"data/pit.wav", AssetKind::Sound, &cueSounds[2]},
};

void LoadAssets() {
  for (const AssetEntry& entry : assetCatalogue) *entry.handle = LoadEntry(entry);
  SetTextSize(TextSize);
  SetTextType(TextAntialiased);
}
