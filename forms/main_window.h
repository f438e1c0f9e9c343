#pragma once
// MainWindow: the tab control 选择夹1 with one page per row of PageRules, and the bottom strip
// (keep-on-top switch, density strip, contact link, clock line, exit button).

#include <string_view>

#include "model/desktop.h"

namespace forms {

inline constexpr std::string_view kMainWindowName = "MainWindow";
inline constexpr std::string_view kContactAddress = "zorvek.handbook@example.com";

// Registers MainWindow and the reference windows as window kinds of the desktop.
void RegisterMainWindow(model::Desktop& desktop);
// Opens MainWindow in its design state (RegisterMainWindow first).
model::Window& LoadMainWindow(model::Desktop& desktop);

// Click of 总在前: the window follows the check box.
void ApplyAlwaysOnTop(model::Window& main);
// Click of 退出: destroys MainWindow, which ends the program.
void ExitProgram(model::Window& main);

// Reference windows: one of each kind at most; opening an open one brings it to the front.
void OpenReferenceWindow(model::Desktop& desktop, std::string_view name);
void CloseReferenceWindow(model::Window& window);

}  // namespace forms
