// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the windows 做T计算 and 补仓到目标成本 with a list of operations
// (set one of the rates the trading-costs window remembers, type into a box
// or fill a window with a plausible trade, choose a board, compute, clear,
// open both windows again) and checks after each one, from the windows'
// texts, with a model of its own in whole cents and 0.001 yuan ("mils"):
//   - the rates line names the remembered rates, each one that is not a
//     valid rate as its default, and the fees are charged at those rates;
//   - 做T: each side's amount is price x shares, each fee the amount x its
//     rate to the cent, a half going up, the commission at least the
//     minimum; the fees add up, and the profit is (sale − its fees) −
//     (purchase + its fees) from the amounts and fees shown, coloured by its
//     sign; the cost after it is (cost x held − profit) / held to the mil;
//   - 做T: selling the traded shares at the lowest price shown does not lose
//     against the purchase with its fees, and one cent less does, with the
//     program's own Sell and Buy as the truth of the fees (this law is about
//     the search); 无法不亏 only when the sale's rates reach 100 % or even
//     the highest price looked for loses;
//   - 补仓: the quantity is one the board allows as one order, brings the
//     cost to the target, (cost x held + amount + fees) <= target x (held +
//     n) in integers, and the next smaller allowed quantity does not (nor
//     any smaller one, when there are few); the money is that buy's amount
//     and fees, the holding after it held + n, the cost after it rounded
//     half up; the board is remembered;
//   - 补仓: a target that ten billion more shares cannot reach names the cost
//     those shares give; the search gives up within its budget only where
//     the fees take more than 99.9 % of what each share gains;
//   - boxes holding valid numbers get results or the one message their
//     numbers call for, a wrong box gets a message; a message changes no
//     result text and nothing remembered; choosing a board remembers it; a
//     clear empties the boxes and nothing else; a window opened again shows
//     the remembered board and rates;
//   - nothing throws, and no click takes more than a few seconds.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "calc/fees/t0_form.h"
#include "calc/fees/trade_costs.h"
#include "calc/limits/boards.h"
#include "calc/position/average_down_form.h"
#include "fields/clean_field.h"
#include "fuzz_text.h"

namespace {

using namespace stockcalc;

__extension__ using Int = __int128;

// Rates are per cent with up to 8 decimals: counted in 10^-8 %, 100 % is 10^10.
constexpr Int kWholeRate = 10'000'000'000;
constexpr Int kHighestMinimum = 100'000'000'000;       // cents: a billion yuan
constexpr Int kHighestPrice = 100'000;                 // yuan: the boxes refuse more
constexpr Int kMostShares = 10'000'000'000;            // likewise
constexpr Int kMostAdded = 10'000'000'000;             // the most shares 补仓 looks for
constexpr Int kHighestBreakEven = 10'000'000'000'000;  // cents: the highest sale price looked for
// A click answers at once; under the sanitizers and on a busy machine a few
// seconds still mean a search that runs away.
constexpr auto kSlowestClick = std::chrono::seconds(5);

constexpr std::string_view kMoreThanHeld = "做T股数不能超过持仓股数：当天买入的股票当天不能卖出！";
constexpr std::string_view kTargetOutside = "目标成本价应低于成本价、高于补仓价！";
constexpr std::string_view kFeesEatTheGain =
    "费用几乎抵消了目标成本价与补仓价之差，算不出确切的补仓股数，请调高目标成本价！";
constexpr std::string_view kNoBreakEven = "不亏卖出价：卖出费用过高，无法不亏";
constexpr std::string_view kBoardKey = "average_down/board";

unsigned long long computes = 0, t0_results = 0, break_evens = 0, add_results = 0, scanned = 0,
                   unreachable = 0, undecided = 0;
long long slowest_ms = 0;

void PrintCounts() {
  std::fprintf(stderr,
               "trade_fuzz: %llu computes checked, %llu 做T with results (%llu no-loss prices), %llu 补仓 "
               "with results (%llu with every smaller quantity scanned), %llu unreachable, %llu beyond "
               "the search's budget; slowest click %lld ms\n",
               computes, t0_results, break_evens, add_results, scanned, unreachable, undecided, slowest_ms);
}

[[noreturn]] void Fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "trade: %s [%.*s]\n", what, static_cast<int>(text.size()), text.data());
  std::abort();
}

struct Recorder : Prompter {
  void ShowMessage(std::string_view text) override { shown.emplace_back(text); }
  std::vector<std::string> shown;
};

struct Memory : SettingsStore {
  [[nodiscard]] std::optional<std::string> Read(std::string_view key) const override {
    const auto found = kept.find(std::string(key));
    if (found == kept.end()) return std::nullopt;
    return found->second;
  }
  void Write(std::string_view key, std::string_view value) override { kept[std::string(key)] = value; }
  std::map<std::string, std::string> kept;
};

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// A plain decimal as the rate and minimum settings take one: blanks (space,
// tab) around it, a sign, digits with at most one ".", 1 to 30 digits, at
// most `places` decimals. Its value times 10^places.
std::optional<Int> Scaled(std::string_view text, int places) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  Int value = 0;
  int digits = 0;
  int decimals = -1;  // none before the point
  for (const char c : text) {
    if (c == '.' && decimals < 0) {
      decimals = 0;
    } else if (c >= '0' && c <= '9' && ++digits <= 30) {
      value = value * 10 + (c - '0');
      if (decimals >= 0) ++decimals;
    } else {
      return std::nullopt;
    }
  }
  decimals = decimals < 0 ? 0 : decimals;
  if (digits == 0 || decimals > places) return std::nullopt;
  for (int i = decimals; i < places; ++i) value *= 10;
  return negative ? -value : value;
}

