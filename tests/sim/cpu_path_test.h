// A test run once per processor path, with that path in use; where the
// processor lacks it the test says it skipped.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "sim/kernels.h"

class CpuPathTest : public testing::TestWithParam<CpuPath> {
 protected:
  void SetUp() override {
    if (!UseCpuPath(GetParam())) GTEST_SKIP() << "this processor cannot run " << CpuPathName(GetParam());
  }
  void TearDown() override { UseCpuPath(before_); }

 private:
  CpuPath before_ = ActiveCpuPath();
};

inline std::string PathName(const testing::TestParamInfo<CpuPath>& info) { return CpuPathName(info.param); }
