/*
 * Finds the key a caption marks as its mnemonic, and the control behind a widget by climbing its
 * parents.
 */
#include "tests/ui/control_lookup.h"

namespace support {

int MnemonicOf(const std::string& caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    // A doubled && is a literal ampersand and is skipped whole, so "A&&B" has no mnemonic.
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    const char letter = caption[i + 1];
    // Only a to z are raised, so 'q' gives 'Q'; any other character is returned as it stands.
    return letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter;
  }
  return 0;
}

const model::Control* ControlAround(const ui::Binding& binding, const QWidget* widget) {
  for (; widget != nullptr; widget = widget->parentWidget()) {
    if (const model::Control* control = binding.ControlOf(widget)) return control;
  }
  return nullptr;
}

}  // namespace support
