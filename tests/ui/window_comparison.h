#pragma once
// The real window against its model: for every open window and every control whose widget
// exists, the widget must show what the control holds (text, items and current item, checked,
// enabled, visible, read-only, colours, tab stop, maximum length, geometry, tooltip, pages and
// current page, a separator's direction, a link's address, a font size), and the window its
// caption, ground, fixed size and keep-on-top. A control a user can see must have a widget, and
// a timer a running QTimer at its period.

#include <string>
#include <vector>

#include "model/desktop.h"
#include "ui/binding.h"

namespace support {

// One line a difference, "Window.control property: widget …, model …"; empty when the window
// shows exactly what the model holds.
std::vector<std::string> WindowDifferences(const model::Desktop& desktop,
                                           const ui::Binding& binding);

}  // namespace support
