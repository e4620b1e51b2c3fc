// Image registration: LoadImageFile and the colour key.
#include "platform/sprites.h"

#include <algorithm>
#include <span>
#include <utility>

#include "platform/backend.h"
#include "platform/canvas.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace platform {
namespace {

// A handle is an index into this list. Sprites are only appended, or dropped all together by
// ReleaseSprites, so handles hold until then; a pointer from FindSprite may dangle after the next
// load.
std::vector<Sprite> sprites;

std::uint32_t Premultiply(std::uint32_t pixel) {
  const int alpha = Channel(pixel, 24);
  // Unchanged, as every pixel of a file without alpha: a third of the
  // title's making went to these sums.
  if (alpha == 0xFF) return pixel;
  const auto scale = [&](int shift) { return (Channel(pixel, shift) * alpha + 127) / 255; };
  return (static_cast<std::uint32_t>(alpha) << 24) | Rgb(scale(16), scale(8), scale(0));
}

std::vector<std::uint32_t> KeyedForm(std::span<const std::uint32_t> straight, std::uint32_t key) {
  std::vector<std::uint32_t> keyed(straight.size());
  for (std::size_t i = 0; i < straight.size(); ++i) {
    keyed[i] = IsKeyed(straight[i], key) ? 0U : Premultiply(straight[i]);
  }
  return keyed;
}

bool HasAlpha(std::span<const std::uint32_t> pixels) {
  return std::any_of(pixels.begin(), pixels.end(), [](std::uint32_t pixel) { return Channel(pixel, 24) != 0xFF; });
}

}  // namespace

Sprite MakeSprite(Image image, std::uint32_t key) {
  // The opaque form reuses the decoded pixels in place; without alpha they
  // already are that form, and the keyed one waits for its first use.
  Sprite sprite{image.width, image.height, key, {}, std::move(image.pixels)};
  if (!HasAlpha(sprite.opaque)) return sprite;
  sprite.keyed = KeyedForm(sprite.opaque, key);
  for (std::uint32_t& pixel : sprite.opaque) pixel |= 0xFF000000U;
  return sprite;
}

std::span<const std::uint32_t> KeyedPixels(Sprite& sprite) {
  if (sprite.keyed.empty()) sprite.keyed = KeyedForm(sprite.opaque, sprite.colorKey);
  return sprite.keyed;
}

Sprite* FindSprite(int handle) {
  if (handle < 0 || static_cast<std::size_t>(handle) >= sprites.size()) return nullptr;
  return &sprites[static_cast<std::size_t>(handle)];
}

void ReleaseSprites() { sprites = {}; }

}  // namespace platform

int SetColorKey(int r, int g, int b) {
  // Sprites already registered keep the key they were built with.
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
