#pragma once
// The mouse buttons the window fuzzer presses, each with its name in the fuzzer's log and in the
// input check's reports, and how often the fuzzer presses it.

#include <QtCore/qnamespace.h>
#include <array>
#include <string>

namespace support {

struct NamedButton {
  Qt::MouseButton value;
  int weight;  // against the others' weights
  const char* name;
};

inline constexpr std::array kButtons = {
    NamedButton{Qt::LeftButton, 14, "left"}, NamedButton{Qt::RightButton, 3, "right"},
    NamedButton{Qt::MiddleButton, 2, "middle"}, NamedButton{Qt::BackButton, 1, "back"}};

// The name from the list; "button N", with Qt's number, for another button.
inline std::string ButtonName(Qt::MouseButton button) {
  for (const NamedButton& named : kButtons) {
    if (named.value == button) return named.name;
  }
  return "button " + std::to_string(static_cast<int>(button));
}

}  // namespace support
