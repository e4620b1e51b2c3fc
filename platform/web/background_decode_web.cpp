// Long sounds in the page. The browser decodes the music's Ogg on its own
// thread while the game already shows the title, and rewrites the file as a
// WAVE; the module picks that up between frames. Should the game need the
// sound first, the module decodes the bytes it holds itself.
#include <algorithm>
#include <cstdio>

#include "platform/backend.h"
#include "platform/file_bytes.h"
#include "platform/mixer.h"
#include "platform/say.h"
#include "platform/sound_file.h"
#include "platform/web/background_decode_web.h"
#include "platform/web/page.h"

namespace platform {
namespace {

struct PendingDecode {
  int handle;
  std::vector<std::uint8_t> bytes;
  std::string path;
};

std::vector<PendingDecode> pending;

void Decode(const PendingDecode& decode, std::span<const std::uint8_t> bytes) {
  auto samples = DecodeForMixer(bytes);
  if (!samples) {
    Say("%s does not decode; it stays silent", decode.path.c_str());
    return;
  }
  SetClipSamples(decode.handle, std::move(*samples));
}

// What the browser made of the file, or the bytes loaded when it is gone.
void DecodeBrowserResult(const PendingDecode& decode) {
  const auto bytes = ReadFileBytes(decode.path.c_str());
  Decode(decode, bytes ? std::span<const std::uint8_t>(*bytes) : std::span<const std::uint8_t>(decode.bytes));
}

}  // namespace

void DecodeInBackground(int handle, std::vector<std::uint8_t> bytes, std::string path) {
  pending.push_back({handle, std::move(bytes), std::move(path)});
}

void WaitForDecode(int handle) {
  const auto found = std::find_if(pending.begin(), pending.end(), [&](const auto& p) { return p.handle == handle; });
  if (found == pending.end()) return;
  if (BrowserStillDecoding(found->path.c_str())) {
    Decode(*found, found->bytes);
  } else {
    DecodeBrowserResult(*found);
  }
  pending.erase(found);
}

void WaitForAllDecodes() { pending.clear(); }

void TakeFinishedDecodes() {
  std::erase_if(pending, [](const PendingDecode& decode) {
    if (BrowserStillDecoding(decode.path.c_str())) return false;
    DecodeBrowserResult(decode);
    return true;
  });
}

}  // namespace platform
