// SPDX-License-Identifier: GPL-3.0-or-later
// Replays click sequences through every window's core and writes, after
// each click, the window, the button, every text that changed and every
// message shown, one line each. Both editions build it from the same
// sources; tools/compare-editions.sh runs the Linux and the Windows build on
// the same sequences and compares what they wrote, line by line.
//
//   replay corpus OUT FILE...        the window fuzzer's inputs (its format)
//   replay generate OUT SEED CLICKS  trader-like sequences over every window
//   replay compare A B               the first difference of two outputs
//
// OUT is written in binary mode, so both editions write the same bytes.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calc/extra_windows.h"
#include "calc/forms.h"
#include "fuzz_text.h"
#include "text_generator.h"

namespace {

using namespace stockcalc;

class MemorySettings final : public SettingsStore {
 public:
  [[nodiscard]] std::optional<std::string> Read(std::string_view key) const override {
    for (const auto& [k, v] : values_) {
      if (k == key) return v;
    }
    return std::nullopt;
  }
  void Write(std::string_view key, std::string_view value) override {
    for (auto& [k, v] : values_) {
      if (k == key) {
        v = value;
        return;
      }
    }
    values_.emplace_back(key, value);
  }

 private:
  std::vector<std::pair<std::string, std::string>> values_;
};

class Output final : public Prompter {
 public:
  explicit Output(const char* path) : file_(std::fopen(path, "wb")) {
    if (file_ == nullptr) throw std::runtime_error(std::string("cannot write ") + path);
  }
  ~Output() override { std::fclose(file_); }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  void ShowMessage(std::string_view text) override { Line("  !", text); }

  // A text on one line: control characters and the backslash escaped.
  void Line(std::string_view lead, std::string_view text) {
    std::string line(lead);
    for (const char c : text) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x20 || c == '\\') {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
        line += escaped;
      } else {
        line += c;
      }
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), file_);
  }

 private:
  std::FILE* file_;
};

// Every window the program has, each loaded once, clicked as a user would.
class Windows {
 public:
  explicit Windows(Output& out) : out_(out) {
    for (int n = 1; n <= kFormCount; ++n) forms_.push_back(CreateForm(n, out_));
    for (const ExtraWindow& extra : ExtraWindows()) forms_.push_back(extra.make(out_, settings_));
    for (auto& form : forms_) {
      form->Form_Load();
      for (auto& control : form->Controls()) control.MarkShown();
    }
  }

  [[nodiscard]] int Count() const { return static_cast<int>(forms_.size()); }
  Form& At(int index) { return *forms_[static_cast<std::size_t>(index)]; }

  void Click(int index, std::string_view button) {
    Form& form = At(index);
    out_.Line("#" + std::to_string(++clicks_) + " " + std::string(form.Layout().class_name) + " ", button);
    form.Click(button);
    const auto& layout = form.Layout().controls;
    auto& controls = form.Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
      if (!controls[i].Changed()) continue;
      controls[i].MarkShown();
      out_.Line("  " + std::string(layout[i].name) + "=", controls[i].Text());
    }
  }

  [[nodiscard]] long Clicks() const { return clicks_; }

 private:
  Output& out_;
  MemorySettings settings_;
  std::vector<std::unique_ptr<Form>> forms_;
  long clicks_ = 0;
};

// The text boxes of a window a user types into, in layout order.
std::vector<TextControl*> InputBoxes(Form& form) {
  std::vector<TextControl*> boxes;
  for (auto& control : form.Controls()) {
    if (control.Kind() == ControlKind::TextBox) boxes.push_back(&control);
  }
  return boxes;
}

