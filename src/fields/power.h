// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace stockcalc {

// base raised to exponent, as the C library's pow defines every special
// case (zeros, infinities, negative bases, not-a-number), but computed here
// rather than by the platform's library: the C libraries of Linux and of
// Windows give different last bits for large exponents, and those bits
// reach the cents a window shows. Both editions run this same code, in
// plain IEEE double arithmetic only, so they agree bit for bit.
//
// The result is the exact power rounded once to the nearest double, but
// for exact values within about 2^-90 of a rounding boundary.
double Power(double base, double exponent);

}  // namespace stockcalc
