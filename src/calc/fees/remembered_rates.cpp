// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/fees/remembered_rates.h"

namespace stockcalc {
namespace {

constexpr Int128 kHighestMinimum = Int128{100'000'000'000};  // cents: a billion yuan

// The remembered text when it reads as a valid rate, else the default.
template <class Parse>
std::string ValidText(const SettingsStore& settings, const RememberedRate& rate, Parse parse) {
  if (auto stored = settings.Read(rate.key); stored && parse(*stored)) return std::move(*stored);
  return std::string(rate.default_text);
}

}  // namespace

std::optional<ExactDecimal> ParseRatePercent(std::string_view text) {
  const auto rate = ParseExactDecimal(text, 8);
  if (!rate || rate->digits < 0 || rate->digits > 100 * PowerOfTen(rate->scale)) return std::nullopt;
  return rate;
}

std::optional<Int128> ParseMinimumCommission(std::string_view text) {
  const auto minimum = ParseExactDecimal(text, 2);
  if (!minimum || minimum->digits < 0 ||
      minimum->digits > kHighestMinimum * PowerOfTen(minimum->scale) / 100) {
    return std::nullopt;
  }
  return minimum->digits * PowerOfTen(2 - minimum->scale);
}

RatesInUse ReadRememberedRates(const SettingsStore& settings) {
  const std::string commission = ValidText(settings, kCommissionRate, ParseRatePercent);
  const std::string minimum = ValidText(settings, kMinimumCommission, ParseMinimumCommission);
  const std::string stamp_duty = ValidText(settings, kStampDutyRate, ParseRatePercent);
  const std::string transfer = ValidText(settings, kTransferFeeRate, ParseRatePercent);
  return {RatesFromPercentages(*ParseRatePercent(commission), *ParseRatePercent(stamp_duty),
                               *ParseRatePercent(transfer), *ParseMinimumCommission(minimum)),
          "佣金" + commission + "%，最低佣金" + minimum + "元，印花税" + stamp_duty + "%，过户费" + transfer +
              "%"};
}

}  // namespace stockcalc
