// Exact bulk atan2, cos and sin: the same single-precision results as
// sim/exact_maths.h, several lanes at a time.
//
// Each lane is evaluated in double precision with a proven error bound far
// below the gap to the next float. The answer is certain when the result
// widened by the tolerance on both sides still rounds to one float: the
// exact value and its rounding to double both lie in that interval, and
// rounding to float keeps order, so they round to that float too. Any lane
// where this fails, and every input outside the ranges below, goes to the
// slow exact functions. About 1 in 30,000 lanes does.
//
// Included only by the kernels_*.cpp files, each compiled for one
// instruction set; everything here has internal linkage so that no version
// can stand in for another at link time.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "sim/exact_maths.h"

#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__aarch64__)
#include <arm_neon.h>
#endif

namespace {

#if defined(__AVX512F__)
constexpr int Width = 8;
#elif defined(__AVX2__)
constexpr int Width = 4;
#elif defined(__SSE2__) || defined(__aarch64__) || defined(__wasm_simd128__)
// The vectors every x86-64 and arm64 processor has, and the page's where
// the browser runs WebAssembly SIMD, hold two doubles.
constexpr int Width = 2;
#else
constexpr int Width = 1;
#endif

using Doubles = double __attribute__((vector_size(8 * Width)));
using Lanes64 = std::int64_t __attribute__((vector_size(8 * Width)));
using Floats = float __attribute__((vector_size(4 * Width)));
using Lanes32 = std::int32_t __attribute__((vector_size(4 * Width)));

inline Doubles Splat(double v) { return Doubles{} + v; }
inline Lanes64 Splat64(std::int64_t v) { return Lanes64{} + v; }

template <typename Vector, typename Element>
inline Vector Load(const Element* p) {
  Vector v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

template <typename Vector, typename Element>
inline void Store(Element* p, Vector v) {
  std::memcpy(p, &v, sizeof v);
}

// Conversions between lane widths. GCC 12 splits the generic conversions of
// whole vectors into halves, so the instructions are named where they exist.
#if defined(__AVX512F__)
inline Doubles Widen(Floats f) { return reinterpret_cast<Doubles>(_mm512_cvtps_pd(reinterpret_cast<__m256>(f))); }
inline Floats Narrow(Doubles d) { return reinterpret_cast<Floats>(_mm512_cvtpd_ps(reinterpret_cast<__m512d>(d))); }
inline Lanes64 Widen(Lanes32 m) {
  return reinterpret_cast<Lanes64>(_mm512_cvtepi32_epi64(reinterpret_cast<__m256i>(m)));
}
#elif defined(__AVX2__)
inline Doubles Widen(Floats f) { return reinterpret_cast<Doubles>(_mm256_cvtps_pd(reinterpret_cast<__m128>(f))); }
inline Floats Narrow(Doubles d) { return reinterpret_cast<Floats>(_mm256_cvtpd_ps(reinterpret_cast<__m256d>(d))); }
inline Lanes64 Widen(Lanes32 m) {
  return reinterpret_cast<Lanes64>(_mm256_cvtepi32_epi64(reinterpret_cast<__m128i>(m)));
}
#else
inline Doubles Widen(Floats f) { return __builtin_convertvector(f, Doubles); }
inline Floats Narrow(Doubles d) { return __builtin_convertvector(d, Floats); }
inline Lanes64 Widen(Lanes32 m) { return __builtin_convertvector(m, Lanes64); }
#endif

// Lanes 0..count-1 from p and `fill` in the others, count < Width, read
// without a round trip through memory: a vector load of a block just
// written lane by lane waits until those stores are done, and the lanes
// past count may lie outside the list.
inline Doubles LoadFirst(const double* p, int count, double fill) {
#if defined(__AVX512F__)
  const auto lanes = static_cast<__mmask8>((1u << count) - 1);
  return reinterpret_cast<Doubles>(_mm512_mask_loadu_pd(_mm512_set1_pd(fill), lanes, p));
#elif defined(__AVX2__)
  const __m256i lanes = _mm256_cmpgt_epi64(_mm256_set1_epi64x(count), _mm256_setr_epi64x(0, 1, 2, 3));
  return reinterpret_cast<Doubles>(
      _mm256_blendv_pd(_mm256_set1_pd(fill), _mm256_maskload_pd(p, lanes), _mm256_castsi256_pd(lanes)));
#else
  Doubles v = Splat(fill);
#pragma GCC unroll 8
  for (int l = 0; l < Width; ++l) v[l] = l < count ? p[l] : fill;
  return v;
#endif
}

inline Floats LoadFirst(const float* p, int count, float fill) {
#if defined(__AVX512F__)
  const auto lanes = static_cast<__mmask16>((1u << count) - 1);
  return reinterpret_cast<Floats>(_mm512_castps512_ps256(_mm512_mask_loadu_ps(_mm512_set1_ps(fill), lanes, p)));
#elif defined(__AVX2__)
  const __m128i lanes = _mm_cmpgt_epi32(_mm_set1_epi32(count), _mm_setr_epi32(0, 1, 2, 3));
  return reinterpret_cast<Floats>(_mm_blendv_ps(_mm_set1_ps(fill), _mm_maskload_ps(p, lanes), _mm_castsi128_ps(lanes)));
#else
  Floats v = Floats{} + fill;
#pragma GCC unroll 8
  for (int l = 0; l < Width; ++l) v[l] = l < count ? p[l] : fill;
  return v;
#endif
}

// Lanes 0..count-1 of v to out[0..count).
template <typename Vector, typename Element>
inline void StoreFirst(Element* out, Vector v, int count) {
  Element lanes[Width];
  Store(lanes, v);
  for (int l = 0; l < count; ++l) out[l] = lanes[l];
}

inline Doubles Abs(Doubles v) { return reinterpret_cast<Doubles>(reinterpret_cast<Lanes64>(v) & Splat64(INT64_MAX)); }

// Lane k's mask (all ones or zero) as bit k.
inline unsigned Bits(Lanes64 mask) {
#if defined(__AVX512F__)
  const __m512i m = reinterpret_cast<__m512i>(mask);
  return _mm512_test_epi64_mask(m, m);
#elif defined(__AVX2__)
  return static_cast<unsigned>(_mm256_movemask_pd(reinterpret_cast<__m256d>(mask)));
#elif defined(__SSE2__)
  return static_cast<unsigned>(_mm_movemask_pd(reinterpret_cast<__m128d>(mask)));
#else
  unsigned bits = 0;
  for (int k = 0; k < Width; ++k) bits |= (mask[k] != 0 ? 1u : 0u) << k;
  return bits;
#endif
}

// Results closer than this (relative) to a rounding boundary between floats
// go to the exact functions. The error bounds below are at least 2^6 times
// smaller, which covers the rounding of the widened bounds themselves.
constexpr double Tolerance = 0x1p-40;

// Lanes whose result r is not certain, as bits: r(1 - Tolerance) and
// r(1 + Tolerance) round to different floats. The floats are compared where
// they are, without widening the comparison to the lanes of doubles. Where
// the two agree, r rounds to the same float, as rounding keeps order: that
// float is the lane's result, without rounding r itself.
inline unsigned Uncertain(Doubles r, Floats& rounded) {
  const Floats low = Narrow(r * Splat(1 - Tolerance));
  rounded = low;
  const Floats high = Narrow(r * Splat(1 + Tolerance));
#if defined(__AVX512F__)
  return static_cast<unsigned>(
      _mm256_movemask_ps(_mm256_cmp_ps(reinterpret_cast<__m256>(low), reinterpret_cast<__m256>(high), _CMP_NEQ_UQ)));
#elif defined(__AVX2__)
  return static_cast<unsigned>(
      _mm_movemask_ps(_mm_cmpneq_ps(reinterpret_cast<__m128>(low), reinterpret_cast<__m128>(high))));
#else
  // Named as Lanes32: on wasm32 a one-lane comparison gives a vector of long,
  // which as wide as a float vector would make the call ambiguous.
  return Bits(Widen(Lanes32(low != high)));
#endif
}

// Long chains of dependent operations, as each vector's evaluation is: taken
// a vector at a time, the processor's schedulers fill with operations
// waiting on the chain. So the kernels reduce a batch of vectors first, then
// finish them, each pass a run of independent chains half as long.
constexpr int Batch = 64;

// Calls vectors(from, count) for runs of whole vectors of up to Batch lanes;
// returns where the whole vectors end.
template <typename Vectors>
inline int InBatches(int n, Vectors vectors) {
  int k = 0;
  while (k + Width <= n) {
    const int count = n - k >= Batch ? Batch : (n - k) / Width * Width;
    vectors(k, count);
    k += count;
  }
  return k;
}

// ---- atan2 ----
//
// Reduction: with a = min(|x|, |y|) and b = max(|x|, |y|), u = a / b lies in
// [0, 1]; above tan(pi/8) the identity atan(t) = pi/4 + atan((t-1)/(t+1)),
// taken as (a-b)/(a+b), brings it into |u| <= tan(pi/8). Then pi/2 - .
// when |y| > |x|, pi - . when x < 0, and the sign of y. Each of those steps
// adds a constant at least as large as what it adds to, so relative errors
// never grow by more than a rounding per step, and atan(u)/u has a
// derivative of at most 1 in relative terms.
//
// atan(u) = u P(u^2) with P of degree 9 (coefficients from the constant
// term up), a Chebyshev fit on
// u^2 in [0, tan^2(pi/8) (1 + 2^-30)]. Its relative error, coefficients
// rounded to double, is below 2^-49.8 (checked at 20,000 points in 50-digit
// arithmetic); the reduction and evaluation add under 30 double roundings,
// 2^-48. P is evaluated in Estrin's form, pairs of terms first, for a short
// chain of dependent operations; every pair and every sum of pairs adds
// terms of one sign, so no rounding is magnified by cancellation. Total below 2^-47.5 against a tolerance of 2^-40.
constexpr double AtanCoefficients[] = {
    0x1.ffffffffffff7p-1,  -0x1.5555555550697p-2, 0x1.999999922cffap-3,  -0x1.249246f68f23ap-3, 0x1.c71bcaa82dc55p-4,
    -0x1.744ea12fe7672p-4, 0x1.3a4ed9d151705p-4,  -0x1.0a7c2d0b138a4p-4, 0x1.9ba0e633748d3p-5,  -0x1.9ec902eb787d1p-6,
};
constexpr double TanEighthPi = 0x1.a827999fcef32p-2;
constexpr double QuarterPiDouble = 0x1.921fb54442d18p-1;
constexpr double HalfPiDouble = 0x1.921fb54442d18p+0;
constexpr double PiDouble = 0x1.921fb54442d18p+1;
// Outside this magnitude, zeros, infinities and NaN included, ExactAtan2 answers.
constexpr double SmallestOperand = 0x1p-300;
constexpr double LargestOperand = 0x1p+300;

// terms[0] + terms[1] z + terms[2] z^2 + ..., adjacent pairs first.
template <std::size_t N>
inline Doubles Combine(const Doubles (&terms)[N], Doubles z) {
  if constexpr (N == 1) {
    return terms[0];
  } else {
    Doubles pairs[(N + 1) / 2];
#pragma GCC unroll 8
    for (std::size_t k = 0; k < N / 2; ++k) pairs[k] = terms[2 * k] + terms[2 * k + 1] * z;
    if constexpr (N % 2 != 0) pairs[N / 2] = terms[N - 1];
    return Combine(pairs, z * z);
  }
}

// c[0] + c[1] z + c[2] z^2 + ..., pairs of terms first.
template <std::size_t N>
inline Doubles Estrin(const double (&c)[N], Doubles z) {
  Doubles terms[N];
#pragma GCC unroll 16
  for (std::size_t k = 0; k < N; ++k) terms[k] = Splat(c[k]);
  return Combine(terms, z);
}

// A vector of lanes reduced: the ratio u, the folds to undo and whether the
// operands are in range.
struct Atan2Reduction {
  Doubles u;
  Lanes64 wide;
  Lanes64 steep;
  Lanes64 inRange;
};

inline Atan2Reduction ReduceAtan2(Doubles y, Doubles x) {
  const Doubles ax = Abs(x);
  const Doubles ay = Abs(y);
  const Lanes64 steep = ay > ax;
  const Doubles a = steep ? ax : ay;
  const Doubles b = steep ? ay : ax;
  const Lanes64 wide = a > b * TanEighthPi;
  const Doubles u = (wide ? a - b : a) / (wide ? a + b : b);
  // a is the smaller magnitude and b the larger, or NaN when either is.
  return {u, wide, steep, (a >= SmallestOperand) & (b <= LargestOperand)};
}

inline Floats FinishAtan2(const Atan2Reduction& reduced, Doubles y, Doubles x, unsigned& uncertain) {
  const Doubles u = reduced.u;
  Doubles r = u * Estrin(AtanCoefficients, u * u);
  r = reduced.wide ? r + QuarterPiDouble : r;
  r = reduced.steep ? HalfPiDouble - r : r;
  r = x < 0 ? PiDouble - r : r;
  r = y < 0 ? -r : r;
  Floats rounded;
  uncertain = Bits(~reduced.inRange) | Uncertain(r, rounded);
  return rounded;
}

// Lanes 0..count-1, count a whole number of vectors up to Batch, reduced
// (divisions and all) and then finished, as InBatches says (the thieves'
// bearings of the 50 × 50 frame: a quarter faster on AVX-512 and AVX2);
// then the exact function for the uncertain ones.
inline void Atan2Vectors(const double* y, const double* x, float* out, int count) {
  Atan2Reduction reduced[Batch / Width];
  for (int k = 0; k < count; k += Width) reduced[k / Width] = ReduceAtan2(Load<Doubles>(y + k), Load<Doubles>(x + k));
  for (int k = 0; k < count; k += Width) {
    unsigned uncertain;
    Store(out + k, FinishAtan2(reduced[k / Width], Load<Doubles>(y + k), Load<Doubles>(x + k), uncertain));
    for (unsigned bits = uncertain; bits != 0; bits &= bits - 1) {
      const int l = k + __builtin_ctz(bits);
      out[l] = ExactAtan2(y[l], x[l]);
    }
  }
}

// The last lanes of a call, fewer than a vector, loaded and stored masked:
// lanes past count compute atan2(1, 1). A copy into a padded block made the
// vector load wait for the copy's stores.
inline void Atan2Tail(const double* y, const double* x, float* out, int count) {
  const Doubles yv = LoadFirst(y, count, 1);
  const Doubles xv = LoadFirst(x, count, 1);
  unsigned uncertain;
  StoreFirst(out, FinishAtan2(ReduceAtan2(yv, xv), yv, xv, uncertain), count);
  for (unsigned bits = uncertain & ((1u << count) - 1); bits != 0; bits &= bits - 1) {
    const int l = __builtin_ctz(bits);
    out[l] = ExactAtan2(y[l], x[l]);
  }
}

void BulkAtan2(const double* y, const double* x, float* out, int n) {
  const int k = InBatches(n, [&](int from, int count) { Atan2Vectors(y + from, x + from, out + from, count); });
  if (k < n) Atan2Tail(y + k, x + k, out + k, n - k);
}

// ---- cos and sin ----
//
// Reduction: h = q pi/2 + r with q the nearest integer to h 2/pi and
// |r| <= pi/4 (a hair more when h 2/pi rounds across a half). pi/2 is split
// as C1 + C2 with C1 holding 33 bits, so q C1 is exact for |q| < 2^20 and
// h - q C1 is exact (the two lie within a factor 2 of each other); C1 + C2
// is within 2^-87.8 of pi/2. For |h| <= 2^16 the absolute error of r is
// below 2^-68, so lanes with |r| < 2^-20 and q != 0 go to ExactCosSin and
// every other r is good to 2^-48 relative.
//
// sin r = r + r^3 S(r^2) and cos r = 1 - r^2/2 + r^4 C(r^2) are the Taylor
// series to r^17 and r^16: alternating with shrinking terms, so the error is
// below the first term left out, 2^-62 and 2^-58 relative at r = pi/4. In
// each pair of Estrin's form the first term outweighs the second by a
// factor of at least 20, so evaluation adds only a few roundings.
constexpr double SinCoefficients[] = {
    -0x1.5555555555555p-3,  0x1.1111111111111p-7,  -0x1.a01a01a01a01ap-13, 0x1.71de3a556c734p-19,
    -0x1.ae64567f544e4p-26, 0x1.6124613a86d09p-33, -0x1.ae7f3e733b81fp-41, 0x1.952c77030ad4ap-49,
};
constexpr double CosCoefficients[] = {
    0x1.5555555555555p-5,  -0x1.6c16c16c16c17p-10, 0x1.a01a01a01a01ap-16, -0x1.27e4fb7789f5cp-22,
    0x1.1eed8eff8d898p-29, -0x1.93974a8c07c9dp-37, 0x1.ae7f3e733b81fp-45,
};
constexpr double TwoOverPi = 0x1.45f306dc9c883p-1;
constexpr double HalfPiHigh = 0x1.921fb54400000p+0;
constexpr double HalfPiLow = 0x1.0b4611a626331p-34;
// Adding and subtracting this rounds to an integer, which the low bits hold.
constexpr double RoundingShift = 0x1.8p52;
constexpr double LargestHeading = 0x1p16;
constexpr double SmallestReduced = 0x1p-20;

// A vector of headings reduced: r, the quadrant and whether the heading is
// in range.
struct CosSinReduction {
  Doubles r;
  Lanes64 quadrant;
  Lanes64 inRange;
};

inline CosSinReduction ReduceCosSin(Doubles h) {
  const Doubles shifted = h * TwoOverPi + RoundingShift;
  const Doubles q = shifted - RoundingShift;
  const Doubles r = (h - q * HalfPiHigh) - q * HalfPiLow;
  return {r, reinterpret_cast<Lanes64>(shifted) & 3,
          (Abs(h) <= LargestHeading) & (h != 0) & ((q == 0) | (Abs(r) >= SmallestReduced))};
}

inline unsigned FinishCosSin(const CosSinReduction& reduced, Floats& cosOut, Floats& sinOut) {
  const Doubles r = reduced.r;
  const Lanes64 quadrant = reduced.quadrant;
  const Doubles r2 = r * r;
  const Doubles s = r + r * r2 * Estrin(SinCoefficients, r2);
  const Doubles c = (1 - r2 * 0.5) + r2 * r2 * Estrin(CosCoefficients, r2);
  const Lanes64 odd = (quadrant & 1) != 0;
  Doubles cosine = odd ? s : c;
  Doubles sine = odd ? c : s;
  cosine = ((quadrant + 1) & 2) != 0 ? -cosine : cosine;
  sine = (quadrant & 2) != 0 ? -sine : sine;
  return Bits(~reduced.inRange) | Uncertain(cosine, cosOut) | Uncertain(sine, sinOut);
}

// Lanes 0..count-1, count a whole number of vectors up to Batch, reduced and
// then finished (the 50 × 50 frame's 50 headings: 8 % faster alone on
// AVX-512, 19 % on AVX2); then the exact functions for the uncertain ones.
inline void CosSinVectors(const float* heading, float* cosOut, float* sinOut, int count) {
  CosSinReduction reduced[Batch / Width];
  for (int k = 0; k < count; k += Width) reduced[k / Width] = ReduceCosSin(Widen(Load<Floats>(heading + k)));
  for (int k = 0; k < count; k += Width) {
    Floats cosine;
    Floats sine;
    const unsigned uncertain = FinishCosSin(reduced[k / Width], cosine, sine);
    Store(cosOut + k, cosine);
    Store(sinOut + k, sine);
    for (unsigned bits = uncertain; bits != 0; bits &= bits - 1) {
      const int l = k + __builtin_ctz(bits);
      ExactCosSin(heading[l], cosOut[l], sinOut[l]);
    }
  }
}

// The last lanes of a call, as Atan2Tail: lanes past count compute cos(1)
// and sin(1).
inline void CosSinTail(const float* heading, float* cosOut, float* sinOut, int count) {
  Floats cosine;
  Floats sine;
  const unsigned uncertain = FinishCosSin(ReduceCosSin(Widen(LoadFirst(heading, count, 1))), cosine, sine);
  StoreFirst(cosOut, cosine, count);
  StoreFirst(sinOut, sine, count);
  for (unsigned bits = uncertain & ((1u << count) - 1); bits != 0; bits &= bits - 1) {
    const int l = __builtin_ctz(bits);
    ExactCosSin(heading[l], cosOut[l], sinOut[l]);
  }
}

void BulkCosSin(const float* heading, float* cosOut, float* sinOut, int n) {
  const int k =
      InBatches(n, [&](int from, int count) { CosSinVectors(heading + from, cosOut + from, sinOut + from, count); });
  if (k < n) CosSinTail(heading + k, cosOut + k, sinOut + k, n - k);
}

}  // namespace
