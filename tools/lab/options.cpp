/*
 * Sorts a command's words into options and operands, then hands out the options' values as text,
 * seeds or ranged numbers. The constructor settles names, repeats and missing values; numbers are
 * parsed only when a getter asks for them, so a malformed one is reported at that point. Each
 * complaint is a UsageError that names the option or quotes the word.
 */
#include "tools/lab/options.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

bool Contains(std::span<const std::string_view> names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// Decimal digits only; a value beyond 64 bits saturates, so it fails every
// range check after.
std::uint64_t ParseWhole(std::string_view name, std::string_view text) {
  // from_chars alone would stop at the x of "12x" and give 12, so the whole text is checked first;
  // this also refuses empty text and signs.
  const bool digitsOnly =
      !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digitsOnly) {
    throw UsageError(std::string(name) + ": " + Quoted(text) + " is not a non-negative whole number");
  }
  std::uint64_t value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec == std::errc::result_out_of_range) return std::numeric_limits<std::uint64_t>::max();
  return value;
}

std::uint64_t ParseInRange(std::string_view name, std::string_view text, std::uint64_t min, std::uint64_t max) {
  const std::uint64_t value = ParseWhole(name, text);
  if (value < min || value > max) {
    throw UsageError(std::string(name) + ": " + Quoted(text) + " is outside " + std::to_string(min) + ".." +
                     std::to_string(max));
  }
  return value;
}

std::uint32_t ParseSeed(std::string_view name, std::string_view text) {
  // The range check comes before the cast, so no seed is cut down to 32 bits.
  return static_cast<std::uint32_t>(ParseInRange(name, text, 0, std::numeric_limits<std::uint32_t>::max()));
}

}  // namespace

Options::Options(std::span<const std::string_view> args, std::span<const std::string_view> valued,
                 std::span<const std::string_view> flags, std::vector<std::string_view>* operands) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (!arg.starts_with("--")) {
      if (operands == nullptr) throw UsageError("unexpected argument " + Quoted(arg));
      operands->push_back(arg);
      continue;
    }
    // GNU long options: `--name=value` as well as `--name value`.
    const std::size_t equals = arg.find('=');
    // Without an equals sign the length is npos and the whole word is the name. Only the first
    // sign splits, so "--out=a=b" gives --out the value "a=b".
    const std::string_view name = arg.substr(0, equals);
    const bool takesValue = Contains(valued, name);
    if (!takesValue && !Contains(flags, name)) throw UsageError("unknown option " + Quoted(name));
    if (values_.contains(name)) throw UsageError(std::string(name) + " given twice");
    if (!takesValue) {
      if (equals != std::string_view::npos) throw UsageError(std::string(name) + " takes no value");
      values_.emplace(name, std::string_view{});
      continue;
    }
    if (equals != std::string_view::npos) {
      values_.emplace(name, arg.substr(equals + 1));
      continue;
    }
    // A following word that starts with -- is taken for the next option, not for a value; such a
    // value can still be given as --name=VALUE.
    if (i + 1 == args.size() || args[i + 1].starts_with("--")) {
      throw UsageError(std::string(name) + " needs a value");
    }
    // Moves i on to the value, so the loop doesn't read it again as an operand.
    values_.emplace(name, args[++i]);
  }
}

bool Options::Has(std::string_view name) const { return values_.contains(name); }

std::string_view Options::Value(std::string_view name) const {
  const auto found = values_.find(name);
  if (found == values_.end()) throw UsageError("missing " + std::string(name));
  return found->second;
}

std::uint32_t Options::Seed(std::string_view name) const { return ParseSeed(name, Value(name)); }

SeedRange Options::Seeds(std::string_view name) const {
  const std::string_view text = Value(name);
  const std::size_t dots = text.find("..");
  if (dots == std::string_view::npos) {
    const std::uint32_t only = ParseSeed(name, text);
    // Both ends belong to the range, so a single seed 7 becomes 7 to 7.
    return {only, only};
  }
  // "3..9" is cut at index 1 into "3" and "9". An open end such as "3.." leaves empty text, which
  // ParseWhole refuses.
  const SeedRange range{ParseSeed(name, text.substr(0, dots)), ParseSeed(name, text.substr(dots + 2))};
  if (range.first > range.last) {
    throw UsageError(std::string(name) + ": " + Quoted(text) + " runs backwards");
  }
  return range;
}

int Options::Int(std::string_view name, int min, int max) const {
  // min must not be negative, as the cast would turn it into a huge number; the result fits
  // because max is itself an int.
  return static_cast<int>(
      ParseInRange(name, Value(name), static_cast<std::uint64_t>(min), static_cast<std::uint64_t>(max)));
}

int Options::Int(std::string_view name, int min, int max, int fallback) const {
  // The fallback is returned as it is, without a check against min and max.
  return Has(name) ? Int(name, min, max) : fallback;
}

bool WantsHelp(std::span<const std::string_view> args) {
  return std::any_of(args.begin(), args.end(), [](std::string_view arg) { return arg == "--help" || arg == "-h"; });
}