// The window fuzzer's input format: a byte whose low two bits choose type,
// compute, clear or change window (among the nine), the rest an argument;
// typing takes a length byte and that many bytes of text.
void ReplayFuzzInput(Windows& windows, const std::vector<std::uint8_t>& data) {
  int form = 0;
  std::size_t i = 0;
  while (i < data.size()) {
    const std::uint8_t op = data[i++];
    switch (op & 3U) {
      case 0: {
        if (i >= data.size()) break;
        const std::size_t len = std::min<std::size_t>(data[i], data.size() - i - 1);
        ++i;
        const auto boxes = InputBoxes(windows.At(form));
        boxes[(op >> 2U) % boxes.size()]->SetText(fuzz::ValidUtf8(data.data() + i, len));
        i += len;
        break;
      }
      case 1: windows.Click(form, "Command1"); break;
      case 2: windows.Click(form, "Command2"); break;
      case 3: form = (op >> 2U) % kFormCount; break;
    }
  }
}

int Corpus(const char* out_path, int count, char** files) {
  Output out(out_path);
  Windows windows(out);
  for (int f = 0; f < count; ++f) {
    std::ifstream in(files[f], std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "replay: cannot read %s\n", files[f]);
      return 1;
    }
    const std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>()};
    ReplayFuzzInput(windows, data);
  }
  std::printf("replay: %d inputs, %ld clicks\n", count, windows.Clicks());
  return 0;
}

int Generate(const char* out_path, std::uint64_t seed, long clicks) {
  Output out(out_path);
  Windows windows(out);
  test::TextGenerator texts(seed);
  while (windows.Clicks() < clicks) {
    const int form = static_cast<int>(texts.Below(static_cast<std::uint64_t>(windows.Count())));
    Form& window = windows.At(form);
    // Now and then another entry of a list, chosen as a user does.
    const auto& layout = window.Layout().controls;
    for (std::size_t i = 0; i < layout.size(); ++i) {
      if (layout[i].kind != ControlKind::DropDown || texts.Below(4) != 0) continue;
      window.Controls()[i].SetText(std::string(layout[i].entries[texts.Below(layout[i].entries.size())]));
      windows.Click(form, layout[i].name);
    }
    for (TextControl* box : InputBoxes(window)) {
      if (texts.Below(4) != 0) box->SetText(texts.Typed());
    }
    windows.Click(form, texts.Below(8) == 0 ? "Command2" : "Command1");
  }
  std::printf("replay: seed %llu, %ld clicks over %d windows\n", static_cast<unsigned long long>(seed),
              windows.Clicks(), windows.Count());
  return 0;
}

// Prints the first line where the two outputs differ, with the click it
// belongs to; returns 1 then, 0 when they are the same.
int Compare(const char* path_a, const char* path_b) {
  std::ifstream a(path_a, std::ios::binary);
  std::ifstream b(path_b, std::ios::binary);
  if (!a || !b) {
    std::fprintf(stderr, "replay: cannot read %s or %s\n", path_a, path_b);
    return 2;
  }
  std::string line_a, line_b, click;
  long lines = 0;
  for (;;) {
    const bool more_a = static_cast<bool>(std::getline(a, line_a));
    const bool more_b = static_cast<bool>(std::getline(b, line_b));
    if (!more_a && !more_b) break;
    ++lines;
    if (more_a && more_b && line_a == line_b) {
      if (line_a.starts_with('#')) click = line_a;
      continue;
    }
    std::printf("differ after %s\n  %s: %s\n  %s: %s\n", click.c_str(), path_a,
                more_a ? line_a.c_str() : "(ends)", path_b, more_b ? line_b.c_str() : "(ends)");
    return 1;
  }
  std::printf("replay: the same %ld lines\n", lines);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "corpus" && argc >= 3) return Corpus(argv[2], argc - 3, argv + 3);
    if (mode == "generate" && argc == 5) return Generate(argv[2], std::stoull(argv[3]), std::stol(argv[4]));
    if (mode == "compare" && argc == 4) return Compare(argv[2], argv[3]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "replay: %s\n", e.what());
    return 2;
  }
  std::fprintf(stderr,
               "usage: replay corpus OUT FILE... | replay generate OUT SEED CLICKS | replay compare A B\n");
  return 2;
}
