// SPDX-License-Identifier: GPL-3.0-or-later
// A trading day without growth: the real windows driven through a long
// session (every window, typed texts, computes, prompts answered, switches,
// the trading-costs window opened and closed, 窗口置顶 toggled), with the
// process's resident memory read after a warm-up and at the end.
//
// On Qt's offscreen platform the input is sent to the widgets directly. On
// the xcb platform (tests/qt/on-xvfb.sh runs it on a private Xvfb) every
// click, key and shortcut goes through the X server as a user's would
// (XTest), and every switch maps and unmaps real X windows.

#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <QAction>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QWindow>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "widget_helpers.h"

using namespace test;
using stockcalc::kFeesForm;

namespace {

// Texts a trader types, good and bad; an empty one brings up a prompt.
const QStringList kTyped = {QStringLiteral("10"),      QStringLiteral("12，5元"), QStringLiteral(""),
                            QStringLiteral("3%"),      QStringLiteral("1688.88"), QStringLiteral("abc"),
                            QStringLiteral("1000000"), QStringLiteral("0"),       QStringLiteral("-7.5")};

// A count from the environment (for a shorter run by hand), else `fallback`.
long Count(const char* name, long fallback) {
  const char* text = std::getenv(name);
  return text != nullptr ? std::atol(text) : fallback;
}

long ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

// Every warning Qt prints, but the offscreen platform's own word that it
// cannot do what a real desktop does (raise a window, pass on size hints).
int warnings = 0;
void CountWarnings(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  if (message.startsWith(QStringLiteral("This plugin does not support "))) return;
  ++warnings;
  fprintf(stderr, "Qt: %s\n", qPrintable(message));
}

// Answers every message box as the user would, from inside its modal loop.
class AnswerPrompts final : public QObject {
 public:
  int answered = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* box = qobject_cast<QMessageBox*>(watched)) {
        ++answered;
        QMetaObject::invokeMethod(box, &QMessageBox::accept, Qt::QueuedConnection);
      }
    }
    return false;
  }
};

// How the session's clicks, texts and shortcuts reach the windows.
class Input {
 public:
  virtual ~Input() = default;
  virtual void Click(QPushButton* button) = 0;
  // Replaces the box's text with `text`, now and then key by key.
  virtual void Enter(QLineEdit* box, const QString& text, bool key_by_key) = 0;
  // Return in the box (it computes).
  virtual void Return(QLineEdit* box) = 0;
  // Ctrl+`key` in `window`; `done` tells when the program has acted on it.
  virtual void Shortcut(FormWindow& window, Qt::Key key, const std::function<bool()>& done) = 0;
};

// Straight to the widgets: Qt's offscreen platform has no input of its own.
class WidgetInput final : public Input {
 public:
  explicit WidgetInput(WindowSet& windows) : windows_(windows) {}

  void Click(QPushButton* button) override { QTest::mouseClick(button, Qt::LeftButton); }

  void Enter(QLineEdit* box, const QString& text, bool key_by_key) override {
    box->selectAll();
    if (key_by_key) {
      box->clear();
      Type(box, text);  // Chinese through the input method
    } else {
      box->setText(text);
    }
  }

  void Return(QLineEdit* box) override { QTest::keyClick(box, Qt::Key_Return); }

  // The offscreen platform has no active window for a shortcut to go to:
  // the shortcuts' commands are run as they would run them.
  void Shortcut(FormWindow& /*window*/, Qt::Key key, const std::function<bool()>& /*done*/) override {
    if (key == Qt::Key_F) windows_.OpenFeesWindow(1);
    if (key == Qt::Key_T) windows_.SetStayOnTop(!windows_.StaysOnTop());
  }

 private:
  WindowSet& windows_;
};

