#pragma once
// What must hold after every user action, whatever the user did.

#include <string>
#include <string_view>

#include "model/desktop.h"

namespace fuzz {

// A number as a result field may show it: an optional "-", digits, and optionally a point
// followed by digits. No blank, no exponent, no "inf" or "nan", and no zero with a minus sign
// ("-0", "-0.000").
bool IsPlainNumber(std::string_view text);

// A field that shows computed or looked-up values: an edit box that is read-only at this
// moment, on one line (a multi-line box holds prose).
bool IsResultField(const model::Control& control);

// The control as a scenario names it: NAME on the main window, WINDOW.NAME elsewhere.
std::string ScenarioName(const model::Control& control);

// The first invariant the desktop's state breaks, described for the report; empty when all
// hold:
// - every result field holds the empty text or a plain number;
// - every edit box with a maximum length holds at most that many units by core::EditLength;
// - every open window is a kind the desktop can open, and open once;
// - the focus, if any, is on a control of an open window.
std::string FirstViolation(const model::Desktop& desktop);

}  // namespace fuzz
