#include "tests/fuzz/invariants.h"

#include <algorithm>

#include "core/text.h"
#include "forms/main_window.h"
#include "tests/fuzz/action_log.h"
#include "tests/support/open_windows.h"

namespace fuzz {

namespace {

using model::Control;
using model::Desktop;
using model::Kind;
using model::Window;

// Digits from `at` on; returns where they end.
std::size_t SkipDigits(std::string_view text, std::size_t at) {
  while (at < text.size() && core::IsDigit(text[at]))
    ++at;
  return at;
}

bool IsMinusZero(std::string_view text) {
  return text.starts_with('-') && text.find_first_not_of("0.", 1) == std::string_view::npos;
}

std::string FieldFault(const Control& field) {
  const std::string& text = field.Text();
  if (IsResultField(field) && !text.empty() && !IsPlainNumber(text)) {
    return ScenarioName(field) + " (a result field) holds " + Escaped(text) +
           ", which is no plain number";
  }
  const std::size_t units = core::EditLength(text);
  if (field.MaxLength() > 0 && units > static_cast<std::size_t>(field.MaxLength())) {
    return ScenarioName(field) + " holds " + std::to_string(units) +
           " units, more than its maximum length " + std::to_string(field.MaxLength()) + ": " +
           Escaped(text);
  }
  return {};
}

std::string WindowFault(const Desktop& desktop, const Window& window) {
  const std::vector<std::string> kinds = desktop.WindowKinds();
  if (std::find(kinds.begin(), kinds.end(), window.Name()) == kinds.end()) {
    return "the window " + window.Name() + " is open, yet it is no kind the desktop can open";
  }
  const auto& windows = desktop.Windows();
  const auto sameKind = std::count_if(windows.begin(), windows.end(),
                                      [&](const auto& w) { return w->Name() == window.Name(); });
  if (sameKind > 1) {
    return "the window " + window.Name() + " is open " + std::to_string(sameKind) + " times";
  }
  if (!window.Open()) return "the window " + window.Name() + " is listed but not open";
  return {};
}

}  // namespace

bool IsPlainNumber(std::string_view text) {
  std::size_t at = text.starts_with('-') ? 1 : 0;
  const std::size_t integerEnd = SkipDigits(text, at);
  if (integerEnd == at) return false;
  at = integerEnd;
  if (at < text.size() && text[at] == '.') {
    const std::size_t decimalsEnd = SkipDigits(text, at + 1);
    if (decimalsEnd == at + 1) return false;
    at = decimalsEnd;
  }
  return at == text.size() && !IsMinusZero(text);
}

bool IsResultField(const Control& control) {
  return control.GetKind() == Kind::EditBox && control.ReadOnly() && !control.MultiLine();
}

std::string ScenarioName(const Control& control) {
  const Window& window = control.GetWindow();
  if (window.Name() == forms::kMainWindowName) return control.Name();
  return window.Name() + "." + control.Name();
}

std::string FirstViolation(const Desktop& desktop) {
  for (const auto& window : desktop.Windows()) {
    if (std::string fault = WindowFault(desktop, *window); !fault.empty()) return fault;
    for (const auto& control : window->Controls()) {
      if (control->GetKind() != Kind::EditBox) continue;
      if (std::string fault = FieldFault(*control); !fault.empty()) return fault;
    }
  }
  if (desktop.Focus() != nullptr && !support::IsControlOfOpenWindow(desktop, desktop.Focus())) {
    return "the focus is on a control of no open window";
  }
  return {};
}

}  // namespace fuzz
