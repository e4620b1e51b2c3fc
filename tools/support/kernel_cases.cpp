/*
 * Makes inputs for the atan2 and cosSin kernels and counts the results that differ from the
 * expected float. MakeAtan2Inputs and MakeHeadings join fixed points to random ones drawn from one
 * seeded generator, so the order of the helper calls decides which draws each gets. CompareAtan2
 * and CompareCosSin first run a kernel over the whole input in batches, then check its output
 * element by element against Reference, which starts from glibc's double and asks the judge when
 * the kernel disagrees.
 */
#include "tools/support/kernel_cases.h"

#include <bit>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>

#if defined(MURVELLO_QUADMATH)
#include <quadmath.h>
#endif

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr int LargestBatch = 17;

// Bits are compared, so 0.0 and -0.0 differ, while any two NaNs match whatever their payload.
bool SameFloat(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b) || (std::isnan(a) && std::isnan(b));
}

// The exact value rounded to double, by quadruple precision; without it
// glibc's double stands.
#if defined(MURVELLO_QUADMATH)
double JudgedAtan2(double y, double x) { return static_cast<double>(atan2q(y, x)); }
double JudgedCos(double h) { return static_cast<double>(cosq(h)); }
double JudgedSin(double h) { return static_cast<double>(sinq(h)); }
#else
// Here the judge repeats the call whose result Reference is given, so glibcMisrounded stays 0 and
// glibc's value rounded to float is the expected one.
double JudgedAtan2(double y, double x) { return std::atan2(y, x); }
double JudgedCos(double h) { return std::cos(h); }
double JudgedSin(double h) { return std::sin(h); }
#endif

// float(glibc's double), unless `kernel` differs from it and the judge
// rounds otherwise: counted in `misrounded`.
template <typename Judge>
float Reference(double glibc, float kernel, Judge judged, std::size_t& misrounded) {
  const float fromGlibc = static_cast<float>(glibc);
  // When both agree the judge is not asked, which spares the quadruple-precision call; misrounded
  // therefore counts only cases where the kernel differs from glibc.
  if (SameFloat(kernel, fromGlibc)) return fromGlibc;
  const float exact = static_cast<float>(judged());
  if (!SameFloat(exact, fromGlibc)) ++misrounded;
  // Returning the judged value lets a kernel that rounds correctly pass where glibc does not.
  return exact;
}

// A difference of two field coordinates, as the chase takes it.
double FieldDifference(std::mt19937_64& random) {
  std::uniform_real_distribution<float> coordinate(-50.0f, 700.0f);
  // Lies between -750 and 750; the cast makes the subtraction run in double, not float.
  return static_cast<double>(coordinate(random)) - coordinate(random);
}

// Any magnitude from 2^-340 to 2^340, either sign.
double AnyMagnitude(std::mt19937_64& random) {
  // Even the quotient of two such values, at most 2^680, stays within a double's normal range.
  std::uniform_real_distribution<double> exponent(-340, 340);
  std::uniform_int_distribution<int> sign(0, 1);
  const double v = std::exp2(exponent(random));
  return sign(random) != 0 ? -v : v;
}

void Add(Atan2Inputs& inputs, double y, double x) {
  inputs.y.push_back(y);
  inputs.x.push_back(x);
}

// Points whose angle lies next to the midpoint between two floats, where a
// careless kernel would round the wrong way.
void AddNearMidpoints(Atan2Inputs& inputs, std::mt19937_64& random, std::size_t count) {
  std::uniform_real_distribution<float> angle(-3.14159f, 3.14159f);
  std::uniform_real_distribution<double> radius(1e-3, 1e3);
  for (std::size_t k = 0; k < count; ++k) {
    const float f = angle(random);
    // Aiming at 4.0, above the range of angles, makes nextafter step upward. Two neighbouring
    // floats sum exactly in double, so f = 1 gives 1 + 2^-24.
    const double midpoint = (static_cast<double>(f) + std::nextafter(f, 4.0f)) / 2;
    const double r = radius(random);
    Add(inputs, r * std::sin(midpoint), r * std::cos(midpoint));
    Add(inputs, static_cast<float>(r * std::sin(midpoint)), static_cast<float>(r * std::cos(midpoint)));
  }
}

