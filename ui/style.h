#pragma once

class QApplication;

namespace ui {

// The look every run shares: Fusion style, a CJK sans at 9 pt, the pictures compiled in.
void ApplyApplicationStyle(QApplication& app);

}  // namespace ui
