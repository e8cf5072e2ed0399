// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/extra_windows.h"

#include "calc/fees/form10.h"
#include "calc/fees/t0_form.h"
#include "calc/forms.h"
#include "calc/limits/form11.h"
#include "calc/position/average_down_form.h"

namespace stockcalc {
namespace {

// A factory per form class, so every row of the table can hold a function pointer of one
// signature.
template <class FormT>
std::unique_ptr<Form> Make(Prompter& prompter, SettingsStore& settings) {
  return std::make_unique<FormT>(prompter, settings);
}

// Row numbers must not clash with the nine's: FindExtraWindow would claim them, and CreateAnyForm
// would never reach CreateForm.
const ExtraWindow kExtraWindows[] = {
    {kFeesForm, &Form10::kLayout, "交易费用与保本价…", 'F', "fees", "the trading-costs window", "fees", false,
     Make<Form10>},
    {kLimitsForm, &Form11::kLayout, "涨跌停价与除权…", 'L', "limits", "the limit-price window", "limits",
     false, Make<Form11>},
    {kT0Form, &Form12::kLayout, "做T计算…", 'D', "t0", "the day-trading window", "daytrade", false,
     Make<Form12>},
    {kAverageDownForm, &Form13::kLayout, "补仓到目标成本…", 'B', "average-down", "the averaging-down window",
     "averagedown", false, Make<Form13>},
};

}  // namespace

std::span<const ExtraWindow> ExtraWindows() { return kExtraWindows; }

// A linear search in which the first matching row wins, so a repeated number hides its later row.
const ExtraWindow* FindExtraWindow(int number) {
  for (const ExtraWindow& window : kExtraWindows) {
    if (window.number == number) return &window;
  }
  return nullptr;
}

std::unique_ptr<Form> CreateAnyForm(int number, Prompter& prompter, SettingsStore& settings) {
  // Table rows come first; any other number goes to CreateForm, which gets no settings store.
  if (const ExtraWindow* extra = FindExtraWindow(number)) return extra->make(prompter, settings);
  return CreateForm(number, prompter);
}

}  // namespace stockcalc
