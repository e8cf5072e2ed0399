// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/position/average_down.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "calc/fees/remembered_rates.h"
#include "calc/position/average_down_form.h"
#include "form_harness.h"

namespace stockcalc {
namespace {

using test::FormHarness;

// The four result labels that a message must leave as they were; Label15, the rates line, is not
// among them.
constexpr std::string_view kResults[] = {"Label11", "Label12", "Label13", "Label14"};

// Rates read from empty in-memory settings, so each field takes its remembered-rates default; the
// tests below build on these.
TradeRates DefaultRates() { return ReadRememberedRates(test::MemorySettings{}).rates; }

// Dereferences without a check, so every key passed here must name a board in the table.
const Board& BoardOf(std::string_view key) { return *BoardByKey(key); }

// Each case types its boxes, clicks and compares the listed texts. The first also checks cleaning:
// Text1 typed with a unit comes back as 1000. Its 1100 traces as 1100 × 8 = 8800 plus 5.09 of
// fees, 8805.09. That gives (12 × 1000 + 8805.09) / 2100 ≈ 9.907, just under 10. With 1000 shares
// the fees alone would lift the cost above 10.
TEST(Form13, WorkedExamplesOnEachBoardsLots) {
  // The STAR case shows the board's lots: without fees the answer would be 200, and the fees push
  // it to 202, a step of one share past the first 200.
  test::RunCases<Form13>({
      {"main board: 1100, not the 1000 that ignores the fees",
       {{"Text1", "1000股"}, {"Text2", "12"}, {"Text3", "8，00元"}, {"Text4", "10"}},
       {{"Text1", "1000"},
        {"Label11", "需补仓：1100股"},
        {"Label12", "需资金：8805.09元"},
        {"Label13", "补仓后成本价：9.907元"},
        {"Label14", "补仓后持股：2100股"},
        {"Label15", "费率：佣金0.025%，最低佣金5元，印花税0.05%，过户费0.001%"}}},
      {"STAR: 200 and then single shares",
       {{"Combo1", "科创板 ±20%"},
        {"Text1", "200"},
        {"Text2", "50.00"},
        {"Text3", "40.00"},
        {"Text4", "45.00"}},
       {{"Label11", "需补仓：202股"},
        {"Label12", "需资金：8085.08元"},
        {"Label13", "补仓后成本价：44.988元"},
        {"Label14", "补仓后持股：402股"}}},
      {"Beijing: 100 and then single shares",
       {{"Combo1", "北交所 ±30%"}, {"Text1", "1000"}, {"Text2", "12"}, {"Text3", "8"}, {"Text4", "10"}},
       {{"Label11", "需补仓：1003股"},
        {"Label12", "需资金：8029.08元"},
        {"Label13", "补仓后成本价：10.000元"},
        {"Label14", "补仓后持股：2003股"}}},
      {"a convertible bond in tens, prices to 0.001",
       {{"Combo1", "可转债 ±20%"},
        {"Text1", "100"},
        {"Text2", "130"},
        {"Text3", "110.000"},
        {"Text4", "120"}},
       {{"Label11", "需补仓：110股"},
        {"Label12", "需资金：12105.12元"},
        {"Label13", "补仓后成本价：119.548元"},
        {"Label14", "补仓后持股：210股"}}},
      {"a fund at 1.234 in lots of 100",
       {{"Combo1", "基金ETF/LOF ±10%"},
        {"Text1", "10000"},
        {"Text2", "1.5"},
        {"Text3", "1.234"},
        {"Text4", "1.4"}},
       {{"Label11", "需补仓：6100股"},
        {"Label12", "需资金：7532.48元"},
        {"Label13", "补仓后成本价：1.400元"},
        {"Label14", "补仓后持股：16100股"}}},
  });
}

// The fees keep the cost above a target too close to the add price: the
// message names the lowest cost that ten billion shares would bring.
TEST(Form13, UnreachableTargetsNameTheLowestCost) {
  // One unreachable target: what is typed over the shared baseline and the single message it must
  // bring.
  struct Case {
    std::string_view name;
    test::Texts typed;
    std::string_view message;
  };
  // The last case overrides Text1 after the baseline, so a holding 100 times larger still gives
  // the same lowest cost.
  const Case cases[] = {
      {"8.001 over 8.00", {{"Text4", "8.001"}}, "以此补仓价无法把成本降到目标：最低约8.002元！"},
      {"8.002 over 8.00", {{"Text4", "8.002"}}, "以此补仓价无法把成本降到目标：最低约8.002元！"},
      {"a fund's tick: 8.126 over 8.125",
       {{"Combo1", "基金ETF/LOF ±10%"}, {"Text3", "8.125"}, {"Text4", "8.126"}},
       "以此补仓价无法把成本降到目标：最低约8.127元！"},
      {"a larger holding, about the same lowest cost",
       {{"Text3", "8.00"}, {"Text4", "8.001"}, {"Text1", "100000"}},
       "以此补仓价无法把成本降到目标：最低约8.002元！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FormHarness<Form13> h;
    // The baseline every case starts from; c.typed then replaces or adds boxes, Text4 always among
    // them.
    h.Type({{"Text1", "1000"}, {"Text2", "12"}, {"Text3", "8"}});
    h.Type(c.typed);
    const auto before = h.Snapshot();
    h.Click("Command1");
    EXPECT_EQ(h.prompter.messages, std::vector<std::string>{std::string(c.message)});
    // An unreachable target must change no text at all, results and typed boxes alike.
    EXPECT_EQ(h.Snapshot(), before);
  }
  // 8.003 is reached: the lowest cost is only just below it.
  FormHarness<Form13> h;
  // The edge on the other side: a target 0.003 above the add price is reachable, and the cost
  // shown lands exactly on it.
  h.Type({{"Text1", "1000"}, {"Text2", "12"}, {"Text3", "8"}, {"Text4", "8.003"}});
  h.Click("Command1");
  EXPECT_TRUE(h.prompter.messages.empty());
  EXPECT_EQ(h.Text("Label13"), "补仓后成本价：8.003元");
}

// Rates that leave a hair of each share's gain: a message that asks for a
// higher target, at once and with nothing written, not a frozen window.
TEST(Form13, FeesThatEatAllButAHairOfTheGainAskForAHigherTarget) {
  FormHarness<Form13> h;
  // A commission just under 95% with no minimum and no transfer fee leaves each added share only a
  // sliver of gain below the target.
  h.settings.values["fees/commission_rate"] = "94.99999999";
  h.settings.values["fees/minimum_commission"] = "0";
  h.settings.values["fees/transfer_fee_rate"] = "0";
  h.Type({{"Text1", "1"}, {"Text2", "0.04"}, {"Text3", "0.02"}, {"Text4", "0.039"}});
  const auto before = h.Snapshot();
  h.Click("Command1");
  EXPECT_EQ(h.prompter.messages,
            std::vector<std::string>{
                "费用几乎抵消了目标成本价与补仓价之差，算不出确切的补仓股数，请调高目标成本价！"});
  // The message comes without any result being written, and the click must return rather than
  // search for ever.
  EXPECT_EQ(h.Snapshot(), before);
}

// Each message leaves every result as the computation before it wrote it.
TEST(Form13, EveryMessageAndNothingWritten) {
  // One invalid input: what is typed over a baseline that already computed, and the single message
  // expected.
  struct Case {
    std::string_view name;
    test::Texts typed;
    std::string_view message;
  };
  // One message shared by four cases: a target at or above the cost, or at or below the add price.
  const std::string_view outside = "目标成本价应低于成本价、高于补仓价！";
  // The no-holding case also makes Text2 invalid, yet only the holding's message appears, so the
  // boxes are checked in order and the first failure stops the rest.
  const Case cases[] = {
      {"no holding", {{"Text1", ""}, {"Text2", "x"}}, "请输入持仓股数！"},
      {"no cost", {{"Text2", "元"}}, "请输入成本价！"},
      {"no add price", {{"Text3", ""}}, "请输入补仓价！"},
      {"no target", {{"Text4", ""}}, "请输入目标成本价！"},
      {"a holding of zero", {{"Text1", "0"}}, "持仓股数应大于零！"},
      {"a holding beyond ten billion", {{"Text1", "1e11"}}, Form::kOutOfRangeMessage},
      {"a cost of zero", {{"Text2", "0"}}, "成本价应大于0且不超过100000！"},
      {"a cost below 0.001", {{"Text2", "12.0005"}}, "成本价应为0.001的整数倍！"},
      {"an add price off the main board's cent", {{"Text3", "8.001"}}, "补仓价应为0.01的整数倍！"},
      {"an add price off a fund's tick",
       {{"Combo1", "基金ETF/LOF ±10%"}, {"Text3", "8.0001"}},
       "补仓价应为0.001的整数倍！"},
      {"an add price beyond 100000", {{"Text3", "100000.01"}}, "补仓价应大于0且不超过100000！"},
      {"a target of zero", {{"Text4", "0"}}, "目标成本价应大于0且不超过100000！"},
      {"a target at the cost", {{"Text4", "12"}}, outside},
      {"a target above the cost", {{"Text4", "12.5"}}, outside},
      {"a target at the add price", {{"Text4", "8.000"}}, outside},
      {"a target below the add price", {{"Text4", "7.99"}}, outside},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FormHarness<Form13> h;
    // A valid first computation, so the result labels hold texts a faulty handler could overwrite.
    h.Type({{"Text1", "1000"}, {"Text2", "12"}, {"Text3", "8"}, {"Text4", "10"}});
    h.Click("Command1");
    // Without this, an empty before/after pair would pass for any handler.
    ASSERT_TRUE(h.prompter.messages.empty());
    std::vector<std::string> before;
    for (const std::string_view result : kResults) before.push_back(h.Text(result));

    // Only the case's boxes change; the rest keep the baseline's valid values.
    h.Type(c.typed);
    h.Click("Command1");
    EXPECT_EQ(h.prompter.messages, std::vector<std::string>{std::string(c.message)});
    std::vector<std::string> after;
    for (const std::string_view result : kResults) after.push_back(h.Text(result));
    // The results equal those of the earlier click, so a rejected input never writes a partial
    // result.
    EXPECT_EQ(after, before);
  }
}

// The drop-down's choice is stored in the settings and read back by the next load, while Command2
// empties only the four boxes.
TEST(Form13, RemembersTheBoardAndClearsOnlyTheBoxes) {
  FormHarness<Form13> h;
  h.ExpectTexts({{"Combo1", "沪深主板（含ST） ±10%"}});
  h.Type({{"Combo1", "北交所 ±30%"}});
  // Calls the change handler directly; storing happens on the choice itself, not on a later click.
  h.form.Combo1_Click();  // a choice is remembered at once
  EXPECT_EQ(h.settings.values.at("average_down/board"), "bse");

  // A second harness sharing the stored values stands in for the next start of the program.
  FormHarness<Form13> next;
  next.settings.values = h.settings.values;
  next.form.Form_Load();
  next.ExpectTexts({{"Combo1", "北交所 ±30%"}});
  next.Type({{"Text1", "1000"}, {"Text2", "12"}, {"Text3", "8"}, {"Text4", "10"}});
  next.Click("Command1");
  // 1003 and not 1100 shows the Beijing board's lots took effect after the reload.
  EXPECT_EQ(next.Text("Label11"), "需补仓：1003股");
  const std::string rates = next.Text("Label15");
  next.Click("Command2");
  // The board and the rates line survive the clear; only Text1–Text4 are emptied.
  next.ExpectTexts({{"Text1", ""},
                    {"Text2", ""},
                    {"Text3", ""},
                    {"Text4", ""},
                    {"Combo1", "北交所 ±30%"},
                    {"Label15", rates}});

  // A stored key that names no board is ignored rather than an error, and the default first entry
  // stays.
  FormHarness<Form13> unknown;  // a key that names no board leaves the first entry
  unknown.settings.values = {{"average_down/board", "nasdaq"}};
  unknown.form.Form_Load();
  unknown.ExpectTexts({{"Combo1", "沪深主板（含ST） ±10%"}});
}

// The rates come from the settings at each click, not once at load, so edits in the trading-costs
// window apply to the next click.
TEST(Form13, ReadsTheTradingCostsWindowsRatesAtEveryClick) {
  FormHarness<Form13> h;
  h.Type({{"Text1", "1000"}, {"Text2", "12"}, {"Text3", "8"}, {"Text4", "10"}});
  h.Click("Command1");
  EXPECT_EQ(h.Text("Label11"), "需补仓：1100股");
  // Without buying fees the textbook answer holds: 1000 shares.
  h.settings.values = {
      {"fees/commission_rate", "0"}, {"fees/minimum_commission", "0"}, {"fees/transfer_fee_rate", "0"}};
  // Same inputs, zero buying fees: the answer drops to 1000 and the funds are exactly 1000 × 8.
  // The listed stamp duty does not enter a buy's cost.
  h.Click("Command1");
  h.ExpectTexts({{"Label11", "需补仓：1000股"},
                 {"Label12", "需资金：8000.00元"},
                 {"Label13", "补仓后成本价：10.000元"},
                 {"Label15", "费率：佣金0%，最低佣金0元，印花税0.05%，过户费0%"}});
}

// Rounds a wanted quantity up to the nearest one the board allows. Examples: main 101 → 200; STAR
// 1 → 200 but 201 → 201; bond 11 → 20; fund 1001 → 1100. The last case checks ten billion passes
// through unchanged.
TEST(BuyQuantityAtLeast, FollowsEachBoardsLots) {
  struct Case {
    std::string_view board;
    Int128 shares;
    Int128 quantity;
  };
  const Case cases[] = {
      {"main", 1, 100},  {"main", 100, 100}, {"main", 101, 200},   {"chinext", 250, 300},
      {"star", 1, 200},  {"star", 200, 200}, {"star", 201, 201},   {"bse", 99, 100},
      {"bse", 101, 101}, {"cb", 1, 10},      {"cb", 11, 20},       {"fund", 1001, 1100},
      {"shb", 1, 100},   {"szb", 199, 200},  {"fund20", 100, 100}, {"cb", 10'000'000'000, 10'000'000'000},
  };
  for (const Case& c : cases) {
    // Int128 has no stream output here, so both sides are cast to long long for the message.
    EXPECT_EQ(static_cast<long long>(BuyQuantityAtLeast(BoardOf(c.board), c.shares)),
              static_cast<long long>(c.quantity))
        << c.board << " " << static_cast<long long>(c.shares);
  }
}

// Whether `shares` bought at `price` bring the holding to at most `target`:
// the cost compared as an exact fraction, (cost x held + paid) / (held + n).
bool Reaches(const Holding& holding, Int128 price, Int128 target, Int128 shares, const TradeRates& rates) {
  // The buy's total is in hundredths while cost and target are in thousandths, hence the × 10
  // below. Cross-multiplying keeps the comparison exact, with no division or rounding.
  const BuyCosts buy = BuyAt(price, shares, rates);
  return holding.cost * holding.shares + buy.total_cost * 10 <= target * (holding.shares + shares);
}

// On every board, for random holdings, prices, targets and rates (the
// minimum commission often the larger fee, and single-share lots where a
// rounded cent can undo a share): the answer is a quantity the board allows,
// it reaches the target, and no smaller allowed quantity does (a scan of
// every one of them).
TEST(SharesToReachCost, IsTheSmallestAllowedQuantityThatReachesTheTarget) {
  // A fixed seed so any failure repeats with the same inputs.
  std::mt19937_64 random(20260706);
  const auto uniform = [&random](long long low, long long high) {
    return static_cast<Int128>(std::uniform_int_distribution<long long>(low, high)(random));
  };
  // Columns: commission %, minimum commission, stamp duty %, transfer fee %. The order is
  // rearranged when passed to RatesFromPercentages.
  const std::string_view rates_typed[][4] = {{"0.025", "5", "0.05", "0.001"},
                                             {"0.0187", "0", "0.05", "0.002"},
                                             {"0.3", "0.1", "0", "0.00123456"},
                                             {"0.01", "20", "0", "0"},
                                             {"1.5", "5", "0", "0.5"}};
  int reached = 0;
  for (int round = 0; round < 2000; ++round) {
    const Board& board = kBoards[static_cast<std::size_t>(uniform(0, std::size(kBoards) - 1))];
    const auto& typed = rates_typed[static_cast<std::size_t>(uniform(0, std::size(rates_typed) - 1))];
    const TradeRates rates =
        RatesFromPercentages(*ParseRatePercent(typed[0]), *ParseRatePercent(typed[2]),
                             *ParseRatePercent(typed[3]), *ParseMinimumCommission(typed[1]));
    // Prices are in thousandths: a board with two tick decimals gives a tick of 10 (0.01), one
    // with three gives 1.
    const Int128 tick = PowerOfTen(3 - board.tick_decimals);
    // Add price: a whole number of ticks, up to 20 yuan.
    const Int128 price = uniform(1, 20'000 / static_cast<long long>(tick)) * tick;
    // Target: 0.001 to 0.400 above the add price, so a valid gap always exists.
    const Int128 target = price + uniform(1, 400);
    // Held shares 1–3000 at a cost above the target, so the holding needs lowering.
    const Holding holding{uniform(1, 3000), target + uniform(1, 2000)};
    SCOPED_TRACE(std::string(board.key) + " " + typed[0].data() + " price " + IntegerText(price) +
                 " target " + IntegerText(target) + " held " + IntegerText(holding.shares) + " at " +
                 IntegerText(holding.cost));

    const SharesToAdd found = SharesToReachCost(holding, price, target, board, rates);
    // At these sizes the search must always decide, found or not.
    ASSERT_NE(found.outcome, SharesToAdd::Outcome::kUndecided);
    Int128 scan_end = 20'000;
    if (found.outcome == SharesToAdd::Outcome::kFound) {
      ASSERT_EQ(BuyQuantityAtLeast(board, found.shares), found.shares);
      ASSERT_TRUE(Reaches(holding, price, target, found.shares, rates));
      // The scan stops at the answer; if nothing was found it covers every allowed quantity below
      // 20,000.
      scan_end = std::min(scan_end, found.shares);
      ++reached;
    }
    // Steps through each allowed quantity in turn, by asking for the next one at or above n + 1.
    for (Int128 n = BuyQuantityAtLeast(board, 1); n < scan_end; n = BuyQuantityAtLeast(board, n + 1)) {
      ASSERT_FALSE(Reaches(holding, price, target, n, rates)) << IntegerText(n);
    }
  }
  // Guards the check above from passing only because most random cases were misses.
  EXPECT_GT(reached, 500);  // most targets are reachable: the table is not all misses
}

// Up to ten billion shares, answered at once even where the fees eat
// nearly all that each share gains (8-decimal rates, single-share lots).
// Where they eat all but a hair, the search gives up within its budget
// rather than hang the window; it never gives a wrong quantity.
TEST(SharesToReachCost, LargeAnswersAndNearlyUnreachableTargetsAreQuick) {
  // Commission just below the per-share gain, with no minimum, so the answer is huge but must
  // still come quickly.
  const TradeRates nearly = RatesFromPercentages(*ParseRatePercent("0.02399999"), *ParseRatePercent("0"),
                                                 *ParseRatePercent("0.001"), 0);
  const TradeRates all_but_a_hair = RatesFromPercentages(*ParseRatePercent("94.99999999"),
                                                         *ParseRatePercent("0"), *ParseRatePercent("0"), 0);
  struct Case {
    std::string_view name;
    Holding holding;
    Int128 price;
    Int128 target;
    std::string_view board;
    TradeRates rates;
  };
  // Holding is {shares, cost}, and prices are in thousandths: {1'000'000'000, 20'000} is a billion
  // shares at 20 yuan.
  const Case cases[] = {
      {"a billion shares at 10 yuan", {1'000'000'000, 20'000}, 10'000, 15'000, "main", DefaultRates()},
      {"a gain of 0.001 a share", {10'000, 8'100}, 8'000, 8'003, "star", DefaultRates()},
      {"fees just under the gain", {1, 8'012}, 8'000, 8'002, "bse", nearly},
      {"fees just under the gain, a large holding", {100'000, 8'003}, 8'000, 8'002, "star", nearly},
      {"fees all but a hair of the gain", {1, 40}, 20, 39, "main", all_but_a_hair},
  };
  int undecided = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto start = std::chrono::steady_clock::now();
    const SharesToAdd found = SharesToReachCost(c.holding, c.price, c.target, BoardOf(c.board), c.rates);
    // Each search, found or undecided, returns within a second.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    undecided += found.outcome == SharesToAdd::Outcome::kUndecided ? 1 : 0;
    if (found.outcome == SharesToAdd::Outcome::kFound) {
      const Board& board = BoardOf(c.board);
      EXPECT_TRUE(Reaches(c.holding, c.price, c.target, found.shares, c.rates));
      // Only the next smaller allowed quantity is checked here; the full scan above would take too
      // long at these sizes.
      if (found.shares > board.lot.least) {
        EXPECT_FALSE(Reaches(c.holding, c.price, c.target, found.shares - board.lot.step, c.rates));
      }
    }
  }
  // Exactly one give-up: the search stops short only where the fees leave almost nothing.
  EXPECT_EQ(undecided, 1) << "only the last case is beyond the budget";
}

}  // namespace
}  // namespace stockcalc
