// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/fees/trade_costs.h"
#include "calc/limits/boards.h"

namespace stockcalc {

// Averaging down to a target cost. Prices and costs here are in 0.001 yuan
// ("mils"), amounts and fees in cents; a position's cost is what was paid for
// it, fees included, per share.

// The most shares a single buy is looked for up to.
inline constexpr Int128 kMostSharesToAdd = 10'000'000'000;

struct Holding {
  Int128 shares = 0;
  Int128 cost = 0;  // mils a share
};

// A buy of `shares` at `price` (mils): the amount is whole cents for every
// quantity a board allows at its tick.
BuyCosts BuyAt(Int128 price, Int128 shares, const TradeRates& rates);

// The holding's cost per share after the buy, in mils, an exact half up.
Int128 CostAfter(const Holding& holding, Int128 shares, const BuyCosts& buy);

// The most quantities the search below looks at. Only fee rates that eat
// all but a hair of what each share gains (a commission of 0.99999999 % on a
// target 1 % above the price, say) come near it; there the rounded cents
// decide among billions of quantities, and a click must still answer at once.
inline constexpr int kMostQuantitiesTried = 3'000'000;

struct SharesToAdd {
  enum class Outcome {
    kFound,
    kUnreachable,  // no quantity up to kMostSharesToAdd reaches the target
    kUndecided,    // kMostQuantitiesTried tried and none of them reached it
  };
  Outcome outcome = Outcome::kUnreachable;
  Int128 shares = 0;  // when found
};

// The smallest quantity one buy order on `board` may have that brings the
// cost to at most `target`, (cost x held + amount + fees) / (held + shares)
// compared exactly. The price is on the board's tick and below the target,
// the target below the holding's cost.
SharesToAdd SharesToReachCost(const Holding& holding, Int128 price, Int128 target, const Board& board,
                              const TradeRates& rates);

}  // namespace stockcalc
