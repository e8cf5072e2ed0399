// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/fees/remembered_rates.h"
#include "calc/form.h"
#include "calc/limits/boards.h"
#include "calc/settings_store.h"

namespace stockcalc {

// 补仓到目标成本: how many shares to buy at the add price to bring a
// holding's cost down to a target, fees included, as one order that the
// chosen board's lot rules allow. The rates are the trading-costs window's,
// read afresh at every computation; the board is remembered.
class Form13 final : public Form {
 public:
  static const WindowLayout kLayout;

  Form13(Prompter& prompter, SettingsStore& settings);

  // Sets the texts after load: the board as last chosen, the rates line.
  void Form_Load() override;
  void Command1_Click();
  void Command2_Click();
  // The user chose an entry of 品种 (the widget layer has set Combo1's text
  // to it): remembered at once.
  void Combo1_Click();

 private:
  const Board& ChosenBoard() const;
  void ShowRates(const RatesInUse& rates);

  SettingsStore& settings_;

  TextControl& Text1 = Control("Text1");      // shares held
  TextControl& Text2 = Control("Text2");      // cost price
  TextControl& Text3 = Control("Text3");      // add price
  TextControl& Text4 = Control("Text4");      // target cost price
  TextControl& Combo1 = Control("Combo1");    // board
  TextControl& Label11 = Control("Label11");  // shares to buy
  TextControl& Label12 = Control("Label12");  // money needed
  TextControl& Label13 = Control("Label13");  // cost after the buy
  TextControl& Label14 = Control("Label14");  // holding after the buy
  TextControl& Label15 = Control("Label15");  // the rates in use
};

}  // namespace stockcalc
