// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/limits/limit_prices.h"

#include <algorithm>

#include "calc/fees/trade_costs.h"

namespace stockcalc {
namespace {

// numerator / denominator rounded down and up; both positive.
Int128 Floor(Int128 numerator, Int128 denominator) { return numerator / denominator; }
Int128 Ceil(Int128 numerator, Int128 denominator) { return (numerator + denominator - 1) / denominator; }

// A typed amount in units of 10^-kDistributionDecimals.
Int128 InUnits(const ExactDecimal& value) {
  return value.digits * PowerOfTen(kDistributionDecimals - value.scale);
}

std::string WithSign(Int128 value, std::string text) {
  if (value > 0) text.insert(0, 1, '+');
  return text;
}

}  // namespace

DayLimits LimitsOf(Int128 basis, const Board& board) {
  const Int128 up_exact = basis * (100 + board.ratio_percent);  // in hundredths of a tick
  const Int128 down_exact = basis * (100 - board.ratio_percent);
  DayLimits limits;
  Int128 down = 0;
  if (board.rounding == LimitRounding::HalfUp) {
    limits.up = DivideRounded(up_exact, 100);
    down = DivideRounded(down_exact, 100);
  } else {
    limits.up = Floor(up_exact, 100);
    down = Ceil(down_exact, 100);
  }
  // A limit rounded back onto the basis would allow no move at all: one tick.
  limits.up = std::max(limits.up, basis + 1);
  down = std::min(down, basis - 1);
  if (down > 0) limits.down = down;
  return limits;
}

std::vector<DayLimits> LimitLadder(Int128 basis, const Board& board, int days) {
  std::vector<DayLimits> ladder;
  ladder.reserve(static_cast<std::size_t>(std::max(days, 0)));
  DayLimits day{.up = basis, .down = basis};
  for (int k = 0; k < days; ++k) {
    DayLimits next{.up = LimitsOf(day.up, board).up};
    if (day.down) next.down = LimitsOf(*day.down, board).down;
    ladder.push_back(next);
    day = next;
  }
  return ladder;
}

std::optional<Int128> ExRightsReference(Int128 close, const Board& board, const Distribution& plan) {
  // Times 10 above and below, every amount in units of 10^-8:
  //   (10 x close − cash + rights_price x rights) ÷ (10 + bonus + transfer + rights)
  const Int128 unit = PowerOfTen(kDistributionDecimals);
  const Int128 close_units = close * PowerOfTen(kDistributionDecimals - board.tick_decimals);
  const Int128 numerator =
      (10 * close_units - InUnits(plan.cash)) * unit + InUnits(plan.rights_price) * InUnits(plan.rights);
  const Int128 denominator =
      (10 * unit + InUnits(plan.bonus) + InUnits(plan.transfer) + InUnits(plan.rights)) * unit;
  if (numerator <= 0) return std::nullopt;
  const Int128 reference = DivideRounded(numerator * PowerOfTen(board.tick_decimals), denominator);
  if (reference <= 0) return std::nullopt;
  return reference;
}

std::string TickText(Int128 ticks, int tick_decimals) {
  const Int128 one = PowerOfTen(tick_decimals);
  const Int128 magnitude = ticks < 0 ? -ticks : ticks;
  std::string fraction = IntegerText(magnitude % one);
  fraction.insert(0, static_cast<std::size_t>(tick_decimals) - fraction.size(), '0');
  return (ticks < 0 ? "-" : "") + IntegerText(magnitude / one) + "." + fraction;
}

std::string SignedTickText(Int128 ticks, int tick_decimals) {
  return WithSign(ticks, TickText(ticks, tick_decimals));
}

std::string SignedPercentText(Int128 part, Int128 whole) {
  const Int128 hundredths = PercentHundredths(part, whole);
  // A change too small to show keeps its direction: "+0.00%".
  std::string text = CentsText(hundredths) + "%";
  if (part < 0 && hundredths == 0) return "-" + text;
  return WithSign(part, std::move(text));
}

}  // namespace stockcalc