void AddFixedAtan2(Atan2Inputs& inputs) {
  // Pairing 19 values with each other gives 361 points, among them both zeros, subnormals,
  // infinities and NaN in either position.
  const double specials[] = {0.0,      -0.0,    1.0,   -1.0,   3.0,      -3.0,      1e-310, -1e-310, 0x1p-300, 0x1p300,
                             0x1p-301, 0x1p301, 1e300, -1e300, Infinity, -Infinity, NaN,    620.0,   -460.0};
  for (const double y : specials) {
    for (const double x : specials) Add(inputs, y, x);
  }
  // Axes, equal components and the reduction's seams at tan(pi/8).
  const double tanEighth = std::tan(std::numbers::pi / 8);
  for (double v = 0.25; v < 1000; v *= 1.37) {
    for (const double s : {1.0, -1.0}) {
      Add(inputs, s * v, v);
      Add(inputs, v, s * v);
      Add(inputs, s * v, -v);
      Add(inputs, 0.0, s * v);
      Add(inputs, s * v, 0.0);
      // tan(pi/8) is about 0.4142; the values just below and above it aim at either side of the
      // seam. Swapping y and x puts the same ratio near the angle 3 pi/8 for positive s.
      for (const double t : {std::nextafter(tanEighth, 0.0), tanEighth, std::nextafter(tanEighth, 1.0)}) {
        Add(inputs, s * v * t, v);
        Add(inputs, v, s * v * t);
      }
    }
  }
}

// Floats next to a multiple of pi/2, where the reduction cancels most bits.
void AddNearQuarterTurns(std::vector<float>& headings) {
  for (int k = -2000; k <= 2000; ++k) {
    float h = static_cast<float>(k * std::numbers::pi / 2);
    for (int step = 0; step < 4; ++step) h = std::nextafter(h, -Infinity);
    for (int step = 0; step < 9; ++step, h = std::nextafter(h, Infinity)) headings.push_back(h);
  }
}

// Random floats whose cosine or sine lies within 2^-36 of a midpoint
// between floats, found by screening with glibc.
void AddHardHeadings(std::vector<float>& headings, std::mt19937_64& random, std::size_t count) {
  std::uniform_real_distribution<float> heading(-20.0f, 20.0f);
  auto nearMidpoint = [](double v) {
    const float f = static_cast<float>(v);
    const double gap = std::fabs(static_cast<double>(std::nextafter(f, 0.0f)) - f);
    const double offset = std::fabs(v - f);
    // The midpoint lies half a gap from f. For v near 0.75 the gap is 2^-24, so offset must be
    // within 0.75 * 2^-36 of 2^-25, which about one value in 2,700 meets.
    return std::fabs(offset - gap / 2) < std::fabs(v) * 0x1p-36;
  };
  // Hits are rare, so the cap of 100,000 tries per wanted heading keeps the loop finite; if it is
  // reached, fewer than count are added.
  for (std::size_t found = 0, tries = 0; found < count && tries < count * 100000; ++tries) {
    const float h = heading(random);
    if (nearMidpoint(std::cos(static_cast<double>(h))) || nearMidpoint(std::sin(static_cast<double>(h)))) {
      headings.push_back(h);
      ++found;
    }
  }
}

}  // namespace

Atan2Inputs MakeAtan2Inputs(std::uint64_t seed, std::size_t randomCount) {
  std::mt19937_64 random(seed);
  Atan2Inputs inputs;
  AddFixedAtan2(inputs);
  // AddNearMidpoints adds two points per count, so this eighth becomes a quarter; with the half
  // and the quarter below, the random points come to about randomCount.
  AddNearMidpoints(inputs, random, randomCount / 8);
  for (std::size_t k = 0; k < randomCount / 2; ++k) Add(inputs, FieldDifference(random), FieldDifference(random));
  for (std::size_t k = 0; k < randomCount / 4; ++k) Add(inputs, AnyMagnitude(random), AnyMagnitude(random));
  return inputs;
}

