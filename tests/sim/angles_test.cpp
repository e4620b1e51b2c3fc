#include <gtest/gtest.h>

#include "sim/angles.h"

namespace {

struct AngleBound {
  const char* name;
  double value;
  double expected;
};

// The multiples of 3.14159 as the chase compares against them, to the last
// bit of the double.
TEST(Angles, MultiplesOfTheChaseConstant) {
  const AngleBound bounds[] = {
      {"PI/4", QuarterPi, 0.7853975},
      {"PI/3", ThirdPi, 1.0471966666666666},
      {"PI/2", HalfPi, 1.570795},
      {"3PI/4", ThreeQuarterPi, 2.3561924999999997},
      {"PI", PI, 3.14159},
      {"5PI/4", FiveQuarterPi, 3.9269875},
      {"3PI/2", ThreeHalfPi, 4.712384999999999},
      {"7PI/4", SevenQuarterPi, 5.4977825},
      {"2PI", TwoPi, 6.28318},
  };
  for (const AngleBound& bound : bounds) {
    EXPECT_EQ(bound.value, bound.expected) << bound.name;
  }
}

}  // namespace
