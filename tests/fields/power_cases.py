#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the rows of the table in power_test.cpp: each power's exact value
# rounded once to the nearest double, from Python's exact fractions (whole
# exponents) or 90-digit decimals (others). Rerun it to check the table:
#   python3 tests/fields/power_cases.py
import math
from decimal import Decimal, getcontext
from fractions import Fraction

getcontext().prec = 90


def exact(base, exponent):
    if exponent == int(exponent) and abs(exponent) <= 20000:
        return float(Fraction(base) ** int(exponent))
    return float((Decimal(base).ln() * Decimal(exponent)).exp())


def near_half_cent(price, base, limit):
    """Counts n up to limit where price x base^n lies within two units in
    the last place of a half cent: one wrong bit of the power changes the
    cents shown."""
    found = []
    power = Fraction(1)
    b = Fraction(base)
    for n in range(1, limit + 1):
        power *= b
        cents = Fraction(price) * power * 100
        half = math.floor(cents) + Fraction(1, 2)
        value = float(cents)
        if value > 0 and abs(cents - half) < 2 * math.ulp(value):
            found.append(n)
    return found


cases = [
    # The count a trader typed as &H1284, at 0.5 % a step.
    (1 + 0.5 / 100, 4740, "1.005 over 4740 steps"),
    (1 + 10 / 100, 1000, "10 % over 1000"),
    (1 + 20 / 100, 3000, "20 % over 3000, beyond squaring"),
    (1 + 0.01 / 100, 100000, "0.01 % over 100000"),
    (1 - 10 / 100, 5000, "-10 % over 5000"),
    (1 + 2.0**-52, 2.0**52, "just above 1 to 2^52"),
    (1 - 2.0**-53, 2.0**54, "just below 1 to 2^54"),
    (1 + 0.0001, -30000, "1.0001 to -30000"),
    (0.9999, 123457, "0.9999 over 123457"),
    (1.00000001, 1e9, "1.00000001 to 1e9"),
    (1 - 5 / 100, 30, "-5 % over 30"),
    (1 - 50 / 100, 1074, "halving to the smallest subnormal"),
    (0.7, 2000, "into the subnormal range"),
    (1 - 150 / 100, 7, "-150 %: a negative base, odd count"),
    (1 - 150 / 100, 8, "a negative base, even count"),
    (1 - 300 / 100, -5, "-300 %: negative base and count"),
    (1 + 10 / 100, -3, "10 % back three steps"),
    (1 + 44 / 100, 17, "44 % over 17"),
    (1.7976931348623157e308 ** 0.5, 2, "square near the top of the range"),
    (2.0, 0.5, "a fraction: the square root of 2"),
    (1 + 10 / 100, 2.5, "a fraction of a step"),
    (10.0, -1.5, "a negative fraction"),
]
# Prices on the cent and counts whose compounded price is nearly half a cent.
for price, pct, limit in ((10.15, 10, 200), (12.34, 20, 200), (8.88, 5, 300), (77.5, 0.5, 600), (3.21, -10, 150)):
    base = 1 + pct / 100
    for n in near_half_cent(price, base, limit)[:2]:
        cases.append((base, n, f"{price} at {pct} % over {n}: near half a cent"))

for base, exponent, tag in cases:
    print(f'    {{{float(base).hex()}, {float(exponent).hex()}, {exact(base, exponent).hex()}, "{tag}"}},')
