#include "present/assets.h"

#include <string>

#include "platform/platform.h"
#include "present/asset_handles.h"
#include "present/data_folder.h"

namespace {

constexpr int ImageOrdinary = 0;
constexpr int SoundVoices = 3;
constexpr int SoundUnused = -1;

// Every load passes through here: the one point that decides where the
// "data/..." paths are looked for.
int LoadEntry(const AssetFile& file) {
  const std::string path = DataFilePath(file.path);
  return file.kind == AssetKind::Image ? LoadImageFile(path.c_str(), ImageOrdinary)
                                       : LoadSoundFile(path.c_str(), SoundVoices, SoundUnused);
}

bool IsTitle(const AssetEntry& entry) { return entry.handle == &screenImages[TitleImageIndex]; }

// The first frame shows the title's picture alone: the part loaded before it.
enum class Part { Title, Rest };

bool InPart(const AssetEntry& entry, AssetKind kind, Part part) {
  return entry.file.kind == kind && IsTitle(entry) == (part == Part::Title);
}

void LoadEntries(AssetKind kind, Part part) {
  for (int i = 0; i < AssetCount; ++i) {
    if (!InPart(assetCatalogue[i], kind, part)) continue;
    *assetCatalogue[i].handle = LoadEntry(assetCatalogue[i].file);
    assetFailures[i] = LastLoadFailure();
  }
}

}  // namespace

std::string assetFailures[AssetCount];

void LoadTitleImage() { LoadEntries(AssetKind::Image, Part::Title); }

// The other pictures decode on the platform's thread while the sounds decode here.
void LoadRestAndTextStyle() {
  for (const AssetEntry& entry : assetCatalogue) {
    if (InPart(entry, AssetKind::Image, Part::Rest)) PreloadImageFile(DataFilePath(entry.file.path).c_str());
  }
  LoadEntries(AssetKind::Sound, Part::Rest);
  LoadEntries(AssetKind::Image, Part::Rest);
  SetTextSize(TextSize);
  SetTextType(TextAntialiased);
}

void LoadAssets() {
  LoadTitleImage();
  LoadRestAndTextStyle();
}
