// SPDX-License-Identifier: GPL-3.0-or-later
// Powers in double-double arithmetic: each value is an unevaluated sum
// hi + lo of two doubles, about 106 bits, built from error-free sums and
// products (Knuth's two-sum, Dekker's split and product) that use nothing
// but IEEE additions and multiplications. Those round the same way on every
// machine (the build turns fused multiply-adds off), so every step and the
// one rounding at the end give the same bits everywhere.
//
// A whole exponent up to kSquaringLimit is taken by repeated squaring; any
// other as exp(exponent x log(base)), with log from the atanh series and
// exp from a Taylor series after reduction by ln 2 and by 2^10. Either way
// the error before the final rounding is below about 2^-90 of the result.
#include "fields/power.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace stockcalc {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr std::int64_t kSquaringLimit = 1024;

// The value hi + lo, with hi the double nearest to it.
struct Dd {
  double hi = 0.0;
  double lo = 0.0;
};

Dd TwoSum(double a, double b) {
  const double s = a + b;
  const double b_part = s - a;
  return {s, (a - (s - b_part)) + (b - b_part)};
}

// For |a| >= |b|.
Dd QuickTwoSum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

// a as two halves of 26 bits, exactly; for |a| below 2^995.
Dd Split(double a) {
  constexpr double kSplitter = 134217729.0;  // 2^27 + 1
  const double t = kSplitter * a;
  const double hi = t - (t - a);
  return {hi, a - hi};
}