// A price box's text as the windows take it: a plain decimal (blanks around
// it, a sign, 1 to 30 digits) above zero and at most 100000 yuan, with no
// digit but zeros beyond `decimals`. Its value in 10^-decimals yuan.
std::optional<Int> BoxPrice(std::string_view text, int decimals) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  Int value = 0;
  int digits = 0;
  int scale = 0;
  bool point = false;
  for (const char c : text) {
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9' && ++digits <= 30) {
      value = value * 10 + (c - '0');
      if (point) ++scale;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0 || negative || value == 0) return std::nullopt;
  for (; scale > decimals; --scale) {
    if (value % 10 != 0) return std::nullopt;
    value /= 10;
  }
  for (; scale < decimals; ++scale) value *= 10;
  Int one = 1;
  for (int i = 0; i < decimals; ++i) one *= 10;
  if (value > kHighestPrice * one) return std::nullopt;
  return value;
}

// A share box's text when it is nothing but 1 to 11 digits: its number.
// Other texts are read by a number reader this model leaves alone.
std::optional<Int> BoxDigits(std::string_view text) {
  if (text.empty() || text.size() > 11) return std::nullopt;
  Int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// numerator / denominator (positive) to the nearest whole, a half away from zero.
Int Nearest(Int numerator, Int denominator) {
  const Int magnitude = numerator < 0 ? -numerator : numerator;
  const Int quotient = (2 * magnitude + denominator) / (2 * denominator);
  return numerator < 0 ? -quotient : quotient;
}

// ---- The broker's terms -----------------------------------------------------

// One rate the trading-costs window remembers: its key, its text when none
// valid is kept, its decimals and its highest value.
struct RateSetting {
  std::string_view key;
  std::string_view fallback;
  int places;
  Int highest;
};
constexpr std::array<RateSetting, 4> kRateSettings = {{{"fees/commission_rate", "0.025", 8, kWholeRate},
                                                       {"fees/minimum_commission", "5", 2, kHighestMinimum},
                                                       {"fees/stamp_duty_rate", "0.05", 8, kWholeRate},
                                                       {"fees/transfer_fee_rate", "0.001", 8, kWholeRate}}};

// The rates in 10^-8 % and the minimum in cents, as the settings give them.
struct Terms {
  Int commission = 0, minimum = 0, stamp_duty = 0, transfer_fee = 0;
  std::string line;  // the windows' rates line

  [[nodiscard]] static Int Fee(Int amount, Int rate) {
    return (2 * amount * rate + kWholeRate) / (2 * kWholeRate);
  }
  [[nodiscard]] Int Commission(Int amount) const {
    if (amount <= 0) return 0;
    const Int fee = Fee(amount, commission);
    return fee < minimum ? minimum : fee;
  }
  [[nodiscard]] Int BuyFees(Int amount) const { return Commission(amount) + Fee(amount, transfer_fee); }
  // The same rates as the program's trading-costs functions take them.
  [[nodiscard]] TradeRates Rates() const {
    return {.commission = commission,
            .stamp_duty = stamp_duty,
            .transfer_fee = transfer_fee,
            .denominator = kWholeRate,
            .minimum_commission = minimum};
  }
};

Terms TermsOf(const Memory& memory) {
  std::array<std::string, 4> texts;
  std::array<Int, 4> values{};
  for (std::size_t i = 0; i < kRateSettings.size(); ++i) {
    const RateSetting& setting = kRateSettings[i];
    const auto stored = memory.Read(setting.key);
    const auto value = stored ? Scaled(*stored, setting.places) : std::nullopt;
    if (value && *value >= 0 && *value <= setting.highest) {
      texts[i] = *stored;
      values[i] = *value;
    } else {
      texts[i] = setting.fallback;
      values[i] = *Scaled(setting.fallback, setting.places);
    }
  }
  Terms terms{
      .commission = values[0], .minimum = values[1], .stamp_duty = values[2], .transfer_fee = values[3]};
  terms.line = "费率：佣金" + texts[0] + "%，最低佣金" + texts[1] + "元，印花税" + texts[2] + "%，过户费" +
               texts[3] + "%";
  return terms;
}

// ---- The texts' forms -------------------------------------------------------

// The pieces of `text` between the fixed parts: {"需补仓：", "股"} splits
// "需补仓：1100股" into "1100".
std::optional<std::vector<std::string_view>> Split(std::string_view text,
                                                   std::initializer_list<std::string_view> parts) {
  std::vector<std::string_view> pieces;
  bool first = true;
  for (const std::string_view part : parts) {
    if (first) {
      if (!text.starts_with(part)) return std::nullopt;
      text.remove_prefix(part.size());
      first = false;
      continue;
    }
    const std::size_t at = text.find(part);
    if (at == std::string_view::npos) return std::nullopt;
    pieces.push_back(text.substr(0, at));
    text.remove_prefix(at + part.size());
  }
  if (!text.empty()) return std::nullopt;
  return pieces;
}

// A number as the windows write one: digits with no leading zero, exactly
// `decimals` of them after a "." (none: a whole number), and a sign: when
// `signed_change`, "+" above zero, "-" below and none for zero; otherwise
// "-" below zero only. Its value in 10^-decimals.
std::optional<Int> Shown(std::string_view text, int decimals, bool signed_change = false) {
  char sign = 0;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    sign = text.front();
    text.remove_prefix(1);
  }
  const std::size_t whole = decimals == 0 ? text.size() : text.find('.');
  if (whole == std::string_view::npos || whole == 0 || whole > 30 || (whole > 1 && text[0] == '0') ||
      text.size() != whole + (decimals == 0 ? 0 : 1 + static_cast<std::size_t>(decimals)))
    return std::nullopt;
  Int value = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i == whole) continue;
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  if (sign == '+' && !signed_change) return std::nullopt;
  if (value == 0 ? sign != 0 : (signed_change && sign == 0)) return std::nullopt;
  return sign == '-' ? -value : value;
}

