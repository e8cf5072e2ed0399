// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/placement.h"

#include <stdexcept>
#include <string>

#include "calc/extra_windows.h"

namespace stockcalc {

// Windows 2 to 5 copy window 1's corner, 7 to 9 copy those of windows 3, 6 and 5, and 6 centres by
// the main window's size; any other number must be an extra window's.
Placement PlacementOf(int form_number) {
  switch (form_number) {
    case 1: return {PlacementRule::CenterOnScreen};
    case 2:
    case 3:
    case 4:
    case 5: return {PlacementRule::SameAsWindow, 1};
    case 6: return {PlacementRule::CenterByMainWindow};
    case 7: return {PlacementRule::SameAsWindow, 3};
    case 8: return {PlacementRule::SameAsWindow, 6};
    case 9: return {PlacementRule::SameAsWindow, 5};
    default:
      // An extra window started alone.
      if (FindExtraWindow(form_number) != nullptr) return {PlacementRule::CenterOnScreen};
      throw std::out_of_range("no window Form" + std::to_string(form_number));
  }
}

// Half the room left over, e.g. 1080 and 400 give 340; negative when the window outgrows the
// screen.
double CenterOnScreen(double screen_extent, double window_extent) {
  return (screen_extent - window_extent) / 2.0;
}

}  // namespace stockcalc
