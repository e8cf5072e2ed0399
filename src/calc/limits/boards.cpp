// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/limits/boards.h"

#include <algorithm>

namespace stockcalc {
namespace {

// Only ASCII '0' to '9' count, so full-width digits or a seventh character make the code unknown.
bool SixDigits(std::string_view code) {
  return code.size() == 6 &&
         std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Prefixes differ in length ("43" and "920"), so a plain starts_with check covers both.
bool HasPrefixOf(const Board& board, std::string_view code) {
  return std::any_of(board.prefixes.begin(), board.prefixes.end(),
                     [code](std::string_view prefix) { return code.starts_with(prefix); });
}

}  // namespace

// A linear search in table order that returns a pointer into kBoards, or null when no key matches.
const Board* BoardByKey(std::string_view key) {
  const auto* found =
      std::find_if(std::begin(kBoards), std::end(kBoards), [key](const Board& b) { return b.key == key; });
  return found == std::end(kBoards) ? nullptr : found;
}

const Board* BoardByEntry(std::string_view entry) {
  const auto* found = std::find_if(std::begin(kBoards), std::end(kBoards),
                                   [entry](const Board& b) { return b.entry == entry; });
  return found == std::end(kBoards) ? nullptr : found;
}

// Main board (100, 100) with 250 shares: 150 above the least rounds up to 200, giving 300. STAR
// (200, 1) with 250 gives 250. Zero, negative or too-small counts give the least order.
Int128 BuyQuantityAtLeast(const Board& board, Int128 shares) {
  if (shares <= board.lot.least) return board.lot.least;
  const Int128 above = shares - board.lot.least;
  return board.lot.least + (above + board.lot.step - 1) / board.lot.step * board.lot.step;
}

// The first board in table order with a matching prefix wins. fund20 has no prefixes, so it is
// reached only through `chosen`.
const Board* BoardForCode(std::string_view code, const Board& chosen) {
  if (!SixDigits(code)) return nullptr;
  const auto* found = std::find_if(std::begin(kBoards), std::end(kBoards),
                                   [code](const Board& b) { return HasPrefixOf(b, code); });
  if (found == std::end(kBoards)) return nullptr;
  // A ChiNext or STAR fund keeps its 20 % board when the user chose it.
  if (found->key == "fund" && chosen.key == "fund20") return &chosen;
  // Any other chosen board is overridden by the code's own board.
  return found;
}

}  // namespace stockcalc
