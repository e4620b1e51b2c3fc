/*
 * Feeds the text loaders line by line with comments removed, and gives them a place object that
 * turns a complaint into an exception reading "file:line: reason".
 */
#include "tools/assetgen/text_source.h"

#include <fstream>
#include <stdexcept>

#include "platform/path_text.h"

namespace assetgen {
namespace {

std::string WithoutComment(const std::string& line) {
  std::size_t end = line.size();
  for (std::size_t i = 0; i < line.size(); ++i) {
    // The blank before # is what keeps sharps: "C#5:4" stays whole, while "x... # fill" becomes
    // "x...".
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
      end = i;
      break;
    }
  }
  while (end > 0 && (line[end - 1] == ' ' || line[end - 1] == '\t' || line[end - 1] == '\r')) --end;
  return line.substr(0, end);
}

}  // namespace

void SourcePlace::Fail(const std::string& why) const {
  throw std::runtime_error(platform::Utf8FromPath(file) + ":" + std::to_string(line) + ": " + why);
}

void ForEachSourceLine(const std::filesystem::path& file,
                       const std::function<void(const std::string&, const SourcePlace&)>& visit) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + platform::Utf8FromPath(file));
  std::string line;
  // Skipped lines are counted too, so the number matches what an editor shows. The content and
  // place passed to visit last only for that call.
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string content = WithoutComment(line);
    if (!content.empty()) visit(content, SourcePlace{file, number});
  }
}

}  // namespace assetgen
