// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/fees/remembered_rates.h"
#include "calc/form.h"
#include "calc/settings_store.h"

namespace stockcalc {

// 做T计算: part of a holding sold and bought back the same day (or bought
// first and the old shares sold). The two sides with their fees at the rates
// the trading-costs window remembers, read afresh at every computation; the
// profit after fees, the cost of the holding after it, and the lowest sale
// price at which the round trip does not lose.
class Form12 final : public Form {
 public:
  static const WindowLayout kLayout;

  Form12(Prompter& prompter, SettingsStore& settings);

  // Sets the texts after load, the rates line as the rates stand now.
  void Form_Load() override;
  void Command1_Click();
  void Command2_Click();

  [[nodiscard]] TextColour Colour(std::size_t control) const override;

 private:
  void ShowRates(const RatesInUse& rates);

  SettingsStore& settings_;
  TextColour profit_colour_ = TextColour::Default;

  TextControl& Text1 = Control("Text1");      // shares held
  TextControl& Text2 = Control("Text2");      // cost price, optional
  TextControl& Text3 = Control("Text3");      // shares traded both ways
  TextControl& Text4 = Control("Text4");      // sell price
  TextControl& Text5 = Control("Text5");      // buy price
  TextControl& Label12 = Control("Label12");  // the sale and its fees
  TextControl& Label13 = Control("Label13");  // the purchase and its fees
  TextControl& Label14 = Control("Label14");  // profit or loss
  TextControl& Label15 = Control("Label15");  // cost price after it
  TextControl& Label16 = Control("Label16");  // lowest sale price that does not lose
  TextControl& Label17 = Control("Label17");  // the rates in use
};

}  // namespace stockcalc
