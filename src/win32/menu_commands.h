// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/extra_windows.h"

namespace stockcalc {

// The context menu's entries, as WM_COMMAND ids; they stay clear of the
// controls' ids (100 + the layout row). The extra windows' entries follow
// kOpenExtraWindow, one id per row of ExtraWindows().
enum MenuCommand : int { kStayOnTop = 40001, kCopyAll, kOpenExtraWindow };

// The menu command that opens extra window `number`.
inline int OpenWindowCommand(int number) {
  return kOpenExtraWindow + static_cast<int>(FindExtraWindow(number) - ExtraWindows().data());
}

// One past the last menu command.
inline int MenuCommandEnd() { return kOpenExtraWindow + static_cast<int>(ExtraWindows().size()); }

}  // namespace stockcalc
