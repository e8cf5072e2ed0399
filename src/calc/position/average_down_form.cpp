// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/position/average_down_form.h"

#include <string>

#include "calc/fees/trade_inputs.h"
#include "calc/limits/limit_prices.h"
#include "calc/position/average_down.h"
#include "fields/clean_field.h"

namespace stockcalc {
namespace {

using enum ControlKind;
using enum TextColour;

// The window's controls; Combo1 starts on the first board entry and offers kBoardEntries, so
// Form_Load replaces that text only when a remembered key still names a board.
constexpr ControlLayout kControls[] = {
    {"Label1", Label, {16, 18, 72, 12}, "持仓股数："},
    {"Text1", TextBox, {96, 12, 110, 25}, "", Default, FontStyle::Default, "持仓股数"},
    {"Label2", Label, {212, 18, 12, 12}, "股"},
    {"Label3", Label, {16, 50, 72, 12}, "成本价："},
    {"Text2", TextBox, {96, 44, 110, 25}, "", Default, FontStyle::Default, "成本价"},
    {"Label4", Label, {212, 50, 12, 12}, "元"},
    {"Label5", Label, {16, 82, 72, 12}, "补仓价："},
    {"Text3", TextBox, {96, 76, 110, 25}, "", Default, FontStyle::Default, "补仓价"},
    {"Label6", Label, {212, 82, 12, 12}, "元"},
    {"Label7", Label, {16, 114, 72, 12}, "目标成本价："},
    {"Text4", TextBox, {96, 108, 110, 25}, "", Default, FontStyle::Default, "目标成本价"},
    {"Label8", Label, {212, 114, 12, 12}, "元"},
    // On Linux the list is named through this label, its buddy.
    {"Label9", Label, {16, 146, 72, 12}, "品种："},
    {"Combo1",
     DropDown,
     {96, 140, 206, 25},
     kBoardEntries[0],
     Default,
     FontStyle::Default,
     "品种",
     kBoardEntries},
    {"Command1", Button, {96, 176, 86, 28}, "计算"},
    {"Command2", Button, {192, 176, 86, 28}, "清空"},
    // The results.
    {"Label11", Label, {16, 218, 60, 14}, "需补仓：", Red, FontStyle::BoldResult},
    {"Label12", Label, {16, 244, 60, 12}, "需资金："},
    {"Label13", Label, {16, 268, 60, 14}, "补仓后成本价：", Red, FontStyle::BoldResult},
    {"Label14", Label, {16, 294, 60, 12}, "补仓后持股："},
    // The rates come from the trading-costs window, where they are changed.
    {"Label15", Label, {16, 324, 420, 12}, "费率："},
    {"Label16", Label, {16, 344, 420, 12}, "费率在“交易费用与保本价”窗口中修改（右键菜单或Ctrl+F打开）。"},
};

// Focus runs through the four inputs, then the board list, then the two buttons; the result and
// rate labels take none.
constexpr std::string_view kTabOrder[] = {"Text1",  "Text2",    "Text3",   "Text4",
                                          "Combo1", "Command1", "Command2"};

// Written by Combo1_Click and by a successful Command1_Click, and read by Form_Load; it holds the
// board's key, not its list entry.
constexpr std::string_view kBoardKey = "average_down/board";
constexpr std::string_view kTargetOutside = "目标成本价应低于成本价、高于补仓价！";
// Fee rates that leave a hair of each share's gain make the rounded cents
// decide among billions of quantities: ask for a target with room instead.
constexpr std::string_view kFeesEatTheGain =
    "费用几乎抵消了目标成本价与补仓价之差，算不出确切的补仓股数，请调高目标成本价！";

}  // namespace

const WindowLayout Form13::kLayout = {"Form13", "补仓到目标成本", 456, 368, kControls, kTabOrder};

Form13::Form13(Prompter& prompter, SettingsStore& settings) : Form(kLayout, prompter), settings_(settings) {
  OnClick("Command1", [this] { Command1_Click(); });
  OnClick("Command2", [this] { Command2_Click(); });
  // The widget layer "clicks" the list when the user picks an entry.
  OnClick("Combo1", [this] { Combo1_Click(); });
}

// The base load runs first, so the defaults are in place before the remembered board overwrites
// Combo1.
void Form13::Form_Load() {
  Form::Form_Load();
  // A stored key that matches no board is ignored, leaving the default entry.
  if (const auto key = settings_.Read(kBoardKey)) {
    if (const Board* board = BoardByKey(*key)) Combo1.SetText(std::string(board->entry));
  }
  // The rates line is filled at once, before any computation.
  ShowRates(ReadRememberedRates(settings_));
}

const Board& Form13::ChosenBoard() const {
  // Text that matches no entry falls back to the first board, so a computation always has a board
  // to use.
  const Board* board = BoardByEntry(Combo1.Text());
  return board != nullptr ? *board : kBoards[0];
}

void Form13::Combo1_Click() {
  // Text that names no board writes nothing, so the stored key keeps its last valid value.
  if (const Board* board = BoardByEntry(Combo1.Text())) settings_.Write(kBoardKey, board->key);
}

void Form13::ShowRates(const RatesInUse& rates) { Label15.SetText("费率：" + rates.line); }

void Form13::Command1_Click() {
  // The fields are cleaned first, so the emptiness check below judges the cleaned text.
  CleanNumberField(Text1, units::kShares);
  CleanNumberField(Text2, units::kYuan);
  CleanNumberField(Text3, units::kYuan);
  CleanNumberField(Text4, units::kYuan);
  if (!RequiredFieldsFilled(prompter(), {{Text1, "请输入持仓股数！"},
                                         {Text2, "请输入成本价！"},
                                         {Text3, "请输入补仓价！"},
                                         {Text4, "请输入目标成本价！"}})) {
    return;
  }
  const Board& board = ChosenBoard();
  const std::optional<Int128> held = ReadShares(prompter(), Text1, "持仓股数");
  if (!held) return;
  // Costs to 0.001 yuan, as this window and 做T计算 give them; the add price
  // on the board's tick. All in 0.001 yuan from here on.
  const std::optional<Int128> cost = ReadPrice(prompter(), Text2, "成本价", 3);
  if (!cost) return;
  const std::optional<Int128> price_ticks = ReadPrice(prompter(), Text3, "补仓价", board.tick_decimals);
  if (!price_ticks) return;
  // The add price goes from board ticks to mils: on a 0.01 board, 11.17 is read as 1117 ticks and
  // becomes 1117 x 10 = 11170 mils; on a 0.001 board the factor is 1.
  const Int128 price = *price_ticks * PowerOfTen(3 - board.tick_decimals);
  const std::optional<Int128> target = ReadPrice(prompter(), Text4, "目标成本价", 3);
  if (!target) return;
  // SharesToReachCost needs price < target < cost: with a cost of 12000 and a price of 10000, a
  // target of 11000 passes, while 12000 or 10000 is refused.
  if (*target >= *cost || *target <= price) {
    prompter().ShowMessage(kTargetOutside);
    return;
  }

  // The rates are read afresh on each click, so a change made in the trading-costs window counts
  // at the next computation.
  const RatesInUse in_use = ReadRememberedRates(settings_);
  const Holding holding{*held, *cost};
  const SharesToAdd found = SharesToReachCost(holding, price, *target, board, in_use.rates);
  if (found.outcome == SharesToAdd::Outcome::kUnreachable) {
    // The most shares bring the cost lowest: name that cost.
    const BuyCosts most = BuyAt(price, kMostSharesToAdd, in_use.rates);
    prompter().ShowMessage("以此补仓价无法把成本降到目标：最低约" +
                           TickText(CostAfter(holding, kMostSharesToAdd, most), 3) + "元！");
    return;
  }
  if (found.outcome == SharesToAdd::Outcome::kUndecided) {
    prompter().ShowMessage(kFeesEatTheGain);
    return;
  }
  // The rates line, the cleaned share count and the remembered board change only when a quantity
  // is found.
  ShowRates(in_use);
  Text1.SetText(IntegerText(*held));
  settings_.Write(kBoardKey, board.key);
  // BuyAt is the same costing the search tested, so the money and cost shown belong to the
  // quantity that passed.
  const BuyCosts buy = BuyAt(price, found.shares, in_use.rates);
  Label11.SetText("需补仓：" + IntegerText(found.shares) + "股");
  Label12.SetText("需资金：" + CentsText(buy.total_cost) + "元");
  Label13.SetText("补仓后成本价：" + TickText(CostAfter(holding, found.shares, buy), 3) + "元");
  Label14.SetText("补仓后持股：" + IntegerText(*held + found.shares) + "股");
}

// Only the four inputs are cleared; the results, the rates line and the board stay.
void Form13::Command2_Click() { ClearFields({&Text1, &Text2, &Text3, &Text4}); }

}  // namespace stockcalc
