// Numbers held as the unevaluated sum hi + lo of two doubles, with hi the
// sum rounded to double: about 106 significant bits, from plain double
// additions and multiplications only (Dekker's and Knuth's exact sums and
// products), so every machine with IEEE doubles gives the same bits. That
// needs the build's -ffp-contract=off: a fused multiply-add would change
// the products' error terms.
#pragma once

struct DoubleDouble {
  double hi;
  double lo;
};

// a + b exactly, for |a| >= |b| or a == 0.
constexpr DoubleDouble FastTwoSum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

// a + b exactly, for any a and b.
constexpr DoubleDouble TwoSum(double a, double b) {
  const double s = a + b;
  const double bPart = s - a;
  return {s, (a - (s - bPart)) + (b - bPart)};
}

// a as two halves of 26 bits each (Veltkamp), so their products are exact.
constexpr DoubleDouble Split(double a) {
  constexpr double Splitter = 134217729.0;  // 2^27 + 1
  const double c = Splitter * a;
  const double high = c - (c - a);
  return {high, a - high};
}

// a × b exactly, as long as nothing overflows or underflows.
constexpr DoubleDouble TwoProduct(double a, double b) {
  const double p = a * b;
  const DoubleDouble as = Split(a);
  const DoubleDouble bs = Split(b);
  const double error = ((as.hi * bs.hi - p) + as.hi * bs.lo + as.lo * bs.hi) + as.lo * bs.lo;
  return {p, error};
}

constexpr DoubleDouble operator-(DoubleDouble a) { return {-a.hi, -a.lo}; }

constexpr DoubleDouble operator+(DoubleDouble a, DoubleDouble b) {
  DoubleDouble s = TwoSum(a.hi, b.hi);
  const DoubleDouble t = TwoSum(a.lo, b.lo);
  s = FastTwoSum(s.hi, s.lo + t.hi);
  return FastTwoSum(s.hi, s.lo + t.lo);
}

constexpr DoubleDouble operator-(DoubleDouble a, DoubleDouble b) { return a + -b; }

constexpr DoubleDouble operator*(DoubleDouble a, DoubleDouble b) {
  const DoubleDouble p = TwoProduct(a.hi, b.hi);
  return FastTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

// Three quotient digits, each taken from what the previous ones leave.
constexpr DoubleDouble operator/(DoubleDouble a, DoubleDouble b) {
  const double q1 = a.hi / b.hi;
  DoubleDouble r = a - b * DoubleDouble{q1, 0};
  const double q2 = r.hi / b.hi;
  r = r - b * DoubleDouble{q2, 0};
  const double q3 = r.hi / b.hi;
  return FastTwoSum(q1, q2) + DoubleDouble{q3, 0};
}
