// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/combo_box.h"

#include <commctrl.h>

#include <algorithm>

#include "win32/dpi.h"
#include "win32/utf16.h"

namespace stockcalc {

void FillComboBox(HWND combo, std::span<const std::string_view> entries, std::string_view chosen) {
  SendMessageW(combo, CB_RESETCONTENT, 0, 0);
  for (const std::string_view entry : entries) {
    SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(entry).c_str()));
  }
  // Every entry shows when the list drops down (common controls 6 count
  // entries here rather than take the height the box was given).
  SendMessageW(combo, CB_SETMINVISIBLE, std::max<std::size_t>(entries.size(), 1), 0);
  ChooseEntry(combo, entries, chosen);
}

void ChooseEntry(HWND combo, std::span<const std::string_view> entries, std::string_view text) {
  const auto found = std::find(entries.begin(), entries.end(), text);
  const WPARAM index =
      found == entries.end() ? static_cast<WPARAM>(-1) : static_cast<WPARAM>(found - entries.begin());
  SendMessageW(combo, CB_SETCURSEL, index, 0);
}

std::optional<std::string_view> ChosenEntry(HWND combo, std::span<const std::string_view> entries) {
  const LRESULT index = SendMessageW(combo, CB_GETCURSEL, 0, 0);
  if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) return std::nullopt;
  return entries[static_cast<std::size_t>(index)];
}

void PlaceComboBox(HWND combo, RECT closed, int dpi) {
  const int width = closed.right - closed.left;
  const int height = closed.bottom - closed.top;
  const auto count = static_cast<int>(std::max<LRESULT>(SendMessageW(combo, CB_GETCOUNT, 0, 0), 1));
  // The window's height is the closed box and its dropped list together;
  // the combo box itself keeps the closed part as its window.
  const auto dropped = [&] {
    const auto item = static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0));
    return height + count * item + Scale(4, dpi);
  };
  MoveWindow(combo, closed.left, closed.top, width, dropped(), FALSE);
  // The closed height is the selection field's and the frame's: the field
  // takes what the frame leaves of the layout's height.
  RECT now{};
  GetWindowRect(combo, &now);
  const auto field = static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
  const int frame = (now.bottom - now.top) - field;
  if (frame >= 0 && height - frame > 0 && frame + field != height) {
    SendMessageW(combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), height - frame);
    MoveWindow(combo, closed.left, closed.top, width, dropped(), FALSE);
  }
}

}  // namespace stockcalc