// The one number of a line made of `prefix`, the number and `suffix`.
Int ShownIn(std::string_view line, std::string_view prefix, std::string_view suffix, int decimals,
            const char* what) {
  const auto pieces = Split(line, {prefix, suffix});
  const auto value = pieces ? Shown((*pieces)[0], decimals) : std::nullopt;
  if (!value) Fail(what, line);
  return *value;
}

// ---- The windows ------------------------------------------------------------

struct Box {
  const char* name;
  UnitList units;
  int decimals;  // a price's; -1 for shares, 0 for the board's tick
};
constexpr std::array<Box, 5> kT0Boxes = {{{"Text1", units::kShares, -1},
                                          {"Text2", units::kYuan, 3},
                                          {"Text3", units::kShares, -1},
                                          {"Text4", units::kYuan, 2},
                                          {"Text5", units::kYuan, 2}}};
constexpr std::array<Box, 4> kAddBoxes = {{{"Text1", units::kShares, -1},
                                           {"Text2", units::kYuan, 3},
                                           {"Text3", units::kYuan, 0},
                                           {"Text4", units::kYuan, 3}}};

template <class Window>
std::vector<std::string> Texts(Window& form) {
  std::vector<std::string> texts;
  for (const TextControl& control : form.Controls()) texts.push_back(control.Text());
  return texts;
}

template <class Window>
std::size_t IndexOf(std::string_view name) {
  for (std::size_t i = 0; i < Window::kLayout.controls.size(); ++i) {
    if (Window::kLayout.controls[i].name == name) return i;
  }
  Fail("no such control", name);
}

// Every control but those listed has kept its text.
template <class Window>
void CheckKept(Window& form, const std::vector<std::string>& before,
               std::initializer_list<std::string_view> changed, const char* what) {
  for (std::size_t i = 0; i < before.size(); ++i) {
    const std::string_view name = Window::kLayout.controls[i].name;
    if (std::find(changed.begin(), changed.end(), name) != changed.end()) continue;
    if (form.Controls()[i].Text() != before[i]) Fail(what, form.Controls()[i].Text());
  }
}

// Each box holds its text before the click, cleaned of decimal marks and units.
template <class Window, std::size_t N>
std::array<std::string, N> CleanedBoxes(Window& form, const std::vector<std::string>& before,
                                        const std::array<Box, N>& boxes, bool rewritten_shares) {
  std::array<std::string, N> cleaned;
  for (std::size_t i = 0; i < N; ++i) {
    cleaned[i] = fuzz::Cleaned(before[IndexOf<Window>(boxes[i].name)], boxes[i].units);
    // With results the window writes the shares held and traded as whole numbers.
    if (rewritten_shares && boxes[i].decimals < 0) continue;
    if (form.Control(boxes[i].name).Text() != cleaned[i])
      Fail("a box not as typed and cleaned", form.Control(boxes[i].name).Text());
  }
  return cleaned;
}

// A whole number of shares in a box the window wrote after computing.
Int SharesWritten(const std::string& text, std::optional<Int> typed) {
  const auto shares = Shown(text, 0);
  if (!shares || *shares <= 0 || *shares > kMostShares) Fail("shares computed with out of range", text);
  if (typed && *typed != *shares) Fail("shares not written back as typed", text);
  return *shares;
}

struct Windows {
  Recorder recorder;
  Memory memory;
  std::unique_ptr<Form12> t0;
  std::unique_ptr<Form13> add;
};

// Times a click; the slowest is reported at exit.
template <class Window>
void TimedClick(Window& form, std::string_view button) {
  const auto start = std::chrono::steady_clock::now();
  form.Click(button);
  const auto took = std::chrono::steady_clock::now() - start;
  slowest_ms =
      std::max<long long>(slowest_ms, std::chrono::duration_cast<std::chrono::milliseconds>(took).count());
  if (took > kSlowestClick) Fail("a click took more than a few seconds", Window::kLayout.caption);
}

