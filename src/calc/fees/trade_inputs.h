// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

#include "fields/exact_decimal.h"
#include "fields/prompt.h"
#include "fields/text_control.h"

namespace stockcalc {

// How the 做T and 补仓 windows read their boxes. Share counts as the
// trading-costs window reads them; prices exactly, as typed, without binary
// floating point.

inline constexpr Int128 kMostShares = 10'000'000'000;
inline constexpr Int128 kHighestTradePrice = 100'000;  // yuan

// The whole part of the box's number, above zero and at most kMostShares.
// Otherwise shows "<name>应大于零！" or the out-of-range message.
std::optional<Int128> ReadShares(Prompter& prompter, const TextControl& box, std::string_view name);

// The box's price in units of 10^-decimals yuan (decimals 2 or 3): above zero,
// at most kHighestTradePrice, with no digit beyond `decimals` but zeros.
// Otherwise shows "<name>应大于0且不超过100000！" or "<name>应为0.01的整数倍！"
// (0.001 for three decimals).
std::optional<Int128> ReadPrice(Prompter& prompter, const TextControl& box, std::string_view name,
                                int decimals);

}  // namespace stockcalc
