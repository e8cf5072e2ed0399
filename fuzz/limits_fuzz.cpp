// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the window 涨跌停价与除权参考价 with a list of operations (type into
// a box, choose a board, compute, clear, close and open the window again)
// and checks after each one, from the window's texts alone, with a model of
// its own in whole ticks (nothing of the program's limit code is called):
//   - a compute shows exactly the message that the first wrong box calls
//     for, in the order of the controls, or none when every box is right;
//   - with no message: the board is the one the code selects (or the one
//     chosen), and the board and the days are remembered;
//   - the up-limit is at least the basis + one tick, the down-limit at most
//     the basis − one tick or 无, and 无 only when no price above zero is left;
//   - Shanghai and Shenzhen: each limit is within half a tick of basis ×
//     (1 ± ratio), an exact half going up; Beijing: within one tick and never
//     beyond the ratio; on any board a limit that would land on the basis is
//     the basis ± one tick instead;
//   - the ladder has one line a day; day 1 is the day's limits, each later
//     day's limits follow by the same laws from the day before's, the
//     up-limits rise and the down-limits fall until 无, after which none is
//     left;
//   - a reference price reproduces the record-day value of the holding,
//     (close − cash/10 + rights price × rights/10) against reference × (1 +
//     (bonus + transfer + rights)/10), to within half a tick per share, an
//     exact half going up; the window says the reference is not above zero
//     exactly when it rounds to zero or below;
//   - every price shows the tick's decimals, every change and percentage
//     its sign (none for no change, "-0.00%" for a fall too small to show)
//     and every percentage two decimals, each the change over the basis (the
//     close for the reference) rounded half away from zero;
//   - a message changes no result, the board shown or anything remembered;
//     choosing a board remembers it and changes nothing else; a clear empties
//     the code, the close and the five distribution boxes and nothing else; a
//     window opened again shows the remembered board and days.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/limits/form11.h"
#include "calc/limits/limit_prices.h"
#include "fields/clean_field.h"
#include "fuzz_text.h"

namespace {

using namespace stockcalc;

__extension__ using Int = __int128;

// The boards as a trader reads the exchanges' rules: the list's text, the key
// the settings keep, the limit in per cent, the tick's decimals, whether the
// limits are rounded toward the basis (Beijing) rather than half up, and the
// code prefixes that select the board.
struct Rule {
  std::string_view key;
  std::string_view entry;
  int ratio;
  int decimals;
  bool toward_basis;
  std::vector<std::string_view> prefixes;
};

const std::vector<Rule>& Rules() {
  static const std::vector<Rule> rules = {
      {"main",
       "沪深主板（含ST） ±10%",
       10,
       2,
       false,
       {"600", "601", "603", "605", "000", "001", "002", "003"}},
      {"chinext", "创业板 ±20%", 20, 2, false, {"300", "301", "302"}},
      {"star", "科创板 ±20%", 20, 2, false, {"688", "689"}},
      {"bse", "北交所 ±30%", 30, 2, true, {"920", "43", "83", "87", "88"}},
      {"fund", "基金ETF/LOF ±10%", 10, 3, false, {"51", "56", "58", "15", "16"}},
      {"fund20", "创业板/科创板基金 ±20%", 20, 3, false, {}},
      {"cb", "可转债 ±20%", 20, 3, false, {"110", "111", "113", "118", "123", "127", "128"}},
      {"shb", "沪市B股 ±10%", 10, 3, false, {"900"}},
      {"szb", "深市B股 ±10%", 10, 2, false, {"200"}},
  };
  return rules;
}

const Rule* RuleByEntry(std::string_view entry) {
  for (const Rule& rule : Rules()) {
    if (rule.entry == entry) return &rule;
  }
  return nullptr;
}

const Rule* RuleByKey(std::string_view key) {
  for (const Rule& rule : Rules()) {
    if (rule.key == key) return &rule;
  }
  return nullptr;
}

constexpr std::string_view kWrongCode = "证券代码应为6位数字，如600519；不清楚时可留空，直接选择品种！";
constexpr std::string_view kNoClose = "请输入前收盘价！";
constexpr std::string_view kCloseOutOfRange = "前收盘价应大于0且不超过100000！";
constexpr std::string_view kOffTick2 = "前收盘价应为0.01的整数倍！";
constexpr std::string_view kOffTick3 = "前收盘价应为0.001的整数倍！";
constexpr std::string_view kWrongDistribution = "分红送配应为不小于0的数字！";
constexpr std::string_view kNoRightsPrice = "请输入配股价！";
constexpr std::string_view kNoReference = "除权参考价不大于0，请检查分红送配！";
constexpr std::string_view kWrongDays = "连板天数应为1到30的整数！";

constexpr std::string_view kBoardKey = "limits/board";
constexpr std::string_view kDaysKey = "limits/days";

constexpr std::string_view kYuan[] = {"元"};
constexpr std::string_view kShares[] = {"股"};
constexpr std::string_view kDayUnit[] = {"天"};

// The boxes as the fuzz input numbers them, with the units each one strips.
struct Box {
  const char* name;
  UnitList units;  // empty: the box is not cleaned
};
constexpr std::array<Box, 8> kBoxes = {{{"Text1", {}},
                                        {"Text2", kYuan},
                                        {"Text3", kYuan},
                                        {"Text4", kShares},
                                        {"Text5", kShares},
                                        {"Text6", kShares},
                                        {"Text7", kYuan},
                                        {"Text8", kDayUnit}}};

unsigned long long computes = 0, computed = 0, reference_prices = 0, checked_days = 0;

void PrintCounts() {
  std::fprintf(stderr,
               "limits_fuzz: %llu computes checked, %llu with results (%llu ex-rights), %llu ladder days\n",
               computes, computed, reference_prices, checked_days);
}

[[noreturn]] void Fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "limits: %s [%.*s]\n", what, static_cast<int>(text.size()), text.data());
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

