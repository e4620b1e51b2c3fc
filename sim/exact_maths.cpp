// Every value is carried in double-double with a relative error below
// 2^-100, and its high part is the value rounded to double: the correctly
// rounded double, unless the exact value lies within 2^-100 of a midpoint
// between two doubles (a chance of 2^-47 for an input at random). The float
// is that double rounded again, double rounding included, as a float cast of
// a double result does.
#include "sim/exact_maths.h"

#include <cstdint>
#include <cstring>
#include <limits>

#include "sim/double_double.h"

namespace {

constexpr DoubleDouble Zero{0, 0};
constexpr DoubleDouble One{1, 0};
constexpr DoubleDouble HalfPi{0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};
constexpr DoubleDouble Pi{0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53};
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

// The web build's C++ library has no std::bit_cast.
template <typename To, typename From>
To BitCast(From from) {
  static_assert(sizeof(To) == sizeof(From));
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}

// 2^n for n in -1022..1023, exactly.
double PowerOfTwo(int n) { return BitCast<double>(static_cast<std::uint64_t>(n + 1023) << 52); }

bool SignBit(double v) { return (BitCast<std::uint64_t>(v) >> 63) != 0; }

int ExponentOf(double positive) { return static_cast<int>(BitCast<std::uint64_t>(positive) >> 52) - 1023; }

float Settled(DoubleDouble v) { return static_cast<float>(v.hi); }

// c[0] + c[1] z + c[2] z^2 + ...
template <std::size_t N>
DoubleDouble Horner(const DoubleDouble (&c)[N], DoubleDouble z) {
  DoubleDouble sum = c[N - 1];
  for (std::size_t k = N - 1; k-- > 0;) sum = sum * z + c[k];
  return sum;
}

// ---- atan2 ----
//
// atan(u) for u in [0, 1] is atan(c) + atan(t) with c the nearest multiple
// of 1/16 and t = (u - c) / (1 + uc), |t| <= 1/32; atan(t) = t P(t^2) with
// P the Taylor series to t^23, whose first term left out is below 2^-120.
// Both parts have one sign or the first outweighs the second twice over, so
// nothing cancels.

// atan(k/16) for k = 0..16, to 106 bits.
constexpr DoubleDouble AtanOfSixteenths[] = {
    {0, 0},
    {0x1.ff55bb72cfdeap-5, -0x1.c934d86d23f1dp-60},
    {0x1.fd5ba9aac2f6ep-4, -0x1.cd37686760c17p-59},
    {0x1.7b97b4bce5b02p-3, 0x1.347b0b4f881cap-58},
    {0x1.f5b75f92c80ddp-3, 0x1.8ab6e3cf7afbdp-57},
    {0x1.362773707ebccp-2, -0x1.963a544b672d8p-57},
    {0x1.6f61941e4def1p-2, -0x1.c63aae6f6e918p-56},
    {0x1.a64eec3cc23fdp-2, -0x1.24dec1b50b7ffp-56},
    {0x1.dac670561bb4fp-2, 0x1.a2b7f222f65e2p-56},
    {0x1.0657e94db30d0p-1, -0x1.d5b495f6349e6p-56},
    {0x1.1e00babdefeb4p-1, -0x1.928df287a668fp-58},
    {0x1.345f01cce37bbp-1, 0x1.1021137c71102p-55},
    {0x1.4978fa3269ee1p-1, 0x1.2419a87f2a458p-56},
    {0x1.5d58987169b18p-1, 0x1.0028e4bc5e7cap-57},
    {0x1.700a7c5784634p-1, -0x1.8c34d25aadef6p-56},
    {0x1.819d0b7158a4dp-1, -0x1.bf76229d3b917p-56},
    {0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55},
};
constexpr int Sixteenths = 16;
constexpr DoubleDouble QuarterPi = AtanOfSixteenths[Sixteenths];

// (-1)^k / (2k + 1)
constexpr auto AtanSeries = [] {
  struct Terms {
    DoubleDouble c[12];
  } terms{};
  for (int k = 0; k < 12; ++k) terms.c[k] = DoubleDouble{k % 2 == 0 ? 1.0 : -1.0, 0} / DoubleDouble{2.0 * k + 1, 0};
  return terms;
}();

DoubleDouble AtanOfRatio(DoubleDouble u) {
  // u.hi is in [0, 1] and any sixteenth near it serves: this k is the traces' own.
  const int k = static_cast<int>(u.hi * Sixteenths + 0.5);  // NOLINT(bugprone-incorrect-roundings)
  const DoubleDouble c{static_cast<double>(k) / Sixteenths, 0};
  const DoubleDouble t = (u - c) / (One + u * c);
  return AtanOfSixteenths[k] + t * Horner(AtanSeries.c, t * t);
}

// a / b for 0 < a <= b, both finite; zero when below 2^-200, where no
// result it enters could tell it from zero after rounding to float.
DoubleDouble Ratio(double a, double b) {
  // Both scaled by one power of two, b into [1, 2); exact.
  if (b < 0x1p-500) {
    a *= 0x1p600;
    b *= 0x1p600;
  } else if (b > 0x1p500) {
    a *= 0x1p-600;
    b *= 0x1p-600;
  }
  if (a < b * 0x1p-200) return Zero;
  const double scale = PowerOfTwo(-ExponentOf(b));
  a *= scale;
  b *= scale;
  // The remainder of a correctly rounded quotient is a double.
  const double q = a / b;
  const DoubleDouble p = TwoProduct(q, b);
  const double remainder = (a - p.hi) - p.lo;
  return FastTwoSum(q, remainder / b);
}

// atan2 of finite positive y and x, in (0, PI/2).
DoubleDouble FirstQuadrantAngle(double y, double x) {
  if (y > x) return HalfPi - AtanOfRatio(Ratio(x, y));
  return AtanOfRatio(Ratio(y, x));
}

// atan2(|y|, x): zeros and infinities as C's Annex F has them.
DoubleDouble UpperAngle(double ay, double x) {
  const bool xNegative = SignBit(x);
  const double ax = xNegative ? -x : x;
  if (ay == 0 || (ax == Infinity && ay != Infinity)) return xNegative ? Pi : Zero;
  if (ax == 0 || (ay == Infinity && ax != Infinity)) return HalfPi;
  if (ay == Infinity) return xNegative ? Pi - QuarterPi : QuarterPi;
  const DoubleDouble angle = FirstQuadrantAngle(ay, ax);
  return xNegative ? Pi - angle : angle;
}

// ---- cos and sin ----
//
// h = q PI/2 + r with q the integer nearest to h 2/PI and |r| <= PI/4,
// taken in integers from the bits of 2/PI (Payne and Hanek): the fraction
// is good to more than 160 bits, so even the largest float, and floats next
// to a multiple of PI/2 (which cancel some 30 leading bits), keep r to far
// more than the 106 bits carried. Then the Taylor series of sin r and cos r
// to r^29 and r^28: the first terms left out are below 2^-120.

// 2/PI in binary, 32 bits at a time from its first fractional bit: enough
// for a window of Window words from the bit of weight 2 of any float's
// multiple.
constexpr std::uint32_t TwoOverPiBits[] = {
    0xa2f9836e, 0x4e441529, 0xfc2757d1, 0xf534ddc0, 0xdb629599, 0x3c439041,
    0xfe5163ab, 0xdebbc561, 0xb7246e3a, 0x424dd2e0, 0x06492eea, 0x09d1921c,
};
constexpr int Window = 6;
constexpr int LimbBits = 32;

// 32 bits of 2/PI from bit `first` on (bit 1 has weight 1/2).
std::uint32_t TwoOverPiFrom(int first) {
  const int word = (first - 1) / LimbBits;
  const int shift = (first - 1) % LimbBits;
  const std::uint32_t high = TwoOverPiBits[word] << shift;
  return shift == 0 ? high : high | TwoOverPiBits[word + 1] >> (LimbBits - shift);
}

struct Reduced {
  unsigned quadrant;
  DoubleDouble r;
};

// A multiple of 2/PI in fixed point: limb 0 lowest, bit `units` of weight 1.
constexpr int Limbs = Window + 1;
struct FixedPoint {
  std::uint32_t limb[Limbs];
  int units;

