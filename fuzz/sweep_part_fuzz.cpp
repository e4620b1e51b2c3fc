// Any bytes as a sweep's part, the file that merge and sweep --resume read
// from other machines: read whole, or refused naming its line and why.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/lab/sweep_files.h"

namespace {

const std::string Path = "part.csv";

// "part.csv:N: why", N from 1.
bool NamesLineAndWhy(std::string_view message) {
  if (!message.starts_with(Path + ":")) return false;
  message.remove_prefix(Path.size() + 1);
  const std::size_t colon = message.find(": ");
  if (colon == 0 || colon == std::string_view::npos || message[0] == '0') return false;
  const bool digits = message.substr(0, colon).find_first_not_of("0123456789") == std::string_view::npos;
  return digits && message.size() > colon + 2;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const SweepPart part = ReadPartText(Path, text);
    // Every cell belongs to the sweep it records, and a part is complete
    // only when the text ends with a whole line.
    for (const SweepCell& cell : part.cells) {
      if (part.plan.CellOf(cell.officers, cell.thieves) < 0) __builtin_trap();
    }
    if (part.unfinished.empty() && (text.empty() || text.back() != '\n')) __builtin_trap();
  } catch (const std::runtime_error& refused) {
    if (!NamesLineAndWhy(refused.what())) __builtin_trap();
  }
  return 0;
}