// ---- 做T计算 ----------------------------------------------------------------

void CheckT0Results(Form12& form, const Terms& terms, Int held, std::optional<Int> cost, Int traded, Int sell,
                    Int buy) {
  const auto text = [&form](const char* name) -> const std::string& { return form.Control(name).Text(); };
  const auto amounts = [](const std::string& line, std::initializer_list<std::string_view> parts) {
    const auto pieces = Split(line, parts);
    if (!pieces) Fail("a trade line not in its form", line);
    std::vector<Int> values;
    for (const std::string_view piece : *pieces) {
      const auto cents = Shown(piece, 2);
      if (!cents) Fail("an amount not in 0.00 form", line);
      values.push_back(*cents);
    }
    return values;
  };

  // The sale: amount, fees, commission, stamp duty, transfer fee.
  const std::string& sale_line = text("Label12");
  const auto sale = amounts(sale_line, {"卖出：", "元，费用", "元（佣金", " + 印花税", " + 过户费", "）"});
  if (sale[0] != sell * traded) Fail("the sale amount is not price x shares", sale_line);
  if (sale[2] != terms.Commission(sale[0])) Fail("the sale's commission", sale_line);
  if (sale[3] != Terms::Fee(sale[0], terms.stamp_duty)) Fail("the stamp duty", sale_line);
  if (sale[4] != Terms::Fee(sale[0], terms.transfer_fee)) Fail("the sale's transfer fee", sale_line);
  if (sale[1] != sale[2] + sale[3] + sale[4]) Fail("the sale's fees do not add up", sale_line);

  // The purchase: amount, fees, commission, transfer fee.
  const std::string& buy_line = text("Label13");
  const auto purchase = amounts(buy_line, {"买入：", "元，费用", "元（佣金", " + 过户费", "）"});
  if (purchase[0] != buy * traded) Fail("the purchase amount is not price x shares", buy_line);
  if (purchase[2] != terms.Commission(purchase[0])) Fail("the purchase's commission", buy_line);
  if (purchase[3] != Terms::Fee(purchase[0], terms.transfer_fee))
    Fail("the purchase's transfer fee", buy_line);
  if (purchase[1] != purchase[2] + purchase[3]) Fail("the purchase's fees do not add up", buy_line);

  // The profit from what the two lines show.
  const std::string& profit_line = text("Label14");
  const auto profit_pieces = Split(profit_line, {"做T盈亏：", "元"});
  const auto profit = profit_pieces ? Shown((*profit_pieces)[0], 2, true) : std::nullopt;
  if (!profit) Fail("the profit line not in its form", profit_line);
  if (*profit != (sale[0] - sale[1]) - (purchase[0] + purchase[1]))
    Fail("the profit is not (sale - its fees) - (purchase + its fees)", profit_line);
  const TextColour colour = form.Colour(IndexOf<Form12>("Label14"));
  const TextColour expected_colour =
      *profit > 0 ? TextColour::Red : (*profit < 0 ? TextColour::Green : TextColour::Default);
  if (colour != expected_colour) Fail("the profit not coloured by its sign", profit_line);

  // The cost after it, in mils: (cost x held - profit) / held, half away from zero.
  const std::string& cost_line = text("Label15");
  if (cost) {
    const auto pieces = Split(cost_line, {"做T后成本价：", "元（", "）"});
    if (!pieces) Fail("the cost line not in its form", cost_line);
    const auto after = Shown((*pieces)[0], 3);
    const auto change = Shown((*pieces)[1], 3, true);
    if (!after || *after != Nearest(*cost * held - *profit * 10, held))
      Fail("the cost after is not (cost x held - profit) / held", cost_line);
    if (!change || *change != *after - *cost) Fail("the cost's change is not after - before", cost_line);
  } else if (cost_line != "做T后成本价：") {
    Fail("a cost after without a cost", cost_line);
  }

  // The lowest sale price that does not lose, against the program's own fees.
  const TradeRates rates = terms.Rates();
  const Int total_cost = stockcalc::Buy(buy, traded, rates).total_cost;
  const std::string& level_line = text("Label16");
  if (level_line == kNoBreakEven) {
    const bool hopeless = terms.commission + terms.stamp_duty + terms.transfer_fee >= kWholeRate ||
                          Sell(kHighestBreakEven, traded, rates).net_income < total_cost;
    if (!hopeless) Fail("no price that does not lose although the highest one does not", level_line);
    return;
  }
  ++break_evens;
  const auto pieces = Split(level_line, {"不亏卖出价：", "元（", "）"});
  if (!pieces) Fail("the no-loss line not in its form", level_line);
  const auto level = Shown((*pieces)[0], 2);
  const auto rise = Shown((*pieces)[1], 2, true);
  if (!level || *level <= 0 || *level > kHighestBreakEven) Fail("a no-loss price out of range", level_line);
  if (!rise || *rise != *level - buy)
    Fail("the no-loss price's change is not from the buy price", level_line);
  if (Sell(*level, traded, rates).net_income < total_cost)
    Fail("selling at the no-loss price loses", level_line);
  if (*level > 1 && Sell(*level - 1, traded, rates).net_income >= total_cost)
    Fail("one cent below the no-loss price does not lose", level_line);
}

