// murvello-decode-table [--check FILE] FOLDER...
// Prints the decode table (tools/decode_table/decode_table.h) of the
// folders. With --check, compares it with FILE instead, reports the lines
// that differ and exits 1 on any.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/decode_table/decode_table.h"

namespace {

int Usage() {
  std::fputs("usage: murvello-decode-table [--check FILE] FOLDER...\n", stderr);
  return 2;
}

std::vector<std::string> Lines(std::istream& in) {
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

int Check(const char* goldenPath, const std::string& table) {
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
    if (line == want) continue;
    ++differing;
    std::printf("differs: %s\nexpected: %s\n", line.c_str(), want.c_str());
  }
  std::printf("decode table: %zu files, %d differ from %s\n", lines.size(), differing, goldenPath);
  return differing == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const char* golden = nullptr;
  std::vector<std::filesystem::path> folders;
  for (int k = 1; k < argc; ++k) {
    if (k + 1 < argc && std::strcmp(argv[k], "--check") == 0) {
      golden = argv[++k];
    } else {
      folders.emplace_back(argv[k]);
    }
  }
  if (folders.empty()) return Usage();
  const std::string table = DecodeTable(folders);
  if (golden != nullptr) return Check(golden, table);
  std::fputs(table.c_str(), stdout);
  return 0;
}
