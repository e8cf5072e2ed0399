// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "calc/limits/form11.h"
#include "form_harness.h"

namespace stockcalc {
namespace {

using test::FormHarness;

// Drives the limits window through the test harness: text is typed into named controls, Command1
// or Command2 is clicked, and the controls' texts, the prompter's messages and the saved settings
// are compared with what is expected. Inputs are cleaned before use, so a decimal comma, a
// trailing unit, a 天 suffix or surrounding spaces show up rewritten in the expected texts. The
// board list follows the security code when one is typed. A failed computation must leave the
// three result labels and the ladder box Text9 exactly as they were, so these four names are
// gathered here to be snapshotted before and after.
constexpr std::string_view kResults[] = {"Label19", "Label20", "Label21", "Text9"};

// The first case traces the main-board rule: 1015 ticks × 110 / 100 = 1116.5 rounds half up to
// 11.17, and 1015 × 90 / 100 = 913.5 rounds to 9.14. The change +1.02 over 10.15 is 10.049 %,
// shown as +10.05 %. With a distribution, the limits are taken from the reference price and not
// from the close: 12 with 0.2 cash, 0.3 bonus and 0.2 rights at 5 gives 12.8 / 1.5 = 8.533, which
// is 8.53, and 8.53 × 1.1 = 9.383 gives 9.38.
TEST(Form11, WorkedExamplesTypedAsTradersTypeThem) {
  // On the Beijing board the limit rounds toward the basis. So 1676 × 1.3 = 2178.8 gives 21.78,
  // and 1676 × 0.7 = 1173.2 gives 11.74. At 0.05 the down limit of 4.5 ticks rounds back onto the
  // basis, so it is moved one tick away to 0.04. At 0.01 the down limit would reach zero, so none
  // is shown, and every ladder line shows none as well. Percentages in the ladder are measured
  // from the first basis, which is why day 2 shows +21.00 %.
  test::RunCases<Form11>({
      {"main board, 10，15元",
       {{"Text2", "10，15元"}},
       {{"Text2", "10.15"},
        {"Combo1", "沪深主板（含ST） ±10%"},
        {"Label19", ""},
        {"Label20", "涨停价：11.17（+1.02，+10.05%）"},
        {"Label21", "跌停价：9.14（-1.01，-9.95%）"}}},
      {"4.85, where binary floating point gives 5.33",
       {{"Text2", "4.85"}},
       {{"Label20", "涨停价：5.34（+0.49，+10.10%）"}, {"Label21", "跌停价：4.37（-0.48，-9.90%）"}}},
      {"a ChiNext code chooses ChiNext",
       {{"Text1", "300750"}, {"Text2", "12.34"}},
       {{"Combo1", "创业板 ±20%"},
        {"Label20", "涨停价：14.81（+2.47，+20.02%）"},
        {"Label21", "跌停价：9.87（-2.47，-20.02%）"}}},
      {"a Beijing code rounds toward the basis",
       {{"Text1", " 873223 "}, {"Text2", "16.76"}},
       {{"Combo1", "北交所 ±30%"},
        {"Label20", "涨停价：21.78（+5.02，+29.95%）"},
        {"Label21", "跌停价：11.74（-5.02，-29.95%）"}}},
      {"Beijing chosen in the list",
       {{"Combo1", "北交所 ±30%"}, {"Text2", "10.55"}},
       {{"Label20", "涨停价：13.71（+3.16，+29.95%）"}, {"Label21", "跌停价：7.39（-3.16，-29.95%）"}}},
      {"0.05: the down-limit one tick away",
       {{"Text2", "0.05"}},
       {{"Label20", "涨停价：0.06（+0.01，+20.00%）"}, {"Label21", "跌停价：0.04（-0.01，-20.00%）"}}},
      {"0.04: both limits one tick away",
       {{"Text2", "0.04"}},
       {{"Label20", "涨停价：0.05（+0.01，+25.00%）"}, {"Label21", "跌停价：0.03（-0.01，-25.00%）"}}},
      {"0.01: no down-limit",
       {{"Text2", "0.01"}, {"Text8", "3"}},
       {{"Label20", "涨停价：0.02（+0.01，+100.00%）"},
        {"Label21", "跌停价：无"},
        {"Text9",
         "第1天：涨停0.02（+100.00%），跌停无\n"
         "第2天：涨停0.03（+200.00%），跌停无\n"
         "第3天：涨停0.04（+300.00%），跌停无"}}},
      {"a fund code, tick 0.001",
       {{"Text1", "510300"}, {"Text2", "1.234"}},
       {{"Combo1", "基金ETF/LOF ±10%"},
        {"Label20", "涨停价：1.357（+0.123，+9.97%）"},
        {"Label21", "跌停价：1.111（-0.123，-9.97%）"}}},
      {"a ChiNext ETF keeps the 20 % fund board",
       {{"Combo1", "创业板/科创板基金 ±20%"}, {"Text1", "159915"}, {"Text2", "0.987"}},
       {{"Combo1", "创业板/科创板基金 ±20%"},
        {"Label20", "涨停价：1.184（+0.197，+19.96%）"},
        {"Label21", "跌停价：0.790（-0.197，-19.96%）"}}},
      {"a convertible bond",
       {{"Text1", "113050"}, {"Text2", "123.456元"}},
       {{"Combo1", "可转债 ±20%"},
        {"Label20", "涨停价：148.147（+24.691，+20.00%）"},
        {"Label21", "跌停价：98.765（-24.691，-20.00%）"}}},
      {"a Shanghai B share",
       {{"Text1", "900901"}, {"Text2", "0.555"}},
       {{"Combo1", "沪市B股 ±10%"},
        {"Label20", "涨停价：0.611（+0.056，+10.09%）"},
        {"Label21", "跌停价：0.500（-0.055，-9.91%）"}}},
      {"a Shenzhen B share, tick 0.01",
       {{"Text1", "200002"}, {"Text2", "5.55"}},
       {{"Combo1", "深市B股 ±10%"}, {"Label20", "涨停价：6.11（+0.56，+10.09%）"}}},
      {"a main-board code when Beijing was chosen",
       {{"Combo1", "北交所 ±30%"}, {"Text1", "600519"}, {"Text2", "10.15"}},
       {{"Combo1", "沪深主板（含ST） ±10%"}, {"Label20", "涨停价：11.17（+1.02，+10.05%）"}}},
      {"five days of limits from 10.00",
       {{"Text2", "10"}},
       {{"Text9",
         "第1天：涨停11.00（+10.00%），跌停9.00（-10.00%）\n"
         "第2天：涨停12.10（+21.00%），跌停8.10（-19.00%）\n"
         "第3天：涨停13.31（+33.10%），跌停7.29（-27.10%）\n"
         "第4天：涨停14.64（+46.40%），跌停6.56（-34.40%）\n"
         "第5天：涨停16.10（+61.00%），跌停5.90（-41.00%）"}}},
      {"10送3派2元配2股 at 5.00",
       {{"Text2", "12"}, {"Text3", "2元"}, {"Text4", "3股"}, {"Text6", "2"}, {"Text7", "5，00"}},
       {{"Text7", "5.00"},
        {"Label19", "除权参考价：8.53（-3.47，-28.92%）"},
        {"Label20", "涨停价：9.38（+0.85，+9.96%）"},
        {"Label21", "跌停价：7.68（-0.85，-9.96%）"},
        {"Text9",
         "第1天：涨停9.38（+9.96%），跌停7.68（-9.96%）\n"
         "第2天：涨停10.32（+20.98%），跌停6.91（-18.99%）\n"
         "第3天：涨停11.35（+33.06%），跌停6.22（-27.08%）\n"
         "第4天：涨停12.49（+46.42%），跌停5.60（-34.35%）\n"
         "第5天：涨停13.74（+61.08%），跌停5.04（-40.91%）"}}},
      {"10转增3派1元",
       {{"Text2", "10.00"}, {"Text3", "1"}, {"Text5", "3"}},
       {{"Label19", "除权参考价：7.62（-2.38，-23.80%）"},
        {"Label20", "涨停价：8.38（+0.76，+9.97%）"},
        {"Label21", "跌停价：6.86（-0.76，-9.97%）"}}},
      {"a rights price alone changes nothing",
       {{"Text2", "10.00"}, {"Text7", "8"}},
       {{"Label19", "除权参考价：10.00（0.00，0.00%）"}, {"Label20", "涨停价：11.00（+1.00，+10.00%）"}}},
      {"zeros are no distribution",
       {{"Text2", "10.00"}, {"Text3", "0"}, {"Text4", "0.00"}},
       {{"Label19", ""}, {"Label20", "涨停价：11.00（+1.00，+10.00%）"}}},
      {"the highest close, a close with zeros beyond the tick, days as 30天",
       {{"Text2", "100000.000"}, {"Text8", "30天"}},
       {{"Text8", "30"}, {"Label20", "涨停价：110000.00（+10000.00，+10.00%）"}}},
  });
}

// For each day count, Text9 holds one line per day, so n days give n − 1 line breaks. The first
// line is day 1's limit from the 10.00 close, and the text must contain a line labelled for day n.
// The count 30 is the largest the window accepts.
TEST(Form11, LaddersListOneLineADay) {
  for (const int days : {1, 2, 30}) {
    FormHarness<Form11> h;
    h.Type({{"Text2", "10"}, {"Text8", IntegerText(days)}});
    h.Click("Command1");
    const std::string& ladder = h.Text("Text9");
    EXPECT_EQ(std::count(ladder.begin(), ladder.end(), '\n'), days - 1) << days;
    EXPECT_TRUE(ladder.starts_with("第1天：涨停11.00")) << ladder;
    EXPECT_NE(ladder.find("第" + IntegerText(days) + "天："), std::string::npos) << days;
  }
}

// Each message leaves every result as the computation before it wrote it.
TEST(Form11, EveryMessageInTheOrderOfTheControlsAndNothingWritten) {
  // One failing input: the texts typed over the valid baseline, and the single message they must
  // raise.
  struct MessageCase {
    std::string_view name;
    test::Texts typed;
    std::string_view message;
  };
  const std::string_view wrong_code = "证券代码应为6位数字，如600519；不清楚时可留空，直接选择品种！";
  const std::string_view close_range = "前收盘价应大于0且不超过100000！";
  const std::string_view distribution = "分红送配应为不小于0的数字！";
  const std::string_view days = "连板天数应为1到30的整数！";
  // The cases follow the order in which the window checks its inputs: code, then close and its
  // tick multiple, then the distribution figures, then the resulting reference price, then days. A
  // case with two faults expects only the earlier message, as the cases ending in before bad days
  // show. The tick in the message comes from the board the code selects, not from the list, as the
  // 510300 case shows.
  const MessageCase cases[] = {
      {"a five-digit code", {{"Text1", "60051"}}, wrong_code},
      {"a seven-digit code", {{"Text1", "6005190"}}, wrong_code},
      {"an unknown prefix", {{"Text1", "700001"}}, wrong_code},
      {"letters in the code", {{"Text1", "60051a"}}, wrong_code},
      {"full-width digits", {{"Text1", "６００５１９"}}, wrong_code},
      {"the code before the close", {{"Text1", "1"}, {"Text2", ""}, {"Text8", "0"}}, wrong_code},
      {"no close", {{"Text2", ""}, {"Text8", "0"}}, "请输入前收盘价！"},
      {"only the unit", {{"Text2", "元"}}, "请输入前收盘价！"},
      {"a known code, then no close", {{"Text1", "300750"}, {"Text2", ""}}, "请输入前收盘价！"},
      {"zero", {{"Text2", "0"}}, close_range},
      {"negative", {{"Text2", "-1"}}, close_range},
      {"above 100000", {{"Text2", "100000.01"}}, close_range},
      {"not a number", {{"Text2", "abc"}}, close_range},
      {"an exponent", {{"Text2", "1e3"}}, close_range},
      {"off the cent", {{"Text2", "10.155"}}, "前收盘价应为0.01的整数倍！"},
      {"off the cent, Shenzhen B",
       {{"Combo1", "深市B股 ±10%"}, {"Text2", "5.555"}},
       "前收盘价应为0.01的整数倍！"},
      {"off the tenth of a cent, fund",
       {{"Combo1", "基金ETF/LOF ±10%"}, {"Text2", "1.2345"}},
       "前收盘价应为0.001的整数倍！"},
      {"the code's tick, not the list's",
       {{"Text1", "510300"}, {"Text2", "1.2345"}},
       "前收盘价应为0.001的整数倍！"},
      {"a bad close before bad days", {{"Text2", "0"}, {"Text8", "0"}}, close_range},
      {"negative cash", {{"Text3", "-1"}}, distribution},
      {"bonus not a number", {{"Text4", "abc"}}, distribution},
      {"transfer not a number", {{"Text5", "1.2.3"}}, distribution},
      {"rights not a number", {{"Text6", "1e1"}}, distribution},
      {"rights price negative", {{"Text6", "2"}, {"Text7", "-5"}}, distribution},
      {"rights without a price", {{"Text6", "2"}}, "请输入配股价！"},
      {"rights at a zero price", {{"Text6", "2"}, {"Text7", "0"}}, "请输入配股价！"},
      {"a bad distribution before bad days", {{"Text3", "x"}, {"Text8", "0"}}, distribution},
      {"more decimals than the window counts", {{"Text3", "0.000000001"}}, Form::kOutOfRangeMessage},
      {"a bonus beyond the window's range", {{"Text4", "100000000"}}, Form::kOutOfRangeMessage},
      {"cash equal to the close", {{"Text3", "100"}}, "除权参考价不大于0，请检查分红送配！"},
      {"cash above the close", {{"Text3", "1000"}}, "除权参考价不大于0，请检查分红送配！"},
      {"a reference price before bad days",
       {{"Text3", "1000"}, {"Text8", "0"}},
       "除权参考价不大于0，请检查分红送配！"},
      {"no days", {{"Text8", ""}}, days},
      {"zero days", {{"Text8", "0"}}, days},
      {"31 days", {{"Text8", "31"}}, days},
      {"half a day", {{"Text8", "5.5"}}, days},
      {"days as a decimal", {{"Text8", "5.0"}}, days},
      {"negative days", {{"Text8", "-5"}}, days},
      {"days not a number", {{"Text8", "abc"}}, days},
  };
  for (const MessageCase& c : cases) {
    SCOPED_TRACE(c.name);
    FormHarness<Form11> h;
    // A valid ChiNext computation first fills every result and stores the settings. The assertion
    // makes sure this baseline raised no message, so any message seen later belongs to the case
    // alone.
    h.Type({{"Combo1", "创业板 ±20%"}, {"Text2", "10.00"}, {"Text3", "1"}, {"Text8", "2"}});
    h.Click("Command1");
    ASSERT_TRUE(h.prompter.messages.empty());
    const std::map<std::string, std::string> remembered = h.settings.values;
    std::vector<std::string> before;
    for (const std::string_view result : kResults) before.push_back(h.Text(result));

    // Cash is blanked and days are set to 5, so the baseline inputs are valid on their own. Each
    // case then types only its own fault over them; a case that sets Text3 replaces the blank.
    h.Type({{"Text3", ""}, {"Text8", "5"}});
    h.Type(c.typed);
    const std::string chosen = h.Text("Combo1");  // a code's board is not chosen either
    h.Click("Command1");
    // A failed run must not switch the list to the code's board: with 510300 typed over a ChiNext
    // choice, the list still shows ChiNext.
    EXPECT_EQ(h.Text("Combo1"), chosen);
    EXPECT_EQ(h.prompter.messages, std::vector<std::string>{std::string(c.message)});
    std::vector<std::string> after;
    for (const std::string_view result : kResults) after.push_back(h.Text(result));
    // Results and remembered settings must equal the baseline snapshot, so nothing is written on
    // any failure.
    EXPECT_EQ(after, before);
    EXPECT_EQ(h.settings.values, remembered);
  }
}

// After a successful run, the board is saved under limits/board by its key, and the days under
// limits/days as cleaned text, so 07 is stored as 7. The code 688981 selects the star board, and
// that board is the one remembered rather than the list's first entry.
TEST(Form11, RemembersTheBoardAndTheDays) {
  FormHarness<Form11> h;
  // A fresh form starts on the first list entry with 5 days.
  h.ExpectTexts({{"Combo1", "沪深主板（含ST） ±10%"}, {"Text8", "5"}});
  h.Type({{"Text1", "688981"}, {"Text2", "50"}, {"Text8", "07"}});
  h.Click("Command1");
  EXPECT_EQ(h.settings.values,
            (std::map<std::string, std::string>{{"limits/board", "star"}, {"limits/days", "7"}}));

  // The next run starts with them.
  FormHarness<Form11> next;
  next.settings.values = h.settings.values;
  // The settings are put in place before Form_Load is called again. Loading restores the board and
  // the days but leaves the close empty.
  next.form.Form_Load();
  next.ExpectTexts({{"Combo1", "科创板 ±20%"}, {"Text8", "7"}, {"Text2", ""}});

  // A choice in the list is remembered at once, without computing.
  next.Type({{"Combo1", "可转债 ±20%"}});
  // Combo1_Click is called directly, as a list choice would call it, and the board key is stored
  // without any computation.
  next.form.Combo1_Click();
  EXPECT_EQ(next.settings.values.at("limits/board"), "cb");

  // A key that names no board leaves the first entry.
  FormHarness<Form11> unknown;
  // A stored key that names no board is ignored, and the first entry is shown.
  unknown.settings.values = {{"limits/board", "st"}};
  unknown.form.Form_Load();
  unknown.ExpectTexts({{"Combo1", "沪深主板（含ST） ±10%"}});
}

// Command2 empties the seven input boxes but keeps the board choice, the day count and every
// result computed before. It raises no message.
TEST(Form11, ClearEmptiesTheInputsAndKeepsBoardDaysAndResults) {
  FormHarness<Form11> h;
  h.Type({{"Combo1", "科创板 ±20%"}, {"Text2", "12.34"}, {"Text3", "1"}, {"Text8", "3"}});
  h.Click("Command1");
  const std::string up = h.Text("Label20");
  h.Type({{"Text1", "688981"}, {"Text4", "2"}, {"Text5", "3"}, {"Text6", "4"}, {"Text7", "5"}});
  h.Click("Command2");
  h.ExpectTexts({{"Text1", ""},
                 {"Text2", ""},
                 {"Text3", ""},
                 {"Text4", ""},
                 {"Text5", ""},
                 {"Text6", ""},
                 {"Text7", ""},
                 {"Combo1", "科创板 ±20%"},
                 {"Text8", "3"},
                 {"Label20", up}});
  EXPECT_TRUE(h.prompter.messages.empty());
}

// The dropdown must list the nine boards in this order, with the first one shown. Controls that
// have an accessible name must carry these ten names in layout order. Label23 must mention the
// date from which the rule applies, and the caption is fixed.
TEST(Form11, LayoutNamesAndListAsTheWindowShowsThem) {
  const std::vector<std::string_view> entries = {
      "沪深主板（含ST） ±10%",  "创业板 ±20%", "科创板 ±20%",  "北交所 ±30%", "基金ETF/LOF ±10%",
      "创业板/科创板基金 ±20%", "可转债 ±20%", "沪市B股 ±10%", "深市B股 ±10%"};
  std::vector<std::string_view> names;
  for (const ControlLayout& control : Form11::kLayout.controls) {
    if (control.kind == ControlKind::DropDown) {
      EXPECT_EQ(std::vector<std::string_view>(control.entries.begin(), control.entries.end()), entries);
      EXPECT_EQ(control.text, entries.front());
    }
    if (!control.accessible_name.empty()) names.push_back(control.accessible_name);
  }
  EXPECT_EQ(names, (std::vector<std::string_view>{"证券代码", "品种", "前收盘价", "派现", "送股", "转增",
                                                  "配股", "配股价", "连板天数", "连续涨跌停"}));
  FormHarness<Form11> h;
  EXPECT_NE(h.Text("Label23").find("2026-07-06"), std::string::npos);
  EXPECT_EQ(Form11::kLayout.caption, "涨跌停价与除权参考价");
}

}  // namespace
}  // namespace stockcalc
