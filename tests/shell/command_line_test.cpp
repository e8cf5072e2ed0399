// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/extra_windows.h"
#include "calc/forms.h"

namespace stockcalc {
namespace {

// One row of the table: the arguments given to ParseCommandLine and what it must give back. A
// status of -1 means it returns no exit, and then only start_window is checked.
struct CommandLineCase {
  const char* tag;
  std::vector<std::string> arguments;
  int status;             // -1: the program goes on to open its windows
  std::string out_piece;  // a piece of what goes to standard output
  std::string error;      // the whole of standard error
  int start_window = 0;   // the extra window started alone, if any
};

// A parameterized fixture that runs one test per row; the lambda at the end of
// INSTANTIATE_TEST_SUITE_P names each test after its row's tag.
class CommandLine : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, EndsOrStartsAsTheOptionsSay) {
  const CommandLineCase& c = GetParam();
  // The last argument of ParseCommandLine names other options the parser lets pass: "platform"
  // takes a value, either as the next argument or after '=', and "reverse" is a bare flag. The
  // toolkit_* rows rely on this.
  constexpr std::string_view with_value[] = {"platform"};
  constexpr std::string_view flags[] = {"reverse"};
  LaunchOptions options;
  // The version string is passed in, so the version rows can expect exactly "stockcalc 9.8.7\n".
  const auto exit = ParseCommandLine(c.arguments, "9.8.7", options, {with_value, flags});
  if (c.status < 0) {
    // The message after ASSERT_FALSE is built only when the assertion fails, that is when exit
    // holds a value. So exit->error is read only when it exists.
    ASSERT_FALSE(exit.has_value()) << exit->error;
    EXPECT_EQ(options.start_window, c.start_window);
    return;
  }
  ASSERT_TRUE(exit.has_value());
  EXPECT_EQ(exit->status, c.status);
  // find with an empty piece returns 0, so rows with no out_piece always pass this check. The next
  // check then requires standard output to be wholly empty.
  EXPECT_NE(exit->out.find(c.out_piece), std::string::npos) << exit->out;
  if (c.out_piece.empty()) {
    EXPECT_EQ(exit->out, "");
  }
  EXPECT_EQ(exit->error, c.error);
}

// For example, "error_wins_over_help" gives --help before --bogus and expects status 2 with no
// help text. "after_double_dash" shows that after "--" even "--fees" counts as an extra argument.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLine,
    testing::Values(
        CommandLineCase{"none", {}, -1, "", ""}, CommandLineCase{"fees", {"--fees"}, -1, "", "", kFeesForm},
        CommandLineCase{"fees_single_dash", {"-fees"}, -1, "", "", kFeesForm},
        CommandLineCase{"toolkit_value_apart", {"-platform", "offscreen", "--fees"}, -1, "", "", kFeesForm},
        CommandLineCase{"toolkit_value_joined", {"--platform=offscreen"}, -1, "", ""},
        CommandLineCase{"toolkit_flag", {"-reverse"}, -1, "", ""},
        CommandLineCase{"help", {"--help"}, 0, "用法：", ""},
        CommandLineCase{"help_lists_fees", {"-h"}, 0, "--fees", ""},
        CommandLineCase{"version", {"--version"}, 0, "stockcalc 9.8.7\n", ""},
        CommandLineCase{"version_short", {"-v"}, 0, "stockcalc 9.8.7", ""},
        CommandLineCase{"unknown", {"--bogus"}, 2, "", "stockcalc: 未知选项“bogus”。\n"},
        CommandLineCase{"unknown_short", {"-x"}, 2, "", "stockcalc: 未知选项“x”。\n"},
        CommandLineCase{"argument", {"12.5"}, 2, "", "stockcalc: 多余的参数“12.5”。\n"},
        CommandLineCase{"after_double_dash", {"--", "--fees"}, 2, "", "stockcalc: 多余的参数“--fees”。\n"},
        CommandLineCase{
            "error_wins_over_help", {"--help", "--bogus"}, 2, "", "stockcalc: 未知选项“bogus”。\n"},
        CommandLineCase{"value_to_a_flag", {"--fees=1"}, 2, "", "stockcalc: 选项“fees”不带值。\n"},
        CommandLineCase{
            "toolkit_value_missing", {"-platform"}, 2, "", "stockcalc: 选项“platform”缺少值。\n"}),
    [](const testing::TestParamInfo<CommandLineCase>& row) { return std::string(row.param.tag); });

// Every extra window has its option, listed in --help with the window's
// caption, and the option starts that window alone.
TEST(CommandLineExtraWindows, EachHasItsOptionInTheHelp) {
  LaunchOptions ignored;
  // This uses the default for the last argument, so no extra options are let through. Only the
  // program's own options are parsed here.
  const auto help = ParseCommandLine(std::vector<std::string>{"--help"}, "1", ignored);
  ASSERT_TRUE(help.has_value());
  for (const ExtraWindow& window : ExtraWindows()) {
    // Each option must appear with two spaces before it and one after, as a help line starts.
    EXPECT_NE(help->out.find("  --" + std::string(window.option) + " "), std::string::npos) << window.option;
    EXPECT_NE(help->out.find("启动时打开“" + std::string(window.layout->caption) + "”窗口。"),
              std::string::npos)
        << window.option;
    LaunchOptions options;
    // An empty optional means the program goes on; the option must also set start_window to that
    // window's number.
    EXPECT_FALSE(ParseCommandLine(std::vector<std::string>{"--" + std::string(window.option)}, "1", options));
    EXPECT_EQ(options.start_window, window.number);
  }
}

}  // namespace
}  // namespace stockcalc
