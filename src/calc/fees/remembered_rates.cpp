// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/fees/remembered_rates.h"

namespace stockcalc {
namespace {

constexpr Int128 kHighestMinimum = Int128{100'000'000'000};  // cents: a billion yuan

// A remembered rate as its text and its value: the stored text when it reads
// as a valid rate, else the default (which always does).
template <class Value>
struct ValidRate {
  std::string text;
  Value value;
};

template <class Parse>
auto Valid(const SettingsStore& settings, const RememberedRate& rate, Parse parse) {
  using Value = typename decltype(parse(std::string_view{}))::value_type;
  if (auto stored = settings.Read(rate.key)) {
    if (auto value = parse(*stored)) return ValidRate<Value>{std::move(*stored), *value};
  }
  // Every default reads as a valid rate (the worked examples at the default
  // rates would fail otherwise); the zero could only stand for a mistyped one.
  const auto value = parse(rate.default_text);
  return ValidRate<Value>{std::string(rate.default_text), value ? *value : Value{}};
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
  const auto commission = Valid(settings, kCommissionRate, ParseRatePercent);
  const auto minimum = Valid(settings, kMinimumCommission, ParseMinimumCommission);
  const auto stamp_duty = Valid(settings, kStampDutyRate, ParseRatePercent);
  const auto transfer = Valid(settings, kTransferFeeRate, ParseRatePercent);
  return {RatesFromPercentages(commission.value, stamp_duty.value, transfer.value, minimum.value),
          "佣金" + commission.text + "%，最低佣金" + minimum.text + "元，印花税" + stamp_duty.text +
              "%，过户费" + transfer.text + "%"};
}

}  // namespace stockcalc
