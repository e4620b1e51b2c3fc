// The chase's angle constant and the multiples of it that its rules compare
// against. PI is 3.14159, not the exact π, and every multiple is computed in
// double precision from it.
#pragma once

constexpr double PI = 3.14159;
constexpr double QuarterPi = PI / 4;
constexpr double ThirdPi = PI / 3;
constexpr double HalfPi = PI / 2;
constexpr double ThreeQuarterPi = 3 * PI / 4;
constexpr double FiveQuarterPi = 5 * PI / 4;
constexpr double ThreeHalfPi = 3 * PI / 2;
constexpr double SevenQuarterPi = 7 * PI / 4;
constexpr double TwoPi = 2 * PI;