// Through the X server: XTest moves the pointer, presses the button and the
// keys, and the program reads them from its X connection as it reads a
// user's. Each action waits until the program has acted on it.
class XInput final : public Input {
 public:
  XInput() {
    int screen_number = 0;
    connection_ = xcb_connect(nullptr, &screen_number);
    if (xcb_connection_has_error(connection_) != 0) qFatal("no X connection for XTest");
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; i < screen_number; ++i) xcb_screen_next(&screens);
    root_ = screens.data->root;
    const auto* extension = xcb_get_extension_data(connection_, &xcb_test_id);
    if (extension == nullptr || extension->present == 0) qFatal("the X server has no XTEST extension");
    ReadKeyboard();
  }
  ~XInput() override { xcb_disconnect(connection_); }
  XInput(const XInput&) = delete;
  XInput& operator=(const XInput&) = delete;

  void Click(QPushButton* button) override {
    bool clicked = false;
    QObject::connect(
        button, &QPushButton::clicked, button, [&clicked] { clicked = true; }, Qt::SingleShotConnection);
    PressAt(*button, button->rect().center());
    WaitFor([&] { return clicked; }, "a click on", button);
  }

  // As a user does it: a click into the box, Ctrl+A, then the text typed.
  void Enter(QLineEdit* box, const QString& text, bool /*key_by_key*/) override {
    Activate(*box->window());
    PressAt(*box, QPoint(box->width() - 4, box->height() / 2));
    WaitFor([box] { return box->hasFocus(); }, "the keyboard focus in", box);
    Chord(kControl, 'a');
    Flush();
    WaitFor([box] { return box->selectedText() == box->text(); }, "everything selected in", box);
    if (text.isEmpty()) Key(kBackSpace);
    // ASCII is typed key by key; a Chinese character comes as an input method commits it.
    QString typed;
    for (const QChar c : text) {
      if (c.unicode() < 128) {
        Key(c.unicode());
      } else {
        Flush();
        if (!typed.isEmpty()) WaitFor([&] { return box->text() == typed; }, "the typed text in", box);
        QInputMethodEvent commit;
        commit.setCommitString(QString(c));
        QApplication::sendEvent(box, &commit);
      }
      typed += c;
    }
    Flush();
    WaitFor([&] { return box->text() == text; }, "the typed text in", box);
  }

  void Return(QLineEdit* box) override {
    bool pressed = false;
    QObject::connect(
        box, &QLineEdit::returnPressed, box, [&pressed] { pressed = true; }, Qt::SingleShotConnection);
    Key(kReturn);
    Flush();
    WaitFor([&] { return pressed; }, "Return in", box);
  }

  void Shortcut(FormWindow& window, Qt::Key key, const std::function<bool()>& done) override {
    if (key == Qt::Key_T) {
      // Ctrl+T typed through Xvfb leaves no window active once the windows
      // have been shown again with the new flag (no window manager is there
      // to give one the focus back): 窗口置顶 is chosen as from the menu.
      for (QAction* action : window.actions()) {
        if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_T)) action->trigger();
      }
      WaitFor([&] { return done() && Settled(); }, "窗口置顶 in", &window);
      return;
    }
    Activate(window);
    Chord(kControl, QChar::toLower(static_cast<char32_t>(key)));
    Flush();
    // Both shortcuts end in windows mapped anew: wait for them too.
    WaitFor([&] { return done() && Settled(); }, "the shortcut in", &window);
  }

 private:
  static constexpr std::uint32_t kControl = 0xffe3;    // Control_L
  static constexpr std::uint32_t kShift = 0xffe1;      // Shift_L
  static constexpr std::uint32_t kBackSpace = 0xff08;  // BackSpace
  static constexpr std::uint32_t kReturn = 0xff0d;     // Return

  // The keyboard goes to the active window. Xvfb has no window manager to
  // make a clicked window the active one: the test does what one would.
  static void Activate(QWidget& window) {
    WaitFor([&] { return Settled() && window.isVisible(); }, "the window of", &window);
    if (window.isActiveWindow()) return;
    window.activateWindow();
    WaitFor([&] { return window.isActiveWindow(); }, "the activation of", &window);
  }

  // Moves the pointer over `point` of `widget` and presses the left button.
  void PressAt(QWidget& widget, QPoint point) {
    WaitFor([&] { return Settled() && widget.isVisible(); }, "the window of", &widget);
    const QPoint at = widget.mapToGlobal(point) * widget.devicePixelRatio();
    Fake(XCB_MOTION_NOTIFY, 0, at.x(), at.y());
    Fake(XCB_BUTTON_PRESS, 1);
    Fake(XCB_BUTTON_RELEASE, 1);
    Flush();
  }

  // Every shown window of the program is mapped and exposed, none waits
  // to be: what the next action sees is what the user would see.
  static bool Settled() {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
      if (window->isVisible() && !window->isExposed()) return false;
    }
    return true;
  }

  void Key(std::uint32_t keysym) {
    const auto [code, shifted] = KeyCode(keysym);
    if (shifted) Fake(XCB_KEY_PRESS, KeyCode(kShift).first);
    Fake(XCB_KEY_PRESS, code);
    Fake(XCB_KEY_RELEASE, code);
    if (shifted) Fake(XCB_KEY_RELEASE, KeyCode(kShift).first);
  }

  void Chord(std::uint32_t modifier, std::uint32_t keysym) {
    const std::uint8_t held = KeyCode(modifier).first;
    Fake(XCB_KEY_PRESS, held);
    Key(keysym);
    Fake(XCB_KEY_RELEASE, held);
  }

  void Fake(std::uint8_t type, std::uint8_t detail, int x = 0, int y = 0) {
    xcb_test_fake_input(connection_, type, detail, XCB_CURRENT_TIME,
                        type == XCB_MOTION_NOTIFY ? root_ : XCB_NONE, static_cast<std::int16_t>(x),
                        static_cast<std::int16_t>(y), 0);
  }

  // Sends what is queued and waits until the server has handled it: from
  // then on the events are on their way to the program.
  void Flush() {
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
  }

  // Handles the program's events until `done`, sleeping while none come;
  // fails the run after ten seconds.
  static void WaitFor(const std::function<bool()>& done, const char* what, const QWidget* widget) {
    QElapsedTimer timer;
    timer.start();
    QTimer wake;  // a wait for events ends at least every 20 ms
    wake.start(20);
    while (!done()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
      if (timer.hasExpired(10000)) {
        qFatal("waited in vain for %s %s (active window %s, focus %s)", what,
               qPrintable(widget->objectName()),
               QApplication::activeWindow() ? qPrintable(QApplication::activeWindow()->objectName()) : "-",
               QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName()) : "-");
      }
    }
  }

  // The key that types `keysym`, and whether Shift is held for it.
  [[nodiscard]] std::pair<std::uint8_t, bool> KeyCode(std::uint32_t keysym) const {
    for (std::size_t code = 0; code < keysyms_.size(); ++code) {
      if (keysyms_[code].first == keysym) return {static_cast<std::uint8_t>(code), false};
    }
    for (std::size_t code = 0; code < keysyms_.size(); ++code) {
      if (keysyms_[code].second == keysym) return {static_cast<std::uint8_t>(code), true};
    }
    qFatal("no key for keysym 0x%x", keysym);
  }

  void ReadKeyboard() {
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    const std::uint8_t first = setup->min_keycode;
    const auto count = static_cast<std::uint8_t>(setup->max_keycode - first + 1);
    auto* reply = xcb_get_keyboard_mapping_reply(
        connection_, xcb_get_keyboard_mapping(connection_, first, count), nullptr);
    if (reply == nullptr) qFatal("no keyboard mapping");
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply);
    const int per = reply->keysyms_per_keycode;
    keysyms_.assign(first + count, {0, 0});
    for (int i = 0; i < count; ++i) {
      keysyms_[first + i] = {syms[i * per], per > 1 ? syms[i * per + 1] : 0};
    }
    std::free(reply);
  }

  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = 0;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> keysyms_;  // by key code: plain and shifted
};

