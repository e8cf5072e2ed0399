// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "calc/price/form2.h"
#include "calc/price/form3.h"
#include "calc/price/form7.h"
#include "form_harness.h"

namespace stockcalc {
namespace {

using test::FormCase;
using test::FormHarness;

// Runs three simpler windows through the harness. Form2 turns a close and a second price into a
// percent change and an amount; Form3 gives ±10 % limits and their distances from the close; Form7
// compounds a rate over a count of days in both directions. Each window prompts for the first
// empty box it needs and uses Form's shared out-of-range message when a result overflows. Command2
// empties inputs while the results stay in place. Unlike the limits window they compute in
// floating point, as the overflow cases and the even-cent rounding show.
TEST(Form2, ComputesPercentChangeAndAmount) {
  // The change is (Text1 − Text2) / Text2 × 100, and the amount is Text1 − Text2: 12.34 over 11.11
  // gives 1.23 and 11.07 %. A percent sign is stripped from Text2, but Text1 is read by its
  // leading number and left as typed.
  test::RunCases<Form2>({
      {"10.5 over 10", {{"Text1", "10.5"}, {"Text2", "10"}}, {{"Text3", "5.00"}, {"Label8", "0.50元"}}},
      {"9.85 over 10", {{"Text1", "9.85"}, {"Text2", "10"}}, {{"Text3", "-1.50"}, {"Label8", "-0.15元"}}},
      {"cleaned inputs",
       {{"Text1", "12.34元"}, {"Text2", "11，11"}},
       {{"Text1", "12.34"}, {"Text2", "11.11"}, {"Text3", "11.07"}, {"Label8", "1.23元"}}},
      {"8 over 12.5", {{"Text1", "8"}, {"Text2", "12.5"}}, {{"Text3", "-36.00"}, {"Label8", "-4.50元"}}},
      {"close of 0", {{"Text1", "0"}, {"Text2", "5"}}, {{"Text3", "-100.00"}, {"Label8", "-5.00元"}}},
      {"equal prices", {{"Text1", "7.7"}, {"Text2", "7.7"}}, {{"Text3", "0.00"}, {"Label8", "0.00元"}}},
      {"opening with %", {{"Text1", "11"}, {"Text2", "10%"}}, {{"Text2", "10"}, {"Text3", "10.00"}}},
      {"close with % is read by its leading number",
       {{"Text1", "10%"}, {"Text2", "8"}},
       {{"Text1", "10%"}, {"Text3", "25.00"}, {"Label8", "2.00元"}}},
  });
}

// An empty Text1 is reported before Text2. A second price that reads as 0 gives Form2's
// zero-opening message, including letters and 1e-320, whose quotient overflows. An overflowing
// difference gives the shared out-of-range message. In each case the percent box keeps its
// placeholder.
TEST(Form2, RefusesAZeroOpeningPriceAndPromptsForEmptyBoxes) {
  test::RunCases<Form2>({
      {"both empty", {}, {{"Text3", "涨跌幅度"}, {"Label8", ""}}, "请输入昨天收盘价！"},
      {"opening empty",
       {{"Text1", "5"}, {"Text2", "元"}},
       {{"Text2", ""}, {"Text3", "涨跌幅度"}},
       "请输入最低价！"},
      {"opening 0",
       {{"Text1", "5"}, {"Text2", "0"}},
       {{"Text3", "涨跌幅度"}, {"Label8", ""}},
       Form2::kZeroOpeningMessage},
      {"opening letters",
       {{"Text1", "5"}, {"Text2", "abc"}},
       {{"Text3", "涨跌幅度"}},
       Form2::kZeroOpeningMessage},
      {"opening so near 0 the quotient overflows",
       {{"Text1", "5"}, {"Text2", "1e-320"}},
       {{"Text3", "涨跌幅度"}},
       Form2::kZeroOpeningMessage},
      {"difference beyond range",
       {{"Text1", "1e308"}, {"Text2", "-1e308"}},
       {{"Text3", "涨跌幅度"}},
       Form::kOutOfRangeMessage},
  });
}

TEST(Form2, ClearEmptiesTheInputsAndKeepsResults) {
  FormHarness<Form2> h;
  h.Type({{"Text1", "10.5"}, {"Text2", "10"}});
  h.Click("Command1");
  h.Click("Command2");
  h.ExpectTexts({{"Text1", ""}, {"Text2", ""}, {"Text3", "5.00"}, {"Label8", "0.50元"}});
}

// The limits are the close × 1.1 and × 0.9 rounded to the cent, with halves going to the even
// cent, so 10.15 gives 11.16 where the limits window gives 11.17. Distances are taken from the
// rounded limits: 10.014 gives 11.02 and 9.01, hence 1.01 and −1.00. Letters read as 0, and a
// negative close is computed as typed.
TEST(Form3, ComputesLimitPricesAndDistances) {
  test::RunCases<Form3>({
      {"10",
       {{"Text1", "10"}},
       {{"Text2", "11.00"}, {"Text3", "9.00"}, {"Label8", "1.00元"}, {"Label10", "-1.00元"}}},
      {"12.34",
       {{"Text1", "12.34"}},
       {{"Text2", "13.57"}, {"Text3", "11.11"}, {"Label8", "1.23元"}, {"Label10", "-1.23元"}}},
      {"7.77",
       {{"Text1", "7.77"}},
       {{"Text2", "8.55"}, {"Text3", "6.99"}, {"Label8", "0.78元"}, {"Label10", "-0.78元"}}},
      {"3.33元",
       {{"Text1", "3.33元"}},
       {{"Text1", "3.33"},
        {"Text2", "3.66"},
        {"Text3", "3.00"},
        {"Label8", "0.33元"},
        {"Label10", "-0.33元"}}},
      {"25，5",
       {{"Text1", "25，5"}},
       {{"Text1", "25.5"},
        {"Text2", "28.05"},
        {"Text3", "22.95"},
        {"Label8", "2.55元"},
        {"Label10", "-2.55元"}}},
      {"halves go to the even cent",
       {{"Text1", "10.15"}},
       {{"Text2", "11.16"}, {"Text3", "9.14"}, {"Label8", "1.01元"}, {"Label10", "-1.01元"}}},
      {"distances from the rounded limits",
       {{"Text1", "10.014"}},
       {{"Text2", "11.02"}, {"Text3", "9.01"}, {"Label8", "1.01元"}, {"Label10", "-1.00元"}}},
      {"% is not stripped", {{"Text1", "10%"}}, {{"Text1", "10%"}, {"Text2", "11.00"}}},
      {"letters read as 0",
       {{"Text1", "abc"}},
       {{"Text2", "0.00"}, {"Text3", "0.00"}, {"Label8", "0.00元"}, {"Label10", "0.00元"}}},
      {"negative close",
       {{"Text1", "-10"}},
       {{"Text2", "-11.00"}, {"Text3", "-9.00"}, {"Label8", "-1.00元"}, {"Label10", "1.00元"}}},
      {"empty", {{"Text1", "元"}}, {{"Text1", ""}, {"Text2", "涨停价"}}, "请输入昨天收盘价！"},
      {"beyond range",
       {{"Text1", "1.7e308"}},
       {{"Text1", "1.7e308"}, {"Text2", "涨停价"}, {"Label8", ""}},
       Form::kOutOfRangeMessage},
  });
}

// Clear empties only Text1; the limits and distances stay.
TEST(Form3, ClearEmptiesTheCloseAlone) {
  FormHarness<Form3> h;
  h.Type({{"Text1", "10"}});
  h.Click("Command1");
  h.Click("Command2");
  h.ExpectTexts(
      {{"Text1", ""}, {"Text2", "11.00"}, {"Text3", "9.00"}, {"Label8", "1.00元"}, {"Label10", "-1.00元"}});
}

// Up is close × (1 + r)^n and down is close × (1 − r)^n, rounded once at the end: 10 × 1.1^3 =
// 13.31 and 10 × 0.9^3 = 7.29. The count is cleaned and truncated, so 3.9 gives 3. A negative
// count divides: 10 / 1.21 = 8.26. A count with a &H prefix is shown back as 4740. The close is
// rewritten to two decimals.
TEST(Form7, CompoundsOverTheCount) {
  test::RunCases<Form7>({
      {"3 of 10%",
       {{"Text1", "10"}, {"Text2", "3"}, {"Text5", "10"}},
       {{"Text1", "10.00"},
        {"Text2", "3"},
        {"Text3", "13.31"},
        {"Text4", "7.29"},
        {"Label7", "上涨：3.31元"},
        {"Label8", "下跌：-2.71 元"}}},
      {"one rounding at the end",
       {{"Text1", "10"}, {"Text2", "10"}, {"Text5", "10"}},
       {{"Text3", "25.94"}, {"Text4", "3.49"}, {"Label7", "上涨：15.94元"}, {"Label8", "下跌：-6.51 元"}}},
      {"12.34, 5",
       {{"Text1", "12.34"}, {"Text2", "5"}, {"Text5", "10"}},
       {{"Text1", "12.34"},
        {"Text3", "19.87"},
        {"Text4", "7.29"},
        {"Label7", "上涨：7.53元"},
        {"Label8", "下跌：-5.05 元"}}},
      {"8.88, 2 of 20%",
       {{"Text1", "8.88"}, {"Text2", "2"}, {"Text5", "20"}},
       {{"Text3", "12.79"}, {"Text4", "5.68"}, {"Label7", "上涨：3.91元"}, {"Label8", "下跌：-3.20 元"}}},
      {"count cleaned and truncated",
       {{"Text1", "10"}, {"Text2", "3.9个"}, {"Text5", "10%"}},
       {{"Text2", "3"}, {"Text5", "10"}, {"Text3", "13.31"}}},
      {"negative count divides",
       {{"Text1", "10"}, {"Text2", "-2"}, {"Text5", "10"}},
       {{"Text2", "-2"}, {"Text3", "8.26"}, {"Text4", "12.35"}}},
      {"above 100%", {{"Text1", "10"}, {"Text2", "3"}, {"Text5", "150"}}, {{"Text4", "-1.25"}}},
      {"decimal comma in the rate",
       {{"Text1", "10"}, {"Text2", "1"}, {"Text5", "10，5"}},
       {{"Text5", "10.5"}, {"Text3", "11.05"}}},
      {"a count typed in hex, at half a percent: the power to the last bit",
       {{"Text1", "77，5"}, {"Text2", "&H1284"}, {"Text5", ".5"}},
       {{"Text1", "77.50"},
        {"Text2", "4740"},
        {"Text3", "1433621245416.89"},
        {"Text4", "0.00"},
        {"Label7", "上涨：1433621245339.39元"},
        {"Label8", "下跌：-77.50 元"}}},
      {"close with more decimals",
       {{"Text1", "10.005"}, {"Text2", "0"}, {"Text5", "10"}},
       {{"Text1", "10.01"}, {"Text3", "10.01"}, {"Label7", "上涨：0.00元"}, {"Label8", "下跌：0.00 元"}}},
  });
}

// Prompts name the first empty box in the order close, count, rate. A zero factor raised to a
// negative count, as with a 100 % rate over −3, raises the out-of-range message and leaves the
// placeholders. So does a count so large that the power overflows.
TEST(Form7, PromptsAndRefusesPowersWithoutValue) {
  test::RunCases<Form7>({
      {"all empty", {{"Text5", ""}}, {{"Text3", "连涨价"}}, "请输入昨天收盘价！"},
      {"count empty", {{"Text1", "10"}, {"Text2", "个"}}, {{"Text2", ""}}, "请输入连板数量！"},
      {"rate empty", {{"Text1", "10"}, {"Text2", "3"}, {"Text5", "%"}}, {{"Text5", ""}}, "请输入涨幅！"},
      {"zero factor to a negative count",
       {{"Text1", "10元"}, {"Text2", "-3"}, {"Text5", "100"}},
       {{"Text1", "10"}, {"Text2", "-3"}, {"Text3", "连涨价"}, {"Text4", "连跌价"}, {"Label7", "上涨："}},
       Form::kOutOfRangeMessage},
      {"a huge count overflows at once",
       {{"Text1", "10"}, {"Text2", "1e300"}, {"Text5", "10"}},
       {{"Text2", "1e300"}, {"Text3", "连涨价"}},
       Form::kOutOfRangeMessage},
  });
}

// Clear empties the close and the count but keeps the rate and the results. Text5 still shows 10
// even though nothing was typed into it.
TEST(Form7, ClearKeepsTheRateAndResults) {
  FormHarness<Form7> h;
  h.Type({{"Text1", "10"}, {"Text2", "3"}});
  h.Click("Command1");
  h.Click("Command2");
  h.ExpectTexts(
      {{"Text1", ""}, {"Text2", ""}, {"Text5", "10"}, {"Text3", "13.31"}, {"Label8", "下跌：-2.71 元"}});
}

}  // namespace
}  // namespace stockcalc