Int Power10(int n) {
  Int power = 1;
  while (n-- > 0) power *= 10;
  return power;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// A typed decimal as the boxes take one: blanks (space, tab) around it, a
// sign, digits with at most one ".", between 1 and 30 digits. Its digits and
// decimals, with no zero left at the end of the decimals.
struct Decimal {
  Int digits = 0;
  int scale = 0;
};
std::optional<Decimal> ReadDecimal(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  Decimal value;
  int count = 0;
  bool point = false;
  for (const char c : text) {
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      if (++count > 30) return std::nullopt;
      value.digits = value.digits * 10 + (c - '0');
      if (point) ++value.scale;
    } else {
      return std::nullopt;
    }
  }
  if (count == 0) return std::nullopt;
  while (value.scale > 0 && value.digits % 10 == 0) {
    value.digits /= 10;
    --value.scale;
  }
  if (negative) value.digits = -value.digits;
  return value;
}

// numerator / denominator (positive) to the nearest whole, a half away from zero.
Int Nearest(Int numerator, Int denominator) {
  const Int magnitude = numerator < 0 ? -numerator : numerator;
  const Int quotient = (2 * magnitude + denominator) / (2 * denominator);
  return numerator < 0 ? -quotient : quotient;
}

// What a compute should do with the texts the boxes hold once cleaned.
struct Distribution {
  Int cash = 0, bonus = 0, transfer = 0, rights = 0, price = 0;  // in 10^-8
  [[nodiscard]] bool Any() const { return cash > 0 || bonus > 0 || transfer > 0 || rights > 0 || price > 0; }
};
struct Outcome {
  std::string_view message;  // empty: results
  const Rule* rule = nullptr;
  Int close = 0;  // ticks
  Distribution plan;
  int days = 0;
};

// The record-day value of one share's holding and the number of shares it
// becomes, in the units in which reference × shares is compared with it: the
// value in 10^-17 yuan (close − cash/10 + rights price × rights/10), and
// `per_tick`, one tick per share times the shares in those units, so that a
// reference of R ticks stands for R × per_tick.
struct Holding {
  Int value = 0;
  Int per_tick = 0;
};
Holding RecordDay(Int close, int decimals, const Distribution& plan) {
  Holding holding;
  holding.value = close * Power10(17 - decimals) - plan.cash * Power10(8) + plan.price * plan.rights;
  const Int shares = Power10(9) + plan.bonus + plan.transfer + plan.rights;  // in 10^-9
  holding.per_tick = shares * Power10(8 - decimals);
  return holding;
}