class Session {
 public:
  Session(WindowSet& windows, Input& input) : windows_(windows), input_(input) {}

  // Runs rounds until at least `clicks` more buttons have been pressed.
  void Run(long clicks) {
    const long until = clicks_ + clicks;
    while (clicks_ < until) Round();
  }

  [[nodiscard]] long Clicks() const { return clicks_; }

 private:
  void Click(FormWindow& window, const char* button) {
    input_.Click(Child<QPushButton>(window, button));
    ++clicks_;
  }

  // Types into every box of the visible window, computes, sometimes clears.
  void Compute(FormWindow& window) {
    for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
      if (box->isReadOnly() || box == HabitBox()) continue;
      const QString& text = kTyped[static_cast<qsizetype>(next_++ % kTyped.size())];
      input_.Enter(box, text, next_ % 7 == 0);
    }
    Click(window, "Command1");
    if (window.objectName() != QStringLiteral("Form1") && next_ % 3 == 0) Click(window, "Command2");
  }

  // The one calculator window on the screen.
  int Shown() const {
    for (int n = 1; n <= stockcalc::kFormCount; ++n) {
      if (windows_.Existing(n) != nullptr && windows_.Existing(n)->isVisible()) return n;
    }
    return 0;
  }

  // What a trader does most: back in the main window, the same clean
  // price typed over the last one, key by key, and Return, again and again.
  // The box's text never needs cleaning, so the program never rewrites it.
  // Nothing else types into its box: what it leaves behind adds up.
  void Habit() {
    if (Shown() != 1) Click(windows_.Window(Shown()), "Command3");
    for (int i = 0; i < 10; ++i) {
      input_.Enter(HabitBox(), QStringLiteral("12.5"), true);
      input_.Return(HabitBox());
    }
  }

  // The main window's 昨天收盘价.
  QLineEdit* HabitBox() { return Child<QLineEdit>(windows_.Window(1), "Text1"); }

  // Every switch button once, computing in each window on the way there.
  void Round() {
    for (const auto& entry : stockcalc::SwitchTable()) {
      if (Shown() != entry.from) {
        if (Shown() != 1) Click(windows_.Window(Shown()), "Command3");  // every 切换回去 leads home
        for (const auto* step : PathTo(entry.from)) Click(windows_.Window(step->from), step->button.data());
      }
      Compute(windows_.Window(entry.from));
      Click(windows_.Window(entry.from), entry.button.data());
    }
    Habit();
    input_.Shortcut(windows_.Window(Shown()), Qt::Key_F, [this] {
      const FormWindow* fees = windows_.Existing(kFeesForm);
      return fees != nullptr && fees->isVisible();
    });
    FormWindow& fees = *windows_.Existing(kFeesForm);
    Compute(fees);
    fees.close();
    const bool on_top = windows_.StaysOnTop();
    input_.Shortcut(windows_.Window(Shown()), Qt::Key_T,
                    [this, on_top] { return windows_.StaysOnTop() != on_top; });
  }

  WindowSet& windows_;
  Input& input_;
  long clicks_ = 0;
  unsigned next_ = 0;
};

}  // namespace

class TradingDayTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(FreshSettings().contains(QStringLiteral(".qttest"))); }

  void AHundredThousandClicksLeaveMemoryWhereItWas() {
    AnswerPrompts prompts;
    qApp->installEventFilter(&prompts);
    qInstallMessageHandler(CountWarnings);
    WindowSet windows;
    windows.Start();
    std::unique_ptr<Input> input;
    if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
      input = std::make_unique<XInput>();
    } else {
      input = std::make_unique<WidgetInput>(windows);
    }
    Session session(windows, *input);

    session.Run(Count("STOCKCALC_WARM_UP_CLICKS", 20000));  // warm-up: every window made, every cache filled
    const long warm = ResidentBytes();
    session.Run(Count("STOCKCALC_CLICKS", 100000));
    const long end = ResidentBytes();
    qInstallMessageHandler(nullptr);
    qApp->removeEventFilter(&prompts);

    qInfo("%s: %ld clicks, %d prompts answered; resident after warm-up %.2f MiB, at the end %.2f MiB",
          qPrintable(QGuiApplication::platformName()), session.Clicks(), prompts.answered,
          static_cast<double>(warm) / 1048576.0, static_cast<double>(end) / 1048576.0);
    QVERIFY(prompts.answered > 1000);
    QCOMPARE(warnings, 0);
    QVERIFY2(end - warm < 1024 * 1024, qPrintable(QStringLiteral("grew by %1 KiB").arg((end - warm) / 1024)));
  }
};

QTEST_MAIN(TradingDayTest)
#include "trading_day_test.moc"
