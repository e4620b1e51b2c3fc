// The distance scans of the chase, several agents at a time: the same
// double-precision differences and sums of squares as the rules one agent at
// a time (sim/reference/). Their reach tests compare the sums before the rounding to single
// precision with Reach.maxUnroundedSum, which gives the same answers.
// Included by the kernels_*.cpp files only, each compiled for one
// instruction set.
#pragma once

#include <algorithm>
#include <cstdint>

#include "sim/exact_maths_lanes.h"
#include "sim/kernels.h"

namespace {

// Lane k of a vector holds the sum of squares of (xs[k] - x, ys[k] - y),
// not yet rounded to single precision.
inline Doubles UnroundedSums(const double* xs, const double* ys, double x, double y, Doubles& dx, Doubles& dy) {
  dx = Load<Doubles>(xs) - x;
  dy = Load<Doubles>(ys) - y;
  return dx * dx + dy * dy;
}

// Appends dy and dx of the lanes whose bit is set, in lane order; without
// a branch where the processor can gather selected lanes. That writes a
// whole vector from count on, so the lists need room for the padded length.
// The selected lanes are packed in a register and stored whole: a masked
// compressing store to memory is many times slower on some processors.
inline void AppendLanes(double* dyOut, double* dxOut, int& count, Doubles dy, Doubles dx, unsigned bits) {
#if defined(__AVX512F__)
  const __mmask8 mask = static_cast<__mmask8>(bits);
  _mm512_storeu_pd(dyOut + count, _mm512_maskz_compress_pd(mask, reinterpret_cast<__m512d>(dy)));
  _mm512_storeu_pd(dxOut + count, _mm512_maskz_compress_pd(mask, reinterpret_cast<__m512d>(dx)));
  count += __builtin_popcount(bits);
#else
  // Only vectors that hold a threat come here and go through memory.
  double dyLanes[Width];
  double dxLanes[Width];
  Store(dyLanes, dy);
  Store(dxLanes, dx);
  for (; bits != 0; bits &= bits - 1) {
    const int l = __builtin_ctz(bits);
    dyOut[count] = dyLanes[l];
    dxOut[count] = dxLanes[l];
    ++count;
  }
#endif
}

#if defined(__AVX512F__)

// The same scans with the lane masks in mask registers, where GCC's generic
// vectors would turn every mask into a vector and back. A pursuer is within
// a reach when within either of the two, so each lane compares once, with
// the larger reach for a pursuer.
inline bool ThreatsOf(const PaddedOfficers& officers, int officerCount, double x, double y, std::int64_t self,
                      const ThreatReaches& reaches, double* dyOut, double* dxOut, int& countOut) {
  const __m512d from[] = {_mm512_set1_pd(x), _mm512_set1_pd(y)};
  const __m512i selfLanes = _mm512_set1_epi64(self);
  const __m512d threatReach = _mm512_set1_pd(reaches.threat);
  const __m512d pursuerThreatReach = _mm512_set1_pd(std::max(reaches.threat, reaches.pursuerThreat));
  const __m512d dangerReach = _mm512_set1_pd(reaches.danger);
  const __m512d pursuerDangerReach = _mm512_set1_pd(std::max(reaches.danger, reaches.pursuerDanger));
  int count = countOut;
  unsigned danger = 0;
  for (int k = 0; k < officerCount; k += Width) {
    const __m512d dx = _mm512_sub_pd(_mm512_loadu_pd(officers.x + k), from[0]);
    const __m512d dy = _mm512_sub_pd(_mm512_loadu_pd(officers.y + k), from[1]);
    const __m512d s = _mm512_add_pd(_mm512_mul_pd(dx, dx), _mm512_mul_pd(dy, dy));
    const __mmask8 pursuer = _mm512_cmpeq_epi64_mask(_mm512_loadu_si512(officers.target + k), selfLanes);
    const __m512d threatLimit = _mm512_mask_blend_pd(pursuer, threatReach, pursuerThreatReach);
    const __m512d dangerLimit = _mm512_mask_blend_pd(pursuer, dangerReach, pursuerDangerReach);
    danger |= _mm512_cmp_pd_mask(s, dangerLimit, _CMP_LE_OQ);
    AppendLanes(dyOut, dxOut, count, reinterpret_cast<Doubles>(dy), reinterpret_cast<Doubles>(dx),
                _mm512_cmp_pd_mask(s, threatLimit, _CMP_LE_OQ));
  }
  countOut = count;
  return danger != 0;
}

#else

// With AVX2, as on AVX-512, each lane compares once, with the larger reach
// for a pursuer chosen by a blend. Two-lane vectors compare twice: SSE2 has
// no blend, and choosing the reach costs it more. Most vectors hold no
// threat, and since an officer in danger reach is in threat reach too
// (ThreatReaches), only the others test for danger.
inline bool ThreatsOf(const PaddedOfficers& officers, int officerCount, double x, double y, std::int64_t self,
                      const ThreatReaches& reaches, double* dyOut, double* dxOut, int& countOut) {
  const Doubles threatReach = Splat(reaches.threat);
  const Doubles pursuerThreatReach = Splat(std::max(reaches.threat, reaches.pursuerThreat));
  const Doubles dangerReach = Splat(reaches.danger);
  const Doubles pursuerDangerReach = Splat(std::max(reaches.danger, reaches.pursuerDanger));
  int count = countOut;
  Lanes64 danger{};
  for (int k = 0; k < officerCount; k += Width) {
    Doubles dx;
    Doubles dy;
    const Doubles s = UnroundedSums(officers.x + k, officers.y + k, x, y, dx, dy);
    const Lanes64 pursuer = Load<Lanes64>(officers.target + k) == self;
#if defined(__AVX2__)
    const unsigned threat = Bits(s <= (pursuer ? pursuerThreatReach : threatReach));
    if (threat == 0) continue;
    danger |= s <= (pursuer ? pursuerDangerReach : dangerReach);
#else
    const unsigned threat = Bits((pursuer & (s <= pursuerThreatReach)) | (s <= threatReach));
    if (threat == 0) continue;
    danger |= (s <= dangerReach) | (pursuer & (s <= pursuerDangerReach));
#endif
    AppendLanes(dyOut, dxOut, count, dy, dx, threat);
  }
  countOut = count;
  return Bits(danger) != 0;
}

#endif

// All free thieves in one call: the reaches and the officers' lists stay in
// registers from one thief to the next.
void FindThreats(const PaddedOfficers& officers, int officerCount, const PaddedThieves& thieves,
                 const ThreatReaches& reaches, double* dy, double* dx, int first[], bool danger[]) {
  // A copy no store can reach, so that its vectors are taken once.
  const ThreatReaches kept = reaches;
  const int thiefCount = thieves.count;
  int count = 0;
  for (int k = 0; k < thiefCount; ++k) {
    first[k] = count;
    danger[k] = ThreatsOf(officers, officerCount, thieves.x[k], thieves.y[k], thieves.index[k], kept, dy, dx, count);
  }
  first[thiefCount] = count;
}

// The distance as the rules take it, float(sqrt(double(s))). That is the
// single-precision root itself: a double carries more than twice the bits
// of a float plus two, so rounding the double root again to float cannot
// differ from rounding the exact root once. Two-lane vectors take it in
// single precision too: the root of doubles costs more than half as much
// again.
inline Floats Roots(Floats s) {
#if defined(__AVX512F__)
  return reinterpret_cast<Floats>(_mm256_sqrt_ps(reinterpret_cast<__m256>(s)));
#elif defined(__AVX2__)
  return reinterpret_cast<Floats>(_mm_sqrt_ps(reinterpret_cast<__m128>(s)));
#elif defined(__SSE2__)
  const __m128 wide = _mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(&s)));
  Floats roots;
  _mm_store_sd(reinterpret_cast<double*>(&roots), _mm_castps_pd(_mm_sqrt_ps(wide)));
  return roots;
