// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/launcher_texts.h"

#include <stdexcept>

#include "calc/extra_windows.h"

namespace stockcalc {
namespace {

std::string Caption(const ExtraWindow& window) { return std::string(window.layout->caption); }
std::string Option(const ExtraWindow& window) { return std::string(window.option); }

std::string DesktopActionIds() {
  std::string text;
  // Every id is followed by ";", the last one too, so two windows give "a;b;".
  for (const ExtraWindow& w : ExtraWindows()) text.append(w.action).append(";");
  return text;
}

std::string DesktopActions() {
  std::string text;
  for (const ExtraWindow& w : ExtraWindows()) {
    // Each section ends in "\n" and a "\n" goes before every section after the first, leaving one
    // blank line between sections.
    if (!text.empty()) text += "\n";
    text += "[Desktop Action " + std::string(w.action) + "]\nName=" + Caption(w) +
            "\nName[zh_CN]=" + Caption(w) + "\nExec=stockcalc --" + Option(w) + "\n";
  }
  return text;
}

std::string ManSynopsis() {
  // The result reads ".RB [ \-\-a | \-\-b ]"; with no extra windows it is ".RB [ ]".
  std::string text = ".RB [";
  std::string_view separator = " ";
  for (const ExtraWindow& w : ExtraWindows()) {
    text.append(separator).append("\\-\\-").append(w.option);
    separator = " | ";
  }
  return text + " ]";
}

std::string ManKeys(bool chinese) {
  std::string text;
  for (const ExtraWindow& w : ExtraWindows()) {
    // `shortcut` is a single character, the same one BuildMenuActions joins with Ctrl.
    text += ".TP\n.B Ctrl+" + std::string(1, w.shortcut) + "\n";
    text += chinese
                ? "打开“" + Caption(w) + "”窗口，或把它移到最前面。\n"
                : "opens " + std::string(w.name_en) + " (" + Caption(w) + "), or brings it to the front.\n";
  }
  return text;
}

std::string ManOptions(bool chinese) {
  std::string text;
  for (const ExtraWindow& w : ExtraWindows()) {
    text += ".TP\n.B \\-\\-" + Option(w) + "\n";
    text += chinese ? "启动时打开“" + Caption(w) + "”窗口，而不是主窗口。\n"
                    : "Start with " + std::string(w.name_en) + " instead of the main window.\n";
  }
  return text;
}

std::string NsisShortcuts(bool create) {
  std::string text;
  for (const ExtraWindow& w : ExtraWindows()) {
    const std::string link = "\"${MENU_FOLDER}\\" + Caption(w) + ".lnk\"";
    // Creating points each link at the program with its option and takes the program's first icon;
    // deleting removes the same link paths, so both lists always match.
    text += create ? "  CreateShortcut " + link + " \"$INSTDIR\\stockcalc.exe\" \"--" + Option(w) +
                         "\" \"$INSTDIR\\stockcalc.exe\" 0\n"
                   : "  Delete " + link + "\n";
  }
  return text;
}

std::string Fragment(std::string_view name) {
  if (name == "DESKTOP_ACTION_IDS") return DesktopActionIds();
  if (name == "DESKTOP_ACTIONS") return DesktopActions();
  if (name == "MAN_SYNOPSIS") return ManSynopsis();
  if (name == "MAN_KEYS_EN") return ManKeys(false);
  if (name == "MAN_KEYS_ZH") return ManKeys(true);
  if (name == "MAN_OPTIONS_EN") return ManOptions(false);
  if (name == "MAN_OPTIONS_ZH") return ManOptions(true);
  if (name == "NSIS_SHORTCUTS") return NsisShortcuts(true);
  if (name == "NSIS_DELETE_SHORTCUTS") return NsisShortcuts(false);
  // A placeholder name with no fragment stops the filling with an exception rather than leaving
  // the placeholder in the output.
  throw std::invalid_argument("no launcher text @" + std::string(name) + "@");
}

}  // namespace

std::string FillLauncherTemplate(std::string_view text) {
  std::string out;
  for (;;) {
    const std::size_t open = text.find('@');
    // No second "@" means no placeholder is left, and the rest of the text is copied unchanged.
    const std::size_t close = open == std::string_view::npos ? open : text.find('@', open + 1);
    if (close == std::string_view::npos) return out.append(text);
    const std::string_view name = text.substr(open + 1, close - open - 1);
    const bool is_name =
        !name.empty() && name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ_") == std::string_view::npos;
    // Only the first "@" and the text before it are copied; the scan resumes at the second "@",
    // which may open a real placeholder: "a@b @X@" keeps "a@b " and then fills X.
    if (!is_name) {  // a lone "@" (an address, say): kept as it is
      out.append(text.substr(0, open + 1));
      text.remove_prefix(open + 1);
      continue;
    }
    std::string fragment = Fragment(name);
    // A fragment alone on its line ends with its own line break.
    if (!fragment.empty() && fragment.back() == '\n' && close + 1 < text.size() && text[close + 1] == '\n') {
      fragment.pop_back();
    }
    out.append(text.substr(0, open)).append(fragment);
    text.remove_prefix(close + 1);
  }
}

}  // namespace stockcalc
