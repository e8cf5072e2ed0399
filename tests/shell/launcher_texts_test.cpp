// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/launcher_texts.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "calc/extra_windows.h"

namespace stockcalc {
namespace {

// True when piece occurs anywhere in text.
bool Has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

// Every place outside the program that names the extra windows names each
// of them, with its option, shortcut and caption.
TEST(LauncherTexts, NameEveryExtraWindow) {
  // Each template holds only @NAME@ placeholders. Filling one puts in generated text covering
  // every extra window, so the loop below looks for each window's pieces in the same four strings.
  const std::string desktop = FillLauncherTemplate("Actions=@DESKTOP_ACTION_IDS@\n\n@DESKTOP_ACTIONS@\n");
  const std::string man_en = FillLauncherTemplate("@MAN_SYNOPSIS@\n@MAN_KEYS_EN@\n@MAN_OPTIONS_EN@\n");
  const std::string man_zh = FillLauncherTemplate("@MAN_KEYS_ZH@\n@MAN_OPTIONS_ZH@\n");
  const std::string nsis = FillLauncherTemplate("@NSIS_SHORTCUTS@\n@NSIS_DELETE_SHORTCUTS@\n");
  for (const ExtraWindow& w : ExtraWindows()) {
    const std::string caption(w.layout->caption);
    const std::string option = "--" + std::string(w.option);
    const std::string action(w.action);
    EXPECT_TRUE(Has(desktop, "Actions=") && Has(desktop, action + ";")) << desktop;
    EXPECT_TRUE(Has(desktop, "[Desktop Action " + action + "]\nName=" + caption + "\nName[zh_CN]=" + caption +
                                 "\nExec=stockcalc " + option + "\n"))
        << desktop;
    // The man page writes each hyphen as \-, so an option such as --fees appears there as
    // \-\-fees.
    const std::string man_option = "\\-\\-" + std::string(w.option);
    EXPECT_TRUE(Has(man_en, ".RB [") && Has(man_en, man_option)) << man_en;
    // The English man page lists the window's Ctrl shortcut letter, then the window's English name
    // on the next line.
    EXPECT_TRUE(Has(man_en, ".B Ctrl+" + std::string(1, w.shortcut) + "\nopens " + std::string(w.name_en)))
        << man_en;
    EXPECT_TRUE(Has(man_zh, "打开“" + caption + "”窗口，或把它移到最前面。")) << man_zh;
    EXPECT_TRUE(Has(man_zh, ".B " + man_option + "\n启动时打开“" + caption + "”窗口")) << man_zh;
    EXPECT_TRUE(Has(nsis, "CreateShortcut \"${MENU_FOLDER}\\" + caption +
                              ".lnk\" \"$INSTDIR\\stockcalc.exe\" \"" + option + "\""))
        << nsis;
    EXPECT_TRUE(Has(nsis, "Delete \"${MENU_FOLDER}\\" + caption + ".lnk\"")) << nsis;
  }
}

TEST(LauncherTexts, KeepsOtherTextAndRefusesUnknownNames) {
  // A lone @, an @ inside a word, and @@ with no name between them all pass through unchanged.
  EXPECT_EQ(FillLauncherTemplate("mail a@b, @ alone, no name @@ here"), "mail a@b, @ alone, no name @@ here");
  // Only a well-formed @NAME@ whose name is unknown is refused, with std::invalid_argument.
  EXPECT_THROW(FillLauncherTemplate("@NOT_A_TEXT@"), std::invalid_argument);
}

}  // namespace
}  // namespace stockcalc
