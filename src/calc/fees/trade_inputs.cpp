// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/fees/trade_inputs.h"

#include <cmath>
#include <string>

#include "calc/form.h"
#include "fields/number_parse.h"

namespace stockcalc {

// Truncates toward zero before checking, so "12.9" reads as 12 and "0.5" reads as 0, which is then
// refused as not above zero. The upper bound is compared in double against kMostShares.
std::optional<Int128> ReadShares(Prompter& prompter, const TextControl& box, std::string_view name) {
  const double whole = std::trunc(ParseLeadingNumber(box.Text()));
  // NaN fails every comparison, so the negated test catches text that parses to no number, as well
  // as zero and negatives.
  if (!(whole > 0)) {  // also when it is not a number at all
    prompter.ShowMessage(std::string(name) + "应大于零！");
    return std::nullopt;
  }
  if (whole > static_cast<double>(kMostShares)) {
    prompter.ShowMessage(Form::kOutOfRangeMessage);
    return std::nullopt;
  }
  return static_cast<Int128>(whole);
}

std::optional<Int128> ReadPrice(Prompter& prompter, const TextControl& box, std::string_view name,
                                int decimals) {
  auto value = ParseExactDecimal(box.Text(), 30);
  // The bound is scaled to the typed precision: "100000.5" has digits 1000005 at scale 1, above
  // 100000 × 10 = 1000000, so it is refused.
  if (!value || value->digits <= 0 || value->digits > kHighestTradePrice * PowerOfTen(value->scale)) {
    prompter.ShowMessage(std::string(name) + "应大于0且不超过100000！");
    return std::nullopt;
  }
  // Only zeros are dropped, and only down to `decimals`: "10.500" with two decimals becomes 1050
  // at scale 2, while "10.005" keeps scale 3 and is refused.
  while (value->scale > decimals && value->digits % 10 == 0) {
    value->digits /= 10;
    --value->scale;
  }
  if (value->scale > decimals) {
    prompter.ShowMessage(std::string(name) + (decimals == 2 ? "应为0.01的整数倍！" : "应为0.001的整数倍！"));
    return std::nullopt;
  }
  // Scales up to the unit: "10.5" with three decimals is 105 at scale 1, times 100, giving 10500.
  return value->digits * PowerOfTen(decimals - value->scale);
}

}  // namespace stockcalc
