// Command-line options of a lab command: `--name value` or `--name=value`
// pairs and bare `--flag`s, checked against what the command accepts.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A bad command line: the message names the fault; the tool exits with 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SeedRange {
  std::uint32_t first;
  std::uint32_t last;  // inclusive
  std::uint64_t Count() const { return std::uint64_t{last} - first + 1; }
};

class Options {
 public:
  // Throws UsageError for an unknown option, a missing value, an option
  // given twice or a stray argument. Arguments that are no option go to
  // `operands` when given (file names), and are refused otherwise.
  Options(std::span<const std::string_view> args, std::span<const std::string_view> valued,
          std::span<const std::string_view> flags = {}, std::vector<std::string_view>* operands = nullptr);

  bool Has(std::string_view name) const;

  // Each throws UsageError when the value is missing (and has no fallback),
  // malformed or out of range.
  std::uint32_t Seed(std::string_view name) const;
  // A..B, or one value A meaning A..A.
  SeedRange Seeds(std::string_view name) const;
  int Int(std::string_view name, int min, int max) const;
  int Int(std::string_view name, int min, int max, int fallback) const;
  // The value as given; throws UsageError when it is missing.
  std::string_view Value(std::string_view name) const;

 private:
  std::map<std::string_view, std::string_view, std::less<>> values_;
};

// True when --help or -h appears anywhere.
bool WantsHelp(std::span<const std::string_view> args);