void ComputeT0(Windows& w) {
  ++computes;
  Form12& form = *w.t0;
  const std::vector<std::string> before = Texts(form);
  const auto kept_before = w.memory.kept;
  const Terms terms = TermsOf(w.memory);
  TimedClick(form, "Command1");
  const bool computed = w.recorder.shown.empty();
  const auto boxes = CleanedBoxes(form, before, kT0Boxes, computed);

  // What the boxes call for, where this model can tell.
  const auto held = BoxDigits(boxes[0]);
  const auto traded = BoxDigits(boxes[2]);
  const auto cost = boxes[1].empty() ? std::nullopt : BoxPrice(boxes[1], 3);
  const auto sell = BoxPrice(boxes[3], 2);
  const auto buy = BoxPrice(boxes[4], 2);
  const auto in_range = [](std::optional<Int> shares) {
    return shares && *shares > 0 && *shares <= kMostShares;
  };
  const bool right = in_range(held) && in_range(traded) && (boxes[1].empty() || cost) && sell && buy;
  const bool wrong = boxes[0].empty() || boxes[2].empty() || (held && !in_range(held)) ||
                     (traded && !in_range(traded)) || (!boxes[1].empty() && !cost) || !sell || !buy;
  const bool too_many = right && *traded > *held;

  if (w.recorder.shown.size() > 1) Fail("more than one message", w.recorder.shown[1]);
  if (!computed) {
    const std::string& message = w.recorder.shown.front();
    if (right && !too_many) Fail("a message although every box is right", message);
    if (too_many && message != kMoreThanHeld)
      Fail("not the message for more shares traded than held", message);
    CheckKept(form, before, {"Text1", "Text2", "Text3", "Text4", "Text5"}, "a message changed a result");
    if (w.memory.kept != kept_before) Fail("a message changed what is remembered", message);
    w.recorder.shown.clear();
    return;
  }
  if (wrong || too_many) Fail("results although a box is wrong", form.Control("Label14").Text());
  ++t0_results;
  const Int held_shares = SharesWritten(form.Control("Text1").Text(), held);
  const Int traded_shares = SharesWritten(form.Control("Text3").Text(), traded);
  if (traded_shares > held_shares)
    Fail("results for more shares traded than held", form.Control("Text3").Text());
  if (!sell || !buy || (!boxes[1].empty() && !cost)) Fail("results from a price not taken", boxes[3]);
  if (form.Control("Label17").Text() != terms.line)
    Fail("the rates line does not name the rates remembered", form.Control("Label17").Text());
  if (w.memory.kept != kept_before) Fail("做T changed what is remembered", "");
  CheckKept(form, before,
            {"Text1", "Text2", "Text3", "Text4", "Text5", "Label12", "Label13", "Label14", "Label15",
             "Label16", "Label17"},
            "a compute changed a text other than the boxes and results");
  CheckT0Results(form, terms, held_shares, cost, traded_shares, *sell, *buy);
}

// ---- 补仓到目标成本 ----------------------------------------------------------

// A buy of `shares` more at `price` mils: how far the cost ends below the
// target, target x (held + shares) − (cost x held + amount + fees), in mils
// (>= 0: the target is reached). The amount is whole cents.
struct AddModel {
  const Terms& terms;
  Int held, cost, price, target;

  [[nodiscard]] Int Amount(Int shares) const {
    if ((price * shares) % 10 != 0) Fail("a quantity whose amount is not whole cents", "");
    return price * shares / 10;
  }
  [[nodiscard]] Int Money(Int shares) const { return Amount(shares) + terms.BuyFees(Amount(shares)); }
  [[nodiscard]] Int Margin(Int shares) const {
    return target * (held + shares) - (cost * held + 10 * Money(shares));
  }
  [[nodiscard]] Int CostAfter(Int shares) const {
    return Nearest(cost * held + 10 * Money(shares), held + shares);
  }
};

void CheckAddResults(Form13& form, const Board& board, const AddModel& model) {
  const auto text = [&form](const char* name) -> const std::string& { return form.Control(name).Text(); };
  const Int n = ShownIn(text("Label11"), "需补仓：", "股", 0, "the quantity line not in its form");
  if (n <= 0 || n > kMostAdded) Fail("a quantity out of range", text("Label11"));
  if (BuyQuantityAtLeast(board, n) != n)
    Fail("a quantity one order may not have on the board", text("Label11"));
  if (model.Margin(n) < 0) Fail("the quantity does not bring the cost to the target", text("Label11"));
  const Int least = BuyQuantityAtLeast(board, 1);
  if (n > least) {
    const Int smaller = n - board.lot.step;
    if (BuyQuantityAtLeast(board, smaller) != smaller || BuyQuantityAtLeast(board, smaller + 1) != n)
      Fail("the board's quantities are not a lot step apart", text("Label11"));
    if (model.Margin(smaller) >= 0) Fail("the next smaller quantity reaches the target too", text("Label11"));
    // The fees need not grow smoothly: where there are few, no smaller quantity may reach it.
    if ((n - least) / board.lot.step <= 1000) {
      ++scanned;
      for (Int k = least; k < smaller; k = BuyQuantityAtLeast(board, k + 1)) {
        if (model.Margin(k) >= 0) Fail("a smaller quantity reaches the target", text("Label11"));
      }
    }
  }
  if (ShownIn(text("Label12"), "需资金：", "元", 2, "the money line not in its form") != model.Money(n))
    Fail("the money is not the amount and its fees", text("Label12"));
  const Int after = ShownIn(text("Label13"), "补仓后成本价：", "元", 3, "the cost line not in its form");
  if (after != model.CostAfter(n))
    Fail("the cost after is not (cost x held + money) / shares", text("Label13"));
  if (ShownIn(text("Label14"), "补仓后持股：", "股", 0, "the holding line not in its form") != model.held + n)
    Fail("the holding after is not held + bought", text("Label14"));
}