Outcome Predict(const std::vector<std::string>& texts, const Rule& chosen) {
  Outcome out;
  out.rule = &chosen;
  if (const std::string_view code = Trim(texts[0]); !code.empty()) {
    const bool six_digits = code.size() == 6 && std::all_of(code.begin(), code.end(),
                                                            [](char c) { return c >= '0' && c <= '9'; });
    const Rule* found = nullptr;
    for (const Rule& rule : Rules()) {
      for (const std::string_view prefix : rule.prefixes) {
        if (six_digits && code.starts_with(prefix)) found = &rule;
      }
    }
    if (found == nullptr) {
      out.message = kWrongCode;
      return out;
    }
    // A fund code says nothing of the fund's limit: a chosen 20 % fund board stays.
    if (!(found->key == "fund" && chosen.key == "fund20")) out.rule = found;
  }
  const Rule& rule = *out.rule;
  if (texts[1].empty()) {
    out.message = kNoClose;
    return out;
  }
  const auto close = ReadDecimal(texts[1]);
  if (!close || close->digits <= 0 || close->digits > 100'000 * Power10(close->scale)) {
    out.message = kCloseOutOfRange;
    return out;
  }
  if (close->scale > rule.decimals) {
    out.message = rule.decimals == 2 ? kOffTick2 : kOffTick3;
    return out;
  }
  out.close = close->digits * Power10(rule.decimals - close->scale);
  Int* parts[] = {&out.plan.cash, &out.plan.bonus, &out.plan.transfer, &out.plan.rights, &out.plan.price};
  for (int i = 0; i < 5; ++i) {
    const std::string& text = texts[static_cast<std::size_t>(2 + i)];
    if (text.empty()) continue;
    const auto part = ReadDecimal(text);
    if (!part || part->digits < 0) {
      out.message = kWrongDistribution;
      return out;
    }
    // The window keeps each part below 10^8 with at most 8 decimals, so its
    // arithmetic stays within 128 bits; past that it says the result is out of range.
    if (part->scale > kDistributionDecimals || part->digits >= kDistributionBound * Power10(part->scale)) {
      out.message = Form::kOutOfRangeMessage;
      return out;
    }
    *parts[i] = part->digits * Power10(8 - part->scale);
  }
  if (out.plan.rights > 0 && out.plan.price == 0) {
    out.message = kNoRightsPrice;
    return out;
  }
  if (out.plan.Any()) {
    // Half up, the reference is R >= 1 tick exactly when value >= per_tick / 2.
    const Holding holding = RecordDay(out.close, rule.decimals, out.plan);
    if (2 * holding.value < holding.per_tick) {
      out.message = kNoReference;
      return out;
    }
  }
  const std::string_view days = Trim(texts[7]);
  const bool digits_only =
      !days.empty() && std::all_of(days.begin(), days.end(), [](char c) { return c >= '0' && c <= '9'; });
  const std::size_t first = days.find_first_not_of('0');
  const std::string_view significant =
      first == std::string_view::npos ? std::string_view() : days.substr(first);
  if (!digits_only || significant.empty() || significant.size() > 2 ||
      (out.days = std::stoi(std::string(significant))) > 30) {
    out.message = kWrongDays;
    return out;
  }
  return out;
}

// ---- The texts' forms -------------------------------------------------------

// A price with exactly `decimals` decimals and no leading zero: its ticks.
std::optional<Int> Price(std::string_view text, int decimals) {
  const std::size_t point = text.find('.');
  if (point == std::string_view::npos || point == 0 || point > 24 ||
      text.size() != point + 1 + static_cast<std::size_t>(decimals))
    return std::nullopt;
  if (point > 1 && text[0] == '0') return std::nullopt;
  Int ticks = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i == point) continue;
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    ticks = ticks * 10 + (text[i] - '0');
  }
  return ticks;
}

// A change: "+1.02", "-0.50", and "0.00" with no sign for none.
std::optional<Int> Signed(std::string_view text, int decimals) {
  if (text.empty()) return std::nullopt;
  const char sign = text.front();
  if (sign == '+' || sign == '-') text.remove_prefix(1);
  const auto value = Price(text, decimals);
  if (!value || (*value == 0) != (sign != '+' && sign != '-')) return std::nullopt;
  return sign == '-' ? -*value : *value;
}

// The pieces of `text` between the fixed parts: {"涨停价：", "（", "，", "）"}
// splits "涨停价：11.17（+1.02，+10.05%）" into "11.17", "+1.02", "+10.05%".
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

