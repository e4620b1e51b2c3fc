/*
 * Holds the atan2 and cosine/sine kernels to the exact values rounded to double and then to float,
 * over generated inputs. The first suite takes the kernel table of each processor path; the second
 * takes a table built here from the one-at-a-time exact functions. Both go through the same
 * Compare functions and end in ExpectNoMismatch.
 */
#include <gtest/gtest.h>

#include "sim/exact_maths.h"
#include "sim/kernels.h"
#include "tools/support/kernel_cases.h"

namespace {

constexpr std::size_t RandomInputs = 400'000;

// Only mismatches can fail the test. The input count and the glibc misroundings are just recorded
// as properties in the test report.
void ExpectNoMismatch(const Comparison& comparison, std::size_t inputs) {
  testing::Test::RecordProperty("inputs", static_cast<int>(inputs));
  testing::Test::RecordProperty("glibc_misrounded", static_cast<int>(comparison.glibcMisrounded));
  EXPECT_EQ(comparison.mismatches, 0u) << "of " << inputs << " inputs";
}

// Asks only whether the processor can run the path and never switches the active one, because the
// tests pass KernelsOf(GetParam()) directly to the comparison.
class ExactKernels : public testing::TestWithParam<CpuPath> {
 protected:
  void SetUp() override {
    if (!CpuRuns(GetParam())) GTEST_SKIP() << "this processor cannot run " << CpuPathName(GetParam());
  }
};

TEST_P(ExactKernels, Atan2IsTheExactValueRoundedToDoubleThenFloat) {
  const Atan2Inputs inputs = MakeAtan2Inputs(1, RandomInputs);
  ExpectNoMismatch(CompareAtan2(KernelsOf(GetParam()), inputs), inputs.y.size());
}

TEST_P(ExactKernels, CosAndSinAreTheExactValuesRoundedToDoubleThenFloat) {
  const std::vector<float> headings = MakeHeadings(2, RandomInputs);
  ExpectNoMismatch(CompareCosSin(KernelsOf(GetParam()), headings), headings.size());
}

INSTANTIATE_TEST_SUITE_P(EveryPath, ExactKernels, testing::Values(CpuPath::Plain, CpuPath::Avx2, CpuPath::Avx512),
                         [](const testing::TestParamInfo<CpuPath>& param) { return CpuPathName(param.param); });

// The kernels' fall-backs on every input, not only on the few lanes the
// kernels leave to them.
const Kernels FallBacksAlone{
    .atan2 =
        [](const double* y, const double* x, float* out, int n) {
          // Each element goes through ExactAtan2 by itself, behind the same array signature as a
          // kernel.
          for (int k = 0; k < n; ++k) out[k] = ExactAtan2(y[k], x[k]);
        },
    .cosSin =
        [](const float* heading, float* cosOut, float* sinOut, int n) {
          for (int k = 0; k < n; ++k) ExactCosSin(heading[k], cosOut[k], sinOut[k]);
        },
    .threats = nullptr,
    .candidates = nullptr,
    .nextCandidate = nullptr,
};

// Seeds 3 and 4 here, against 1 and 2 above, give the fall-backs a different draw of inputs.
TEST(ExactFallBacks, Atan2IsTheExactValueRoundedToDoubleThenFloat) {
  const Atan2Inputs inputs = MakeAtan2Inputs(3, RandomInputs);
  ExpectNoMismatch(CompareAtan2(FallBacksAlone, inputs), inputs.y.size());
}

TEST(ExactFallBacks, CosAndSinAreTheExactValuesRoundedToDoubleThenFloat) {
  const std::vector<float> headings = MakeHeadings(4, RandomInputs);
  ExpectNoMismatch(CompareCosSin(FallBacksAlone, headings), headings.size());
}

}  // namespace
