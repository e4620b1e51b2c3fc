// Reading the generator's text sources: comments, blank lines, error places.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace assetgen {

struct SourcePlace {
  const std::filesystem::path& file;
  int line;
  [[noreturn]] void Fail(const std::string& why) const;
};

// Calls visit with every line that holds more than a comment: text from '#'
// on is dropped (when '#' starts the line or follows a blank), as are
// trailing blanks; empty lines are skipped. Throws if the file cannot be read.
void ForEachSourceLine(const std::filesystem::path& file,
                       const std::function<void(const std::string&, const SourcePlace&)>& visit);

}  // namespace assetgen