// `part` of `whole` in per cent: two decimals, rounded half away from zero,
// with the sign of the change even when it rounds to zero ("-0.00%" for a
// fall too small to show), and no sign only for no change.
void CheckPercent(std::string_view text, Int part, Int whole, const char* what, std::string_view line) {
  if (!text.ends_with('%')) Fail(what, line);
  text.remove_suffix(1);
  const char sign = part > 0 ? '+' : part < 0 ? '-' : 0;
  if (sign != 0 && !text.starts_with(sign)) Fail(what, line);
  if (sign != 0) text.remove_prefix(1);
  const auto hundredths = Price(text, 2);
  const Int expected = Nearest(part * 10000, whole);
  if (!hundredths || *hundredths != (expected < 0 ? -expected : expected)) Fail(what, line);
}

// "11.17（+1.02，+10.05%）"'s three pieces: the price's text, its change from
// the basis and that change over the basis.
Int PriceWithChange(const std::vector<std::string_view>& pieces, Int basis, int decimals,
                    std::string_view line) {
  const auto price = Price(pieces[0], decimals);
  if (!price) Fail("a price not shown with the tick's decimals", line);
  const auto change = Signed(pieces[1], decimals);
  if (!change || *change != *price - basis) Fail("a change that is not the price − its basis", line);
  CheckPercent(pieces[2], *price - basis, basis, "a percentage that is not the change over the basis", line);
  return *price;
}

// ---- The laws of the limits -------------------------------------------------

// The day's limit from `basis` ticks is `limit` (nothing: 无); up or down.
void CheckLimit(const Rule& rule, Int basis, std::optional<Int> limit, bool up, std::string_view line) {
  // The exact limit basis × (1 ± ratio) in hundredths of a tick.
  const Int exact = basis * (100 + (up ? rule.ratio : -rule.ratio));
  // Whether `price` is the limit's price by the board's rounding before the
  // one-tick rule: half up within half a tick, or toward the basis within one.
  const auto rounds_to = [&](Int price) {
    const Int off = 100 * price - exact;
    if (!rule.toward_basis) return -50 < off && off <= 50;
    return up ? (off <= 0 && off > -100) : (off >= 0 && off < 100);
  };
  const bool one_tick = rounds_to(basis);
  if (!limit) {
    if (up) Fail("no up-limit", line);
    // No price above zero is left: the rounded limit is zero, or one tick below the basis is.
    if (!(rounds_to(0) || (one_tick && basis <= 1))) Fail("无 although a price above zero is left", line);
    return;
  }
  if (*limit <= 0) Fail("a limit of zero or below shown instead of 无", line);
  if (up ? *limit < basis + 1 : *limit > basis - 1) Fail("a limit less than one tick from its basis", line);
  if (one_tick) {
    if (*limit != basis + (up ? 1 : -1)) Fail("a limit landing on its basis not moved by one tick", line);
    return;
  }
  const Int off = 100 * *limit - exact;
  if (rule.toward_basis) {
    if (up ? off > 0 : off < 0) Fail("a Beijing limit beyond the ratio", line);
    if (up ? off <= -100 : off >= 100) Fail("a Beijing limit a tick or more inside the ratio", line);
  } else {
    if (off < -50 || off > 50) Fail("a limit more than half a tick from basis x (1 ± ratio)", line);
    if (off == -50) Fail("an exact half rounded down", line);
  }
}

