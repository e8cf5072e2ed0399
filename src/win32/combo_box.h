// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <string_view>

namespace stockcalc {

// A drop-down of the layout tables as a CBS_DROPDOWNLIST combo box: its
// entries in the table's order, the chosen one found by its text.

// Puts the entries into the combo box and chooses the one reading `chosen`.
void FillComboBox(HWND combo, std::span<const std::string_view> entries, std::string_view chosen);

// Chooses the entry reading `text`; none when no entry reads so.
void ChooseEntry(HWND combo, std::span<const std::string_view> entries, std::string_view text);

// The chosen entry's text, or nothing when none is chosen.
std::optional<std::string_view> ChosenEntry(HWND combo, std::span<const std::string_view> entries);

// Places the combo box so that, closed, it covers `closed` (its selection
// field made as high as that needs), and gives its list room to drop down
// with every entry shown.
void PlaceComboBox(HWND combo, RECT closed, int dpi);

}  // namespace stockcalc
