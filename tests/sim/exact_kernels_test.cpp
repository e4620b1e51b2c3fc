#include <gtest/gtest.h>

#include "sim/kernels.h"
#include "tools/support/kernel_cases.h"

namespace {

constexpr std::size_t RandomInputs = 400'000;

class ExactKernels : public testing::TestWithParam<CpuPath> {
 protected:
  void SetUp() override {
    if (!CpuRuns(GetParam())) GTEST_SKIP() << "this processor cannot run " << CpuPathName(GetParam());
  }
};

TEST_P(ExactKernels, Atan2IsGlibcRoundedToFloat) {
  const Atan2Inputs inputs = MakeAtan2Inputs(1, RandomInputs);
  RecordProperty("inputs", static_cast<int>(inputs.y.size()));
  EXPECT_EQ(Atan2Mismatches(KernelsOf(GetParam()), inputs), 0u) << "of " << inputs.y.size() << " inputs";
}

TEST_P(ExactKernels, CosAndSinAreGlibcRoundedToFloat) {
  const std::vector<float> headings = MakeHeadings(2, RandomInputs);
  RecordProperty("inputs", static_cast<int>(headings.size()));
  EXPECT_EQ(CosSinMismatches(KernelsOf(GetParam()), headings), 0u) << "of " << headings.size() << " headings";
}

INSTANTIATE_TEST_SUITE_P(EveryPath, ExactKernels, testing::Values(CpuPath::Plain, CpuPath::Avx2, CpuPath::Avx512),
                         [](const testing::TestParamInfo<CpuPath>& param) { return CpuPathName(param.param); });

}  // namespace
