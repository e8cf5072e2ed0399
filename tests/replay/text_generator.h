// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace stockcalc::test {

// Texts a trader might type, drawn from a seeded generator of our own
// (splitmix64), so both editions draw the same texts from the same seed:
// prices with their decimals, shares, percentages, counts small and large,
// with units, decimal commas, exponents, hexadecimal, signs, blanks, and
// now and then something that is not a number at all.
class TextGenerator {
 public:
  explicit TextGenerator(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30U)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27U)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31U);
  }

  // A number from 0 to bound - 1 (the small bias of the modulo is no matter here).
  std::uint64_t Below(std::uint64_t bound) { return Next() % bound; }

  std::string Typed() {
    switch (Below(20)) {
      case 0: return "";
      case 1: return Junk();
      case 2: return "-" + Decimal(4, 2);
      case 3: return "&H" + Hex();
      case 4: return Decimal(2, 1) + (Below(2) == 0 ? "e" : "D") + std::to_string(Below(12));
      case 5: return WithComma(Decimal(4, 2));
      case 6: return Decimal(4, 2) + Unit();
      case 7: return std::to_string(1 + Below(60));             // a count of days
      case 8: return std::to_string(100 + Below(20000));        // a large count
      case 9: return std::to_string((1 + Below(10000)) * 100);  // shares
      case 10: return "." + std::to_string(1 + Below(9));       // a rate like .5
      case 11: return Decimal(7, 3);
      default: return Decimal(static_cast<int>(1 + Below(4)), static_cast<int>(Below(4)));
    }
  }

 private:
  // Up to `digits` whole digits and exactly `places` decimals.
  std::string Decimal(int digits, int places) {
    std::uint64_t scale = 1;
    for (int i = 0; i < digits; ++i) scale *= 10;
    std::string text = std::to_string(Below(scale));
    if (places > 0) {
      text += '.';
      for (int i = 0; i < places; ++i) text += static_cast<char>('0' + Below(10));
    }
    return text;
  }

  std::string Hex() {
    static constexpr std::string_view kDigits = "0123456789ABCDEFabcdef";
    std::string text;
    for (auto n = 1 + Below(5); n > 0; --n) text += kDigits[Below(kDigits.size())];
    return text;
  }

  std::string WithComma(std::string text) {
    const auto dot = text.find('.');
    if (dot == std::string::npos) return text;
    static constexpr std::array<std::string_view, 3> kMarks = {"，", ",", "。"};
    return text.substr(0, dot) + std::string(kMarks[Below(kMarks.size())]) + text.substr(dot + 1);
  }

  std::string Unit() {
    static constexpr std::array<std::string_view, 6> kUnits = {"元", "%", "股", "个", "手", " 元"};
    return std::string(kUnits[Below(kUnits.size())]);
  }

  std::string Junk() {
    static constexpr std::array<std::string_view, 8> kJunk = {"abc", " ",  "1 2", "。5",
                                                              "--3", "1e", "&H",  "１２"};
    return std::string(kJunk[Below(kJunk.size())]);
  }

  std::uint64_t state_;
};

}  // namespace stockcalc::test
