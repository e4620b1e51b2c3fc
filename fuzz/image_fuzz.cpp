// Any bytes through the PNG loader the game uses for its pictures.
#include <cstddef>
#include <cstdint>

#include "platform/png.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto image = platform::DecodePng({data, size});
  if (image && image->pixels.size() != static_cast<std::size_t>(image->width) * image->height) __builtin_trap();
  return 0;
}