// A message for valid boxes whose target lies between the add price and the cost.
void CheckAddMessage(const std::string& message, const AddModel& model) {
  if (message == kFeesEatTheGain) {
    ++undecided;
    // Fees per share before rounding, price x rates, against the gain, target − price.
    const Int gain = (model.target - model.price) * kWholeRate;
    const Int fees = model.price * (model.terms.commission + model.terms.transfer_fee);
    if (1000 * (gain - fees) > gain)
      Fail("the search gave up although the fees leave the gain room", message);
    return;
  }
  const auto pieces = Split(message, {"以此补仓价无法把成本降到目标：最低约", "元！"});
  if (!pieces) Fail("a message although every box is right", message);
  ++unreachable;
  const auto lowest = Shown((*pieces)[0], 3);
  if (model.Margin(kMostAdded) >= 0) Fail("unreachable although the most shares reach the target", message);
  if (!lowest || *lowest != model.CostAfter(kMostAdded))
    Fail("the lowest cost named is not the one the most shares give", message);
}

void ComputeAdd(Windows& w) {
  ++computes;
  Form13& form = *w.add;
  const std::vector<std::string> before = Texts(form);
  const auto kept_before = w.memory.kept;
  const Terms terms = TermsOf(w.memory);
  const Board* board = BoardByEntry(form.Control("Combo1").Text());
  if (board == nullptr) Fail("the list shows no board", form.Control("Combo1").Text());
  TimedClick(form, "Command1");
  const bool computed = w.recorder.shown.empty();
  const auto boxes = CleanedBoxes(form, before, kAddBoxes, computed);

  const auto held = BoxDigits(boxes[0]);
  const auto cost = BoxPrice(boxes[1], 3);
  const auto price_ticks = BoxPrice(boxes[2], board->tick_decimals);
  const auto target = BoxPrice(boxes[3], 3);
  const bool held_right = held && *held > 0 && *held <= kMostShares;
  const bool right = held_right && cost && price_ticks && target;
  const bool wrong = (held && !held_right) || boxes[0].empty() || !cost || !price_ticks || !target;
  const Int price = price_ticks ? *price_ticks * (board->tick_decimals == 2 ? 10 : 1) : 0;  // mils
  const bool outside = right && (*target >= *cost || *target <= price);

  if (w.recorder.shown.size() > 1) Fail("more than one message", w.recorder.shown[1]);
  if (!computed) {
    const std::string& message = w.recorder.shown.front();
    if (outside && message != kTargetOutside) Fail("not the message for a target outside", message);
    if (right && !outside) CheckAddMessage(message, {terms, *held, *cost, price, *target});
    CheckKept(form, before, {"Text1", "Text2", "Text3", "Text4"}, "a message changed a result");
    if (w.memory.kept != kept_before) Fail("a message changed what is remembered", message);
    w.recorder.shown.clear();
    return;
  }
  if (wrong || outside) Fail("results although a box is wrong", form.Control("Label11").Text());
  ++add_results;
  const Int held_shares = SharesWritten(form.Control("Text1").Text(), held);
  if (form.Control("Label15").Text() != terms.line)
    Fail("the rates line does not name the rates remembered", form.Control("Label15").Text());
  auto kept = kept_before;
  kept[std::string(kBoardKey)] = board->key;
  if (w.memory.kept != kept) Fail("补仓 did not remember its board alone", board->key);
  CheckKept(form, before,
            {"Text1", "Text2", "Text3", "Text4", "Label11", "Label12", "Label13", "Label14", "Label15"},
            "a compute changed a text other than the boxes and results");
  CheckAddResults(form, *board, {terms, held_shares, *cost, price, *target});
}

// ---- The other operations ---------------------------------------------------

void Choose(Windows& w, std::uint8_t op) {
  const Board& board = kBoards[(op >> 3) % std::size(kBoards)];
  Form13& form = *w.add;
  const std::vector<std::string> before = Texts(form);
  form.Control("Combo1").SetText(std::string(board.entry));
  // The widget layer clicks the list once the user has picked an entry.
  form.Click("Combo1");
  if (!w.recorder.shown.empty()) Fail("a message on choosing a board", w.recorder.shown.front());
  CheckKept(form, before, {"Combo1"}, "choosing a board changed another text");
  const auto kept = w.memory.Read(kBoardKey);
  if (!kept || *kept != board.key) Fail("a chosen board not remembered", kept.value_or(""));
}

