// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/form_window.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cmath>

#include "calc/copy_text.h"
#include "calc/extra_windows.h"
#include "qt/fit_text.h"
#include "qt/look.h"
#include "qt/message_box.h"

namespace stockcalc {
namespace {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void SetTextColour(QWidget* widget, QPalette::ColorRole role, TextColour colour) {
  const QColor rgb = ColourOf(colour);
  if (!rgb.isValid()) return;
  QPalette palette = widget->palette();
  palette.setColor(role, rgb);
  widget->setPalette(palette);
}

// QLineEdit keeps every character typed into it or deleted from it for
// undo, for as long as its text is not set anew: a box that a trader types
// a price into again and again, and that a computation leaves as typed,
// grows by some 20 bytes a key for as long as the program runs. Once its
// text has been taken for a computation the box starts its undo history
// afresh; its text, cursor and selection stay as they were.
void ForgetEdits(QLineEdit& box) {
  if (!box.isUndoAvailable() && !box.isRedoAvailable()) return;
  const int cursor = box.cursorPosition();
  const int start = box.selectionStart();
  const int length = box.selectionLength();
  box.setText(box.text());
  if (start < 0) {
    box.setCursorPosition(cursor);
  } else if (cursor == start) {
    box.setSelection(start + length, -length);
  } else {
    box.setSelection(start, length);
  }
}

QPalette::ColorRole TextRole(const QWidget* widget) {
  const bool box = qobject_cast<const QLineEdit*>(widget) != nullptr ||
                   qobject_cast<const QPlainTextEdit*>(widget) != nullptr ||
                   qobject_cast<const QComboBox*>(widget) != nullptr;
  return box ? QPalette::Text : QPalette::WindowText;
}

}  // namespace

FormWindow::FormWindow(int number, WindowCommands* commands)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      form_(CreateAnyForm(number, *this, settings_)),
      number_(number),
      ends_program_(FindExtraWindow(number) == nullptr || FindExtraWindow(number)->closing_ends_program),
      commands_(commands) {
  const WindowLayout& layout = form_->Layout();
  setObjectName(ToQString(layout.class_name));
  setFont(WindowFont());
  // A fixed single border: the window cannot be resized.
  setFixedSize(layout.client_width, layout.client_height);
  BuildWidgets();
  BuildMenuActions();
}

FormWindow::~FormWindow() = default;

void FormWindow::BuildWidgets() {
  const WindowLayout& layout = form_->Layout();
  for (const ControlLayout& control : layout.controls) {
    QWidget* widget = nullptr;
    switch (control.kind) {
      case ControlKind::Label: {
        auto* label = new QLabel(this);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);  // results can be copied
        SetTextColour(label, QPalette::WindowText, control.colour);
        widget = label;
        break;
      }
      case ControlKind::DropDown: {
        auto* list = new QComboBox(this);
        for (const std::string_view entry : control.entries) list->addItem(ToQString(entry));
        SetTextColour(list, QPalette::Text, control.colour);
        // The user's choice reaches the calculator at once: it may remember it.
        const std::string_view name = control.name;
        connect(list, &QComboBox::activated, this, [this, name] { OnChoice(name); });
        widget = list;
        break;
      }
      case ControlKind::ResultLines: {
        auto* lines = new QPlainTextEdit(this);
        lines->setReadOnly(true);
        lines->setLineWrapMode(QPlainTextEdit::NoWrap);
        lines->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        lines->setAccessibleName(ToQString(control.accessible_name));
        SetTextColour(lines, QPalette::Text, control.colour);
        widget = lines;
        break;
      }
      case ControlKind::TextBox:
      case ControlKind::ResultBox: {
        auto* edit = new QLineEdit(this);
        edit->setReadOnly(control.kind != ControlKind::TextBox);
        edit->setAccessibleName(ToQString(control.accessible_name));
        SetTextColour(edit, QPalette::Text, control.colour);
        // Return or the keypad's Enter in any box computes, as "=" does on a calculator.
        connect(edit, &QLineEdit::returnPressed, this, [this] { OnButton("Command1"); });
        // A box shrunk to show a long computed text takes the window's font
        // again as soon as the user types into it.
        connect(edit, &QLineEdit::textEdited, this, [edit, font = FontOf(control.font)] {
          edit->setFont(font);
          edit->setToolTip({});
        });
        widget = edit;
        break;
      }
      case ControlKind::Button: {
        auto* button = new QPushButton(this);
        button->setAutoDefault(true);  // Enter presses the focused button, as Space does
        const std::string_view name = control.name;
        connect(button, &QPushButton::clicked, this, [this, name] { OnButton(name); });
        widget = button;
        break;
      }
    }
    shown_colours_.push_back(control.colour);
    widget->setObjectName(ToQString(control.name));
    widget->setGeometry(control.geometry.left, control.geometry.top, control.geometry.width,
                        control.geometry.height);
    if (control.font != FontStyle::Default) widget->setFont(FontOf(control.font));
    // A list is named through the label just before it, its buddy: a
    // combo box's own accessible name is its current entry.
    if (control.kind == ControlKind::DropDown && !widgets_.empty()) {
      if (auto* label = qobject_cast<QLabel*>(widgets_.back())) label->setBuddy(widget);
    }
    widgets_.push_back(widget);
  }

