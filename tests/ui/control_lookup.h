#pragma once
// What the window fuzzer and the input check both read off the program's controls: the control
// behind a widget that an input reached, and the key of a caption's mnemonic.

#include <QWidget>
#include <string>

#include "model/control.h"
#include "ui/binding.h"

namespace support {

// The key of a caption's mnemonic, the letter after its single & in upper case; 0 for none.
int MnemonicOf(const std::string& caption);

// The control that a widget shows, or that one of its parents shows (a list's viewport, a
// drop-down's open list); nullptr for none.
const model::Control* ControlAround(const ui::Binding& binding, const QWidget* widget);

}  // namespace support
