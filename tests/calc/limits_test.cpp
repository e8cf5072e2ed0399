// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "calc/limits/boards.h"
#include "calc/limits/limit_prices.h"

namespace stockcalc {
namespace {

// Checks the limit-price library directly, with prices held as whole ticks in Int128. The local
// helpers turn board keys and typed prices into a Board and a tick count, and turn results back
// into text, with 无 for a missing down limit. LimitsOf gives one day's up limit and optional down
// limit from a basis. LimitLadder chains those days, ExRightsReference derives a basis from a
// close and a Distribution, and BoardForCode, BoardByKey and BoardByEntry find boards. BoardOf
// throws on an unknown key, so a misspelt key in a case table fails the test instead of being
// skipped.
const Board& BoardOf(std::string_view key) {
  const Board* board = BoardByKey(key);
  if (board == nullptr) throw std::invalid_argument(std::string(key));
  return *board;
}

// A price as typed, in ticks of the board.
Int128 Ticks(std::string_view price, const Board& board) {
  // The parsed digits carry their own scale, and multiplying by ten to the missing decimals gives
  // whole ticks. So 10.15 on a two-decimal board is 1015 × 10^0 = 1015, and 100000 is 100000 ×
  // 10^2 = 10,000,000 ticks.
  const auto value = ParseExactDecimal(price, board.tick_decimals);
  if (!value) throw std::invalid_argument(std::string(price));
  return value->digits * PowerOfTen(board.tick_decimals - value->scale);
}

std::string DownText(const DayLimits& day, const Board& board) {
  return day.down ? TickText(*day.down, board.tick_decimals) : "无";
}

struct LimitCase {
  std::string_view board;
  std::string_view basis;
  std::string_view up;
  std::string_view down;
};

// On the main board a limit is basis × (100 ± r) / 100 rounded half up, done exactly in ticks. So
// 485 × 1.1 = 533.5 gives 5.34, where the double product falls just below the half. Beijing rounds
// toward the basis instead, so 1676 × 1.3 = 2178.8 gives 21.78.
TEST(Limits, WorkedExamplesOnEveryBoard) {
  const LimitCase cases[] = {
      {"main", "10.15", "11.17", "9.14"},
      {"main", "4.85", "5.34", "4.37"},  // binary floating point gives 5.33
      {"main", "6.12", "6.73", "5.51"},
      {"main", "4.26", "4.69", "3.83"},
      {"main", "10.03", "11.03", "9.03"},  // ST shares: 10 % since 2026-07-06
      {"main", "8.53", "9.38", "7.68"},    // ex-rights reference prices as the basis
      {"main", "19.99", "21.99", "17.99"},
      {"main", "7.62", "8.38", "6.86"},
      {"main", "10.39", "11.43", "9.35"},
      {"main", "15.00", "16.50", "13.50"},
      {"chinext", "12.34", "14.81", "9.87"},
      {"chinext", "50.13", "60.16", "40.10"},
      {"star", "12.34", "14.81", "9.87"},
      {"bse", "16.76", "21.78", "11.74"},  // half up would give 21.79 / 11.73
      {"bse", "10.55", "13.71", "7.39"},
      {"fund", "1.234", "1.357", "1.111"},
      {"fund20", "0.987", "1.184", "0.790"},
      {"cb", "123.456", "148.147", "98.765"},
      {"shb", "0.555", "0.611", "0.500"},
      {"szb", "5.55", "6.11", "5.00"},
      {"main", "100000", "110000.00", "90000.00"},
  };
  for (const LimitCase& c : cases) {
    const Board& board = BoardOf(c.board);
    const DayLimits limits = LimitsOf(Ticks(c.basis, board), board);
    EXPECT_EQ(TickText(limits.up, board.tick_decimals), c.up) << c.board << " " << c.basis;
    EXPECT_EQ(DownText(limits, board), c.down) << c.board << " " << c.basis;
  }
}

// When rounding lands on the basis, the limit moves one tick away. On the main board, 0.04 gives
// 4.4 and 3.6 ticks, both rounding to 4, so the limits become 5 and 3. A down limit that would
// reach zero is absent, as at 0.01 or at fund 0.001.
TEST(Limits, OneTickAwayWhenRoundingLandsOnTheBasis) {
  const LimitCase cases[] = {
      {"main", "0.05", "0.06", "0.04"},    {"main", "0.04", "0.05", "0.03"},
      {"main", "0.01", "0.02", "无"},      {"main", "0.02", "0.03", "0.01"},
      {"chinext", "0.02", "0.03", "0.01"}, {"chinext", "0.03", "0.04", "0.02"},
      {"bse", "0.01", "0.02", "无"},       {"bse", "0.03", "0.04", "0.02"},
      {"bse", "0.04", "0.05", "0.03"},     {"fund", "0.001", "0.002", "无"},
      {"fund", "0.005", "0.006", "0.004"}, {"cb", "0.002", "0.003", "0.001"},
      {"szb", "0.01", "0.02", "无"},       {"shb", "0.004", "0.005", "0.003"},
  };
  for (const LimitCase& c : cases) {
    const Board& board = BoardOf(c.board);
    const DayLimits limits = LimitsOf(Ticks(c.basis, board), board);
    EXPECT_EQ(TickText(limits.up, board.tick_decimals), c.up) << c.board << " " << c.basis;
    EXPECT_EQ(DownText(limits, board), c.down) << c.board << " " << c.basis;
  }
}

// Every basis from one tick to 200.000 on each board, against the rule
// stated the other way round: the exact limit is basis x (100 ± r) / 100,
// and the rounded limit may differ from it by at most half a tick (half up,
// a half always upward) or by less than a tick toward the basis (Beijing).
TEST(Limits, WithinTheRoundingOfTheExactLimitOrOneTickAway) {
  for (const Board& board : kBoards) {
    SCOPED_TRACE(board.key);
    for (Int128 basis = 1; basis <= 200'000; ++basis) {
      const DayLimits limits = LimitsOf(basis, board);
      // Exact limits are kept in hundredths of a tick, so no division is needed. For Beijing at
      // 1676 ticks, the exact value is 217880 against 2178 × 100, an error of −80, which lies
      // inside (−100, 0].
      const Int128 up_exact = basis * (100 + board.ratio_percent);  // hundredths of a tick
      const Int128 down_exact = basis * (100 - board.ratio_percent);
      const Int128 up_error = limits.up * 100 - up_exact;
      const Int128 down = limits.down.value_or(0);
      const Int128 down_error = down * 100 - down_exact;
      // Every limit must move at least one tick from the basis, and the down limit must be present
      // exactly when it is positive.
      bool ok = limits.up >= basis + 1 && down <= basis - 1 && (down > 0) == limits.down.has_value();
      // A limit pushed one tick away from the basis is exempt from the rounding bound, since it no
      // longer equals the rounded value.
      if (limits.up != basis + 1) {
        ok = ok && (board.rounding == LimitRounding::HalfUp ? -50 < up_error && up_error <= 50
                                                            : -100 < up_error && up_error <= 0);
      }
      if (limits.down && *limits.down != basis - 1) {
        ok = ok && (board.rounding == LimitRounding::HalfUp ? -50 < down_error && down_error <= 50
                                                            : 0 <= down_error && down_error < 100);
      }
      if (!ok) {
        ADD_FAILURE() << "basis " << TickText(basis, board.tick_decimals);
        // Stop at the first bad basis on a board, so one error cannot produce up to 200,000
        // failures.
        break;
      }
    }
  }
}

// Each day's limits come from the previous day's limit, not from the first basis: 11.00 × 1.1 =
// 12.10. Once the down chain reaches zero it stays absent on every later day, as the 0.05 row
// shows.
TEST(Limits, LaddersFromEachDaysLimit) {
  struct LadderCase {
    std::string_view board;
    std::string_view basis;
    int days;
    std::string_view ups;
    std::string_view downs;
  };
  const LadderCase cases[] = {
      {"main", "10.00", 5, "11.00 12.10 13.31 14.64 16.10", "9.00 8.10 7.29 6.56 5.90"},
      {"bse", "16.76", 3, "21.78 28.31 36.80", "11.74 8.22 5.76"},
      {"main", "0.05", 6, "0.06 0.07 0.08 0.09 0.10 0.11", "0.04 0.03 0.02 0.01 无 无"},
      {"fund20", "1.000", 2, "1.200 1.440", "0.800 0.640"},
      {"cb", "100.000", 1, "120.000", "80.000"},
  };
  for (const LadderCase& c : cases) {
    const Board& board = BoardOf(c.board);
    std::string ups;
    std::string downs;
    for (const DayLimits& day : LimitLadder(Ticks(c.basis, board), board, c.days)) {
      ups += (ups.empty() ? "" : " ") + TickText(day.up, board.tick_decimals);
      downs += (downs.empty() ? "" : " ") + DownText(day, board);
    }
    EXPECT_EQ(ups, c.ups) << c.board << " " << c.basis;
    EXPECT_EQ(downs, c.downs) << c.board << " " << c.basis;
  }
  // Thirty days at 30 % from the highest close still fit.
  const Board& bse = BoardOf("bse");
  // From 10,000,000 ticks, thirty steps of about × 1.3 still fit in Int128 and print as text.
  EXPECT_EQ(TickText(LimitLadder(Ticks("100000", bse), bse, 30).back().up, 2), "261999559.05");
}

TEST(Limits, ExRightsReferenceForEachKindOfDistribution) {
  struct ExRightsCase {
    std::string_view name;
    std::string_view board;
    std::string_view close;
    std::string_view cash, bonus, transfer, rights, rights_price;
    std::string_view reference;  // "无" when none is left
  };
  // The expected references agree with (close − cash + rights × price) / (1 + bonus + transfer +
  // rights), with every amount per share taken from the per-ten figures and the result rounded
  // half up to the tick. For example, 11.11 with 0.3 rights at 8 gives 13.51 / 1.3 = 10.392, which
  // is 10.39. A reference of zero after rounding is absent: 0.01 − 0.009 = 0.001 rounds to 0.00,
  // while 0.01 − 0.005 = 0.005 rounds up to 0.01.
  const ExRightsCase cases[] = {
      {"送3派2配2 at 5.00", "main", "12.00", "2", "3", "0", "2", "5.00", "8.53"},
      {"cash only", "main", "20.00", "0.1", "0", "0", "0", "0", "19.99"},
      {"转增3派1", "main", "10.00", "1", "0", "3", "0", "0", "7.62"},
      {"rights only", "main", "11.11", "0", "0", "0", "3", "8.00", "10.39"},
      {"送10", "main", "30.00", "0", "10", "0", "0", "0", "15.00"},
      {"an exact half rounds up", "main", "10.00", "0.15", "0", "0", "0", "0", "9.99"},
      {"rights dearer than the close", "main", "10.00", "0", "0", "0", "10", "20", "15.00"},
      {"a rights price without rights", "main", "10.00", "0", "0", "0", "0", "8", "10.00"},
      {"cash with eight decimals", "main", "15.00", "2.34567891", "0", "0", "0", "0", "14.77"},
      {"fund, tick 0.001", "fund", "2.000", "0", "3", "0", "0", "0", "1.538"},
      {"BSE rounds the reference half up too", "bse", "10.00", "0.15", "0", "0", "0", "0", "9.99"},
      {"cash takes everything", "main", "1.00", "10", "0", "0", "0", "0", "无"},
      {"cash beyond the close", "main", "1.00", "12", "0", "0", "0", "0", "无"},
      {"a reference that rounds to zero", "main", "0.01", "0.09", "0", "0", "0", "0", "无"},
      {"a reference that rounds up to a tick", "main", "0.01", "0.05", "0", "0", "0", "0", "0.01"},
      {"the largest plan", "main", "100000", "0", "99999999.99999999", "0", "99999999.99999999",
       "99999999.99999999", "49999997.51"},
  };
  // Every case text is a valid decimal, so the optional is dereferenced without a check.
  const auto decimal = [](std::string_view text) { return *ParseExactDecimal(text, kDistributionDecimals); };
  for (const ExRightsCase& c : cases) {
    const Board& board = BoardOf(c.board);
    const Distribution plan{decimal(c.cash), decimal(c.bonus), decimal(c.transfer), decimal(c.rights),
                            decimal(c.rights_price)};
    const auto reference = ExRightsReference(Ticks(c.close, board), board, plan);
    EXPECT_EQ(reference ? TickText(*reference, board.tick_decimals) : "无", c.reference) << c.name;
  }
}

// A known prefix overrides the chosen board, except that a fund code keeps the 20 % fund board
// when that board is the one chosen. So 159915 gives fund under chinext but fund20 under fund20.
// Wrong length, unknown prefixes, letters, full-width digits and a leading space select nothing;
// the form trims surrounding spaces before it asks.
TEST(Limits, CodesSelectTheirBoard) {
  struct CodeCase {
    std::string_view code;
    std::string_view chosen;
    std::string_view board;  // "" when the code selects none
  };
  const CodeCase cases[] = {
      {"600519", "bse", "main"},      {"601318", "main", "main"},    {"603288", "main", "main"},
      {"605499", "main", "main"},     {"000001", "main", "main"},    {"001979", "main", "main"},
      {"002594", "main", "main"},     {"003816", "main", "main"},    {"300750", "main", "chinext"},
      {"301236", "main", "chinext"},  {"302132", "main", "chinext"}, {"688981", "main", "star"},
      {"689009", "main", "star"},     {"920001", "main", "bse"},     {"430047", "main", "bse"},
      {"830799", "main", "bse"},      {"870436", "main", "bse"},     {"889999", "main", "bse"},
      {"510300", "main", "fund"},     {"560010", "main", "fund"},    {"588000", "main", "fund"},
      {"159915", "chinext", "fund"},  {"161725", "main", "fund"},    {"588000", "fund20", "fund20"},
      {"159915", "fund20", "fund20"}, {"600519", "fund20", "main"},  {"110059", "main", "cb"},
      {"111001", "main", "cb"},       {"113050", "main", "cb"},      {"118000", "main", "cb"},
      {"123001", "main", "cb"},       {"127001", "main", "cb"},      {"128001", "main", "cb"},
      {"900901", "main", "shb"},      {"200002", "main", "szb"},     {"700001", "main", ""},
      {"999999", "main", ""},         {"604000", "main", ""},        {"6005191", "main", ""},
      {"60051", "main", ""},          {"60051a", "main", ""},        {"", "main", ""},
      {"６００５１９", "main", ""},   {" 600519", "main", ""},
  };
  for (const CodeCase& c : cases) {
    const Board* board = BoardForCode(c.code, BoardOf(c.chosen));
    EXPECT_EQ(board ? board->key : "", c.board) << c.code << " with " << c.chosen;
  }
}

// Lookups are exact: keys are case-sensitive, and an entry must match the whole list text.
TEST(Limits, BoardsFoundByKeyAndByEntry) {
  for (const Board& board : kBoards) {
    EXPECT_EQ(BoardByKey(board.key), &board);
    EXPECT_EQ(BoardByEntry(board.entry), &board);
  }
  EXPECT_EQ(BoardByKey("MAIN"), nullptr);
  EXPECT_EQ(BoardByEntry("沪深主板"), nullptr);
}

// Tick texts always show the given number of decimals, and only nonzero values get a sign. A
// percent is the change over the basis rounded to two places, half away from zero. It keeps the
// sign of a nonzero change even when it shows 0.00, as −1 / 80000 = −0.00125 % shows.
TEST(Limits, ChangesAsSignedTexts) {
  EXPECT_EQ(TickText(500, 3), "0.500");
  EXPECT_EQ(TickText(500, 2), "5.00");
  EXPECT_EQ(TickText(0, 3), "0.000");
  EXPECT_EQ(SignedTickText(102, 2), "+1.02");
  EXPECT_EQ(SignedTickText(-50, 3), "-0.050");
  EXPECT_EQ(SignedTickText(0, 2), "0.00");
  EXPECT_EQ(SignedPercentText(102, 1015), "+10.05%");
  EXPECT_EQ(SignedPercentText(-101, 1015), "-9.95%");
  EXPECT_EQ(SignedPercentText(1, 200), "+0.50%");
  EXPECT_EQ(SignedPercentText(-1, 80000), "-0.00%");  // -0.00125 %: half away from zero keeps it at 0.00
  EXPECT_EQ(SignedPercentText(1, 10'000'000), "+0.00%");
  EXPECT_EQ(SignedPercentText(0, 1000), "0.00%");
  EXPECT_EQ(SignedPercentText(-1, 16), "-6.25%");
  EXPECT_EQ(SignedPercentText(1, 160000), "+0.00%");
  EXPECT_EQ(SignedPercentText(1, 20000), "+0.01%");  // an exact half, away from zero
}

}  // namespace
}  // namespace stockcalc
