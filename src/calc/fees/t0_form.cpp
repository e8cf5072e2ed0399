// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/fees/t0_form.h"

#include <string>

#include "calc/fees/trade_costs.h"
#include "calc/fees/trade_inputs.h"
#include "calc/limits/limit_prices.h"
#include "fields/clean_field.h"

namespace stockcalc {
namespace {

using enum ControlKind;
using enum TextColour;

// Only the cost price box is optional. The rates are not typed here; Label17 shows them from the
// trading-costs window's remembered values.
constexpr ControlLayout kControls[] = {
    {"Label1", Label, {16, 18, 72, 12}, "持仓股数："},
    {"Text1", TextBox, {96, 12, 110, 25}, "", Default, FontStyle::Default, "持仓股数"},
    {"Label2", Label, {212, 18, 12, 12}, "股"},
    {"Label3", Label, {16, 50, 72, 12}, "成本价："},
    {"Text2", TextBox, {96, 44, 110, 25}, "", Default, FontStyle::Default, "成本价"},
    {"Label4", Label, {212, 50, 12, 12}, "元"},
    {"Label5", Label, {236, 50, 120, 12}, "可不填，填了给出做T后成本价"},
    {"Label6", Label, {16, 82, 72, 12}, "做T股数："},
    {"Text3", TextBox, {96, 76, 110, 25}, "", Default, FontStyle::Default, "做T股数"},
    {"Label7", Label, {212, 82, 12, 12}, "股"},
    {"Label8", Label, {16, 114, 72, 12}, "卖出价："},
    {"Text4", TextBox, {96, 108, 110, 25}, "", Default, FontStyle::Default, "卖出价"},
    {"Label9", Label, {212, 114, 12, 12}, "元"},
    {"Label10", Label, {16, 146, 72, 12}, "买入价："},
    {"Text5", TextBox, {96, 140, 110, 25}, "", Default, FontStyle::Default, "买入价"},
    {"Label11", Label, {212, 146, 12, 12}, "元"},
    {"Command1", Button, {96, 176, 86, 28}, "计算"},
    {"Command2", Button, {192, 176, 86, 28}, "清空"},
    // The results.
    {"Label12", Label, {16, 218, 60, 12}, "卖出："},
    {"Label13", Label, {16, 242, 60, 12}, "买入："},
    {"Label14", Label, {16, 268, 60, 14}, "做T盈亏：", Default, FontStyle::BoldResult},
    {"Label15", Label, {16, 294, 60, 14}, "做T后成本价：", Default, FontStyle::BoldResult},
    {"Label16", Label, {16, 320, 60, 14}, "不亏卖出价：", Red, FontStyle::BoldResult},
    // The rates come from the trading-costs window, where they are changed.
    {"Label17", Label, {16, 352, 448, 12}, "费率："},
    {"Label18", Label, {16, 372, 448, 12}, "费率在“交易费用与保本价”窗口中修改（右键菜单或Ctrl+F打开）。"},
};

constexpr std::string_view kTabOrder[] = {"Text1", "Text2",    "Text3",   "Text4",
                                          "Text5", "Command1", "Command2"};

// Shown when the day-trade count exceeds the holding, because only shares already held can be sold
// first.
constexpr std::string_view kMoreThanHeld = "做T股数不能超过持仓股数：当天买入的股票当天不能卖出！";

std::string Yuan(Int128 cents) { return CentsText(cents) + "元"; }

}  // namespace

const WindowLayout Form12::kLayout = {"Form12", "做T计算", 600, 396, kControls, kTabOrder};

Form12::Form12(Prompter& prompter, SettingsStore& settings) : Form(kLayout, prompter), settings_(settings) {
  OnClick("Command1", [this] { Command1_Click(); });
  OnClick("Command2", [this] { Command2_Click(); });
}

// The rates line is filled from the stored settings at every load, and the profit colour starts at
// the default.
void Form12::Form_Load() {
  Form::Form_Load();
  profit_colour_ = Default;
  ShowRates(ReadRememberedRates(settings_));
}

// Only Label14, the day-trade profit, takes its colour from the last computation.
TextColour Form12::Colour(std::size_t control) const {
  return &Controls()[control] == &Label14 ? profit_colour_ : Form::Colour(control);
}

void Form12::ShowRates(const RatesInUse& rates) { Label17.SetText("费率：" + rates.line); }

// The checks stop at the first failure: empty required fields, holding, optional cost, day-trade
// count against holding, sell price, then buy price. Rates are read only once every input is
// accepted.
void Form12::Command1_Click() {
  CleanNumberField(Text1, units::kShares);
  CleanNumberField(Text2, units::kYuan);
  CleanNumberField(Text3, units::kShares);
  CleanNumberField(Text4, units::kYuan);
  CleanNumberField(Text5, units::kYuan);
  if (!RequiredFieldsFilled(prompter(), {{Text1, "请输入持仓股数！"},
                                         {Text3, "请输入做T股数！"},
                                         {Text4, "请输入卖出价！"},
                                         {Text5, "请输入买入价！"}})) {
    return;
  }
  const std::optional<Int128> held = ReadShares(prompter(), Text1, "持仓股数");
  if (!held) return;
  std::optional<Int128> cost;  // in 0.001 yuan: a cost is often a computed one, such as 10.363
  if (!Text2.Text().empty()) {
    // The cost is taken to three decimals and the two prices to two, so the result below mixes
    // cents and thousandths of a yuan.
    cost = ReadPrice(prompter(), Text2, "成本价", 3);
    if (!cost) return;
  }
  const std::optional<Int128> traded = ReadShares(prompter(), Text3, "做T股数");
  if (!traded) return;
  // Equal counts are allowed: the whole holding may be sold and bought back.
  if (*traded > *held) {
    prompter().ShowMessage(kMoreThanHeld);
    return;
  }
  const std::optional<Int128> sell_price = ReadPrice(prompter(), Text4, "卖出价", 2);
  if (!sell_price) return;
  const std::optional<Int128> buy_price = ReadPrice(prompter(), Text5, "买入价", 2);
  if (!buy_price) return;

  // Read afresh rather than kept from load, so rates changed in the trading-costs window since
  // this one opened count now; the shown line is refreshed to match.
  const RatesInUse in_use = ReadRememberedRates(settings_);
  const TradeRates& rates = in_use.rates;
  ShowRates(in_use);
  Text1.SetText(IntegerText(*held));
  Text3.SetText(IntegerText(*traded));

  // Both trades use the day-trade count: the sale at the sell price and the buy at the buy price.
  // The sale's line lists stamp duty; the buy's does not.
  const SaleProceeds sale = Sell(*sell_price, *traded, rates);
  const BuyCosts buy = Buy(*buy_price, *traded, rates);
  Label12.SetText("卖出：" + Yuan(sale.amount) + "，费用" + Yuan(sale.fees) + "（佣金" +
                  CentsText(sale.commission) + " + 印花税" + CentsText(sale.stamp_duty) + " + 过户费" +
                  CentsText(sale.transfer_fee) + "）");
  Label13.SetText("买入：" + Yuan(buy.amount) + "，费用" + Yuan(buy.fees) + "（佣金" +
                  CentsText(buy.commission) + " + 过户费" + CentsText(buy.transfer_fee) + "）");

  // The same shares leave and come back: what is left over is the profit.
  const Int128 profit = sale.net_income - buy.total_cost;
  // The profit is in cents and is shown with two decimals and its sign.
  Label14.SetText("做T盈亏：" + SignedTickText(profit, 2) + "元");
  profit_colour_ = profit > 0 ? Red : (profit < 0 ? Green : Default);

  if (cost) {
    // (cost x held - profit) / held, in 0.001 yuan; the profit is in cents.
    const Int128 after = DivideRounded(*cost * *held - profit * 10, *held);
    Label15.SetText("做T后成本价：" + TickText(after, 3) + "元（" + SignedTickText(after - *cost, 3) + "）");
  } else {
    // With no cost given, the line goes back to its load text.
    ShowLoadText(Label15);
  }

  // The lowest sale price at which selling the day-trade shares covers the buy's total cost, set
  // against the buy price with a sign. When no value comes back, the label says the sale fees make
  // it impossible.
  if (const auto break_even = BreakEvenPrice(*traded, buy.total_cost, rates)) {
    Label16.SetText("不亏卖出价：" + Yuan(*break_even) + "（" + SignedTickText(*break_even - *buy_price, 2) +
                    "）");
  } else {
    Label16.SetText("不亏卖出价：卖出费用过高，无法不亏");
  }
}

// Clears all five inputs, the optional cost included.
void Form12::Command2_Click() { ClearFields({&Text1, &Text2, &Text3, &Text4, &Text5}); }

}  // namespace stockcalc
