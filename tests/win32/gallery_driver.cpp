// SPDX-License-Identifier: GPL-3.0-or-later
// Starts stockcalc.exe (STOCKCALC_EXE) with this program's arguments (such
// as --limits) and takes orders on standard input, one a line, for
// tools/gallery-windows.sh:
//   show N Name=text ...  walks to window FormN, types each text into its
//                         box (for a drop-down, chooses the entry that
//                         begins with the text), computes (Command1) and answers
//                         "shown N LEFT TOP WIDTH HEIGHT": where the
//                         window's client area is on the screen
//   quit                  closes the window shown; the program ends
// Any failure is one line on standard error and exit status 1.

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "program_driver.h"

using namespace stockcalc::win32test;

namespace {

void Show(Program& program, int form, const std::vector<std::string>& assignments) {
  program.GoTo(form);
  for (const std::string& assignment : assignments) {
    const std::size_t equals = assignment.find('=');
    if (equals == std::string::npos) throw std::runtime_error("not Name=text: " + assignment);
    const std::string name = assignment.substr(0, equals);
    const std::string text = assignment.substr(equals + 1);
    const auto& control = LayoutOf(form).controls[RowOf(form, name)];
    if (control.kind != stockcalc::ControlKind::DropDown) {
      program.SetText(program.Control(form, name), text);
      continue;
    }
    // Entries hold blanks ("北交所 ±30%"), which end a word here: the text
    // names the entry by its start.
    const auto entry = std::find_if(control.entries.begin(), control.entries.end(),
                                    [&text](std::string_view e) { return e.starts_with(text); });
    if (entry == control.entries.end()) throw std::runtime_error("no entry begins with " + text);
    program.Choose(form, name, *entry);
  }
  if (program.Click(form, "Command1") != nullptr) throw std::runtime_error("computing opened a message box");
  HWND window = program.Window(form);
  program.Sync(window);
  RECT client{};
  GetClientRect(window, &client);
  POINT corner{0, 0};
  ClientToScreen(window, &corner);
  std::printf("shown %d %ld %ld %ld %ld\n", form, corner.x, corner.y, client.right, client.bottom);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    std::vector<std::wstring> arguments;
    for (int i = 1; i < argc; ++i) arguments.push_back(Widen(argv[i]));
    Program program(arguments);
    std::string line;
    while (std::getline(std::cin, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      std::istringstream words(line);
      std::string order;
      words >> order;
      if (order == "show") {
        int form = 0;
        words >> form;
        std::vector<std::string> assignments;
        for (std::string word; words >> word;) assignments.push_back(word);
        Show(program, form, assignments);
      } else if (order == "quit") {
        const int shown = program.ShownForm();
        if (shown == 0 || !program.CloseAndWait(program.Window(shown), kAnswerMs)) {
          throw std::runtime_error("the program did not end");
        }
        return 0;
      } else if (!order.empty()) {
        throw std::runtime_error("unknown order: " + order);
      }
    }
    return 0;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "win32_gallery_driver: %s\n", failure.what());
    return 1;
  }
}
