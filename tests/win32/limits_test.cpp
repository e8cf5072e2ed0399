// SPDX-License-Identifier: GPL-3.0-or-later
// stockcalc.exe's window 涨跌停价与除权参考价 driven from outside: opened
// from the menu, by Ctrl+L and alone by --limits; its 品种 a real
// drop-down-list combo box holding the boards; worked examples typed,
// chosen and computed; bad input answered with a message and nothing
// written; the board and the days remembered across runs; 复制全部. The
// expected texts are the rules' worked examples (tests/calc).

#include <gtest/gtest.h>

#include <algorithm>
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

// These must equal layout entries exactly: Choose looks the entry up by equality and fails on any
// other text, and ChosenEntry's result is compared against them as they are.
constexpr std::string_view kMain = "沪深主板（含ST） ±10%";
constexpr std::string_view kChiNext = "创业板 ±20%";
constexpr std::string_view kBse = "北交所 ±30%";

// 10.15 on the main board, five days: each day's limits from the day before's.
constexpr std::string_view kLadder1015 =
    "第1天：涨停11.17（+10.05%），跌停9.14（-9.95%）\r\n"
    "第2天：涨停12.29（+21.08%），跌停8.23（-18.92%）\r\n"
    "第3天：涨停13.52（+33.20%），跌停7.41（-27.00%）\r\n"
    "第4天：涨停14.87（+46.50%），跌停6.67（-34.29%）\r\n"
    "第5天：涨停16.36（+61.18%），跌停6.00（-40.89%）";

// Every input box, empty but for `typed` (连板天数 5 unless typed), so that
// cases do not depend on each other.
Texts AllBoxes(const Texts& typed) {
  // Text8 starts at "5" so that a case typing nothing there gets the five-day ladder that
  // kLadder1015 spells out.
  Texts all = {{"Text1", ""}, {"Text2", ""}, {"Text3", ""}, {"Text4", ""},
               {"Text5", ""}, {"Text6", ""}, {"Text7", ""}, {"Text8", "5"}};
  // A typed name overwrites its box's default in place, so the boxes are still typed Text1 to
  // Text8 in order, whatever order `typed` lists them in.
  for (const auto& [name, text] : typed) {
    std::find_if(all.begin(), all.end(), [&](const auto& box) { return box.first == name; })->second = text;
  }
  return all;
}

// Uses EXPECT rather than ASSERT so that one wrong control does not hide the others; the control's
// name is streamed with each mismatch.
void ExpectTexts(const Program& program, const Texts& expected) {
  for (const auto& [name, text] : expected) {
    EXPECT_EQ(program.Text(program.Control(kLimitsForm, name)), text) << name;
  }
}