void CheckResults(Form11& form, const Outcome& out) {
  const Rule& rule = *out.rule;
  const int d = rule.decimals;
  const auto text = [&form](const char* name) -> const std::string& { return form.Control(name).Text(); };

  Int basis = out.close;
  const std::string& reference_line = text("Label19");
  if (out.plan.Any()) {
    ++reference_prices;
    const auto pieces = Split(reference_line, {"除权参考价：", "（", "，", "）"});
    if (!pieces) Fail("a reference line not in its form", reference_line);
    basis = PriceWithChange(*pieces, out.close, d, reference_line);
    // R × shares against the record-day value, within half a tick per share,
    // an exact half going up: −per_tick < 2 (R × per_tick − value) <= per_tick.
    const Holding holding = RecordDay(out.close, d, out.plan);
    if (basis <= 0 || basis > holding.value / holding.per_tick + 1)
      Fail("a reference price above the record-day value", reference_line);
    const Int off = 2 * (basis * holding.per_tick - holding.value);
    if (off < -holding.per_tick || off > holding.per_tick)
      Fail("a reference price more than half a tick per share from the record-day value", reference_line);
    if (off == -holding.per_tick) Fail("a reference price with an exact half rounded down", reference_line);
  } else if (!reference_line.empty()) {
    Fail("a reference price without a distribution", reference_line);
  }

  const std::string& up_line = text("Label20");
  const auto up_pieces = Split(up_line, {"涨停价：", "（", "，", "）"});
  if (!up_pieces) Fail("an up-limit line not in its form", up_line);
  const Int up = PriceWithChange(*up_pieces, basis, d, up_line);
  CheckLimit(rule, basis, up, true, up_line);

  const std::string& down_line = text("Label21");
  std::optional<Int> down;
  if (down_line != "跌停价：无") {
    const auto pieces = Split(down_line, {"跌停价：", "（", "，", "）"});
    if (!pieces) Fail("a down-limit line not in its form", down_line);
    down = PriceWithChange(*pieces, basis, d, down_line);
  }
  CheckLimit(rule, basis, down, false, down_line);

  // The ladder: one line a day, each day's limits from the day before's.
  std::string_view ladder = text("Text9");
  std::optional<Int> last_up, last_down;
  for (int day = 1; day <= out.days; ++day) {
    const std::size_t end = ladder.find('\n');
    if ((end == std::string_view::npos) != (day == out.days))
      Fail("a ladder without a line a day", text("Text9"));
    const std::string_view line = ladder.substr(0, end);
    ladder.remove_prefix(end == std::string_view::npos ? ladder.size() : end + 1);
    const std::string head = "第" + std::to_string(day) + "天：涨停";
    std::optional<Int> day_up, day_down;
    const auto with_down = Split(line, {head, "（", "），跌停", "（", "）"});
    const auto without_down = Split(line, {head, "（", "），跌停无"});
    if (with_down) {
      const auto price = Price((*with_down)[2], d);
      if (!price) Fail("a ladder's down-limit not shown with the tick's decimals", line);
      CheckPercent((*with_down)[3], *price - basis, basis, "a ladder's down percentage not from the basis",
                   line);
      day_down = price;
    } else if (!without_down) {
      Fail("a ladder line not in its form", line);
    }
    const auto& pieces = with_down ? *with_down : *without_down;
    day_up = Price(pieces[0], d);
    if (!day_up) Fail("a ladder's up-limit not shown with the tick's decimals", line);
    CheckPercent(pieces[1], *day_up - basis, basis, "a ladder's up percentage not from the basis", line);
    if (day == 1) {
      if (*day_up != up || day_down != down) Fail("the ladder's first day is not the day's limits", line);
    } else {
      if (*day_up <= *last_up) Fail("the up-limits do not rise", line);
      CheckLimit(rule, *last_up, day_up, true, line);
      if (!last_down) {
        if (day_down) Fail("a down-limit after 无", line);
      } else {
        if (day_down && *day_down >= *last_down) Fail("the down-limits do not fall", line);
        CheckLimit(rule, *last_down, day_down, false, line);
      }
    }
    last_up = day_up;
    last_down = day_down;
    ++checked_days;
  }
  if (!ladder.empty()) Fail("more ladder lines than days", text("Text9"));
}

// ---- The operations ---------------------------------------------------------

// Reads the fuzz input a byte at a time; past its end every byte is 0.
struct Bytes {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
  [[nodiscard]] bool Done() const { return at >= size; }
  std::uint8_t Next() { return at < size ? data[at++] : 0; }
};

constexpr std::string_view kCodePrefixes[] = {"600", "601", "603", "605", "000", "001", "002", "003", "300",
                                              "301", "302", "688", "689", "920", "43",  "83",  "87",  "88",
                                              "51",  "56",  "58",  "15",  "16",  "110", "111", "113", "118",
                                              "123", "127", "128", "900", "200", "999", "7",   "4",   "12"};

