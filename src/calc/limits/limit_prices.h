// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/limits/boards.h"
#include "fields/exact_decimal.h"

namespace stockcalc {

// Prices here are whole ticks of their board (1117 is 11.17 on a 0.01 board,
// 1357 is 1.357 on a 0.001 board), so every step is exact integer arithmetic.

struct DayLimits {
  Int128 up = 0;
  std::optional<Int128> down;  // nothing when no price above zero is left
};

// The day's limits from the basis (the previous close, or the ex-rights
// reference price on an ex-date), a positive number of ticks: basis x (1 ±
// ratio) brought onto the tick by the board's rounding; a limit that lands
// on the basis moves one tick away from it.
DayLimits LimitsOf(Int128 basis, const Board& board);

// The limits of `days` consecutive limit days: day k's up-limit is computed
// from day k-1's up-limit and its down-limit from day k-1's down-limit, as the
// exchange computes each day's limits from the day before's close. Once no
// down-limit is left, none follows.
std::vector<DayLimits> LimitLadder(Int128 basis, const Board& board, int days);

// 除权除息 per 10 shares, as typed: each at least 0, at most 8 decimals and
// below 10^8 (the caller checks), so the arithmetic stays inside 128 bits.
struct Distribution {
  ExactDecimal cash;          // 派现, yuan before tax
  ExactDecimal bonus;         // 送股
  ExactDecimal transfer;      // 转增
  ExactDecimal rights;        // 配股
  ExactDecimal rights_price;  // 配股价, yuan
};
inline constexpr int kDistributionDecimals = 8;
inline constexpr Int128 kDistributionBound = 100'000'000;

// The 除权（息）参考价 from the record day's close:
//   [(close − cash/10) + rights_price × rights/10] ÷ (1 + (bonus + transfer + rights)/10)
// rounded half up to the board's tick. Nothing when it comes to zero or below.
std::optional<Int128> ExRightsReference(Int128 close, const Board& board, const Distribution& plan);

// A price in ticks as text with the tick's decimals ("0.500", "5.00").
std::string TickText(Int128 ticks, int tick_decimals);

// A change as text with its sign: "+1.02", "-0.50", and "0.00" for none.
std::string SignedTickText(Int128 ticks, int tick_decimals);

// `part` of `whole` in per cent, half away from zero, with two decimals and
// the sign of `part`: "+10.05%", "-9.95%", "0.00%". `whole` is positive.
std::string SignedPercentText(Int128 part, Int128 whole);

}  // namespace stockcalc
