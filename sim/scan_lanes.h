// The distance scans of the chase, several agents at a time: the same
// double-precision differences, single-precision sums of squares and
// comparisons as the one-at-a-time rules. Included after
// sim/exact_maths_lanes.h by the kernels_*.cpp files only.
#pragma once

#include <cstdint>

#include "sim/kernels.h"

namespace {

// Lane k of a vector holds the sum of squares of (xs[k] - x, ys[k] - y).
inline Floats SumsOfSquares(const float* xs, const float* ys, float x, float y, Doubles& dx, Doubles& dy) {
  dx = Widen(Load<Floats>(xs)) - static_cast<double>(x);
  dy = Widen(Load<Floats>(ys)) - static_cast<double>(y);
  return Narrow(dx * dx + dy * dy);
}

// Appends the lanes whose bit is set, in lane order.
template <typename Element>
inline void Append(Element* out, int& count, const Element (&lanes)[Width], unsigned bits) {
  for (; bits != 0; bits &= bits - 1) out[count++] = lanes[__builtin_ctz(bits)];
}

void FindThreats(const PaddedPositions& officers, int officerCount, float x, float y, std::int32_t self,
                 const ThreatReaches& reaches, ThreatList& out) {
  out.count = 0;
  Lanes64 danger{};
  for (int k = 0; k < officerCount; k += Width) {
    Doubles dx;
    Doubles dy;
    const Floats s = SumsOfSquares(officers.x + k, officers.y + k, x, y, dx, dy);
    const Lanes64 pursuer = Widen(Load<Lanes32>(officers.tag + k) == self);
    const Lanes64 threat = (pursuer & Widen(s <= reaches.pursuerThreat)) | Widen(s <= reaches.threat);
    danger |= Widen(s <= reaches.danger) | (pursuer & Widen(s <= reaches.pursuerDanger));
    const unsigned bits = Bits(threat);
    if (bits == 0) continue;
    double dxs[Width];
    double dys[Width];
    Store(dxs, dx);
    Store(dys, dy);
    int count = out.count;
    Append(out.dx, count, dxs, bits);
    Append(out.dy, out.count, dys, bits);
  }
  out.danger = Bits(danger) != 0;
}

// The distance as the rules take it, float(sqrt(s)), one lane at a time
// where no vector root is at hand.
inline Doubles Roots(Floats s) {
#if defined(__AVX512F__)
  return reinterpret_cast<Doubles>(_mm512_sqrt_pd(reinterpret_cast<__m512d>(Widen(s))));
#elif defined(__AVX2__)
  return reinterpret_cast<Doubles>(_mm256_sqrt_pd(reinterpret_cast<__m256d>(Widen(s))));
#else
  Doubles roots;
  for (int k = 0; k < Width; ++k) roots[k] = __builtin_sqrt(static_cast<double>(s[k]));
  return roots;
#endif
}

// Distances are positive floats, whose bits keep their order, so a key of
// distance bits over index sorts nearest first and lowest index on ties.
void FindCandidates(const PaddedPositions& thieves, int thiefCount, float x, float y, float reach,
                    CandidateList& out) {
  out.count = 0;
  out.nearest = UINT64_MAX;
  for (int k = 0; k < thiefCount; k += Width) {
    Doubles dx;
    Doubles dy;
    const Floats s = SumsOfSquares(thieves.x + k, thieves.y + k, x, y, dx, dy);
    const unsigned bits = Bits(Widen((s <= reach) & (Load<Lanes32>(thieves.tag + k) == 0)));
    if (bits == 0) continue;
    const Lanes32 distanceBits = reinterpret_cast<Lanes32>(Narrow(Roots(s)));
    std::uint64_t keys[Width];
    for (int l = 0; l < Width; ++l) {
      keys[l] = static_cast<std::uint64_t>(static_cast<std::uint32_t>(distanceBits[l])) << 32 |
                static_cast<std::uint32_t>(k + l);
    }
    const int first = out.count;
    Append(out.key, out.count, keys, bits);
    for (int l = first; l < out.count; ++l) out.nearest = out.key[l] < out.nearest ? out.key[l] : out.nearest;
  }
}

}  // namespace
