// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "calc/form.h"
#include "calc/settings_store.h"

namespace stockcalc {

// A window beside the nine and outside their switch table: opened from
// every window's context menu (or its shortcut), alone by an option of its
// own, and from the desktop's launcher. Each front end, the --help text,
// the manual pages, the desktop entry's actions and the Windows installer's
// shortcuts all take these windows from this one table.
struct ExtraWindow {
  int number;                  // its window number, after the nine's
  const WindowLayout* layout;  // its caption is also its launcher's name
  std::string_view menu_text;  // the context menu's entry, "…" included
  char shortcut;               // Ctrl and this letter open it from any window
  std::string_view option;     // the command-line option, without its dashes
  std::string_view name_en;    // how the English manual page names the window
  std::string_view action;     // the desktop entry's action id (letters only)
  bool closing_ends_program;   // false: closing it only hides it, unless it is the last window
  std::unique_ptr<Form> (*make)(Prompter& prompter, SettingsStore& settings);
};

std::span<const ExtraWindow> ExtraWindows();

// The table's row for window `number`, or nullptr for one of the nine.
const ExtraWindow* FindExtraWindow(int number);

// Creates window `number`, one of the nine or of the table; its load step
// has not run.
std::unique_ptr<Form> CreateAnyForm(int number, Prompter& prompter, SettingsStore& settings);

}  // namespace stockcalc