std::vector<float> MakeHeadings(std::uint64_t seed, std::size_t randomCount) {
  std::mt19937_64 random(seed);
  std::vector<float> headings = {0.0f,
                                 -0.0f,
                                 1e-38f,
                                 -1e-45f,
                                 65536.0f,
                                 65537.0f,
                                 -70000.0f,
                                 1e30f,
                                 std::numeric_limits<float>::infinity(),
                                 std::numeric_limits<float>::quiet_NaN()};
  AddNearQuarterTurns(headings);
  // The + 1 asks for at least one hard heading even when randomCount is below 1000.
  AddHardHeadings(headings, random, randomCount / 1000 + 1);
  std::uniform_real_distribution<float> game(-20.0f, 20.0f);
  std::uniform_real_distribution<double> exponent(-130, 20);
  for (std::size_t k = 0; k < randomCount / 2; ++k) headings.push_back(game(random));
  for (std::size_t k = 0; k < randomCount / 2; ++k) {
    const float v = static_cast<float>(std::exp2(exponent(random)));
    headings.push_back(k % 2 == 0 ? v : -v);
  }
  // Up to the largest float, where the reduction takes the most bits of 2/PI.
  std::uniform_real_distribution<double> largeExponent(20, 128);
  for (std::size_t k = 0; k < randomCount / 16; ++k) {
    const float v = static_cast<float>(std::exp2(largeExponent(random)));
    headings.push_back(k % 2 == 0 ? v : -v);
  }
  return headings;
}

Comparison CompareAtan2(const Kernels& kernels, const Atan2Inputs& inputs) {
  std::vector<float> out(inputs.y.size());
  // Batch sizes run 1, 2 and so on up to 17 and start again, 153 inputs a round, so the kernel
  // meets varied lengths and start offsets. k must advance by the old batch before batch changes,
  // or inputs would be skipped or run twice; min trims the last batch.
  for (std::size_t k = 0, batch = 1; k < inputs.y.size(); k += batch, batch = batch % LargestBatch + 1) {
    const int n = static_cast<int>(std::min(batch, inputs.y.size() - k));
    kernels.atan2(inputs.y.data() + k, inputs.x.data() + k, out.data() + k, n);
  }
  Comparison result{};
  for (std::size_t k = 0; k < out.size(); ++k) {
    const double y = inputs.y[k];
    const double x = inputs.x[k];
    if (!SameFloat(out[k], Reference(
                               std::atan2(y, x), out[k], [&] { return JudgedAtan2(y, x); }, result.glibcMisrounded))) {
      ++result.mismatches;
    }
  }
  return result;
}

Comparison CompareCosSin(const Kernels& kernels, const std::vector<float>& headings) {
  std::vector<float> cosines(headings.size());
  std::vector<float> sines(headings.size());
  for (std::size_t k = 0, batch = 1; k < headings.size(); k += batch, batch = batch % LargestBatch + 1) {
    const int n = static_cast<int>(std::min(batch, headings.size() - k));
    kernels.cosSin(headings.data() + k, cosines.data() + k, sines.data() + k, n);
  }
  Comparison result{};
  for (std::size_t k = 0; k < headings.size(); ++k) {
    const double h = headings[k];
    std::size_t& misrounded = result.glibcMisrounded;
    // A heading counts as one mismatch at most: when the cosine differs, || skips the sine, so its
    // rounding is not judged either.
    if (!SameFloat(cosines[k], Reference(
                                   std::cos(h), cosines[k], [&] { return JudgedCos(h); }, misrounded)) ||
        !SameFloat(sines[k], Reference(
                                 std::sin(h), sines[k], [&] { return JudgedSin(h); }, misrounded))) {
      ++result.mismatches;
    }
  }
  return result;
}
