// SPDX-License-Identifier: GPL-3.0-or-later
#include "fields/power.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace stockcalc {
namespace {

// One row of kHardCases: a base and an exponent with the double that Power must return for them.
struct PowerCase {
  double base;
  double exponent;
  double expected;  // the exact power rounded once to the nearest double
  // Printed when the case fails, so the row can be found.
  const char* tag;
};

// Hard cases: large counts, bases a unit away from 1, negative rates and
// counts, results near a half cent, subnormal and near-overflow results.
// The expected doubles come from exact rational (or 90-digit decimal)
// arithmetic: tests/fields/power_cases.py prints these rows.
constexpr PowerCase kHardCases[] = {
    {0x1.0147ae147ae14p+0, 0x1.2840000000000p+12, 0x1.13a58fd6a298cp+34, "1.005 over 4740 steps"},
    {0x1.199999999999ap+0, 0x1.f400000000000p+9, 0x1.6aec8cd64aba1p+137, "10 % over 1000"},
    {0x1.3333333333333p+0, 0x1.7700000000000p+11, 0x1.12fc91bbce52bp+789, "20 % over 3000, beyond squaring"},
    {0x1.00068db8bac71p+0, 0x1.86a0000000000p+16, 0x1.57fdd2fe62a3dp+14, "0.01 % over 100000"},
    {0x1.ccccccccccccdp-1, 0x1.3880000000000p+12, 0x1.fa8a46525d707p-761, "-10 % over 5000"},
    {0x1.0000000000001p+0, 0x1.0000000000000p+52, 0x1.5bf0a8b145769p+1, "just above 1 to 2^52"},
    {0x1.fffffffffffffp-1, 0x1.0000000000000p+54, 0x1.152aaa3bf81cbp-3, "just below 1 to 2^54"},
    {0x1.00068db8bac71p+0, -0x1.d4c0000000000p+14, 0x1.97eab637dbc06p-5, "1.0001 to -30000"},
    {0x1.fff2e48e8a71ep-1, 0x1.e241000000000p+16, 0x1.23a308b0163aep-18, "0.9999 over 123457"},
    {0x1.0000002af31dcp+0, 0x1.dcd6500000000p+29, 0x1.5829da79b05f4p+14, "1.00000001 to 1e9"},
    {0x1.e666666666666p-1, 0x1.e000000000000p+4, 0x1.b794873cb5d21p-3, "-5 % over 30"},
    {0x1.0000000000000p-1, 0x1.0c80000000000p+10, 0x0.0000000000001p-1022,
     "halving to the smallest subnormal"},
    {0x1.6666666666666p-1, 0x1.f400000000000p+10, 0x0.01ce9c4ca6bddp-1022, "into the subnormal range"},
    {-0x1.0000000000000p-1, 0x1.c000000000000p+2, -0x1.0000000000000p-7,
     "-150 %: a negative base, odd count"},
    {-0x1.0000000000000p-1, 0x1.0000000000000p+3, 0x1.0000000000000p-8, "a negative base, even count"},
    {-0x1.0000000000000p+1, -0x1.4000000000000p+2, -0x1.0000000000000p-5, "-300 %: negative base and count"},
    {0x1.199999999999ap+0, -0x1.8000000000000p+1, 0x1.80ac5565befd6p-1, "10 % back three steps"},
    {0x1.70a3d70a3d70ap+0, 0x1.1000000000000p+4, 0x1.ec3938e361c17p+8, "44 % over 17"},
    {0x1.fffffffffffffp+511, 0x1.0000000000000p+1, 0x1.ffffffffffffep+1023,
     "square near the top of the range"},
    {0x1.0000000000000p+1, 0x1.0000000000000p-1, 0x1.6a09e667f3bcdp+0, "a fraction: the square root of 2"},
    {0x1.199999999999ap+0, 0x1.4000000000000p+1, 0x1.44e1080833b25p+0, "a fraction of a step"},
    {0x1.4000000000000p+3, -0x1.8000000000000p+0, 0x1.030dc4ea03a72p-5, "a negative fraction"},
    {0x1.199999999999ap+0, 0x1.0000000000000p+0, 0x1.199999999999ap+0,
     "10.15 at 10 % over 1: near half a cent"},
    {0x1.3333333333333p+0, 0x1.1600000000000p+7, 0x1.79e126575b42cp+36,
     "12.34 at 20 % over 139: near half a cent"},
    {0x1.3333333333333p+0, 0x1.2000000000000p+7, 0x1.d6247e04a5a4cp+37,
     "12.34 at 20 % over 144: near half a cent"},
};

// Power must be correctly rounded, bit for bit equal to the listed double and not merely close to
// it.
TEST(Power, IsTheExactPowerRoundedOnce) {
  for (const PowerCase& c : kHardCases) {
    const double got = Power(c.base, c.exponent);
    // Comparing bit patterns instead of the doubles tells −0.0 from 0.0 and fails on any
    // difference in the last bit. Hexfloat output shows both values exactly.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(c.expected))
        << c.tag << ": got " << std::hexfloat << got << ", want " << c.expected;
  }
}

// The special values as the C library's pow defines them.
TEST(Power, SpecialValuesAsTheCLibraryDefinesThem) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  // These follow C's pow rules. NaN to the power 0 and 1 to any power, even NaN or ±inf, give 1.
  // −1 to ±inf gives 1. A base of magnitude below 1 raised to +inf gives 0, and above 1 it gives
  // inf. A signed zero or an infinity keeps its sign only under an odd integer exponent.
  const struct {
    double base, exponent, expected;
  } cases[] = {
      {nan, 0.0, 1.0},
      {1.0, nan, 1.0},
      {1.0, inf, 1.0},
      {-1.0, inf, 1.0},
      {-1.0, -inf, 1.0},
      {0.5, inf, 0.0},
      {0.5, -inf, inf},
      {1.5, inf, inf},
      {1.5, -inf, 0.0},
      {-3.0, inf, inf},
      {0.0, 3.0, 0.0},
      {-0.0, 3.0, -0.0},
      {-0.0, 2.0, 0.0},
      {0.0, -3.0, inf},
      {-0.0, -3.0, -inf},
      {-0.0, -2.0, inf},
      {inf, 2.0, inf},
      {inf, -2.0, 0.0},
      {-inf, 3.0, -inf},
      {-inf, 2.0, inf},
      {-inf, -3.0, -0.0},
      {-inf, -2.0, 0.0},
      {1.1, 1e300, inf},
      {0.9, 1e300, 0.0},
      {-1.1, 1e300, inf},
      {1.1, -1e300, 0.0},
      {-2.0, 1025.0, -inf},
      {2.0, -1075.0, 0.0},
      {-2.0, -1074.0, std::numeric_limits<double>::denorm_min()},
  };
  // 1e300 is an even integer, as every double above 2^53 is, so −1.1 to that power overflows to
  // +inf. −2 to the odd power 1025 overflows to −inf. 2 to −1075 is half the smallest subnormal
  // and rounds to 0. −2 to the even power −1074 is exactly the smallest subnormal.
  for (const auto& c : cases) {
    const double got = Power(c.base, c.exponent);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(c.expected))
        << c.base << " ^ " << c.exponent << " gave " << got;
  }
  // NaN results are checked with isnan, since NaN never equals itself and its sign and payload
  // bits are not fixed. A negative base with the non-integer exponent 0.5 has no real power.
  EXPECT_TRUE(std::isnan(Power(nan, 2.0)));
  EXPECT_TRUE(std::isnan(Power(2.0, nan)));
  EXPECT_TRUE(std::isnan(Power(-2.0, 0.5)));
}

}  // namespace
}  // namespace stockcalc