  QWidget* previous = nullptr;
  for (const std::string_view name : layout.tab_order) {
    auto* widget = findChild<QWidget*>(ToQString(name), Qt::FindDirectChildrenOnly);
    if (previous != nullptr) setTabOrder(previous, widget);
    previous = widget;
  }
  if (!layout.tab_order.empty()) {
    findChild<QWidget*>(ToQString(layout.tab_order.front()), Qt::FindDirectChildrenOnly)->setFocus();
  }
}

void FormWindow::BuildMenuActions() {
  // Window-wide shortcuts that no box or button of any window uses.
  for (const ExtraWindow& extra : ExtraWindows()) {
    auto* action = new QAction(ToQString(extra.menu_text), this);
    action->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(extra.shortcut)));
    connect(action, &QAction::triggered, this, [this, number = extra.number] {
      if (commands_ != nullptr) commands_->OpenExtraWindow(number, number_);
    });
    extra_actions_.push_back(action);
  }
  stay_on_top_action_ = new QAction(QStringLiteral("窗口置顶"), this);
  stay_on_top_action_->setCheckable(true);
  stay_on_top_action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  connect(stay_on_top_action_, &QAction::triggered, this, [this](bool on) {
    if (commands_ != nullptr) commands_->SetStayOnTop(on);
  });
  copy_action_ = new QAction(QStringLiteral("复制全部"), this);
  connect(copy_action_, &QAction::triggered, this, [this] { CopyAll(); });
  addActions(MenuActions());
}

QList<QAction*> FormWindow::MenuActions() const {
  return extra_actions_ + QList<QAction*>{stay_on_top_action_, copy_action_};
}

void FormWindow::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  menu.addActions(MenuActions());
  menu.exec(event->globalPos());
}

void FormWindow::CopyAll() {
  TakeTypedTexts();  // what the boxes show now, computed or not
  QGuiApplication::clipboard()->setText(QString::fromStdString(CopyText(*form_)));
}

void FormWindow::SetStaysOnTop(bool on) {
  stay_on_top_action_->setChecked(on);
  if (on == windowFlags().testFlag(Qt::WindowStaysOnTopHint)) return;
  // A new flag re-creates the native window, hidden: show it again where it was.
  const bool shown = isVisible();
  const QPoint where = pos();
  setWindowFlag(Qt::WindowStaysOnTopHint, on);
  if (shown) {
    move(where);
    show();
  }
}

void FormWindow::Load() {
  setWindowTitle(ToQString(form_->Layout().caption));
  setAccessibleName(windowTitle());
  form_->Form_Load();
  ShowChangedTexts(Fit::Captions);
}

