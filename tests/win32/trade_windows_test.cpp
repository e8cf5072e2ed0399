// SPDX-License-Identifier: GPL-3.0-or-later
// stockcalc.exe's windows 做T计算 and 补仓到目标成本 driven from outside:
// opened by Ctrl+D and Ctrl+B from the main window and alone by --t0 and
// --average-down; every box with its label just left of it; worked
// examples typed and computed with Enter or 计算, each result one Static
// holding its prefix and its value; a message that writes nothing; 清空; a
// rate changed in the trading-costs window counted at the next 计算; 品种 a
// real drop-down, remembered across runs. The expected texts are the core
// tests' worked examples (tests/calc/t0_form_test.cpp and
// tests/calc/average_down_test.cpp).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "calc/forms.h"
#include "calc/limits/boards.h"
#include "program_driver.h"

namespace stockcalc::win32test {
namespace {

constexpr std::string_view kMain = "沪深主板（含ST） ±10%";
constexpr std::string_view kBse = "北交所 ±30%";
constexpr std::string_view kDefaultRates = "费率：佣金0.025%，最低佣金5元，印花税0.05%，过户费0.001%";

// 1000 held at 10.50, 500 sold at 10.80 and bought back at 10.50.
const Texts kT0Example = {
    {"Text1", "1000股"}, {"Text2", "10.50"}, {"Text3", "500"}, {"Text4", "10，8元"}, {"Text5", "10.50"}};
constexpr std::string_view kT0Sale = "卖出：5400.00元，费用7.75元（佣金5.00 + 印花税2.70 + 过户费0.05）";
constexpr std::string_view kT0Profit = "做T盈亏：+137.20元";

// 1000 held at 12.00, added at 8.00 to bring the cost to 10.00.
const Texts kAverageDownExample = {
    {"Text1", "1000股"}, {"Text2", "12"}, {"Text3", "8，00元"}, {"Text4", "10"}};

RECT ScreenRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

// The window's visible children but `except`, on the screen.
std::vector<std::pair<HWND, RECT>> OtherControls(HWND window, HWND except) {
  std::vector<HWND> children;
  EnumChildWindows(
      window,
      [](HWND child, LPARAM found) {
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&children));
  std::vector<std::pair<HWND, RECT>> others;
  for (HWND child : children) {
    if (child != except && IsWindowVisible(child) != FALSE) others.emplace_back(child, ScreenRect(child));
  }
  return others;
}

bool Overlap(const RECT& a, const RECT& b) {
  RECT common{};
  return IntersectRect(&common, &a, &b) != FALSE;
}

// Every box and list of window FormN has its label, the table's row whose
// text is the box's name and "：", in the box's top band and left of it,
// with nothing between the two.
void ExpectEachBoxBesideItsLabel(const Program& program, int form) {
  const WindowLayout& layout = LayoutOf(form);
  int boxes = 0;
  for (const ControlLayout& row : layout.controls) {
    if (row.kind != ControlKind::TextBox && row.kind != ControlKind::DropDown) continue;
    ++boxes;
    const std::string caption = std::string(row.accessible_name) + "：";
    const ControlLayout* label = nullptr;
    for (const ControlLayout& other : layout.controls) {
      if (other.kind == ControlKind::Label && other.text == caption) label = &other;
    }
    ASSERT_NE(label, nullptr) << "Form" << form << " " << row.name << " has no label " << caption;
    SCOPED_TRACE("Form" + std::to_string(form) + " " + std::string(row.name) + " and " + caption);
    HWND box = program.Control(form, row.name);
    HWND label_window = program.Control(form, label->name);
    EXPECT_EQ(program.Text(label_window), caption);
    const RECT b = ScreenRect(box);
    const RECT l = ScreenRect(label_window);
    EXPECT_LT(l.left, l.right) << "the label is empty";
    EXPECT_LE(l.right, b.left) << "the label runs into the box";
    EXPECT_GE(l.top, b.top) << "the label stands above the box";
    EXPECT_LE((l.top + l.bottom) / 2, b.bottom) << "the label's middle is below the box";
    EXPECT_LE(l.top - b.top, (b.bottom - b.top) / 2) << "the label is not in the box's top band";
    const RECT between{l.right, b.top, b.left, b.bottom};
    for (const auto& [other, rect] : OtherControls(program.Window(form), label_window)) {
      if (other != box) {
        EXPECT_FALSE(Overlap(between, rect)) << "a control stands between label and box";
      }
    }
  }
  EXPECT_GT(boxes, 0);
}

// Each result shows in its one Static at the table's place, the prefix and
// the value together: no other Static repeats it or keeps the bare prefix,
// and it stands whole inside the window, clear of every other control.
void ExpectResults(const Program& program, int form, const Texts& results) {
  HWND window = program.Window(form);
  RECT client{};
  GetClientRect(window, &client);
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
  for (const auto& [name, text] : results) {
    SCOPED_TRACE(std::string(name));
    HWND label = program.Control(form, name);
    EXPECT_EQ(program.Text(label), text);
    const std::string prefix(text.substr(0, text.find("：") + std::string_view("：").size()));
    const RECT rect = ScreenRect(label);
    EXPECT_TRUE(rect.left >= client.left && rect.right <= client.right && rect.bottom <= client.bottom)
        << "the result runs out of the window";
    for (const auto& [other, other_rect] : OtherControls(window, label)) {
      EXPECT_FALSE(Overlap(rect, other_rect)) << "the result runs into another control";
      wchar_t kind[16]{};
      GetClassNameW(other, kind, 16);
      if (lstrcmpiW(kind, L"Static") != 0) continue;
      const std::string other_text = program.Text(other);
      EXPECT_NE(other_text, text) << "a second Static shows it";
      EXPECT_NE(other_text, prefix) << "a Static keeps the bare prefix";
    }
  }
}

std::vector<std::string> TextsOf(const Program& program, int form,
                                 const std::vector<std::string_view>& names) {
  std::vector<std::string> texts;
  for (const std::string_view name : names) texts.push_back(program.Text(program.Control(form, name)));
  return texts;
}

// Clicks 计算 of window FormN; the message it shows, which is dismissed,
// or nothing when it shows none.
std::optional<std::string> Compute(Program& program, int form) {
  HWND box = program.Click(form, "Command1");
  if (box == nullptr) return std::nullopt;
  const MessageBoxSeen seen = program.ReadMessageBox(box);
  program.Dismiss(box, Dismiss::Enter);
  std::string texts;
  for (const std::string& text : seen.texts) texts += text;
  return texts;
}

bool Shown(const Program& program, int form) {
  for (HWND window : program.Windows(true)) {
    if (program.FormOf(window) == form) return true;
  }
  return false;
}

// The value of `name` in [section] of the program's settings file; nothing
// when it has none.
std::optional<std::string> Setting(const Program& program, std::string_view section, std::string_view name) {
  std::ifstream file(std::filesystem::path(program.SettingsFolder()) / L"stockcalc" / L"stockcalc.ini",
                     std::ios::binary);
  std::string line;
  bool in_section = false;
  while (std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with('[')) {
      in_section = line.ends_with(']') && std::string_view(line).substr(1, line.size() - 2) == section;
    } else if (in_section && line.starts_with(std::string(name) + "=")) {
      return line.substr(name.size() + 1);
    }
  }
  return std::nullopt;
}

void ExpectClosingEndsTheProgram(Program& program, int form) {
  const std::optional<DWORD> code = program.CloseAndWait(program.Window(form), kAnswerMs);
  ASSERT_TRUE(code.has_value()) << "the program still runs after its only window closed";
  EXPECT_EQ(*code, 0U);
}

TEST(Trade, CtrlDAndCtrlBOpenBothWindowsFromTheMainWindowEachBoxBesideItsLabel) {
  Program program;
  HWND main = program.Window(1);
  EXPECT_TRUE(TypeCtrlInto(main, 'D', [&] { return Shown(program, kT0Form); }))
      << "Ctrl+D did not show 做T计算";
  EXPECT_TRUE(TypeCtrlInto(main, 'B', [&] { return Shown(program, kAverageDownForm); }))
      << "Ctrl+B did not show 补仓到目标成本";
  EXPECT_EQ(program.Windows(true).size(), 3U) << "the main window does not show beside them";
  EXPECT_NE(IsWindowVisible(main), FALSE);
  for (const int form : {kT0Form, kAverageDownForm}) ExpectEachBoxBesideItsLabel(program, form);
}

struct Example {
  const char* what;
  bool enter;  // computed by Enter in the last box typed into, else by 计算
  Texts typed;
  Texts boxes;    // the boxes as the computation leaves them
  Texts results;  // every result Static
};

TEST(Trade, T0AloneComputesTheWorkedExamplesAndClosingItEndsTheProgram) {
  const std::vector<Example> examples = {
      {"sell 500 of 1000 at 10.80, buy back at 10.50",
       true,
       kT0Example,
       {{"Text1", "1000"}, {"Text4", "10.8"}},
       {{"Label12", kT0Sale},
        {"Label13", "买入：5250.00元，费用5.05元（佣金5.00 + 过户费0.05）"},
        {"Label14", kT0Profit},
        {"Label15", "做T后成本价：10.363元（-0.137）"},
        {"Label16", "不亏卖出价：10.53元（+0.03）"},
        {"Label17", kDefaultRates}}},
      {"bought back higher: a loss",
       false,
       {{"Text1", "1000"}, {"Text2", "10.000"}, {"Text3", "1000"}, {"Text4", "10"}, {"Text5", "10.10"}},
       {{"Text3", "1000"}},
       {{"Label12", "卖出：10000.00元，费用10.10元（佣金5.00 + 印花税5.00 + 过户费0.10）"},
        {"Label13", "买入：10100.00元，费用5.10元（佣金5.00 + 过户费0.10）"},
        {"Label14", "做T盈亏：-115.20元"},
        {"Label15", "做T后成本价：10.115元（+0.115）"},
        {"Label16", "不亏卖出价：10.12元（+0.02）"}}},
  };
  Program program({L"--t0"});
  ASSERT_EQ(program.Windows().size(), 1U) << "--t0 made more windows than its own";
  ASSERT_EQ(program.ShownForm(), kT0Form);
  EXPECT_EQ(program.Text(program.Control(kT0Form, "Label17")), kDefaultRates)
      << "no rates before a computation";
  for (const Example& example : examples) {
    SCOPED_TRACE(example.what);
    program.Type(kT0Form, example.typed);
    if (example.enter) {
      HWND last = program.Control(kT0Form, example.typed.back().first);
      const std::string_view profit = example.results[2].second;
      EXPECT_TRUE(program.PressEnter(last, [&] {
        return program.Text(program.Control(kT0Form, "Label14")) == profit;
      })) << "Enter did not compute";
    } else {
      ASSERT_EQ(Compute(program, kT0Form), std::nullopt);
    }
    for (const auto& [name, text] : example.boxes) {
      EXPECT_EQ(program.Text(program.Control(kT0Form, name)), text) << name;
    }
    ExpectResults(program, kT0Form, example.results);
  }

  // More shares traded than held: the message, and every result stays.
  const std::vector<std::string_view> results = {"Label12", "Label13", "Label14",
                                                 "Label15", "Label16", "Label17"};
  const std::vector<std::string> before = TextsOf(program, kT0Form, results);
  program.Type(kT0Form, {{"Text3", "1001"}});
  EXPECT_EQ(Compute(program, kT0Form), "做T股数不能超过持仓股数：当天买入的股票当天不能卖出！");
  EXPECT_EQ(TextsOf(program, kT0Form, results), before);

  ASSERT_EQ(program.Click(kT0Form, "Command2"), nullptr);
  for (const char* box : {"Text1", "Text2", "Text3", "Text4", "Text5"}) {
    EXPECT_EQ(program.Text(program.Control(kT0Form, box)), "") << "清空 left " << box;
  }
  ExpectClosingEndsTheProgram(program, kT0Form);
}

TEST(Trade, T0CountsARateChangedInTheTradingCostsWindowAtTheNextComputation) {
  Program program({L"--t0"});
  HWND t0 = program.Window(kT0Form);
  program.Type(kT0Form, kT0Example);
  ASSERT_EQ(Compute(program, kT0Form), std::nullopt);
  ASSERT_EQ(program.Text(program.Control(kT0Form, "Label14")), kT0Profit);

  // No minimum commission: 0.025% of each side, 1.35 and 1.31 yuan.
  Command(t0, OpenWindowCommand(kFeesForm));
  ASSERT_TRUE(Program::WaitFor([&] { return Shown(program, kFeesForm); }, kAnswerMs));
  program.Type(kFeesForm, {{"Text1", "10.50"}, {"Text2", "500"}, {"Text3", ""}, {"Text5", "0"}});
  ASSERT_EQ(Compute(program, kFeesForm), std::nullopt);
  EXPECT_EQ(program.Text(program.Control(kT0Form, "Label14")), kT0Profit) << "changed before 计算";

  ASSERT_EQ(Compute(program, kT0Form), std::nullopt);
  ExpectResults(program, kT0Form,
                {{"Label12", "卖出：5400.00元，费用4.10元（佣金1.35 + 印花税2.70 + 过户费0.05）"},
                 {"Label13", "买入：5250.00元，费用1.36元（佣金1.31 + 过户费0.05）"},
                 {"Label14", "做T盈亏：+144.54元"},
                 {"Label17", "费率：佣金0.025%，最低佣金0元，印花税0.05%，过户费0.001%"}});
}

TEST(Trade, AverageDownAloneComputesOnTheChosenBoardAndRemembersIt) {
  Program first({L"--average-down"});
  ASSERT_EQ(first.Windows().size(), 1U) << "--average-down made more windows than its own";
  ASSERT_EQ(first.ShownForm(), kAverageDownForm);
  HWND combo = first.Control(kAverageDownForm, "Combo1");  // a drop-down list, as Control() checks
  DWORD_PTR count = 0;
  SendMessageTimeoutW(combo, CB_GETCOUNT, 0, 0, SMTO_NORMAL, kAnswerMs, &count);
  EXPECT_EQ(count, std::size(kBoardEntries));
  EXPECT_EQ(first.ChosenEntry(combo), kMain);

  const std::vector<std::string_view> results = {"Label11", "Label12", "Label13", "Label14"};
  first.Type(kAverageDownForm, kAverageDownExample);
  EXPECT_TRUE(first.PressEnter(first.Control(kAverageDownForm, "Text4"), [&] {
    return first.Text(first.Control(kAverageDownForm, "Label11")) == "需补仓：1100股";
  })) << "Enter did not compute";
  EXPECT_EQ(first.Text(first.Control(kAverageDownForm, "Text1")), "1000");
  ExpectResults(first, kAverageDownForm,
                {{"Label11", "需补仓：1100股"},
                 {"Label12", "需资金：8805.09元"},
                 {"Label13", "补仓后成本价：9.907元"},
                 {"Label14", "补仓后持股：2100股"},
                 {"Label15", kDefaultRates}});

  // Chosen in the list and remembered at once, before any computation.
  first.Choose(kAverageDownForm, "Combo1", kBse);
  EXPECT_EQ(Setting(first, "average_down", "board"), "bse");
  ASSERT_EQ(Compute(first, kAverageDownForm), std::nullopt);
  ExpectResults(first, kAverageDownForm,
                {{"Label11", "需补仓：1003股"},
                 {"Label12", "需资金：8029.08元"},
                 {"Label13", "补仓后成本价：10.000元"},
                 {"Label14", "补仓后持股：2003股"}});

  const std::vector<std::string> before = TextsOf(first, kAverageDownForm, results);
  for (const char* target : {"12", "7.99"}) {
    first.Type(kAverageDownForm, {{"Text4", target}});
    EXPECT_EQ(Compute(first, kAverageDownForm), "目标成本价应低于成本价、高于补仓价！") << target;
    EXPECT_EQ(TextsOf(first, kAverageDownForm, results), before) << target;
  }

  ASSERT_EQ(first.Click(kAverageDownForm, "Command2"), nullptr);
  for (const char* box : {"Text1", "Text2", "Text3", "Text4"}) {
    EXPECT_EQ(first.Text(first.Control(kAverageDownForm, box)), "") << "清空 left " << box;
  }
  EXPECT_EQ(first.ChosenEntry(combo), kBse) << "清空 changed the board";
  ExpectClosingEndsTheProgram(first, kAverageDownForm);

  Program second({L"--average-down"}, first);
  EXPECT_EQ(second.ChosenEntry(second.Control(kAverageDownForm, "Combo1")), kBse);
}

}  // namespace
}  // namespace stockcalc::win32test
