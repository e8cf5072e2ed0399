// SPDX-License-Identifier: GPL-3.0-or-later
// The window 涨跌停价与除权参考价 as a user meets it: opened from the menu
// and its shortcut or alone by --limits, the board chosen from its list
// (found through its label), worked examples typed and computed, a message
// that writes nothing, and the board and days remembered between runs.

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QPlainTextEdit>

#include "qt/startup.h"
#include "widget_helpers.h"

using namespace test;
using stockcalc::kLimitsForm;

namespace {

// Clicks 计算 as a mouse user would, rather than pressing Enter in a box.
void Compute(FormWindow& window) {
  QTest::mouseClick(Child<QPushButton>(window, "Command1"), Qt::LeftButton);
}

}  // namespace

class LimitsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // The run aborts unless the settings lie in a .qttest directory. The Chinese catalogue makes
  // window texts match the strings compared below.
  void initTestCase() {
    QVERIFY(FreshSettings().contains(QStringLiteral(".qttest")));
    stockcalc::InstallChineseCatalogue(*QCoreApplication::instance());
  }
  void init() { FreshSettings(); }

  // Ctrl+L from the calculator's box opens the limits window. Its board list holds nine entries,
  // the first and last of which are checked.
  void TheShortcutOpensItAndTheListIsNamedByItsLabel() {
    WindowSet windows;
    FormWindow& main = Open(windows, 1);
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QTest::keyClick(Child<QLineEdit>(main, "Text1"), Qt::Key_L, Qt::ControlModifier);
    FormWindow* limits = windows.Existing(kLimitsForm);
    QVERIFY(limits != nullptr);
    QVERIFY(limits->isVisible());
    QCOMPARE(limits->windowTitle(), QStringLiteral("涨跌停价与除权参考价"));
    QComboBox* list = BoardList(*limits);
    QVERIFY(list != nullptr);
    QCOMPARE(list->count(), 9);
    QCOMPARE(list->itemText(0), QStringLiteral("沪深主板（含ST） ±10%"));
    QCOMPARE(list->itemText(8), QStringLiteral("深市B股 ±10%"));
    // The labelled-by relation a screen reader follows.
    QAccessibleInterface* named = QAccessible::queryAccessibleInterface(list);
    QVERIFY(named != nullptr);
    bool labelled = false;
    // Each relation pairs another accessible object with its kind. The list counts as labelled
    // when any Label relation points to the text 品种：.
    for (const auto& [other, relation] : named->relations(QAccessible::Label)) {
      labelled = labelled || other->text(QAccessible::Name) == QStringLiteral("品种：");
    }
    QVERIFY(labelled);
  }

  void WorkedExamplesOnTheirBoards() {
    struct Row {
      QString board, close, cash, bonus, rights, rights_price, reference, up, down, first_day;
    };
    // With no distribution typed, Label19 stays empty. "10，15元" is read as 10.15, and 10 % up is
    // 11.165, shown as 11.17; 9.135 shows as 9.14. On the ±30 % board both limits stay within 30
    // %: 16.76 × 1.3 = 21.788 becomes 21.78, and 16.76 × 0.7 = 11.732 becomes 11.74.
    const QList<Row> rows = {
        {QStringLiteral("沪深主板（含ST） ±10%"),
         QStringLiteral("10，15元"),
         {},
         {},
         {},
         {},
         QString(),
         QStringLiteral("涨停价：11.17（+1.02，+10.05%）"),
         QStringLiteral("跌停价：9.14（-1.01，-9.95%）"),
         QStringLiteral("第1天：涨停11.17（+10.05%），跌停9.14（-9.95%）")},
        {QStringLiteral("北交所 ±30%"),
         QStringLiteral("16.76"),
         {},
         {},
         {},
         {},
         QString(),
         QStringLiteral("涨停价：21.78（+5.02，+29.95%）"),
         QStringLiteral("跌停价：11.74（-5.02，-29.95%）"),
         QStringLiteral("第1天：涨停21.78（+29.95%），跌停11.74（-29.95%）")},
        {QStringLiteral("沪深主板（含ST） ±10%"), QStringLiteral("12.00"), QStringLiteral("2"),
         QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("5"),
         QStringLiteral("除权参考价：8.53（-3.47，-28.92%）"),
         QStringLiteral("涨停价：9.38（+0.85，+9.96%）"), QStringLiteral("跌停价：7.68（-0.85，-9.96%）"),
         QStringLiteral("第1天：涨停9.38（+9.96%），跌停7.68（-9.96%）")},
    };
    WindowSet windows;
    windows.StartWith(kLimitsForm);
    FormWindow& limits = *windows.Existing(kLimitsForm);
    // Every row sets all five boxes, so an empty distribution box clears what the row before
    // typed.
    for (const Row& row : rows) {
      Choose(BoardList(limits), row.board);
      Child<QLineEdit>(limits, "Text2")->setText(row.close);
      Child<QLineEdit>(limits, "Text3")->setText(row.cash);
      Child<QLineEdit>(limits, "Text4")->setText(row.bonus);
      Child<QLineEdit>(limits, "Text6")->setText(row.rights);
      Child<QLineEdit>(limits, "Text7")->setText(row.rights_price);
      QTest::keyClick(Child<QLineEdit>(limits, "Text2"), Qt::Key_Return);  // Enter in a box computes
      // The distributions count per ten shares: (12 − 0.2 + 5 × 0.2) / (1 + 0.3 + 0.2) = 8.533,
      // shown as 8.53. The limits then come from 8.53: 9.383 becomes 9.38 and 7.677 becomes 7.68.
      QCOMPARE(TextOf(limits, "Label19"), row.reference);
      QCOMPARE(TextOf(limits, "Label20"), row.up);
      QCOMPARE(TextOf(limits, "Label21"), row.down);
      const QStringList ladder =
          Child<QPlainTextEdit>(limits, "Text9")->toPlainText().split(QLatin1Char('\n'));
      // Text9 holds one line per day: five lines here, since Text8 keeps its starting value.
      QCOMPARE(ladder.size(), 5);
      QCOMPARE(ladder.front(), row.first_day);
    }
  }

  void ACodeChoosesItsBoardAndABadOneWritesNothing() {
    WindowSet windows;
    windows.StartWith(kLimitsForm);
    FormWindow& limits = *windows.Existing(kLimitsForm);
    // Code 300750 selects the ±20 % board. 12.34 × 1.2 = 14.808, shown as 14.81 (+2.47, +20.02 %).
    Child<QLineEdit>(limits, "Text1")->setText(QStringLiteral("300750"));
    Child<QLineEdit>(limits, "Text2")->setText(QStringLiteral("12.34"));
    Compute(limits);
    QCOMPARE(BoardList(limits)->currentText(), QStringLiteral("创业板 ±20%"));
    QCOMPARE(TextOf(limits, "Label20"), QStringLiteral("涨停价：14.81（+2.47，+20.02%）"));

    Child<QLineEdit>(limits, "Text1")->setText(QStringLiteral("12345"));
    Child<QLineEdit>(limits, "Text2")->setText(QStringLiteral("5"));
    // The catcher is armed before the click so that it records the modal message box.
    MessageCatcher message;
    message.Arm();
    Compute(limits);
    QCOMPARE(message.text, QStringLiteral("证券代码应为6位数字，如600519；不清楚时可留空，直接选择品种！"));
    // The five-digit code is refused before anything is written. The close of 5 leaves the last
    // result and the chosen board as they were.
    QCOMPARE(TextOf(limits, "Label20"), QStringLiteral("涨停价：14.81（+2.47，+20.02%）"));
    QCOMPARE(BoardList(limits)->currentText(), QStringLiteral("创业板 ±20%"));
  }

  void TheBoardAndTheDaysAreRememberedAndClearKeepsThem() {
    {
      WindowSet windows;
      windows.StartWith(kLimitsForm);
      FormWindow& limits = *windows.Existing(kLimitsForm);
      Choose(BoardList(limits), QStringLiteral("可转债 ±20%"));  // remembered as soon as it is chosen
      Child<QLineEdit>(limits, "Text8")->setText(QStringLiteral("3"));
      Child<QLineEdit>(limits, "Text2")->setText(QStringLiteral("123.456"));
      Compute(limits);
      // Convertible bonds show three decimals: 123.456 × 1.2 = 148.1472, written 148.147
      // (+24.691).
      QCOMPARE(TextOf(limits, "Label20"), QStringLiteral("涨停价：148.147（+24.691，+20.00%）"));
      // 清空 empties the close price but keeps the days and the board.
      QTest::mouseClick(Child<QPushButton>(limits, "Command2"), Qt::LeftButton);
      QCOMPARE(TextOf(limits, "Text2"), QString());
      QCOMPARE(TextOf(limits, "Text8"), QStringLiteral("3"));
      QCOMPARE(BoardList(limits)->currentText(), QStringLiteral("可转债 ±20%"));
    }
    // The first WindowSet has been destroyed, so the board and days here come only from the
    // settings.
    WindowSet next_run;
    next_run.StartWith(kLimitsForm);
    FormWindow& limits = *next_run.Existing(kLimitsForm);
    QCOMPARE(BoardList(limits)->currentText(), QStringLiteral("可转债 ±20%"));
    QCOMPARE(TextOf(limits, "Text8"), QStringLiteral("3"));
    QSettings settings(QStringLiteral("stockcalc"), QStringLiteral("stockcalc"));
    // The board is stored under limits/board as its short key, not as its visible text.
    QCOMPARE(settings.value(QStringLiteral("limits/board")).toString(), QStringLiteral("cb"));
  }
};

// Creates the application and runs each private slot, with init before every test.
QTEST_MAIN(LimitsWindowTest)
#include "limits_window_test.moc"
