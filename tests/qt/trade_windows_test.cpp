// SPDX-License-Identifier: GPL-3.0-or-later
// The windows 做T计算 and 补仓到目标成本 as a user meets them: opened by
// their shortcuts from a calculator and alone by their options, worked
// examples typed and computed with Enter or the button, a message that
// writes nothing, the rates of the trading-costs window, and 品种
// remembered between runs.

#include <QAction>
#include <QComboBox>

#include "calc/forms.h"
#include "qt/startup.h"
#include "shell/command_line.h"
#include "widget_helpers.h"

using namespace test;
using stockcalc::kAverageDownForm;
using stockcalc::kT0Form;

namespace {

// The window the option starts alone.
int WindowOfOption(const char* option) {
  // Parses the one option as if given on the command line with "1" as the other argument; a true
  // return from ParseCommandLine yields -1 instead of the chosen start window.
  stockcalc::LaunchOptions options;
  if (stockcalc::ParseCommandLine(std::vector<std::string>{option}, "1", options)) return -1;
  return options.start_window;
}

// Each box is cleared before typing, so the typed text replaces whatever an earlier Fill or
// compute left in it.
void Fill(FormWindow& window, const QList<std::pair<const char*, QString>>& boxes) {
  for (const auto& [name, text] : boxes) {
    QLineEdit* box = Child<QLineEdit>(window, name);
    box->clear();
    Type(box, text);
  }
}

}  // namespace

class TradeWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The settings location must lie under Qt's .qttest test-mode directory before any test writes
    // settings.
    QVERIFY(FreshSettings().contains(QStringLiteral(".qttest")));
    stockcalc::InstallChineseCatalogue(*QCoreApplication::instance());
  }
  // Each test starts from fresh settings, so a board or rate remembered by one test cannot leak
  // into the next.
  void init() { FreshSettings(); }

  void TheShortcutsOpenThemFromACalculator() {
    const std::pair<Qt::Key, int> shortcuts[] = {{Qt::Key_D, kT0Form}, {Qt::Key_B, kAverageDownForm}};
    const QString captions[] = {QStringLiteral("做T计算"), QStringLiteral("补仓到目标成本")};
    WindowSet windows;
    FormWindow& main = Open(windows, 1);
    for (std::size_t i = 0; i < std::size(shortcuts); ++i) {
      // The main window is activated again on each pass because the window just opened can take
      // the activation, and the Ctrl shortcut goes to the active window.
      main.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&main));
      QTest::keyClick(Child<QLineEdit>(main, "Text1"), shortcuts[i].first, Qt::ControlModifier);
      FormWindow* opened = windows.Existing(shortcuts[i].second);
      QVERIFY(opened != nullptr);
      QVERIFY(opened->isVisible());
      QCOMPARE(opened->windowTitle(), captions[i]);
    }
    QVERIFY(main.isVisible());  // the calculator stays open beside them
  }

  void TheT0WindowComputesTheWorkedExample() {
    WindowSet windows;
    const int form = WindowOfOption("--t0");
    QCOMPARE(form, kT0Form);
    windows.StartWith(form);
    FormWindow& t0 = *windows.Existing(kT0Form);
    QVERIFY(t0.isVisible());
    // Only the first three boxes repeat earlier values; Text4 is typed with a full-width comma and
    // 元, and the 5400.00 below (500 × 10.80) shows it is read as 10.80.
    Fill(t0, {{"Text1", QStringLiteral("1000")},
              {"Text2", QStringLiteral("10.50")},
              {"Text3", QStringLiteral("500")},
              {"Text4", QStringLiteral("10，8元")},
              {"Text5", QStringLiteral("10.50")}});
    QTest::keyClick(Child<QLineEdit>(t0, "Text4"), Qt::Key_Return);  // Enter in a box computes
    // Selling 500 at 10.80 gives 5400; commission 1.35 is raised to the 5 minimum, stamp duty is
    // 2.70 and transfer fee 0.054 rounds to 0.05.
    QCOMPARE(TextOf(t0, "Label12"),
             QStringLiteral("卖出：5400.00元，费用7.75元（佣金5.00 + 印花税2.70 + 过户费0.05）"));
    QCOMPARE(TextOf(t0, "Label13"), QStringLiteral("买入：5250.00元，费用5.05元（佣金5.00 + 过户费0.05）"));
    // The profit is 5400 − 5250 − 7.75 − 5.05 = 137.20, and a positive profit is expected in pure
    // red.
    QCOMPARE(TextOf(t0, "Label14"), QStringLiteral("做T盈亏：+137.20元"));
    QCOMPARE(Child<QLabel>(t0, "Label14")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // 137.20 spread over the 1000 held shares lowers the 10.50 cost by 0.137.
    QCOMPARE(TextOf(t0, "Label15"), QStringLiteral("做T后成本价：10.363元（-0.137）"));
    QCOMPARE(TextOf(t0, "Label16"), QStringLiteral("不亏卖出价：10.53元（+0.03）"));

    // More shares than held: the message, and the results stay.
    Fill(t0, {{"Text3", QStringLiteral("1001")}});
    // The catcher is armed before the click so it captures the message the compute raises.
    MessageCatcher message;
    message.Arm();
    QTest::mouseClick(Child<QPushButton>(t0, "Command1"), Qt::LeftButton);
    QCOMPARE(message.text, QStringLiteral("做T股数不能超过持仓股数：当天买入的股票当天不能卖出！"));
    QCOMPARE(TextOf(t0, "Label14"), QStringLiteral("做T盈亏：+137.20元"));

    // Command2 is expected to empty all five input boxes.
    QTest::mouseClick(Child<QPushButton>(t0, "Command2"), Qt::LeftButton);
    for (const char* box : {"Text1", "Text2", "Text3", "Text4", "Text5"})
      QCOMPARE(TextOf(t0, box), QString());
  }

  // The rates are the trading-costs window's, as it last remembered them.
  void TheT0WindowUsesTheTradingCostsWindowsRates() {
    WindowSet windows;
    windows.StartWith(kT0Form);
    FormWindow& t0 = *windows.Existing(kT0Form);
    QCOMPARE(TextOf(t0, "Label17"),
             QStringLiteral("费率：佣金0.025%，最低佣金5元，印花税0.05%，过户费0.001%"));
    {
      // The braces destroy this QSettings, which writes the zero minimum before Command1 computes;
      // the window then reads the rate again.
      QSettings settings(QStringLiteral("stockcalc"), QStringLiteral("stockcalc"));
      settings.setValue(QStringLiteral("fees/minimum_commission"), QStringLiteral("0"));
    }
    Fill(t0, {{"Text1", QStringLiteral("1000")},
              {"Text3", QStringLiteral("500")},
              {"Text4", QStringLiteral("10.80")},
              {"Text5", QStringLiteral("10.50")}});
    QTest::mouseClick(Child<QPushButton>(t0, "Command1"), Qt::LeftButton);
    // With no minimum, the commission on 5250 is 1.3125, shown as 1.31, plus 0.05 transfer fee.
    QCOMPARE(TextOf(t0, "Label13"), QStringLiteral("买入：5250.00元，费用1.36元（佣金1.31 + 过户费0.05）"));
    QCOMPARE(TextOf(t0, "Label17"),
             QStringLiteral("费率：佣金0.025%，最低佣金0元，印花税0.05%，过户费0.001%"));
  }

  void TheAverageDownWindowComputesOnTheChosenBoardAndRemembersIt() {
    {
      WindowSet windows;
      const int form = WindowOfOption("--average-down");
      QCOMPARE(form, kAverageDownForm);
      windows.StartWith(form);
      FormWindow& window = *windows.Existing(kAverageDownForm);
      QComboBox* list = BoardList(window);
      QVERIFY(list != nullptr);
      // Nine boards are listed, and with fresh settings the main board is selected.
      QCOMPARE(list->count(), 9);
      QCOMPARE(list->currentText(), QStringLiteral("沪深主板（含ST） ±10%"));
      Fill(window, {{"Text1", QStringLiteral("1000")},
                    {"Text2", QStringLiteral("12")},
                    {"Text3", QStringLiteral("8")},
                    {"Text4", QStringLiteral("10")}});
      QTest::keyClick(Child<QLineEdit>(window, "Text4"), Qt::Key_Return);
      // 1000 shares at 8 would leave the cost just above 10 once fees are added, so 1100 shares
      // are needed here.
      QCOMPARE(TextOf(window, "Label11"), QStringLiteral("需补仓：1100股"));
      // 1100 × 8 = 8800, plus the 5 minimum commission and 0.088 transfer fee, rounded to 0.09.
      QCOMPARE(TextOf(window, "Label12"), QStringLiteral("需资金：8805.09元"));
      // (12000 + 8805.09) / 2100 = 9.9072, shown to three decimals.
      QCOMPARE(TextOf(window, "Label13"), QStringLiteral("补仓后成本价：9.907元"));
      QCOMPARE(TextOf(window, "Label14"), QStringLiteral("补仓后持股：2100股"));

      Choose(list, QStringLiteral("北交所 ±30%"));  // remembered as soon as it is chosen
      QTest::mouseClick(Child<QPushButton>(window, "Command1"), Qt::LeftButton);
      // On this board the count is 1003 rather than a multiple of 100.
      QCOMPARE(TextOf(window, "Label11"), QStringLiteral("需补仓：1003股"));
      QCOMPARE(TextOf(window, "Label13"), QStringLiteral("补仓后成本价：10.000元"));

      Fill(window, {{"Text4", QStringLiteral("8.001")}});
      MessageCatcher message;
      message.Arm();
      QTest::mouseClick(Child<QPushButton>(window, "Command1"), Qt::LeftButton);
      // The failed compute leaves the last results in place.
      QCOMPARE(message.text, QStringLiteral("以此补仓价无法把成本降到目标：最低约8.002元！"));
      QCOMPARE(TextOf(window, "Label11"), QStringLiteral("需补仓：1003股"));

      QTest::mouseClick(Child<QPushButton>(window, "Command2"), Qt::LeftButton);
      QCOMPARE(TextOf(window, "Text1"), QString());
      // Command2 empties the boxes but keeps the chosen board.
      QCOMPARE(list->currentText(), QStringLiteral("北交所 ±30%"));
    }
    // The first WindowSet has gone out of scope, so this new one has to read the board back from
    // the stored settings.
    WindowSet next_run;
    next_run.StartWith(kAverageDownForm);
    QCOMPARE(BoardList(*next_run.Existing(kAverageDownForm))->currentText(), QStringLiteral("北交所 ±30%"));
    QSettings settings(QStringLiteral("stockcalc"), QStringLiteral("stockcalc"));
    // The board is stored under the key "bse" rather than under the text shown in the list.
    QCOMPARE(settings.value(QStringLiteral("average_down/board")).toString(), QStringLiteral("bse"));
  }
};

QTEST_MAIN(TradeWindowsTest)
#include "trade_windows_test.moc"
