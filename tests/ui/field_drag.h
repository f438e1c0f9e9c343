#pragma once
// The window fuzzer's drags and the rule a dragged field must keep: the selection the desktop
// makes. A left drag in a field whose text shows whole is checked: the whole text stays selected
// when the press gave the field the focus and the pointer stayed within the drag distance;
// otherwise the selection runs from the caret of the press to the caret where the pointer ended.

#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

#include "model/desktop.h"
#include "ui/binding.h"

namespace support {

// What a drag may start on.
enum class DragStart { Field, List, Tab, Sketch, Anything };

bool DragsOver(const QWidget& widget, DragStart start);

// Where the last left double-click landed. A press near it in the same field is the third click
// of a triple click, which selects the whole text by a timer of its own.
struct DoubleClickSpot {
  QPointer<QWidget> widget;
  QPoint at;

  bool Near(const QWidget* pressed, QPoint press) const;
};

// A press at `from` in the window, the moves, and the release where the pointer ended; what the
// dragged field shows against the desktop's selection, or the empty text when it agrees or the
// drag is not checked.
std::string DragAlong(QWidget* window, Qt::MouseButton button, QPoint from,
                      const std::vector<QPoint>& moves, const ui::Binding& binding,
                      const model::Desktop& desktop, const DoubleClickSpot& lastDoubleClick);

}  // namespace support
