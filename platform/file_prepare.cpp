#include "platform/file_prepare.h"

#include "platform/backend.h"
#include "platform/file_bytes.h"
#include "platform/png.h"
#include "platform/sound_decode.h"
#include "platform/sound_file.h"

namespace platform {
namespace {

// Sounds at least this long (the music) decode in the background: the title
// shows without waiting for them, and they are ready long before a chase
// needs them.
constexpr double BackgroundSeconds = 5.0;

std::string lastLoadFailure;

}  // namespace

void NoteLoadOutcome(std::string failure) { lastLoadFailure = std::move(failure); }

Loaded<Sprite> PrepareSprite(const std::string& path, std::uint32_t colorKey) {
  const auto bytes = ReadFileBytes(path.c_str());
  if (!bytes) return LoadFailure{bytes.failure()};
  auto image = DecodePng(*bytes);
  if (!image) return LoadFailure{image.failure()};
  return MakeSprite(std::move(*image), colorKey);
}

// The headers are checked here even for a long sound, so that a file that is
// no playable sound is refused at once.
Loaded<PreparedSound> PrepareSound(const std::string& path) {
  auto bytes = ReadFileBytes(path.c_str());
  if (!bytes) return LoadFailure{bytes.failure()};
  const SoundProbe probe = ProbeSound(*bytes);
  if (!probe.refusal.empty()) return LoadFailure{probe.refusal};
  if (static_cast<double>(probe.shape.frames) >= BackgroundSeconds * probe.shape.rate) {
    return PreparedSound{{}, std::move(*bytes)};
  }
  auto samples = DecodeForMixer(*bytes);
  if (!samples) return LoadFailure{UndecodableSound};
  return PreparedSound{std::move(*samples), {}};
}

}  // namespace platform

const char* LastLoadFailure() { return platform::lastLoadFailure.c_str(); }
