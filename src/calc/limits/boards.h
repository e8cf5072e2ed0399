// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <iterator>
#include <span>
#include <string_view>

#include "fields/exact_decimal.h"

namespace stockcalc {

// How a limit price computed from the basis is brought onto the tick.
enum class LimitRounding {
  HalfUp,       // Shanghai and Shenzhen: 四舍五入 to the tick
  TowardBasis,  // Beijing: the up-limit rounded down, the down-limit rounded up
};

// The quantities one buy order may have: `least` shares, then more in steps
// of `step` (100 and 100: whole lots; 200 and 1: 200, 201, 202, ...).
struct BuyLot {
  int least = 100;
  int step = 100;
};

// One kind of security with its own rules: what the window's 品种 list shows,
// the daily limit ratio, the price tick and how limits are rounded onto it,
// the code prefixes that select it, and the quantities a buy order may have.
struct Board {
  std::string_view key;    // remembered in the settings ("main"), the same in both editions
  std::string_view entry;  // the 品种 list's text
  int ratio_percent = 10;  // the limit, ± this per cent of the basis
  int tick_decimals = 2;   // the tick is 10^-tick_decimals: 2 for 0.01, 3 for 0.001
  LimitRounding rounding = LimitRounding::HalfUp;
  std::span<const std::string_view> prefixes;  // six-digit codes that begin so are this board's
  // Whole lots of 100 on the main board, ChiNext, funds and B shares; on
  // STAR at least 200 and then any whole number; on the Beijing exchange at
  // least 100 and then any whole number; convertible bonds in tens.
  BuyLot lot;
};

// The code prefixes of each board, only to choose a default: a share can
// move to another board, so the user may override it.
namespace board_prefixes {
inline constexpr std::string_view kMain[] = {"600", "601", "603", "605", "000", "001", "002", "003"};
inline constexpr std::string_view kChiNext[] = {"300", "301", "302"};
inline constexpr std::string_view kStar[] = {"688", "689"};
inline constexpr std::string_view kBse[] = {"920", "43", "83", "87", "88"};
inline constexpr std::string_view kFund[] = {"51", "56", "58", "15", "16"};
inline constexpr std::string_view kBond[] = {"110", "111", "113", "118", "123", "127", "128"};
inline constexpr std::string_view kShanghaiB[] = {"900"};
inline constexpr std::string_view kShenzhenB[] = {"200"};
}  // namespace board_prefixes

// Every board, in the order of the 品种 list; the first is the default. The
// rules in force from 2026-07-06, when the 2026 trading rules of all three
// exchanges took effect.
inline constexpr Board kBoards[] = {
    // SSE and SZSE main board, risk-warning (ST, *ST) shares included: 10 %
    // since 2026-07-06 (5 % before). 上证发〔2026〕41号 3.3.13, 3.3.17;
    // 深证上〔2026〕551号 3.3.13, 3.3.19; both in force 2026-07-06.
    {"main", "沪深主板（含ST） ±10%", 10, 2, LimitRounding::HalfUp, board_prefixes::kMain, {100, 100}},
    // ChiNext: 深证上〔2020〕515号 创业板交易特别规定, 2020-08-24; now 深证上〔2026〕551号 3.3.13,
    // 2026-07-06.
    {"chinext", "创业板 ±20%", 20, 2, LimitRounding::HalfUp, board_prefixes::kChiNext, {100, 100}},
    // STAR: 科创板股票交易特别规定, 2019-07-22; now 上证发〔2026〕41号 6.6, 2026-07-06.
    {"star", "科创板 ±20%", 20, 2, LimitRounding::HalfUp, board_prefixes::kStar, {200, 1}},
    // Beijing: 北证公告〔2026〕17号 3.3.11, 2026-07-06 (before: 北证公告〔2021〕15号,
    // 2021-11-15). Rounded toward the basis, 「下限上入、上限下舍」, as on the
    // NEEQ 精选层 since 2020-07-27.
    {"bse", "北交所 ±30%", 30, 2, LimitRounding::TowardBasis, board_prefixes::kBse, {100, 1}},
    // ETFs and LOFs, tick 0.001: SZSE 3.3.13 and SSE 3.3.13 (2023 revisions,
    // kept in 2026), 2026-07-06.
    {"fund", "基金ETF/LOF ±10%", 10, 3, LimitRounding::HalfUp, board_prefixes::kFund, {100, 100}},
    // Funds that hold only ChiNext or STAR shares, 20 %: 创业板交易特别规定 2.9
    // (2020-08-24) and SSE's STAR fund clause. Their codes are ordinary fund
    // codes, so no prefix selects this board.
    {"fund20", "创业板/科创板基金 ±20%", 20, 3, LimitRounding::HalfUp, {}, {100, 100}},
    // Convertible bonds from their second day, tick 0.001: SSE and SZSE
    // 可转换公司债券交易实施细则, 2022-08-01.
    {"cb", "可转债 ±20%", 20, 3, LimitRounding::HalfUp, board_prefixes::kBond, {10, 10}},
    // SSE B shares, tick 0.001 USD: 上证发〔2026〕41号, 2026-07-06.
    {"shb", "沪市B股 ±10%", 10, 3, LimitRounding::HalfUp, board_prefixes::kShanghaiB, {100, 100}},
    // SZSE B shares, tick 0.01 HKD: 深证上〔2026〕551号, 2026-07-06.
    {"szb", "深市B股 ±10%", 10, 2, LimitRounding::HalfUp, board_prefixes::kShenzhenB, {100, 100}},
};

// The 品种 list's texts, in the table's order.
inline constexpr auto kBoardEntries = [] {
  std::array<std::string_view, std::size(kBoards)> entries{};
  for (std::size_t i = 0; i < entries.size(); ++i) entries[i] = kBoards[i].entry;
  return entries;
}();

// The smallest quantity a buy order on `board` may have that is at least
// `shares` (the board's least order for anything below it).
Int128 BuyQuantityAtLeast(const Board& board, Int128 shares);

// The board with that settings key, or with that list text; nothing when none has it.
const Board* BoardByKey(std::string_view key);
const Board* BoardByEntry(std::string_view entry);

// The board a security code selects: `chosen` when the code is one of
// chosen's kind (a fund code keeps the 20 % fund board, whose codes look like
// any fund's), else the board whose prefix the code begins with. Nothing when
// the code is not six ASCII digits or its prefix is unknown.
const Board* BoardForCode(std::string_view code, const Board& chosen);

}  // namespace stockcalc
