// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

#include "calc/form.h"
#include "calc/limits/boards.h"
#include "calc/limits/limit_prices.h"
#include "calc/settings_store.h"

namespace stockcalc {

// Limit prices by the exchange's rules (涨跌停价与除权参考价): the day's
// up- and down-limit of the chosen board from the previous close, or from the
// ex-rights reference price when a distribution is typed, and a ladder of
// consecutive limit days. The board and the number of days are remembered
// between runs.
class Form11 final : public Form {
 public:
  static const WindowLayout kLayout;

  Form11(Prompter& prompter, SettingsStore& settings);

  // Sets the texts after load, the board and the days as last used.
  void Form_Load() override;
  void Command1_Click();
  void Command2_Click();
  // The user chose an entry of 品种 (the widget layer has set Combo1's text
  // to it): remembered at once.
  void Combo1_Click();

 private:
  const Board& ChosenBoard() const;
  std::optional<Int128> ReadClose(const Board& board);
  std::optional<Distribution> ReadDistribution();
  std::optional<int> ReadDays();
  void WriteResults(const Board& board, Int128 close, std::optional<Int128> reference, int days);

  SettingsStore& settings_;

  TextControl& Text1 = Control("Text1");      // security code, optional
  TextControl& Combo1 = Control("Combo1");    // board
  TextControl& Text2 = Control("Text2");      // previous close
  TextControl& Text3 = Control("Text3");      // cash per 10 shares
  TextControl& Text4 = Control("Text4");      // bonus shares per 10
  TextControl& Text5 = Control("Text5");      // transferred shares per 10
  TextControl& Text6 = Control("Text6");      // rights shares per 10
  TextControl& Text7 = Control("Text7");      // rights price
  TextControl& Text8 = Control("Text8");      // days of consecutive limits
  TextControl& Text9 = Control("Text9");      // the ladder, one line a day
  TextControl& Label19 = Control("Label19");  // ex-rights reference price
  TextControl& Label20 = Control("Label20");  // up-limit
  TextControl& Label21 = Control("Label21");  // down-limit
};

}  // namespace stockcalc
