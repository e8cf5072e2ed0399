// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/fees/trade_costs.h"
#include "calc/settings_store.h"

namespace stockcalc {

// One of the broker's rates that the trading-costs window remembers: where it
// is kept and its text until the user changes it there.
struct RememberedRate {
  std::string_view key;
  std::string_view default_text;
};

inline constexpr RememberedRate kCommissionRate = {"fees/commission_rate", "0.025"};     // %
inline constexpr RememberedRate kMinimumCommission = {"fees/minimum_commission", "5"};   // yuan
inline constexpr RememberedRate kStampDutyRate = {"fees/stamp_duty_rate", "0.05"};       // %
inline constexpr RememberedRate kTransferFeeRate = {"fees/transfer_fee_rate", "0.001"};  // %

// A rate in per cent: 0 to 100 with at most 8 decimals; nothing for any other text.
std::optional<ExactDecimal> ParseRatePercent(std::string_view text);

// A minimum commission in yuan, 0 up to a billion with at most 2 decimals,
// in cents; nothing for any other text.
std::optional<Int128> ParseMinimumCommission(std::string_view text);

// The rates the trading-costs window last used, and a line that says them.
struct RatesInUse {
  TradeRates rates;
  std::string line;  // "佣金0.025%，最低佣金5元，印花税0.05%，过户费0.001%"
};

// Read afresh on every call, so a rate changed in the trading-costs window
// counts at the next computation. A remembered text that is not a valid rate
// (the settings file edited by hand) gives way to its default.
RatesInUse ReadRememberedRates(const SettingsStore& settings);

}  // namespace stockcalc