template <class Window, std::size_t N>
void Clear(Window& form, Windows& w, const std::array<Box, N>& boxes) {
  const std::vector<std::string> before = Texts(form);
  const auto kept_before = w.memory.kept;
  form.Click("Command2");
  if (!w.recorder.shown.empty()) Fail("a message on clearing", w.recorder.shown.front());
  for (const Box& box : boxes) {
    if (!form.Control(box.name).Text().empty())
      Fail("a clear left a box filled", form.Control(box.name).Text());
  }
  for (std::size_t i = 0; i < before.size(); ++i) {
    const std::string_view name = Window::kLayout.controls[i].name;
    const bool box = std::any_of(boxes.begin(), boxes.end(), [name](const Box& b) { return b.name == name; });
    if (!box && form.Controls()[i].Text() != before[i]) Fail("a clear changed another text", before[i]);
  }
  if (w.memory.kept != kept_before) Fail("a clear changed what is remembered", "");
}

// Both windows opened anew: every text as the layout gives it, but the
// rates line (the rates remembered now) and the board (the one remembered).
void Open(Windows& w) {
  w.t0 = std::make_unique<Form12>(w.recorder, w.memory);
  w.t0->Form_Load();
  w.add = std::make_unique<Form13>(w.recorder, w.memory);
  w.add->Form_Load();
  const Terms terms = TermsOf(w.memory);
  const auto key = w.memory.Read(kBoardKey);
  const Board* remembered = key ? BoardByKey(*key) : nullptr;
  const std::string_view board = remembered != nullptr ? remembered->entry : kBoards[0].entry;
  const auto check = [&](auto& form, std::string_view rates_line) {
    using Window = std::remove_reference_t<decltype(form)>;
    for (std::size_t i = 0; i < form.Controls().size(); ++i) {
      const ControlLayout& control = Window::kLayout.controls[i];
      const std::string& shown = form.Controls()[i].Text();
      if (control.name == rates_line) {
        if (shown != terms.line) Fail("a window opened without the remembered rates", shown);
      } else if (control.name == "Combo1") {
        if (shown != board) Fail("a window opened without the remembered board", shown);
      } else if (shown != control.text) {
        Fail("a window opened with a text not its layout's", shown);
      }
    }
  };
  check(*w.t0, "Label17");
  check(*w.add, "Label15");
  if (!w.recorder.shown.empty()) Fail("a message on opening", w.recorder.shown.front());
}

// ---- Typing ----------------------------------------------------------------

// Reads the fuzz input a byte at a time; past its end every byte is 0.
struct Bytes {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
  [[nodiscard]] bool Done() const { return at >= size; }
  std::uint8_t Next() { return at < size ? data[at++] : 0; }
};

std::string RawLine(Bytes& in) {
  const std::size_t start = in.at;
  while (!in.Done() && in.data[in.at] != '\n') ++in.at;
  std::string raw = fuzz::ValidUtf8(in.data + start, in.at - start);
  in.Next();  // the newline
  return raw;
}

// `value` x 10^-decimals as a plain decimal ("1050", 2: "10.50").
std::string DecimalText(std::uint64_t value, int decimals) {
  std::string digits = std::to_string(value);
  const auto places = static_cast<std::size_t>(decimals);
  if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
  if (decimals > 0) digits.insert(digits.size() - places, ".");
  return digits;
}

// A text for a box: the style byte picks raw bytes up to a newline, nothing,
// or a number of 1 to 4 bytes (shares now and then in whole lots; a price
// with its decimals, one more now and then, typed short or with a Chinese
// comma and the unit).
std::string TypedText(Bytes& in, const Box& box, int tick_decimals) {
  const std::uint8_t style = in.Next();
  if ((style & 3) == 0) return RawLine(in);
  if ((style & 3) == 3 && (style & 0x0C) == 0) return {};
  const int count = 1 + ((style >> 2) & 3);
  std::uint64_t value = 0;
  for (int i = 0; i < count; ++i) value |= static_cast<std::uint64_t>(in.Next()) << (8 * i);
  if (box.decimals < 0) {
    if ((style & 0x10) != 0) value *= 100;
    std::string shares = std::to_string(value);
    if ((style & 0x80) != 0) shares += "股";
    return shares;
  }
  const int decimals = (box.decimals == 0 ? tick_decimals : box.decimals) + (((style >> 4) & 3) == 3 ? 1 : 0);
  std::string number = DecimalText(value, decimals);
  if ((style & 0x40) != 0 && decimals > 0) {  // "5.50" typed as "5.5", "5.00" as "5"
    while (number.back() == '0') number.pop_back();
    if (number.back() == '.') number.pop_back();
  }
  if ((style & 0x80) != 0) {  // typed with a Chinese comma and the unit
    if (const std::size_t point = number.find('.'); point != std::string::npos)
      number.replace(point, 1, "，");
    number += box.units.front();
  }
  return number;
}

