// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/fees/t0_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/fees/form10.h"
#include "form_harness.h"

namespace stockcalc {
namespace {

using test::FormHarness;

// The six result lines of the form; the message test reads all of them before and after a refused
// click and expects every one unchanged.
constexpr std::string_view kResults[] = {"Label12", "Label13", "Label14", "Label15", "Label16", "Label17"};

// Gives the index that Colour takes for the control called name, found by walking Form12's layout
// from its first control until the name matches.
std::size_t Row(std::string_view name) {
  std::size_t row = 0;
  while (Form12::kLayout.controls[row].name != name) ++row;
  return row;
}

// Each case types the boxes, clicks 计算 and checks texts, under the default rates. In the first
// case, selling 500 at 10.80 gives 5400.00. Commission at 0.025 % is 1.35, which is raised to the
// 5-yuan minimum. Stamp duty at 0.05 % is 2.70 and the 0.001 % transfer fee of 0.054 shows as
// 0.05, for 7.75 in all. Profit is 5400 − 5250 − 7.75 − 5.05 = 137.20. The cost becomes (10500 −
// 137.20) / 1000 = 10.3628, written as 10.363 (−0.137).
TEST(Form12, WorkedExamplesWithTheRatesOfTheTradingCostsWindow) {
  // Boxes are cleaned and written back: "1000股" becomes 1000, "10，8元" becomes 10.8 and the holding
  // 100000.7 becomes 100000. In the loss case the profit is −100 − 10.10 − 5.10 = −115.20 and the
  // cost rises to 10.115. In the last case the commission of 325.00 lies above the minimum and the
  // cost is (2536300 − 23680.50) / 100000 = 25.126.
  test::RunCases<Form12>({
      {"sell 500 of 1000 at 10.80, buy back at 10.50",
       {{"Text1", "1000股"}, {"Text2", "10.50"}, {"Text3", "500"}, {"Text4", "10，8元"}, {"Text5", "10.5"}},
       {{"Text1", "1000"},
        {"Text4", "10.8"},
        {"Label12", "卖出：5400.00元，费用7.75元（佣金5.00 + 印花税2.70 + 过户费0.05）"},
        {"Label13", "买入：5250.00元，费用5.05元（佣金5.00 + 过户费0.05）"},
        {"Label14", "做T盈亏：+137.20元"},
        {"Label15", "做T后成本价：10.363元（-0.137）"},
        {"Label16", "不亏卖出价：10.53元（+0.03）"},
        {"Label17", "费率：佣金0.025%，最低佣金5元，印花税0.05%，过户费0.001%"}}},
      {"no cost price: no cost after it",
       {{"Text1", "1000"}, {"Text3", "500"}, {"Text4", "10.80"}, {"Text5", "10.50"}},
       {{"Label14", "做T盈亏：+137.20元"},
        {"Label15", "做T后成本价："},
        {"Label16", "不亏卖出价：10.53元（+0.03）"}}},
      {"bought back higher: a loss, and a cost typed to 0.001",
       {{"Text1", "1000"}, {"Text2", "10.000"}, {"Text3", "1000"}, {"Text4", "10"}, {"Text5", "10.10"}},
       {{"Label12", "卖出：10000.00元，费用10.10元（佣金5.00 + 印花税5.00 + 过户费0.10）"},
        {"Label13", "买入：10100.00元，费用5.10元（佣金5.00 + 过户费0.10）"},
        {"Label14", "做T盈亏：-115.20元"},
        {"Label15", "做T后成本价：10.115元（+0.115）"},
        {"Label16", "不亏卖出价：10.12元（+0.02）"}}},
      {"commission above the minimum, shares written back whole",
       {{"Text1", "100000.7"}, {"Text2", "25.363"}, {"Text3", "50000"}, {"Text4", "26"}, {"Text5", "25.5"}},
       {{"Text1", "100000"},
        {"Label12", "卖出：1300000.00元，费用988.00元（佣金325.00 + 印花税650.00 + 过户费13.00）"},
        {"Label13", "买入：1275000.00元，费用331.50元（佣金318.75 + 过户费12.75）"},
        {"Label14", "做T盈亏：+23680.50元"},
        {"Label15", "做T后成本价：25.126元（-0.237）"},
        {"Label16", "不亏卖出价：25.53元（+0.03）"}}},
  });
}

// One harness serves both sales, and the second typing replaces the first. Over a buy at 10.50,
// selling at 10.80 gains and selling at 10.00 loses, so the profit line is red and then green.
TEST(Form12, ProfitIsRedAndLossIsGreen) {
  FormHarness<Form12> h;
  const std::size_t profit = Row("Label14");
  const std::pair<std::string_view, TextColour> cases[] = {{"10.80", TextColour::Red},
                                                           {"10.00", TextColour::Green}};
  for (const auto& [sell, colour] : cases) {
    h.Type({{"Text1", "1000"}, {"Text3", "500"}, {"Text4", sell}, {"Text5", "10.50"}});
    h.Click("Command1");
    // Streaming sell names the failing case.
    EXPECT_EQ(h.form.Colour(profit), colour) << sell;
  }
}

// The rates are those the trading-costs window remembers, read at every
// click: a rate changed there between two clicks counts at once.
TEST(Form12, ReadsTheTradingCostsWindowsRatesAtEveryClick) {
  FormHarness<Form12> h;
  h.Type({{"Text1", "1000"}, {"Text3", "500"}, {"Text4", "10.80"}, {"Text5", "10.50"}});
  h.Click("Command1");
  // This is the baseline under the default rates, the same result as the first worked example.
  EXPECT_EQ(h.Text("Label14"), "做T盈亏：+137.20元");

  FormHarness<Form10> fees;  // the user sets the broker's rates there
  // Each harness keeps its own settings store. Copying the values in here and back out below makes
  // the two windows act as if they shared one settings file.
  fees.settings.values = h.settings.values;
  // The rates typed here are those that Label17 shows later: commission 0.01 %, a minimum of 0.1
  // yuan and stamp duty 0.1 %, with the last given with its % sign.
  fees.Type({{"Text1", "10"}, {"Text2", "100"}, {"Text4", "0.01"}, {"Text5", "0.1"}, {"Text6", "0.1%"}});
  fees.Click("Command1");
  // Form10 must accept the rates without any message.
  ASSERT_TRUE(fees.prompter.messages.empty());
  h.settings.values = fees.settings.values;

  h.Click("Command1");
  // The sell commission is 0.01 % of 5400 = 0.54, above the 0.1 minimum, and stamp duty is 5.40.
  // The buy commission of 0.525 shows as 0.53. Profit is 150 − 5.99 − 0.58 = 143.43.
  h.ExpectTexts({{"Label12", "卖出：5400.00元，费用5.99元（佣金0.54 + 印花税5.40 + 过户费0.05）"},
                 {"Label13", "买入：5250.00元，费用0.58元（佣金0.53 + 过户费0.05）"},
                 {"Label14", "做T盈亏：+143.43元"},
                 {"Label17", "费率：佣金0.01%，最低佣金0.1元，印花税0.1%，过户费0.001%"}});
  EXPECT_TRUE(h.prompter.messages.empty());

  // A remembered text that is no rate (a settings file edited by hand)
  // gives way to the default, which the line then shows.
  h.settings.values["fees/commission_rate"] = "abc";
  h.settings.values["fees/minimum_commission"] = "-1";
  h.Click("Command1");
  // Only the two unreadable values fall back, to 0.025 % and 5 yuan; the stamp duty of 0.1 %
  // remains.
  EXPECT_EQ(h.Text("Label17"), "费率：佣金0.025%，最低佣金5元，印花税0.1%，过户费0.001%");
  // The sell fee is now 5.00 commission at the minimum + 5.40 stamp duty + 0.05 transfer fee =
  // 10.45.
  EXPECT_EQ(h.Text("Label12"), "卖出：5400.00元，费用10.45元（佣金5.00 + 印花税5.40 + 过户费0.05）");

  // The line shows the rates from the start, before any computation.
  FormHarness<Form12> next;
  next.settings.values = fees.settings.values;
  // Form_Load alone, with no click, fills the rates line from the settings.
  next.form.Form_Load();
  EXPECT_EQ(next.Text("Label17"), "费率：佣金0.01%，最低佣金0.1元，印花税0.1%，过户费0.001%");
}

// Each message leaves every result as the computation before it wrote it.
TEST(Form12, EveryMessageAndNothingWritten) {
  // One refused input: the boxes typed over a valid baseline and the single message expected for
  // them.
  struct MessageCase {
    std::string_view name;
    test::Texts typed;
    std::string_view message;
  };
  // Four sell-price cases share this message: zero, a negative price, a number followed by letters
  // (not read as 10.8) and a price above 100000.
  const std::string_view sell_range = "卖出价应大于0且不超过100000！";
  // Empty boxes are checked before wrong values, so Text5's emptiness wins over Text1's 0. The
  // holding is checked before the traded shares. "股" alone counts as empty. 10.3625 has a fourth
  // decimal, finer than 0.001. 0.9 shares gets the same message as 0. 1001 traded exceeds the 1000
  // held.
  const MessageCase cases[] = {
      {"no holding", {{"Text1", ""}, {"Text4", "x"}}, "请输入持仓股数！"},
      {"no traded shares", {{"Text3", "股"}}, "请输入做T股数！"},
      {"no sell price", {{"Text4", ""}}, "请输入卖出价！"},
      {"no buy price", {{"Text5", ""}}, "请输入买入价！"},
      {"empty boxes before wrong ones", {{"Text1", "0"}, {"Text5", ""}}, "请输入买入价！"},
      {"a holding of 0.9", {{"Text1", "0.9"}}, "持仓股数应大于零！"},
      {"a holding that is no number", {{"Text1", "abc"}}, "持仓股数应大于零！"},
      {"a holding beyond ten billion", {{"Text1", "10000000001"}}, Form::kOutOfRangeMessage},
      {"a zero cost", {{"Text2", "0"}}, "成本价应大于0且不超过100000！"},
      {"a cost beyond 100000", {{"Text2", "100000.001"}}, "成本价应大于0且不超过100000！"},
      {"a cost below 0.001", {{"Text2", "10.3625"}}, "成本价应为0.001的整数倍！"},
      {"no traded shares but a zero", {{"Text3", "0"}}, "做T股数应大于零！"},
      {"more traded than held", {{"Text3", "1001"}}, "做T股数不能超过持仓股数：当天买入的股票当天不能卖出！"},
      {"a sell price of zero", {{"Text4", "0"}}, sell_range},
      {"a negative sell price", {{"Text4", "-10.8"}}, sell_range},
      {"a sell price with letters", {{"Text4", "10.8abc"}}, sell_range},
      {"a sell price beyond 100000", {{"Text4", "100000.01"}}, sell_range},
      {"a sell price off the cent", {{"Text4", "10.805"}}, "卖出价应为0.01的整数倍！"},
      {"a buy price off the cent", {{"Text5", "10.501"}}, "买入价应为0.01的整数倍！"},
      {"a buy price of zero", {{"Text5", "0.00"}}, "买入价应大于0且不超过100000！"},
      {"the holding's message before the traded shares'",
       {{"Text1", "0"}, {"Text3", "0"}},
       "持仓股数应大于零！"},
  };
  // Each case gets a fresh harness, so typing from one case never carries into the next.
  for (const MessageCase& c : cases) {
    SCOPED_TRACE(c.name);
    FormHarness<Form12> h;
    h.Type({{"Text1", "1000"}, {"Text2", "10.50"}, {"Text3", "500"}, {"Text4", "10.80"}, {"Text5", "10.50"}});
    h.Click("Command1");
    // The baseline must raise no message, so the only message seen afterwards comes from the case.
    ASSERT_TRUE(h.prompter.messages.empty());
    std::vector<std::string> before;
    for (const std::string_view result : kResults) before.push_back(h.Text(result));
    const std::size_t profit = Row("Label14");
    // The profit colour must also survive the refused click, not only the texts.
    const TextColour colour = h.form.Colour(profit);

    h.settings.values["fees/commission_rate"] = "0.03";  // not read when a box is wrong
    h.Type(c.typed);
    h.Click("Command1");
    // Exactly one message is expected: not two, and none missing.
    EXPECT_EQ(h.prompter.messages, std::vector<std::string>{std::string(c.message)});
    std::vector<std::string> after;
    for (const std::string_view result : kResults) after.push_back(h.Text(result));
    EXPECT_EQ(after, before);
    EXPECT_EQ(h.form.Colour(profit), colour);
  }
}

// The stamp-duty setting is stored before Form_Load, so the rates line shows 0.1 % from loading
// onwards.
TEST(Form12, ClearEmptiesEveryBoxAndKeepsTheRates) {
  FormHarness<Form12> h;
  h.settings.values["fees/stamp_duty_rate"] = "0.1";
  h.form.Form_Load();
  h.Type({{"Text1", "1000"}, {"Text2", "10.5"}, {"Text3", "500"}, {"Text4", "10.80"}, {"Text5", "10.50"}});
  h.Click("Command1");
  const std::string rates = h.Text("Label17");
  EXPECT_NE(rates.find("印花税0.1%"), std::string::npos);
  // 清空 empties all five boxes. The rates line keeps the same text, and no message appears.
  h.Click("Command2");
  h.ExpectTexts(
      {{"Text1", ""}, {"Text2", ""}, {"Text3", ""}, {"Text4", ""}, {"Text5", ""}, {"Label17", rates}});
  EXPECT_TRUE(h.prompter.messages.empty());
}

TEST(Form12, LayoutNamesTheBoxesAsTradersDo) {
  std::vector<std::string_view> names;
  // Only controls with an accessible name count, taken in layout order: holding, cost, traded
  // shares, sell price, buy price.
  for (const ControlLayout& control : Form12::kLayout.controls) {
    if (!control.accessible_name.empty()) names.push_back(control.accessible_name);
  }
  EXPECT_EQ(names, (std::vector<std::string_view>{"持仓股数", "成本价", "做T股数", "卖出价", "买入价"}));
  EXPECT_EQ(Form12::kLayout.caption, "做T计算");
  FormHarness<Form12> h;
  EXPECT_EQ(h.Text("Command1"), "计算");
  EXPECT_EQ(h.Text("Command2"), "清空");
  // Label18 mentions the trading-costs window by its title.
  EXPECT_NE(h.Text("Label18").find("交易费用与保本价"), std::string::npos);
}

}  // namespace
}  // namespace stockcalc