void FormWindow::OnButton(std::string_view button) {
  TakeTypedTexts();
  if (form_->Click(button)) {
    ShowChangedTexts();
  } else if (commands_ != nullptr) {
    commands_->Switch(number_, button);
  }
}

void FormWindow::OnChoice(std::string_view list) {
  TakeTypedTexts();
  if (form_->Click(list)) ShowChangedTexts();
}

void FormWindow::TakeTypedTexts() {
  auto& controls = form_->Controls();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (controls[i].Kind() == ControlKind::DropDown) {
      controls[i].SetText(static_cast<QComboBox*>(widgets_[i])->currentText().toStdString());
      controls[i].MarkShown();
      continue;
    }
    if (controls[i].Kind() != ControlKind::TextBox) continue;
    auto* box = static_cast<QLineEdit*>(widgets_[i]);
    controls[i].SetText(box->text().toStdString());
    controls[i].MarkShown();  // the box already shows it
    ForgetEdits(*box);
  }
}

void FormWindow::ShowChangedTexts(Fit fit) {
  auto& controls = form_->Controls();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    TextControl& control = controls[i];
    if (!control.Changed()) continue;
    const QString text = QString::fromStdString(control.Text());
    const QFont font = FontOf(form_->Layout().controls[i].font);
    switch (control.Kind()) {
      case ControlKind::Label: {
        auto* label = static_cast<QLabel*>(widgets_[i]);
        if (fit == Fit::Results) {
          ShowFitted(*label, text, font);
        } else {
          label->setText(text);
          label->adjustSize();  // labels size themselves from their left edge
        }
        break;
      }
      case ControlKind::DropDown: {
        auto* list = static_cast<QComboBox*>(widgets_[i]);
        list->setCurrentIndex(list->findText(text));
        break;
      }
      case ControlKind::ResultLines: static_cast<QPlainTextEdit*>(widgets_[i])->setPlainText(text); break;
      case ControlKind::TextBox:
      case ControlKind::ResultBox: {
        auto* edit = static_cast<QLineEdit*>(widgets_[i]);
        if (fit == Fit::Results) {
          ShowFitted(*edit, text, font);
        } else {
          edit->setText(text);
          edit->setCursorPosition(0);
        }
        break;
      }
      case ControlKind::Button: static_cast<QPushButton*>(widgets_[i])->setText(text); break;
    }
    control.MarkShown();
  }
  ShowColours();
}

void FormWindow::ShowColours() {
  // Only a window that colours a result by its sign ever changes a colour.
  for (std::size_t i = 0; i < widgets_.size(); ++i) {
    const TextColour colour = form_->Colour(i);
    if (colour == shown_colours_[i]) continue;
    QWidget* widget = widgets_[i];
    const QColor rgb = ColourOf(colour);
    QPalette palette = widget->palette();
    const QPalette::ColorRole role = TextRole(widget);
    palette.setColor(role, rgb.isValid() ? rgb : this->palette().color(role));
    widget->setPalette(palette);
    shown_colours_[i] = colour;
  }
}

void FormWindow::ShowMessage(std::string_view text) {
  ShowChangedTexts();
  ShowAppMessage(this, ToQString(text));
}

double FormWindow::Top() const { return std::lround(top_) == y() ? top_ : static_cast<double>(y()); }

double FormWindow::Left() const { return std::lround(left_) == x() ? left_ : static_cast<double>(x()); }

void FormWindow::SetTop(double top) {
  top_ = top;
  move(x(), static_cast<int>(std::lround(top)));
}

void FormWindow::SetLeft(double left) {
  left_ = left;
  move(static_cast<int>(std::lround(left)), y());
}

double FormWindow::OuterWidth() const { return frameGeometry().width(); }
double FormWindow::OuterHeight() const { return frameGeometry().height(); }

void FormWindow::closeEvent(QCloseEvent* event) {
  // Closing any of the nine windows ends the program; the window set
  // destroys them all. The trading-costs window only hides.
  event->accept();
  if (ends_program_) QCoreApplication::exit(0);
}

}  // namespace stockcalc
