/*
 * Only a count of exactly 1 takes the singular, so 0 gives "0 thieves"; the named functions just
 * supply the two forms of their noun.
 */
#include "tools/lab/counted.h"

std::string Counted(long long count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

std::string Officers(long long count) { return Counted(count, "officer", "officers"); }
std::string Thieves(long long count) { return Counted(count, "thief", "thieves"); }
std::string Frames(long long count) { return Counted(count, "frame", "frames"); }
std::string Chases(long long count) { return Counted(count, "chase", "chases"); }