#elif defined(__aarch64__)
  return reinterpret_cast<Floats>(vsqrt_f32(reinterpret_cast<float32x2_t>(s)));
#else
  Floats roots;
  for (int k = 0; k < Width; ++k) roots[k] = static_cast<float>(__builtin_sqrt(static_cast<double>(s[k])));
  return roots;
#endif
}

inline std::int64_t SmallestLane(Lanes64 v) {
#if defined(__AVX512F__)
  return _mm512_reduce_min_epi64(reinterpret_cast<__m512i>(v));
#else
  std::int64_t smallest = v[0];
  for (int l = 1; l < Width; ++l) smallest = v[l] < smallest ? v[l] : smallest;
  return smallest;
#endif
}

// Behind: the cosine of the angle between the offset and the motion is below
// -1e-4, with a margin far above the double roundings of the test. The
// bearing and the direction of motion are each within 2^-22 of exact, so
// such a thief is never in a field of view narrower than PI/2.
constexpr double BehindCosine = 1e-4;

void FindCandidates(const PaddedThieves& thieves, float x, float y, float vx, float vy, double reach,
                    CandidateList& out) {
  const double vxd = vx;
  const double vyd = vy;
  // One product of the limit for all lanes: the margin of the test is far
  // above the roundings of either order.
  const double behindLimit = (vxd * vxd + vyd * vyd) * (BehindCosine * BehindCosine);
  const Doubles none = reinterpret_cast<Doubles>(Splat64(NoCandidate));
  Doubles nearest = none;
  int k = 0;
  for (; k < thieves.count; k += Width) {
    Doubles dx;
    Doubles dy;
    const Doubles s = UnroundedSums(thieves.x + k, thieves.y + k, x, y, dx, dy);
    const Doubles dot = dx * vxd + dy * vyd;
    const Lanes64 behind = (dot < 0) & (dot * dot > s * behindLimit);
    const Lanes64 candidate = (s <= reach) & ~behind;
    const Lanes64 distanceBits = reinterpret_cast<Lanes64>(Widen(Roots(Narrow(s))));
    const Doubles key = reinterpret_cast<Doubles>(distanceBits | Load<Lanes64>(thieves.index + k));
    const Doubles listed = candidate ? key : none;
    Store(out.key + k, listed);
    nearest = listed < nearest ? listed : nearest;
  }
  out.count = k;
  out.nearest = SmallestLane(reinterpret_cast<Lanes64>(nearest));
}

std::int64_t NextCandidate(const CandidateList& candidates, std::int64_t after) {
  const Doubles none = reinterpret_cast<Doubles>(Splat64(NoCandidate));
  const Doubles afterKey = reinterpret_cast<Doubles>(Splat64(after));
  Doubles next = none;
  for (int k = 0; k < candidates.count; k += Width) {
    const Doubles key = Load<Doubles>(candidates.key + k);
    const Doubles later = key > afterKey ? key : none;
    next = later < next ? later : next;
  }
  return SmallestLane(reinterpret_cast<Lanes64>(next));
}

}  // namespace
