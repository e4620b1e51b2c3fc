// The longer run of the kernels' exactness check: many rounds of the unit
// test's inputs, fresh random ones each round, on every path the processor
// runs. Prints per path the inputs checked, the mismatches and the inputs
// where glibc's double is not the exact value's rounding (the kernels then
// rightly differ from float(glibc)); exits 1 on any mismatch.
// Usage: murvello_check_kernels [ROUNDS]
#include <cstdio>
#include <cstdlib>

#include "sim/kernels.h"
#include "tools/support/kernel_cases.h"

namespace {

constexpr int DefaultRounds = 25;
constexpr std::size_t InputsPerRound = 4'000'000;

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : DefaultRounds;
  std::size_t failures = 0;
  for (const CpuPath path : {CpuPath::Plain, CpuPath::Avx2, CpuPath::Avx512}) {
    if (!CpuRuns(path)) continue;
    std::size_t angles = 0;
    std::size_t headings = 0;
    std::size_t mismatches = 0;
    std::size_t misrounded = 0;
    for (int round = 0; round < rounds; ++round) {
      const Atan2Inputs inputs = MakeAtan2Inputs(1000 + round, InputsPerRound);
      const Comparison atan2 = CompareAtan2(KernelsOf(path), inputs);
      angles += inputs.y.size();
      const std::vector<float> hs = MakeHeadings(2000 + round, InputsPerRound);
      const Comparison cosSin = CompareCosSin(KernelsOf(path), hs);
      headings += hs.size();
      mismatches += atan2.mismatches + cosSin.mismatches;
      misrounded += atan2.glibcMisrounded + cosSin.glibcMisrounded;
    }
    std::printf("%s %zu %zu %zu %zu\n", CpuPathName(path), angles, headings, mismatches, misrounded);
    failures += mismatches;
  }
  return failures == 0 ? 0 : 1;
}
