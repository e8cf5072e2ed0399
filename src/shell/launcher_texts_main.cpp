// SPDX-License-Identifier: GPL-3.0-or-later
// launcher_texts TEMPLATE OUT: writes the template with the extra windows'
// texts filled in (shell/launcher_texts.h), for the build and the packages.
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "shell/launcher_texts.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: launcher_texts TEMPLATE OUT\n");
    return 2;
  }
  try {
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string filled = stockcalc::FillLauncherTemplate(text);
    std::ofstream out(argv[2], std::ios::binary);
    out << filled;
    if (!out.flush()) throw std::runtime_error(std::string("cannot write ") + argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "launcher_texts: %s\n", e.what());
    return 1;
  }
  return 0;
}