// A text for box `box` (0 for Text1): the style byte picks raw bytes up to a
// newline, nothing, or a plausible number (in Text1 a security code).
std::string TypedText(Bytes& in, std::size_t box, const Rule& board) {
  const std::uint8_t style = in.Next();
  // Mostly a number (a code in Text1), so that most computes get results.
  if ((style & 3) == 0) {
    const std::size_t start = in.at;
    while (!in.Done() && in.data[in.at] != '\n') ++in.at;
    std::string raw = fuzz::ValidUtf8(in.data + start, in.at - start);
    in.Next();  // the newline
    return raw;
  }
  if ((style & 3) == 3 && (style & 0x0C) == 0) return {};
  if (box == 0) {
    const std::uint8_t pick = in.Next();
    std::string code(kCodePrefixes[pick % std::size(kCodePrefixes)]);
    const std::size_t length = pick >= 240 ? 7 : pick >= 224 ? 5 : 6;
    while (code.size() < length) code.push_back(static_cast<char>('0' + in.Next() % 10));
    return code;
  }
  // A number of 1 to 4 bytes; a close has the board's decimals (one more,
  // off the tick, now and then), the distribution 0 to 3 decimals.
  const int count = 1 + ((style >> 2) & 3);
  std::uint64_t value = 0;
  for (int i = 0; i < count; ++i) value |= static_cast<std::uint64_t>(in.Next()) << (8 * i);
  if (box == 7) value %= 40;  // days: mostly 1 to 30
  int decimals = 0;
  if (box == 1) {
    decimals = board.decimals + (((style >> 4) & 3) == 3 ? 1 : 0);
  } else if (box >= 2 && box <= 6) {
    decimals = (style >> 4) & 3;
  }
  std::string digits = std::to_string(value);
  const auto places = static_cast<std::size_t>(decimals);
  if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
  std::string number = digits;
  if (decimals > 0) number.insert(number.size() - places, ".");
  if ((style & 0x40) != 0 && decimals > 0) {  // "5.50" typed as "5.5", "5.00" as "5"
    while (number.back() == '0') number.pop_back();
    if (number.back() == '.') number.pop_back();
  }
  if ((style & 0x80) != 0) {  // typed with a Chinese comma and the unit
    if (const std::size_t point = number.find('.'); point != std::string::npos)
      number.replace(point, 1, "，");
    if (!kBoxes[box].units.empty()) number += kBoxes[box].units.front();
  }
  return number;
}

std::vector<std::string> Texts(Form11& form) {
  std::vector<std::string> texts;
  for (const TextControl& control : form.Controls()) texts.push_back(control.Text());
  return texts;
}

std::size_t IndexOf(std::string_view name) {
  for (std::size_t i = 0; i < Form11::kLayout.controls.size(); ++i) {
    if (Form11::kLayout.controls[i].name == name) return i;
  }
  Fail("no such control", name);
}

// Every control but those listed has kept its text.
void CheckKept(Form11& form, const std::vector<std::string>& before,
               std::initializer_list<std::string_view> changed, const char* what) {
  for (std::size_t i = 0; i < before.size(); ++i) {
    const std::string_view name = Form11::kLayout.controls[i].name;
    if (std::find(changed.begin(), changed.end(), name) != changed.end()) continue;
    if (form.Controls()[i].Text() != before[i]) Fail(what, form.Controls()[i].Text());
  }
}

void Choose(Form11& form, Recorder& recorder, Memory& memory, std::uint8_t op) {
  const Rule& rule = Rules()[(op >> 2) % Rules().size()];
  const std::vector<std::string> before = Texts(form);
  form.Control("Combo1").SetText(std::string(rule.entry));
  // The widget layer clicks the list once the user has picked an entry.
  if (!form.Click("Combo1")) form.Combo1_Click();
  if (!recorder.shown.empty()) Fail("a message on choosing a board", recorder.shown.front());
  CheckKept(form, before, {"Combo1"}, "choosing a board changed another text");
  const auto kept = memory.Read(kBoardKey);
  if (!kept || *kept != rule.key) Fail("a chosen board not remembered", kept.value_or(""));
}