Dd TwoProduct(double a, double b) {
  const double p = a * b;
  const Dd x = Split(a);
  const Dd y = Split(b);
  return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

Dd Add(Dd a, Dd b) {
  const Dd s = TwoSum(a.hi, b.hi);
  const Dd t = TwoSum(a.lo, b.lo);
  const Dd u = QuickTwoSum(s.hi, s.lo + t.hi);
  return QuickTwoSum(u.hi, u.lo + t.lo);
}

Dd Negate(Dd a) { return {-a.hi, -a.lo}; }

Dd Multiply(Dd a, Dd b) {
  const Dd p = TwoProduct(a.hi, b.hi);
  return QuickTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

Dd Multiply(Dd a, double b) {
  const Dd p = TwoProduct(a.hi, b);
  return QuickTwoSum(p.hi, p.lo + a.lo * b);
}

Dd Divide(Dd a, Dd b) {
  const double q1 = a.hi / b.hi;
  Dd r = Add(a, Negate(Multiply(b, q1)));
  const double q2 = r.hi / b.hi;
  r = Add(r, Negate(Multiply(b, q2)));
  const double q3 = r.hi / b.hi;
  return Add(QuickTwoSum(q1, q2), Dd{q3, 0.0});
}

// ln 2 to 106 bits.
constexpr Dd kLn2 = {0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56};

// 1/i for i from 1 to 43, to 106 bits: the coefficients of both series.
const std::array<Dd, 44>& Reciprocals() {
  static const std::array<Dd, 44> table = [] {
    std::array<Dd, 44> t{};
    for (std::size_t i = 1; i < t.size(); ++i) t[i] = Divide({1.0, 0.0}, {static_cast<double>(i), 0.0});
    return t;
  }();
  return table;
}

// 2^n for n from -1022 to 1023, exactly.
double TwoTo(std::int64_t n) { return std::bit_cast<double>(static_cast<std::uint64_t>(n + 1023) << 52U); }

// The power of two of a positive normal double: x / 2^Exponent(x) is in [1, 2).
std::int64_t Exponent(double x) {
  return static_cast<std::int64_t>((std::bit_cast<std::uint64_t>(x) >> 52U) & 0x7ffU) - 1023;
}

// m x 2^e for m in [1, 2], rounded once: exact in the normal range,
// infinity above it.
double Scale(double m, std::int64_t e) {
  if (e >= 1024) return kInfinity;
  return m * TwoTo(e);
}

// (m.hi + m.lo) x 2^e for m.hi in [1, 2], rounded once to the nearest
// double, a tie to the even one. Below the normal range fewer bits are kept
// than m.hi has, so m.lo can decide the rounding: count in units of the
// smallest subnormal, 2^-1074, and round that count by hand.
double Scale(Dd m, std::int64_t e) {
  if (e >= -1022) return Scale(m.hi, e);
  if (e < -1075) return 0.0;
  const double unit_scale = std::bit_cast<double>(static_cast<std::uint64_t>(e + 1074 + 1023) << 52U);
  const double units = m.hi * unit_scale;  // exact: at most 2^53, a power of two apart from m.hi
  const double rest = m.lo * unit_scale;
  const double whole = std::floor(units);
  const double above_half = ((units - whole) - 0.5) + rest;  // exact but for the last addition
  const bool up = above_half > 0.0 || (above_half == 0.0 && std::fmod(whole, 2.0) != 0.0);
  return (whole + (up ? 1.0 : 0.0)) * std::numeric_limits<double>::denorm_min();
}

// A positive value as mantissa x 2^exponent, the mantissa's hi in [1, 2):
// products of any size, kept apart from the double range.
struct Scaled {
  Dd mantissa;
  std::int64_t exponent = 0;
};

Scaled Normalized(Dd m, std::int64_t e) {
  const std::int64_t shift = Exponent(m.hi);
  const double factor = TwoTo(-shift);
  return {{m.hi * factor, m.lo * factor}, e + shift};
}

// A positive finite double, subnormal ones included.
Scaled Normalized(double x) {
  constexpr double kTwo64 = 0x1p64;
  if (x < std::numeric_limits<double>::min()) return Normalized({x * kTwo64, 0.0}, -64);
  return Normalized({x, 0.0}, 0);
}

double Rounded(const Scaled& s) { return Scale(s.mantissa, s.exponent); }

// x^n for positive finite x and 0 < |n| <= kSquaringLimit.
double BySquaring(double x, std::int64_t n) {
  Scaled square = Normalized(x);
  Scaled result{{1.0, 0.0}, 0};
  for (auto k = static_cast<std::uint64_t>(n < 0 ? -n : n);;) {
    if ((k & 1U) != 0) {
      result = Normalized(Multiply(result.mantissa, square.mantissa), result.exponent + square.exponent);
    }
    k >>= 1U;
    if (k == 0) break;
    square = Normalized(Multiply(square.mantissa, square.mantissa), 2 * square.exponent);
  }
  if (n < 0) result = Normalized(Divide({1.0, 0.0}, result.mantissa), -result.exponent);
  return Rounded(result);
}

// log x for positive finite x: x = m 2^e with m in [sqrt(1/2), sqrt(2)),
// log m = 2 atanh(t), t = (m - 1)/(m + 1), |t| < 0.172.
Dd Log(double x) {
  const Scaled s = Normalized(x);
  double m = s.mantissa.hi;
  std::int64_t e = s.exponent;
  if (m > 0x1.6a09e667f3bcdp0) {  // sqrt(2)
    m *= 0.5;
    ++e;
  }
  const Dd t = Divide({m - 1.0, 0.0}, TwoSum(m, 1.0));  // m - 1 is exact here
  const Dd t2 = Multiply(t, t);
  const auto& inverse = Reciprocals();
  // t2^22 / 45 < 2^-110: 22 terms of t + t^3/3 + t^5/5 + ..., by Horner.
  Dd series = inverse[43];
  for (std::size_t odd = 41;; odd -= 2) {
    series = Add(Multiply(series, t2), inverse[odd]);
    if (odd == 1) break;
  }
  const Dd log_m = Multiply(Multiply(series, t), 2.0);
  return Add(Multiply(kLn2, static_cast<double>(e)), log_m);
}

// e^y, rounded to a double: y = k ln 2 + r, e^r = (e^(r/2^10))^(2^10), the
// inner power as e^s - 1 by its Taylor series, squared up keeping the "- 1"
// so no digits are lost near 1.
double Exp(Dd y) {
  if (y.hi > 710.0) return kInfinity;
  if (y.hi < -746.0) return 0.0;
  const double k_real = y.hi * 0x1.71547652b82fep0;  // 1/ln 2
  const auto k = static_cast<std::int64_t>(k_real + (k_real < 0 ? -0.5 : 0.5));
  Dd r = Add(y, Negate(Multiply(kLn2, static_cast<double>(k))));
  constexpr double kReduction = 0x1p-10;
  r = {r.hi * kReduction, r.lo * kReduction};

  // e^s - 1 = s (1 + s/2 (1 + s/3 (1 + ...))), |s| < 2^-11: 11 terms.
  const auto& inverse = Reciprocals();
  Dd sum{1.0, 0.0};
  for (std::size_t i = 11; i >= 2; --i) sum = Add({1.0, 0.0}, Multiply(Multiply(r, inverse[i]), sum));
  Dd minus_one = Multiply(r, sum);
  for (int i = 0; i < 10; ++i) minus_one = Multiply(minus_one, Add(minus_one, {2.0, 0.0}));
  const Dd value = Add({1.0, 0.0}, minus_one);
  return Rounded(Normalized(value, k));
}

// x^y for positive finite x other than 1, and finite y other than 0.
double ByLogExp(double x, double y) {
  const Dd log_x = Log(x);
  // log x is at least 2^-53 away from 0, so a product this large is far
  // outside the double range (and too large to split exactly).
  const double rough = y * log_x.hi;
  if (rough > 1000.0) return kInfinity;
  if (rough < -1000.0) return 0.0;
  return Exp(Multiply(log_x, y));
}

bool IsWhole(double y) {
  constexpr double kTwo52 = 0x1p52;
  if (std::fabs(y) >= kTwo52) return true;  // no double that large has a fraction
  return static_cast<double>(static_cast<std::int64_t>(y)) == y;
}

bool IsOddWhole(double y) {
  constexpr double kTwo53 = 0x1p53;
  return std::fabs(y) < kTwo53 && IsWhole(y) && (static_cast<std::int64_t>(y) & 1) != 0;
}

}  // namespace

double Power(double base, double exponent) {
  if (exponent == 0.0 || base == 1.0) return 1.0;
  if (std::isnan(base) || std::isnan(exponent)) return base + exponent;
  const double magnitude = std::fabs(base);
  if (std::isinf(exponent)) {
    if (magnitude == 1.0) return 1.0;
    return (magnitude < 1.0) == (exponent > 0.0) ? 0.0 : kInfinity;
  }
  const bool odd = IsOddWhole(exponent);
  if (base == 0.0 || std::isinf(base)) {
    // Zero and infinity to a power: zero or infinity, signed only when the
    // base is negative and the exponent odd.
    const bool grows = (base == 0.0) == (exponent < 0.0);
    const double result = grows ? kInfinity : 0.0;
    return odd && std::signbit(base) ? -result : result;
  }
  if (base < 0.0 && !IsWhole(exponent)) return std::numeric_limits<double>::quiet_NaN();

  const double result = IsWhole(exponent) && std::fabs(exponent) <= kSquaringLimit
                            ? BySquaring(magnitude, static_cast<std::int64_t>(exponent))
                            : ByLogExp(magnitude, exponent);
  return base < 0.0 && odd ? -result : result;
}

}  // namespace stockcalc
