// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/limits/form11.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "fields/clean_field.h"
#include "fields/prompt.h"

namespace stockcalc {
namespace {

using enum ControlKind;
using enum TextColour;

// Combo1 starts on the first board's entry, the default, and Text8 on five days. Results go into
// Label19 to Label21 and the multi-line Text9.
constexpr ControlLayout kControls[] = {
    {"Label1", Label, {16, 18, 60, 12}, "证券代码："},
    {"Text1", TextBox, {96, 12, 110, 25}, "", Default, FontStyle::Default, "证券代码"},
    {"Label2", Label, {214, 18, 120, 12}, "6位数字，可留空"},
    // On Linux the list is named through this label, its buddy.
    {"Label3", Label, {16, 50, 60, 12}, "品种："},
    {"Combo1",
     DropDown,
     {96, 44, 206, 25},
     kBoardEntries[0],
     Default,
     FontStyle::Default,
     "品种",
     kBoardEntries},
    {"Label4", Label, {16, 82, 60, 12}, "前收盘价："},
    {"Text2", TextBox, {96, 76, 110, 25}, "", Default, FontStyle::Default, "前收盘价"},
    {"Label5", Label, {212, 82, 12, 12}, "元"},
    // The distribution of the record day, per 10 shares.
    {"Label6", Label, {16, 116, 200, 12}, "除权除息，每10股（可不填）："},
    {"Label7", Label, {16, 142, 60, 12}, "派现："},
    {"Text3", TextBox, {96, 136, 110, 25}, "", Default, FontStyle::Default, "派现"},
    {"Label8", Label, {212, 142, 12, 12}, "元"},
    {"Label9", Label, {248, 142, 48, 12}, "送股："},
    {"Text4", TextBox, {312, 136, 110, 25}, "", Default, FontStyle::Default, "送股"},
    {"Label10", Label, {428, 142, 12, 12}, "股"},
    {"Label11", Label, {16, 174, 60, 12}, "转增："},
    {"Text5", TextBox, {96, 168, 110, 25}, "", Default, FontStyle::Default, "转增"},
    {"Label12", Label, {212, 174, 12, 12}, "股"},
    {"Label13", Label, {248, 174, 48, 12}, "配股："},
    {"Text6", TextBox, {312, 168, 110, 25}, "", Default, FontStyle::Default, "配股"},
    {"Label14", Label, {428, 174, 12, 12}, "股"},
    {"Label15", Label, {16, 206, 60, 12}, "配股价："},
    {"Text7", TextBox, {96, 200, 110, 25}, "", Default, FontStyle::Default, "配股价"},
    {"Label16", Label, {212, 206, 12, 12}, "元"},
    {"Label17", Label, {16, 244, 60, 12}, "连板天数："},
    {"Text8", TextBox, {96, 238, 110, 25}, "5", Default, FontStyle::Default, "连板天数"},
    {"Label18", Label, {212, 244, 12, 12}, "天"},
    {"Command1", Button, {248, 236, 86, 28}, "计算"},
    {"Command2", Button, {344, 236, 86, 28}, "清空"},
    // The results.
    {"Label19", Label, {16, 280, 60, 14}, ""},
    {"Label20", Label, {16, 304, 60, 14}, "涨停价：", Red, FontStyle::BoldResult},
    {"Label21", Label, {16, 328, 60, 14}, "跌停价：", Green, FontStyle::BoldResult},
    {"Label22", Label, {16, 358, 80, 12}, "连续涨跌停："},
    {"Text9", ResultLines, {16, 376, 424, 150}, "", Default, FontStyle::Default, "连续涨跌停"},
    {"Label23",
     Label,
     {16, 536, 420, 12},
     "注：按2026-07-06起施行的交易规则计算，除权参考价以交易所公布为准；"},
    {"Label24", Label, {16, 556, 420, 12}, "新股上市前5个交易日不设涨跌幅限制（北交所为上市首日）。"},
};

// Text1 takes the focus on open. Text9 is last, so the results can be reached by keyboard.
constexpr std::string_view kTabOrder[] = {"Text1", "Combo1", "Text2", "Text3",    "Text4",    "Text5",
                                          "Text6", "Text7",  "Text8", "Command1", "Command2", "Text9"};

// The board is stored by its key rather than its list text, and the day count as typed text once
// validated.
constexpr std::string_view kBoardKey = "limits/board";
constexpr std::string_view kDaysKey = "limits/days";

constexpr std::string_view kWrongCode = "证券代码应为6位数字，如600519；不清楚时可留空，直接选择品种！";
constexpr std::string_view kNoClose = "请输入前收盘价！";
constexpr std::string_view kCloseOutOfRange = "前收盘价应大于0且不超过100000！";
constexpr std::string_view kWrongDistribution = "分红送配应为不小于0的数字！";
constexpr std::string_view kNoRightsPrice = "请输入配股价！";
constexpr std::string_view kNoReference = "除权参考价不大于0，请检查分红送配！";
constexpr std::string_view kWrongDays = "连板天数应为1到30的整数！";

// The unit the days box may carry, handed to CleanNumberField just as the yuan and share units are
// for the other boxes.
constexpr std::string_view kDays[] = {"天"};
// In yuan. ReadClose compares it with the digits scaled by 10^scale.
constexpr Int128 kHighestClose = 100'000;
constexpr int kMostDays = 30;

// Strips only spaces and tabs at either end; other whitespace stays and then fails parsing.
std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// The same decimal with no zeros at the end of its fraction ("0.50" is 5e-1).
ExactDecimal WithoutTrailingZeros(ExactDecimal value) {
  // Stops at scale 0, so an integer such as "100" keeps its zeros.
  while (value.scale > 0 && value.digits % 10 == 0) {
    value.digits /= 10;
    --value.scale;
  }
  return value;
}

// "（+1.02，+10.05%）": a price's change from the basis, in yuan and in per cent.
std::string Change(Int128 price, Int128 basis, int tick_decimals) {
  // The yuan part is formatted on the board's tick; the per-cent part is taken against `basis`.
  return "（" + SignedTickText(price - basis, tick_decimals) + "，" +
         SignedPercentText(price - basis, basis) + "）";
}

// "涨停11.00（+10.00%）": a ladder day's limit and its change from the basis in per cent.
std::string LadderLimit(std::string_view name, std::optional<Int128> price, Int128 basis, int tick_decimals) {
  std::string text(name);
  // A missing limit shows as "无" after the name.
  if (!price) return text + "无";
  return text + TickText(*price, tick_decimals) + "（" + SignedPercentText(*price - basis, basis) + "）";
}

}  // namespace

// The client area is 456 × 580, larger than the layout's default size.
const WindowLayout Form11::kLayout = {"Form11", "涨跌停价与除权参考价", 456, 580, kControls, kTabOrder};

// `settings` is kept by reference, so it must outlive the window.
Form11::Form11(Prompter& prompter, SettingsStore& settings) : Form(kLayout, prompter), settings_(settings) {
  OnClick("Command1", [this] { Command1_Click(); });
  OnClick("Command2", [this] { Command2_Click(); });
  // The widget layer "clicks" the list when the user picks an entry.
  OnClick("Combo1", [this] { Combo1_Click(); });
}

// The base load runs first, because it sets the layout texts that the remembered board and day
// count then replace. An unknown stored key leaves the default entry. The day text is restored
// unchecked and is only validated on 计算.
void Form11::Form_Load() {
  Form::Form_Load();
  if (const auto key = settings_.Read(kBoardKey)) {
    if (const Board* board = BoardByKey(*key)) Combo1.SetText(std::string(board->entry));
  }
  if (auto days = settings_.Read(kDaysKey)) Text8.SetText(std::move(*days));
}

// Falls back to the first board when the list text matches no entry.
const Board& Form11::ChosenBoard() const {
  const Board* board = BoardByEntry(Combo1.Text());
  return board != nullptr ? *board : kBoards[0];
}

// Saves the pick at once, so it is remembered even if no calculation follows.
void Form11::Combo1_Click() {
  if (const Board* board = BoardByEntry(Combo1.Text())) settings_.Write(kBoardKey, board->key);
}

// Every read can fail with a message and return before anything is shown or saved. Only after all
// of them pass are the list, the settings and the results written.
void Form11::Command1_Click() {
  CleanNumberField(Text2, units::kYuan);
  CleanNumberField(Text3, units::kYuan);
  CleanNumberField(Text4, units::kShares);
  CleanNumberField(Text5, units::kShares);
  CleanNumberField(Text6, units::kShares);
  CleanNumberField(Text7, units::kYuan);
  CleanNumberField(Text8, kDays);

  // A known code chooses its board, whose tick the close is then checked against.
  const Board* board = &ChosenBoard();
  // An empty or blank code leaves the list's choice in force.
  if (const std::string_view code = Trimmed(Text1.Text()); !code.empty()) {
    // The board is settled before the close is read, because the close's allowed decimals depend
    // on its tick.
    board = BoardForCode(code, *board);
    if (board == nullptr) {
      prompter().ShowMessage(kWrongCode);
      return;
    }
  }
  const std::optional<Int128> close = ReadClose(*board);
  if (!close) return;
  const std::optional<Distribution> plan = ReadDistribution();
  if (!plan) return;
  // The reference stays empty when every part is zero; WriteResults then uses the close as the
  // basis.
  std::optional<Int128> reference;
  const ExactDecimal* parts[] = {&plan->cash, &plan->bonus, &plan->transfer, &plan->rights,
                                 &plan->rights_price};
  // Since ReadDistribution refuses negatives, a positive digit count means the part is nonzero.
  if (std::any_of(std::begin(parts), std::end(parts),
                  [](const ExactDecimal* part) { return part->digits > 0; })) {
    reference = ExRightsReference(*close, *board, *plan);
    // An empty reference is reported as not above zero, so the user is pointed to the
    // distribution.
    if (!reference) {
      prompter().ShowMessage(kNoReference);
      return;
    }
  }
  const std::optional<int> days = ReadDays();
  if (!days) return;

  // The list is set to the board the code chose, so the window shows which rules were used.
  Combo1.SetText(std::string(board->entry));
  settings_.Write(kBoardKey, board->key);
  settings_.Write(kDaysKey, IntegerText(*days));
  WriteResults(*board, *close, reference, *days);
}

// Fund board, "12.3": 123 at scale 1 becomes 12300 in thousandths. On the main board "12.345"
// keeps scale 3 and is refused.
std::optional<Int128> Form11::ReadClose(const Board& board) {
  if (!RequiredFieldsFilled(prompter(), {{Text2, kNoClose}})) return std::nullopt;
  const auto value = ParseExactDecimal(Text2.Text(), 30);
  if (!value || value->digits <= 0 || value->digits > kHighestClose * PowerOfTen(value->scale)) {
    prompter().ShowMessage(kCloseOutOfRange);
    return std::nullopt;
  }
  const ExactDecimal close = WithoutTrailingZeros(*value);
  if (close.scale > board.tick_decimals) {
    prompter().ShowMessage(board.tick_decimals == 2 ? "前收盘价应为0.01的整数倍！"
                                                    : "前收盘价应为0.001的整数倍！");
    return std::nullopt;
  }
  return close.digits * PowerOfTen(board.tick_decimals - close.scale);
}

// An empty box leaves its part at the default zero. A rights price without a rights count is
// accepted and still counts as a nonzero part.
std::optional<Distribution> Form11::ReadDistribution() {
  Distribution plan;
  const std::pair<TextControl*, ExactDecimal*> boxes[] = {{&Text3, &plan.cash},
                                                          {&Text4, &plan.bonus},
                                                          {&Text5, &plan.transfer},
                                                          {&Text6, &plan.rights},
                                                          {&Text7, &plan.rights_price}};
  for (const auto& [box, part] : boxes) {
    if (box->Text().empty()) continue;  // an empty box is 0
    const auto value = ParseExactDecimal(box->Text(), 30);
    if (!value || value->digits < 0) {
      prompter().ShowMessage(kWrongDistribution);
      return std::nullopt;
    }
    *part = WithoutTrailingZeros(*value);
    // The test is strict: a value equal to kDistributionBound is already out of range.
    if (part->scale > kDistributionDecimals || part->digits >= kDistributionBound * PowerOfTen(part->scale)) {
      prompter().ShowMessage(kOutOfRangeMessage);
      return std::nullopt;
    }
  }
  // A rights issue needs its price; a zero price would make the reference meaningless.
  if (plan.rights.digits > 0 && plan.rights_price.digits == 0) {
    prompter().ShowMessage(kNoRightsPrice);
    return std::nullopt;
  }
  return plan;
}

std::optional<int> Form11::ReadDays() {
  // Whole days typed as digits: "5", not "5.0" or "5e0".
  const std::string_view text = Trimmed(Text8.Text());
  int days = 0;
  // from_chars stops at '.' or 'e', so "5.0" leaves characters unread and is refused. A value too
  // large for int sets `error`.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), days);
  if (text.empty() || text.front() == '-' || error != std::errc{} || end != text.data() + text.size() ||
      days < 1 || days > kMostDays) {
    prompter().ShowMessage(kWrongDays);
    return std::nullopt;
  }
  return days;
}

// Every result is computed from the basis: the reference when one was computed, otherwise the
// close. Label19 is blanked when there is none, so an earlier reference does not linger.
void Form11::WriteResults(const Board& board, Int128 close, std::optional<Int128> reference, int days) {
  const int decimals = board.tick_decimals;
  const Int128 basis = reference.value_or(close);
  Label19.SetText(reference
                      ? "除权参考价：" + TickText(*reference, decimals) + Change(*reference, close, decimals)
                      : std::string());
  const DayLimits today = LimitsOf(basis, board);
  Label20.SetText("涨停价：" + TickText(today.up, decimals) + Change(today.up, basis, decimals));
  // An empty down limit shows as "跌停价：无".
  Label21.SetText(today.down
                      ? "跌停价：" + TickText(*today.down, decimals) + Change(*today.down, basis, decimals)
                      : std::string("跌停价：无"));
  std::string ladder;
  int day = 0;
  // Each element of the ladder gives one line, numbered from 1, with a newline only between lines.
  for (const DayLimits& limits : LimitLadder(basis, board, days)) {
    if (day > 0) ladder += '\n';
    ladder += "第" + IntegerText(++day) + "天：" + LadderLimit("涨停", limits.up, basis, decimals) + "，" +
              LadderLimit("跌停", limits.down, basis, decimals);
  }
  Text9.SetText(std::move(ladder));
}

// Text8 and the list are left alone, so the day count and board stay for the next calculation.
void Form11::Command2_Click() { ClearFields({&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7}); }

}  // namespace stockcalc