void Compute(Form11& form, Recorder& recorder, Memory& memory) {
  ++computes;
  const std::vector<std::string> before = Texts(form);
  const auto kept_before = memory.kept;
  const Rule* chosen = RuleByEntry(form.Control("Combo1").Text());
  if (chosen == nullptr) Fail("the list shows no board", form.Control("Combo1").Text());

  form.Click("Command1");

  std::vector<std::string> boxes;  // the boxes' texts once cleaned
  for (const Box& box : kBoxes) {
    const std::string& typed = before[IndexOf(box.name)];
    boxes.push_back(box.units.empty() ? typed : fuzz::Cleaned(typed, box.units));
    if (form.Control(box.name).Text() != boxes.back())
      Fail("a box not as typed and cleaned", form.Control(box.name).Text());
  }
  const Outcome out = Predict(boxes, *chosen);
  if (recorder.shown.size() > 1) Fail("more than one message", recorder.shown[1]);
  if (!recorder.shown.empty()) {
    if (out.message.empty()) Fail("a message although every box is right", recorder.shown.front());
    if (recorder.shown.front() != out.message)
      Fail("not the message the first wrong box calls for", recorder.shown.front());
    CheckKept(form, before, {"Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8"},
              "a message changed a result or the board");
    if (memory.kept != kept_before) Fail("a message changed what is remembered", "");
    recorder.shown.clear();
    return;
  }
  if (!out.message.empty()) Fail("no message although a box is wrong; expected", out.message);
  ++computed;
  if (form.Control("Combo1").Text() != out.rule->entry)
    Fail("the list does not show the board computed", form.Control("Combo1").Text());
  const auto board = memory.Read(kBoardKey);
  if (!board || *board != out.rule->key) Fail("the board computed not remembered", board.value_or(""));
  const auto days = memory.Read(kDaysKey);
  if (!days || *days != std::to_string(out.days))
    Fail("the days not remembered as a whole number", days.value_or(""));
  if (memory.kept.size() != 2) Fail("more remembered than the board and the days", "");
  CheckKept(form, before,
            {"Combo1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Label19", "Label20",
             "Label21", "Text9"},
            "a compute changed a text other than the boxes and results");
  CheckResults(form, out);
}

void Clear(Form11& form, Recorder& recorder, const Memory& memory) {
  const std::vector<std::string> before = Texts(form);
  const auto kept_before = memory.kept;
  form.Click("Command2");
  if (!recorder.shown.empty()) Fail("a message on clearing", recorder.shown.front());
  for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7"}) {
    if (!form.Control(name).Text().empty()) Fail("a clear left a box filled", form.Control(name).Text());
  }
  CheckKept(form, before, {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7"},
            "a clear changed a text other than the code, the close and the distribution");
  if (memory.kept != kept_before) Fail("a clear changed what is remembered", "");
}

// A window opened with these settings shows the remembered board and days,
// and every other text as its layout gives it.
void CheckOpened(Form11& form, const Memory& memory) {
  const auto key = memory.Read(kBoardKey);
  const Rule* remembered = key ? RuleByKey(*key) : nullptr;
  const std::string_view board = remembered != nullptr ? remembered->entry : Rules().front().entry;
  if (form.Control("Combo1").Text() != board)
    Fail("the window opened without the remembered board", form.Control("Combo1").Text());
  const auto days = memory.Read(kDaysKey);
  if (form.Control("Text8").Text() != days.value_or("5"))
    Fail("the window opened without the remembered days", form.Control("Text8").Text());
  for (std::size_t i = 0; i < form.Controls().size(); ++i) {
    const ControlLayout& control = Form11::kLayout.controls[i];
    if (control.name == "Combo1" || control.name == "Text8") continue;
    if (form.Controls()[i].Text() != control.text)
      Fail("the window opened with a text not its layout's", form.Controls()[i].Text());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool counts_printed = [] { return std::atexit(PrintCounts) == 0; }();
  (void)counts_printed;
  Recorder recorder;
  Memory memory;
  auto form = std::make_unique<Form11>(recorder, memory);
  form->Form_Load();
  CheckOpened(*form, memory);
  Bytes in{data, size};
  while (!in.Done()) {
    const std::uint8_t op = in.Next();
    switch (op & 3) {
      case 0: {
        const std::size_t box = (op >> 2) & 7;
        const Rule* board = RuleByEntry(form->Control("Combo1").Text());
        form->Control(kBoxes[box].name)
            .SetText(TypedText(in, box, board != nullptr ? *board : Rules().front()));
        break;
      }
      case 1: Choose(*form, recorder, memory, op); break;
      case 2: Compute(*form, recorder, memory); break;
      default:
        if ((op & 4) == 0) {
          Clear(*form, recorder, memory);
        } else {
          form = std::make_unique<Form11>(recorder, memory);
          form->Form_Load();
          CheckOpened(*form, memory);
        }
        break;
    }
  }
  return 0;
}
