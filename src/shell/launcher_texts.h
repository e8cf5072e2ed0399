// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace stockcalc {

// The texts outside the program that name the extra windows: the desktop
// entry's actions, the manual pages' options and shortcuts, the Windows
// installer's Start-menu shortcuts. Each comes from ExtraWindows(), so a
// new window is named everywhere by adding its row.
//
// Fills a template: every @NAME@ below is replaced by its text.
//   @DESKTOP_ACTION_IDS@     fees;…                  (after "Actions=")
//   @DESKTOP_ACTIONS@        one [Desktop Action …] group per window
//   @MAN_SYNOPSIS@           .RB [ \-\-fees | … ]
//   @MAN_KEYS_EN@ @MAN_KEYS_ZH@         a .TP entry per shortcut
//   @MAN_OPTIONS_EN@ @MAN_OPTIONS_ZH@   a .TP entry per option
//   @NSIS_SHORTCUTS@ @NSIS_DELETE_SHORTCUTS@  the Start-menu shortcuts
// Throws std::invalid_argument for any other @NAME@.
std::string FillLauncherTemplate(std::string_view text);

}  // namespace stockcalc