  unsigned Bit(int n) const { return (limb[n / LimbBits] >> (n % LimbBits)) & 1u; }

  void KeepFraction() {
    for (int k = 0; k < Limbs; ++k) {
      const int below = units - LimbBits * k;
      if (below <= 0) {
        limb[k] = 0;
      } else if (below < LimbBits) {
        limb[k] &= (1u << below) - 1;
      }
    }
  }

  // 1 - fraction, for a fraction kept alone.
  void Complement() {
    std::uint64_t borrow = 0;
    for (std::uint32_t& l : limb) {
      const std::uint64_t difference = 0 - static_cast<std::uint64_t>(l) - borrow;
      l = static_cast<std::uint32_t>(difference);
      borrow = difference >> 63;
    }
    KeepFraction();
  }

  DoubleDouble Value() const {
    DoubleDouble sum = Zero;
    for (int k = Limbs; k-- > 0;) sum = sum + DoubleDouble{limb[k] * PowerOfTwo(LimbBits * k - units), 0};
    return sum;
  }
};

// m 2^e 2/PI modulo 4, for an integer m < 2^24. Bits of 2/PI whose products
// with m 2^e are multiples of 4 change nothing: the window starts after them.
FixedPoint TimesTwoOverPi(std::uint64_t m, int e) {
  const int first = e - 1 > 1 ? e - 1 : 1;
  FixedPoint product{};
  std::uint64_t carry = 0;
  for (int k = 0; k < Window; ++k) {
    const std::uint64_t part = m * TwoOverPiFrom(first + LimbBits * (Window - 1 - k)) + carry;
    product.limb[k] = static_cast<std::uint32_t>(part);
    carry = part >> LimbBits;
  }
  product.limb[Window] = static_cast<std::uint32_t>(carry);
  product.units = first + LimbBits * Window - 1 - e;
  return product;
}

// For a finite float h >= PI/4, h = m 2^e.
Reduced ReducedQuarterTurns(float h) {
  const std::uint32_t bits = BitCast<std::uint32_t>(h);
  FixedPoint turns = TimesTwoOverPi((bits & 0x7fffff) | 0x800000, static_cast<int>(bits >> 23) - 150);
  unsigned quadrant = turns.Bit(turns.units) | turns.Bit(turns.units + 1) << 1;
  turns.KeepFraction();
  // From a half up: the next quadrant, less 1 - fraction.
  const bool roundUp = turns.Bit(turns.units - 1) != 0;
  if (roundUp) {
    ++quadrant;
    turns.Complement();
  }
  const DoubleDouble r = turns.Value() * HalfPi;
  return {quadrant & 3, roundUp ? -r : r};
}

// (-1)^k / (2k + 1)! and (-1)^k / (2k)!
struct TaylorTerms {
  DoubleDouble sine[15];
  DoubleDouble cosine[15];
};
constexpr TaylorTerms Taylor = [] {
  TaylorTerms terms{};
  DoubleDouble reciprocal = One;  // 1 / n!
  for (int n = 0; n < 30; ++n) {
    if (n > 0) reciprocal = reciprocal / DoubleDouble{static_cast<double>(n), 0};
    const DoubleDouble term = n / 2 % 2 == 0 ? reciprocal : -reciprocal;
    (n % 2 == 0 ? terms.cosine : terms.sine)[n / 2] = term;
  }
  return terms;
}();

}  // namespace

float ExactAtan2(double y, double x) {
  if (y != y || x != x) return NaN;
  const float angle = Settled(UpperAngle(SignBit(y) ? -y : y, x));
  return SignBit(y) ? -angle : angle;
}

void ExactCosSin(float heading, float& cosine, float& sine) {
  if (heading - heading != 0) {
    cosine = NaN;
    sine = NaN;
    return;
  }
  const bool negative = SignBit(heading);
  const float h = negative ? -heading : heading;
  const Reduced reduced = h < 0.785398f ? Reduced{0, {h, 0}} : ReducedQuarterTurns(h);
  const DoubleDouble z = reduced.r * reduced.r;
  const DoubleDouble s = reduced.r * Horner(Taylor.sine, z);
  const DoubleDouble c = Horner(Taylor.cosine, z);
  const bool odd = (reduced.quadrant & 1) != 0;
  DoubleDouble cosR = odd ? -s : c;
  DoubleDouble sinR = odd ? c : s;
  if ((reduced.quadrant & 2) != 0) {
    cosR = -cosR;
    sinR = -sinR;
  }
  cosine = Settled(cosR);
  sine = negative ? -Settled(sinR) : Settled(sinR);
}