// A rate as the trading-costs window may have left it: mostly an everyday
// one, else a number with up to 8 decimals (2 for the minimum), any text, or
// none kept at all.
void SetRate(Bytes& in, Memory& memory, std::size_t which) {
  static constexpr std::string_view kCommissions[] = {"0.025", "0.03", "0.0085", "0.01", "0.02",
                                                      "0.015", "0.1",  "0.3",    "0"};
  static constexpr std::string_view kMinimums[] = {"5", "0", "1", "0.1", "10", "20"};
  static constexpr std::string_view kStampDuties[] = {"0.05", "0.1", "0"};
  static constexpr std::string_view kTransferFees[] = {"0.001", "0.002", "0.00341", "0"};
  static constexpr std::span<const std::string_view> kEveryday[] = {kCommissions, kMinimums, kStampDuties,
                                                                    kTransferFees};
  const RateSetting& setting = kRateSettings[which];
  const std::uint8_t style = in.Next();
  std::string text;
  switch (style & 3) {
    case 0: text = RawLine(in); break;
    case 1: {
      const auto everyday = kEveryday[which];
      text = everyday[in.Next() % everyday.size()];
      break;
    }
    case 2: {
      const int count = 1 + ((style >> 2) & 3);
      std::uint64_t value = 0;
      for (int i = 0; i < count; ++i) value |= static_cast<std::uint64_t>(in.Next()) << (8 * i);
      text = DecimalText(value, (style >> 4) % (setting.places + 1));
      break;
    }
    default: memory.kept.erase(std::string(setting.key)); return;
  }
  memory.kept[std::string(setting.key)] = text;
}

// A 做T a trader might type: whole lots held and traded, a buy price up to
// 655.36, the sale near it, now and then a cost near the buy price.
void PlausibleT0(Bytes& in, Form12& form) {
  const int held_lots = 1 + in.Next();
  const int traded_lots = 1 + in.Next() % held_lots;
  const int buy = 1 + in.Next() + 256 * in.Next();
  const int step = 1 + (in.Next() & 15);
  const int sell = std::max(1, buy + static_cast<std::int8_t>(in.Next()) * step);
  const std::uint8_t cost_byte = in.Next();
  const int cost = std::max(1, buy * 10 + static_cast<std::int8_t>(cost_byte) * 7);
  form.Control("Text1").SetText(std::to_string(held_lots * 100));
  form.Control("Text2").SetText((cost_byte & 1) != 0 ? DecimalText(static_cast<std::uint64_t>(cost), 3) : "");
  form.Control("Text3").SetText(std::to_string(traded_lots * 100));
  form.Control("Text4").SetText(DecimalText(static_cast<std::uint64_t>(sell), 2));
  form.Control("Text5").SetText(DecimalText(static_cast<std::uint64_t>(buy), 2));
}

// A 补仓 a trader might type on the chosen board: whole lots held, an add
// price on the tick, a cost above it and a target between the two.
void PlausibleAdd(Bytes& in, Form13& form) {
  const Board* board = BoardByEntry(form.Control("Combo1").Text());
  const int decimals = board != nullptr ? board->tick_decimals : 2;
  const std::int64_t per_tick = decimals == 2 ? 10 : 1;
  const int held_lots = 1 + in.Next();
  const std::int64_t ticks = 1 + in.Next() + 256 * (in.Next() & 0x3F);
  const std::int64_t price = ticks * per_tick;  // mils
  const std::int64_t cost = price + 1 + price * (1 + in.Next()) / 64;
  const std::int64_t target = price + 1 + (cost - price - 1) * in.Next() / 256;
  form.Control("Text1").SetText(std::to_string(held_lots * 100));
  form.Control("Text2").SetText(DecimalText(static_cast<std::uint64_t>(cost), 3));
  form.Control("Text3").SetText(DecimalText(static_cast<std::uint64_t>(ticks), decimals));
  form.Control("Text4").SetText(DecimalText(static_cast<std::uint64_t>(target), 3));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool counts_printed = [] { return std::atexit(PrintCounts) == 0; }();
  (void)counts_printed;
  Windows w;
  Open(w);
  Bytes in{data, size};
  while (!in.Done()) {
    const std::uint8_t op = in.Next();
    switch (op & 7) {
      case 0: {
        const Box& box = kT0Boxes[(op >> 3) % kT0Boxes.size()];
        w.t0->Control(box.name).SetText(TypedText(in, box, 2));
        break;
      }
      case 1: {
        const Box& box = kAddBoxes[(op >> 3) % kAddBoxes.size()];
        const Board* board = BoardByEntry(w.add->Control("Combo1").Text());
        w.add->Control(box.name).SetText(TypedText(in, box, board != nullptr ? board->tick_decimals : 2));
        break;
      }
      case 2: SetRate(in, w.memory, (op >> 3) & 3); break;
      case 3: Choose(w, op); break;
      case 4: ComputeT0(w); break;
      case 5: ComputeAdd(w); break;
      case 6:
        if ((op & 8) == 0) {
          Clear(*w.t0, w, kT0Boxes);
        } else {
          Clear(*w.add, w, kAddBoxes);
        }
        break;
      default:
        switch ((op >> 3) & 3) {
          case 1: PlausibleT0(in, *w.t0); break;
          case 2: PlausibleAdd(in, *w.add); break;
          default: Open(w); break;
        }
        break;
    }
  }
  return 0;
}
