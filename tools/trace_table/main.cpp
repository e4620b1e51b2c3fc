// murvello-trace-table [--cpu plain|avx2|avx512] [--check FILE]
// Prints the trace table (tools/trace_table/trace_table.h), one line per
// chase. With --check, compares it with FILE instead, reports the lines that
// differ and exits 1 on any. A processor path this processor cannot run is
// skipped with exit code 77.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "sim/kernels.h"
#include "tools/trace_table/trace_table.h"

namespace {

constexpr int Skipped = 77;

int Usage() {
  std::fputs("usage: murvello-trace-table [--cpu plain|avx2|avx512] [--check FILE]\n", stderr);
  return 2;
}

// The path of that name, or nullptr.
const CpuPath* PathNamed(const char* name) {
  static constexpr CpuPath Paths[] = {CpuPath::Plain, CpuPath::Avx2, CpuPath::Avx512};
  for (const CpuPath& path : Paths) {
    if (std::strcmp(name, CpuPathName(path)) == 0) return &path;
  }
  return nullptr;
}

int Check(const char* goldenPath) {
  std::ifstream golden(goldenPath);
  if (!golden) {
    std::fprintf(stderr, "murvello-trace-table: cannot read %s\n", goldenPath);
    return 2;
  }
  int differing = 0;
  int cases = 0;
  for (const TraceCase& chase : TraceTable()) {
    std::string expected;
    std::getline(golden, expected);
    expected += '\n';
    const std::string line = TraceLine(chase);
    ++cases;
    if (line != expected) {
      ++differing;
      std::printf("differs: %sexpected: %s", line.c_str(), expected.c_str());
    }
  }
  std::printf("trace table on the %s path: %d chases of %d frames, %d differ from %s\n", CpuPathName(ActiveCpuPath()),
              cases, TraceFrames, differing, goldenPath);
  return differing == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const char* golden = nullptr;
  for (int k = 1; k < argc; ++k) {
    if (k + 1 < argc && std::strcmp(argv[k], "--cpu") == 0) {
      const CpuPath* path = PathNamed(argv[++k]);
      if (path == nullptr) return Usage();
      if (!UseCpuPath(*path)) {
        std::printf("SKIPPED: this processor cannot run the %s path\n", argv[k]);
        return Skipped;
      }
    } else if (k + 1 < argc && std::strcmp(argv[k], "--check") == 0) {
      golden = argv[++k];
    } else {
      return Usage();
    }
  }
  if (golden != nullptr) return Check(golden);
  for (const TraceCase& chase : TraceTable()) std::fputs(TraceLine(chase).c_str(), stdout);
  return 0;
}