// Reads the ini under the APPDATA folder the driver handed the program. If the file is missing,
// the stream yields nothing and the result is empty, so the finds below fail instead of throwing.
std::string SettingsFile(const Program& program) {
  std::ifstream file(std::filesystem::path(program.SettingsFolder()) / L"stockcalc" / L"stockcalc.ini",
                     std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// If the program does not answer within kAnswerMs, `answer` stays 0. Callers then read that as
// FALSE or as a count of zero.
LRESULT Ask(HWND control, UINT message, WPARAM wparam = 0) {
  DWORD_PTR answer = 0;
  SendMessageTimeoutW(control, message, wparam, 0, SMTO_NORMAL, kAnswerMs, &answer);
  return static_cast<LRESULT>(answer);
}

// Command sends the menu command and waits for it, but the window may become visible only after
// that, so the count of visible windows is polled until it reaches two.
TEST(Limits, OpensFromTheMenuAndByCtrlLBesideTheMainWindowAndClosingItHidesIt) {
  Program program;
  HWND main = program.Window(1);
  Command(main, OpenWindowCommand(kLimitsForm));
  ASSERT_TRUE(Program::WaitFor([&] { return program.Windows(true).size() == 2; }, kAnswerMs))
      << "the menu command did not show the window beside the main window";
  HWND limits = program.Window(kLimitsForm);
  RECT main_rect{};
  RECT limits_rect{};
  GetWindowRect(main, &main_rect);
  GetWindowRect(limits, &limits_rect);
  // Two rectangles overlap only when each starts before the other ends on both axes. Windows that
  // merely touch pass: with main's right edge at 500 and the limits window's left edge at 500, 500
  // < 500 is false.
  EXPECT_FALSE(limits_rect.left < main_rect.right && main_rect.left < limits_rect.right &&
               limits_rect.top < main_rect.bottom && main_rect.top < limits_rect.bottom)
      << "the window covers the main window";

  // Closing it hides it and the program goes on; Ctrl+L brings it back.
  PostMessageW(limits, WM_CLOSE, 0, 0);
  // WM_CLOSE is posted and not sent, so nothing returns when it has been handled; the test waits
  // on visibility instead.
  ASSERT_TRUE(Program::WaitFor([limits] { return IsWindowVisible(limits) == FALSE; }, kAnswerMs));
  // Sync drains the main window's thread. A zero-time wait on the process that still reports
  // WAIT_TIMEOUT then shows the process is running.
  program.Sync(main);
  EXPECT_EQ(WaitForSingleObject(program.Process(), 0), static_cast<DWORD>(WAIT_TIMEOUT));
  // TypeCtrlInto raises the main window and retries up to three times, because injected keys go
  // only to the foreground window.
  EXPECT_TRUE(TypeCtrlInto(main, 'L', [limits] { return IsWindowVisible(limits) != FALSE; }))
      << "Ctrl+L did not show the window";
  // Windows() without `true` counts hidden windows too, so two here means the hidden window was
  // shown again rather than a new one made.
  EXPECT_EQ(program.Windows().size(), 2U) << "a second window was made";
}

TEST(Limits, StartsAloneWithItsOptionAndClosingItEndsTheProgram) {
  Program program({L"--limits"});
  // With --limits, the limits window is the process's only StockCalcWindow, hidden ones included.
  ASSERT_EQ(program.Windows().size(), 1U) << "--limits made more windows than its own";
  ASSERT_EQ(program.ShownForm(), kLimitsForm);
  // CloseAndWait yields no value when the process is still alive after kAnswerMs; otherwise it
  // yields the exit code.
  const std::optional<DWORD> code = program.CloseAndWait(program.Window(kLimitsForm), kAnswerMs);
  ASSERT_TRUE(code.has_value()) << "the program still runs after its only window closed";
  EXPECT_EQ(*code, 0U);
}

TEST(Limits, BoardsAreAComboBoxThatDropsDownWithEveryEntry) {
  Program program({L"--limits"});
  // Found as the table says: a ComboBox with CBS_DROPDOWNLIST at its place,
  // closed as high as the layout's row (Control() checks both).
  HWND combo = program.Control(kLimitsForm, "Combo1");
  // Each index, selected directly, must read back the table entry of the same index. This is what
  // lets Choose map a layout entry to a combo index.
  const LRESULT count = Ask(combo, CB_GETCOUNT);
  ASSERT_EQ(count, static_cast<LRESULT>(std::size(kBoardEntries)));
  for (LRESULT i = 0; i < count; ++i) {
    ASSERT_NE(Ask(combo, CB_SETCURSEL, static_cast<WPARAM>(i)), CB_ERR);
    EXPECT_EQ(program.ChosenEntry(combo), kBoardEntries[static_cast<std::size_t>(i)]);
  }
  // The first entry is selected again before the label is checked.
  ASSERT_NE(Ask(combo, CB_SETCURSEL, 0), CB_ERR);
  EXPECT_EQ(program.Text(program.Control(kLimitsForm, "Label3")), "品种：");

  // Dropped, its list shows every entry without scrolling.
  Ask(combo, CB_SHOWDROPDOWN, TRUE);
  // The drop is polled, because the list may show only after the message has been answered.
  ASSERT_TRUE(Program::WaitFor([&] { return Ask(combo, CB_GETDROPPEDSTATE) != FALSE; }, kAnswerMs));
  const auto item = static_cast<int>(Ask(combo, CB_GETITEMHEIGHT, 0));
  // The enumeration callback cannot capture, so the process id goes in, and the list found comes
  // out, through this struct passed as the LPARAM.
  struct Search {
    DWORD pid;
    HWND list = nullptr;
  } search{GetProcessId(program.Process())};
  EnumWindows(
      [](HWND window, LPARAM found) {
        auto* wanted = reinterpret_cast<Search*>(found);
        wchar_t name[16]{};
        GetClassNameW(window, name, 16);
        DWORD pid = 0;
        GetWindowThreadProcessId(window, &pid);
        // A dropped combo list is a top-level window of class ComboLBox in the program's own
        // process. If several are visible, the last one enumerated is kept.
        if (pid == wanted->pid && lstrcmpiW(name, L"ComboLBox") == 0 && IsWindowVisible(window) != FALSE) {
          wanted->list = window;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  HWND list = search.list;
  ASSERT_NE(list, nullptr) << "no dropped list shows";
  RECT client{};
  GetClientRect(list, &client);
  // The list's client height must hold every item: three entries 16 pixels high, for example, need
  // a height of at least 48.
  EXPECT_GE(client.bottom, static_cast<int>(count) * item) << "the dropped list scrolls";
  Ask(combo, CB_SHOWDROPDOWN, FALSE);
}

// In `shown`, the name "Combo1" is checked against the chosen entry; every other name is checked
// against its control's text.
struct Example {
  const char* what;
  std::string_view board;  // chosen in the list before typing
  Texts typed;
  Texts shown;
};

TEST(Limits, WorkedExamplesTypedChosenAndComputed) {
  // The first example types a full-width comma and a unit and expects the normalised 10.15 back in
  // Text2. The last example starts on the main board and expects ChiNext, chosen from the code in
  // Text1.
  const std::vector<Example> examples = {
      {"10.15 on the main board",
       kMain,
       {{"Text2", "10，15元"}},
       {{"Text2", "10.15"},
        {"Combo1", kMain},
        {"Label19", ""},
        {"Label20", "涨停价：11.17（+1.02，+10.05%）"},
        {"Label21", "跌停价：9.14（-1.01，-9.95%）"},
        {"Text9", kLadder1015}}},
      {"16.76 on the Beijing exchange, rounded toward the close",
       kBse,
       {{"Text2", "16.76"}, {"Text8", "1"}},
       {{"Combo1", kBse},
        {"Label20", "涨停价：21.78（+5.02，+29.95%）"},
        {"Label21", "跌停价：11.74（-5.02，-29.95%）"},
        {"Text9", "第1天：涨停21.78（+29.95%），跌停11.74（-29.95%）"}}},
      {"ex-rights: 10送3派2元配2股 at 5.00 from a close of 12.00",
       kMain,
       {{"Text2", "12.00"}, {"Text3", "2"}, {"Text4", "3"}, {"Text6", "2"}, {"Text7", "5"}, {"Text8", "1"}},
       {{"Label19", "除权参考价：8.53（-3.47，-28.92%）"},
        {"Label20", "涨停价：9.38（+0.85，+9.96%）"},
        {"Label21", "跌停价：7.68（-0.85，-9.96%）"},
        {"Text9", "第1天：涨停9.38（+9.96%），跌停7.68（-9.96%）"}}},
      {"a ChiNext code chooses its board in the list",
       kMain,
       {{"Text1", "300750"}, {"Text2", "12.34"}, {"Text8", "1"}},
       {{"Combo1", kChiNext},
        {"Label19", ""},
        {"Label20", "涨停价：14.81（+2.47，+20.02%）"},
        {"Label21", "跌停价：9.87（-2.47，-20.02%）"}}},
  };
  Program program({L"--limits"});
  HWND combo = program.Control(kLimitsForm, "Combo1");
  for (const Example& example : examples) {
    SCOPED_TRACE(example.what);
    // The board is chosen before the boxes are filled. AllBoxes then overwrites every box left by
    // the example before.
    program.Choose(kLimitsForm, "Combo1", example.board);
    program.Type(kLimitsForm, AllBoxes(example.typed));
    // A nullptr means the click finished without any message box over the window.
    ASSERT_EQ(program.Click(kLimitsForm, "Command1"), nullptr) << "a message box opened";
    for (const auto& [name, text] : example.shown) {
      if (name == "Combo1") {
        EXPECT_EQ(program.ChosenEntry(combo), text) << "the list's entry";
      } else {
        EXPECT_EQ(program.Text(program.Control(kLimitsForm, name)), text) << name;
      }
    }
  }
  // The longest ladder shows a line a day, none wrapped, from the first.
  program.Choose(kLimitsForm, "Combo1", kMain);
  // 99999.99 with 30 days gives the longest ladder lines the form accepts, since 30 is the top of
  // the days' range.
  program.Type(kLimitsForm, AllBoxes({{"Text2", "99999.99"}, {"Text8", "30"}}));
  ASSERT_EQ(program.Click(kLimitsForm, "Command1"), nullptr);
  HWND ladder = program.Control(kLimitsForm, "Text9");
  // EM_GETLINECOUNT counts lines as displayed, wrapped ones included, so 30 days giving exactly 30
  // lines means no line wrapped.
  EXPECT_EQ(Ask(ladder, EM_GETLINECOUNT), 30) << "a day's line wrapped";
  EXPECT_EQ(Ask(ladder, EM_GETFIRSTVISIBLELINE), 0);
}

TEST(Limits, EnterComputesInABoxButNotInTheLadder) {
  Program program({L"--limits"});
  HWND window = program.Window(kLimitsForm);
  HWND up = program.Control(kLimitsForm, "Label20");
  program.Type(kLimitsForm, AllBoxes({{"Text2", "10.15"}}));
  // The predicate is polled until the up-limit label shows the result computed for 10.15.
  ASSERT_TRUE(program.PressEnter(program.Control(kLimitsForm, "Text2"), [&] {
    return program.Text(up) == "涨停价：11.17（+1.02，+10.05%）";
  })) << "Enter in the close box did not compute";
  // With the close box empty a computation would ask for it. A selection
  // posted after the key shows that the key has been handled.
  program.Type(kLimitsForm, {{"Text1", "600519"}, {"Text2", ""}});
  HWND code = program.Control(kLimitsForm, "Text1");
  // The predicate is true at once, so PressEnter returns right after posting the key.
  ASSERT_TRUE(program.PressEnter(program.Control(kLimitsForm, "Text9"), [] { return true; }));
  PostMessageW(code, EM_SETSEL, 1, 3);
  EXPECT_TRUE(Program::WaitFor([&] { return Ask(code, EM_GETSEL) == MAKELRESULT(1, 3); }, kAnswerMs));
  EXPECT_EQ(program.FindMessageBox(window), nullptr) << "Enter in the ladder computed";
  // The earlier result is still in place, so no computation replaced it.
  EXPECT_EQ(program.Text(up), "涨停价：11.17（+1.02，+10.05%）");
}

TEST(Limits, BadInputShowsItsMessageAndWritesNothing) {
  struct Case {
    Texts typed;
    std::string_view message;
  };
  // Each case is valid input but for one box. AllBoxes clears the rest, so only that box can bring
  // up the message.
  const std::vector<Case> cases = {
      {{{"Text1", "12345"}, {"Text2", "10.15"}},
       "证券代码应为6位数字，如600519；不清楚时可留空，直接选择品种！"},
      {{{"Text1", "999999"}, {"Text2", "10.15"}},
       "证券代码应为6位数字，如600519；不清楚时可留空，直接选择品种！"},
      {{{"Text2", "10.155"}}, "前收盘价应为0.01的整数倍！"},
      {{{"Text2", "10.15"}, {"Text6", "2"}}, "请输入配股价！"},
      {{{"Text2", "10.15"}, {"Text8", "31"}}, "连板天数应为1到30的整数！"},
  };
  Program program({L"--limits"});
  HWND window = program.Window(kLimitsForm);
  HWND combo = program.Control(kLimitsForm, "Combo1");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.message));
    program.Type(kLimitsForm, AllBoxes(c.typed));
    // The click must stop at a message box; its Static texts, without any icon, are compared
    // below.
    HWND box = program.Click(kLimitsForm, "Command1");
    ASSERT_NE(box, nullptr) << "no message box";
    const MessageBoxSeen seen = program.ReadMessageBox(box);
    EXPECT_EQ(seen.texts, std::vector<std::string>{std::string(c.message)});
    // This posts Enter to the box's focused control, waits for the box to go, and then joins the
    // click's thread.
    program.Dismiss(box, Dismiss::Enter);
    EXPECT_TRUE(IsWindowEnabled(window));
    // After each rejection the result labels keep only their captions and the ladder stays empty.
    ExpectTexts(program, {{"Label19", ""}, {"Label20", "涨停价："}, {"Label21", "跌停价："}, {"Text9", ""}});
    // No case may move the board, not even a six-digit code that is refused.
    EXPECT_EQ(program.ChosenEntry(combo), kMain);
  }
}

TEST(Limits, TheBoardAndTheDaysAreRememberedAcrossRuns) {
  Program first({L"--limits"});
  first.Type(kLimitsForm, AllBoxes({{"Text2", "10.15"}, {"Text8", "7"}}));
  ASSERT_EQ(first.Click(kLimitsForm, "Command1"), nullptr) << "a message box opened";
  // Chosen after the last computation: remembered as it is chosen.
  first.Choose(kLimitsForm, "Combo1", kBse);
  const std::string settings = SettingsFile(first);
  // The days were written by the computation, and the board by choosing it afterwards.
  EXPECT_NE(settings.find("board=bse"), std::string::npos) << settings;
  EXPECT_NE(settings.find("days=7"), std::string::npos) << settings;
  ASSERT_TRUE(first.CloseAndWait(first.Window(kLimitsForm), kAnswerMs).has_value());

  // This run shares the first run's folder without owning it. The folder is removed only when
  // `first` is destroyed, after `second`.
  Program second({L"--limits"}, first);
  EXPECT_EQ(second.ChosenEntry(second.Control(kLimitsForm, "Combo1")), kBse);
  // The days come back, but the close price does not.
  ExpectTexts(second, {{"Text8", "7"}, {"Text2", ""}});
}

// The clipboard's text, or nothing when it holds none.
std::optional<std::wstring> ClipboardText() {
  // Another process may hold the clipboard open; this tries up to 100 times, 20 ms apart, about
  // two seconds in all.
  for (int attempt = 0; attempt < 100 && OpenClipboard(nullptr) == FALSE; ++attempt) Sleep(20);
  std::optional<std::wstring> text;
  // This is null when the clipboard holds no Unicode text, and then the result is nullopt.
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      // The text is copied while the block is locked, because the pointer is valid only until
      // GlobalUnlock.
      text = chars;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

TEST(Limits, CopyAllTakesTheWindowRowByRowWithTheChosenBoard) {
  // The clipboard is emptied first, so any text found later can only have come from the copy
  // command.
  ASSERT_NE(OpenClipboard(nullptr), FALSE);
  EmptyClipboard();
  CloseClipboard();
  Program program({L"--limits"});
  program.Type(kLimitsForm, AllBoxes({{"Text2", "10.15"}}));
  ASSERT_EQ(program.Click(kLimitsForm, "Command1"), nullptr);
  Command(program.Window(kLimitsForm), kCopyAll);
  std::optional<std::wstring> copied;
  ASSERT_TRUE(Program::WaitFor([&] { return (copied = ClipboardText()).has_value(); }, kAnswerMs))
      << "the clipboard holds no text";
  std::string ladder(kLadder1015);
  // The ladder box holds CRLF line ends. Deleting each '\r' gives the plain '\n' lines the copy
  // uses.
  for (std::size_t at; (at = ladder.find('\r')) != std::string::npos;) ladder.erase(at, 1);
  // Narrow turns the copy into UTF-8 to compare it with the literal. Each row holds a label, a
  // space, the box's text and then its unit; an empty box leaves the label and unit alone.
  EXPECT_EQ(Narrow(*copied),
            "涨跌停价与除权参考价\n"
            "证券代码： 6位数字，可留空\n"
            "品种： 沪深主板（含ST） ±10%\n"
            "前收盘价： 10.15 元\n"
            "除权除息，每10股（可不填）：\n"
            "派现： 元 送股： 股\n"
            "转增： 股 配股： 股\n"
            "配股价： 元\n"
            "连板天数： 5 天\n"
            "涨停价：11.17（+1.02，+10.05%）\n"
            "跌停价：9.14（-1.01，-9.95%）\n"
            "连续涨跌停：\n" +
                ladder +
                "\n"
                "注：按2026-07-06起施行的交易规则计算，除权参考价以交易所公布为准；\n"
                "新股上市前5个交易日不设涨跌幅限制（北交所为上市首日）。\n");
}

}  // namespace
}  // namespace stockcalc::win32test
