// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/position/average_down.h"

#include <algorithm>

namespace stockcalc {
namespace {

// a / b rounded up, for b > 0.
Int128 DivideUp(Int128 a, Int128 b) { return a >= 0 ? (a + b - 1) / b : -(-a / b); }

// The fees per share, before rounding, times the rates' denominator: the
// commission at its rate and the transfer fee, in mils.
Int128 FeesPerShareTimesDenominator(Int128 price, const TradeRates& rates) {
  return price * (rates.commission + rates.transfer_fee);
}

}  // namespace

BuyCosts BuyAt(Int128 price, Int128 shares, const TradeRates& rates) {
  return BuyAmount(price * shares / 10, rates);
}

Int128 CostAfter(const Holding& holding, Int128 shares, const BuyCosts& buy) {
  return DivideRounded(holding.cost * holding.shares + buy.total_cost * 10, holding.shares + shares);
}

SharesToAdd SharesToReachCost(const Holding& holding, Int128 price, Int128 target, const Board& board,
                              const TradeRates& rates) {
  using enum SharesToAdd::Outcome;
  // n shares reach the target when
  //   margin(n) = (target - price) x n - fees(n) x 10 - (cost - target) x held >= 0   (mils).
  // The fees never fall as n grows, so a quantity that misses with fees F
  // shows that every quantity below (excess + 10 F) / (target - price)
  // misses too: jump there and look again. Each jump is safe, and the first
  // quantity that does not miss is the smallest that reaches the target.
  const Int128 excess = (holding.cost - target) * holding.shares;
  const Int128 gain_per_share = target - price;

  // Rounding moves the two fees by less than a cent together, so no n with
  //   (gain_per_share - fees_per_share) x n < excess - 10
  // can reach the target: the same jump done at once, with the exact fees.
  // This keeps the search short where the fees eat almost all of the gain.
  const Int128 slope_times_denominator =
      gain_per_share * rates.denominator - FeesPerShareTimesDenominator(price, rates);
  const Int128 needed_times_denominator = (excess - 10) * rates.denominator;

  Int128 shares = BuyQuantityAtLeast(board, 1);
  if (needed_times_denominator > 0) {
    if (slope_times_denominator <= 0) return {kUnreachable};  // the cost never comes down that far
    shares = std::max(shares, DivideUp(needed_times_denominator, slope_times_denominator));
  }
  for (int tried = 0; tried < kMostQuantitiesTried; ++tried) {
    shares = BuyQuantityAtLeast(board, shares);
    if (shares > kMostSharesToAdd) return {kUnreachable};
    const BuyCosts buy = BuyAt(price, shares, rates);
    const Int128 fees = buy.fees * 10;
    if (gain_per_share * shares - fees >= excess) return {kFound, shares};
    shares = std::max(shares + 1, DivideUp(excess + fees, gain_per_share));
  }
  return {kUndecided};
}

}  // namespace stockcalc
