// Image registration: LoadImageFile and the colour key.
#include "platform/sprites.h"

#include <utility>

#include "platform/backend.h"
#include "platform/canvas.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace platform {
namespace {

std::vector<Sprite> sprites;

std::uint32_t Premultiply(std::uint32_t pixel) {
  const int alpha = Channel(pixel, 24);
  // Unchanged, and every pixel of a file without alpha (the title): a third
  // of its making went to these sums.
  if (alpha == 0xFF) return pixel;
  const auto scale = [&](int shift) { return (Channel(pixel, shift) * alpha + 127) / 255; };
  return (static_cast<std::uint32_t>(alpha) << 24) | Rgb(scale(16), scale(8), scale(0));
}

}  // namespace

Sprite MakeSprite(Image image, std::uint32_t key) {
  // The opaque form reuses the decoded pixels in place.
  Sprite sprite{image.width, image.height, std::vector<std::uint32_t>(image.pixels.size()), std::move(image.pixels)};
  for (std::size_t i = 0; i < sprite.opaque.size(); ++i) {
    const std::uint32_t pixel = sprite.opaque[i];
    sprite.keyed[i] = IsKeyed(pixel, key) ? 0U : Premultiply(pixel);
    sprite.opaque[i] = pixel | 0xFF000000U;
  }
  return sprite;
}

const Sprite* FindSprite(int handle) {
  if (handle < 0 || static_cast<std::size_t>(handle) >= sprites.size()) return nullptr;
  return &sprites[static_cast<std::size_t>(handle)];
}

void ReleaseSprites() { sprites = {}; }

}  // namespace platform

int SetColorKey(int r, int g, int b) {
  platform::settings.colorKey = PackColor(r, g, b);
  return 0;
}

int LoadImageFile(const char* path, int /*flags*/) {
  platform::NoteLoadOutcome(path == nullptr ? "missing" : "");
  if (path == nullptr) return -1;
  auto sprite = platform::TakeSprite(path, platform::settings.colorKey);
  platform::NoteLoadOutcome(sprite.failure());
  if (!sprite) return -1;
  platform::sprites.push_back(std::move(*sprite));
  return static_cast<int>(platform::sprites.size()) - 1;
}
