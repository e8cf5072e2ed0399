// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/command_line.h"

#include <algorithm>

#include "calc/extra_windows.h"

namespace stockcalc {
namespace {

// The help text: the nine windows, then every extra window and its option.
std::string Help() {
  // The captions of the extra windows are spliced into this sentence, so the help always names
  // every window the table lists.
  std::string help =
      "用法：stockcalc [选项]\n"
      "鼎衡股票计算器：止盈止损价、涨跌幅、涨停价和跌停价、连续涨跌停复利价、\n"
      "补仓后平均成本、分批补仓价，以及加法、乘法、除法计算，结果精确到分；\n";
  // Empty before the first caption and "、" before each later one, so two extra windows read "A、B"
  // with no leading mark.
  std::string_view separator;
  for (const ExtraWindow& window : ExtraWindows()) {
    help.append(separator).append(window.layout->caption);
    separator = "、";
  }
  help +=
      "。\n"
      "\n"
      "选项：\n"
      "  -h, --help     显示本帮助。\n"
      "  -v, --version  显示版本信息。\n";
  // An option of 4 characters gets 9 spaces, so its description starts 17 columns in; one of 13 or
  // more characters gets a single space.
  constexpr std::size_t kColumn = 13;  // the descriptions line up after "  --"
  for (const ExtraWindow& window : ExtraWindows()) {
    help.append("  --").append(window.option);
    help.append(window.option.size() < kColumn ? kColumn - window.option.size() : 1, ' ');
    help.append("启动时打开“").append(window.layout->caption).append("”窗口。\n");
  }
  return help;
}

const ExtraWindow* ExtraWindowOfOption(std::string_view name) {
  for (const ExtraWindow& window : ExtraWindows()) {
    if (window.option == name) return &window;
  }
  return nullptr;
}

bool Contains(std::span<const std::string_view> names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Every error ends the run with status 2 and its text on standard error, the offending name in
// Chinese quotes; `after` ends the sentence.
CommandLineExit Error(std::string_view what, std::string_view name, std::string_view after = "。") {
  std::string text = "stockcalc: ";
  text.append(what).append("“").append(name).append("”").append(after).append("\n");
  return {2, {}, std::move(text)};
}

}  // namespace

std::optional<CommandLineExit> ParseCommandLine(std::span<const std::string> arguments,
                                                std::string_view version, LaunchOptions& options,
                                                const ToolkitOptions& toolkit) {
  bool help = false;
  bool show_version = false;
  int start_window = 0;
  bool only_arguments = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // A lone "-" and anything after "--" count as stray arguments, which end the parse at once.
    const bool is_option = !only_arguments && argument.size() > 1 && argument.front() == '-';
    if (!is_option) return Error("多余的参数", argument);
    if (argument == "--") {
      only_arguments = true;
      continue;
    }
    // One or two leading dashes are stripped alike, so "-help" and "--help" give the name "help";
    // "--fees=1" gives "fees" with a value.
    std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
    const std::size_t equals = name.find('=');
    const bool has_value = equals != std::string_view::npos;
    if (has_value) name = name.substr(0, equals);

    if (Contains(toolkit.with_value, name)) {
      // Without "=value" the next argument is this option's value and is skipped: "-platform xcb"
      // consumes "xcb"; a missing one is an error.
      if (!has_value && ++i == arguments.size()) return Error("选项", name, "缺少值。");
      continue;
    }
    const ExtraWindow* extra = ExtraWindowOfOption(name);
    const bool known = name == "h" || name == "help" || name == "v" || name == "version" ||
                       extra != nullptr || Contains(toolkit.flags, name);
    if (!known) return Error("未知选项", name);
    if (has_value) return Error("选项", name, "不带值。");
    // Help and version are only noted, so an error anywhere later on the line still wins; help is
    // checked before version.
    help = help || name == "h" || name == "help";
    show_version = show_version || name == "v" || name == "version";
    // When several extra-window options are given, the last one decides the starting window.
    if (extra != nullptr) start_window = extra->number;
  }
  if (help) return CommandLineExit{0, Help(), {}};
  if (show_version) return CommandLineExit{0, "stockcalc " + std::string(version) + "\n", {}};
  // `options` is written only when the run goes on to open windows.
  options.start_window = start_window;
  return std::nullopt;
}

}  // namespace stockcalc
