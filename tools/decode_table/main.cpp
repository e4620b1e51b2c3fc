// murvello-decode-table [--check FILE [--within STEPS REFERENCES]] FOLDER...
// Prints the decode table (tools/decode_table/decode_table.h) of the
// folders. With --check, compares it with FILE instead, reports the lines
// that differ and exits 1 on any. With --within, a sound whose line differs
// still passes when it lies at most STEPS from its reference,
// REFERENCES/NAME.wav (Linux's decode of it): the bound of a system whose
// maths library rounds the resampler's filter otherwise.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "platform/path_text.h"
#include "tools/decode_table/decode_table.h"

namespace {

int Usage() {
  std::fputs("usage: murvello-decode-table [--check FILE [--within STEPS REFERENCES]] FOLDER...\n", stderr);
  return 2;
}

struct Bound {
  int steps = -1;  // none: every line must equal its golden one
  std::filesystem::path references;
};

std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// A differing sound line that the bound lets pass, said so; false otherwise.
bool WithinBound(const Bound& bound, std::span<const std::filesystem::path> folders, const std::string& line,
                 const std::string& want) {
  if (bound.steps < 0) return false;
  std::istringstream made(line), golden(want);
  std::string name, kind, frames, wantName, wantKind, wantFrames;
  made >> name >> kind >> frames;
  golden >> wantName >> wantKind >> wantFrames;
  if (kind != "sound" || name != wantName || kind != wantKind || frames != wantFrames) return false;
  const auto reference = FileBytes(bound.references / platform::PathFromUtf8(name + ".wav"));
  for (const auto& folder : folders) {
    const std::filesystem::path file = folder / platform::PathFromUtf8(name);
    if (!std::filesystem::exists(file)) continue;
    const auto deviation = Deviate(FileBytes(file), reference);
    if (!deviation || deviation->most > bound.steps) return false;
    std::printf("within %d: %s", bound.steps, DeviationLine(name, FileBytes(file), reference).c_str());
    return true;
  }
  return false;
}

std::vector<std::string> Lines(std::istream& in) {
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

int Check(const char* goldenPath, const Bound& bound, std::span<const std::filesystem::path> folders,
          const std::string& table) {
  std::ifstream golden(goldenPath);
  if (!golden) {
    std::fprintf(stderr, "murvello-decode-table: cannot read %s\n", goldenPath);
    return 2;
  }
  std::istringstream made(table);
  const auto expected = Lines(golden);
  const auto lines = Lines(made);
  int differing = 0;
  for (std::size_t i = 0; i < std::max(lines.size(), expected.size()); ++i) {
    const std::string line = i < lines.size() ? lines[i] : "(none)";
    const std::string want = i < expected.size() ? expected[i] : "(none)";
    if (line == want || WithinBound(bound, folders, line, want)) continue;
    ++differing;
    std::printf("differs: %s\nexpected: %s\n", line.c_str(), want.c_str());
  }
  std::printf("decode table: %zu files, %d differ from %s\n", lines.size(), differing, goldenPath);
  return differing == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const char* golden = nullptr;
  Bound bound;
  std::vector<std::filesystem::path> folders;
  for (int k = 1; k < argc; ++k) {
    if (k + 1 < argc && std::strcmp(argv[k], "--check") == 0) {
      golden = argv[++k];
    } else if (k + 2 < argc && std::strcmp(argv[k], "--within") == 0) {
      bound.steps = std::atoi(argv[++k]);
      bound.references = platform::PathFromUtf8(argv[++k]);
    } else {
      folders.push_back(platform::PathFromUtf8(argv[k]));
    }
  }
  if (folders.empty() || (bound.steps >= 0 && golden == nullptr)) return Usage();
  const std::string table = DecodeTable(folders);
  if (golden != nullptr) return Check(golden, bound, folders, table);
  std::fputs(table.c_str(), stdout);
  return 0;
}
