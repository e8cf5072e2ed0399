// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "calc/form.h"

namespace stockcalc {

inline constexpr int kFormCount = 9;

// The trading-costs window: beside the nine, outside their switch table.
inline constexpr int kFeesForm = 10;

// Limit prices by the exchanges' rules and the ex-rights reference price.
inline constexpr int kLimitsForm = 11;

// 做T计算: a part of the holding sold and bought back the same day.
inline constexpr int kT0Form = 12;

// 补仓到目标成本: how many shares bring the cost down to a target.
inline constexpr int kAverageDownForm = 13;

// Creates the calculator of window FormN (1 to 9); its load step has not run.
std::unique_ptr<Form> CreateForm(int number, Prompter& prompter);

}  // namespace stockcalc
