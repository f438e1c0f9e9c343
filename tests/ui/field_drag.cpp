#include "tests/ui/field_drag.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "tests/ui/fuzz_input.h"
#include "ui/widgets.h"

namespace support {

namespace {

// Whether the whole text shows in the field, so that a point gives the same caret before and
// after the field scrolls.
bool TextFits(const QLineEdit& edit) {
  return edit.fontMetrics().horizontalAdvance(edit.text()) + 8 < edit.contentsRect().width();
}

// The press and the moves of a drag that reached the field, in its own coordinates: Qt may keep
// a move from the field (when another widget's timer ended the grab), and the field answers
// only what reached it.
class DragSeen : public QObject {
 public:
  explicit DragSeen(QWidget* field) : m_field(field) { field->installEventFilter(this); }
  ~DragSeen() override {
    if (m_field != nullptr) m_field->removeEventFilter(this);
  }
  bool pressed = false;
  std::vector<QPoint> moves;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) pressed = true;
    if (event->type() == QEvent::MouseMove) {
      moves.push_back(static_cast<QMouseEvent*>(event)->position().toPoint());
    }
    return false;
  }

 private:
  QPointer<QWidget> m_field;
};

// The moves are those the field got, in its coordinates.
std::string CheckDragSelection(QLineEdit& edit, const model::Control& control, QPoint press,
                               const std::vector<QPoint>& moves, bool hadFocus) {
  const int distance = QApplication::startDragDistance();
  // The caret a pointer stands for, as the desktop's line edit has it: the start of the text when
  // the pointer is more than the drag distance above the press, the end when it is as far below,
  // else the caret under the pointer.
  const auto caretAt = [&](QPoint at) {
    const int rise = press.y() - at.y();
    if (rise > distance) return 0;
    if (-rise > distance) return static_cast<int>(edit.text().size());
    return edit.cursorPositionAt(at);
  };
  const bool beyond = std::any_of(moves.begin(), moves.end(), [&](QPoint at) {
    return (at - press).manhattanLength() >= distance;
  });
  const int pressCaret = caretAt(press);
  const int endCaret = moves.empty() ? pressCaret : caretAt(moves.back());
  const bool wholeText = !hadFocus && !beyond && control.AllSelected();
  const int start = wholeText ? 0 : std::min(pressCaret, endCaret);
  const int length =
      wholeText ? static_cast<int>(edit.text().size()) : std::abs(endCaret - pressCaret);
  const int shownStart = edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition();
  const int shownLength = static_cast<int>(edit.selectedText().size());
  if ((shownStart == start || length == 0) && shownLength == length) return {};
  return "a left drag in " + control.GetWindow().Name() + "." + control.Name() + " from caret " +
         std::to_string(pressCaret) + " to caret " + std::to_string(endCaret) +
         (hadFocus ? ", which had the focus," : ", which the press gave the focus,") +
         (beyond ? " beyond" : " within") + " the drag distance selected " +
         std::to_string(shownLength) + " characters from caret " + std::to_string(shownStart) +
         "; the desktop selects " + std::to_string(length) + " from caret " + std::to_string(start);
}

}  // namespace

bool DragsOver(const QWidget& widget, DragStart start) {
  switch (start) {
    case DragStart::Field:
      return qobject_cast<const QLineEdit*>(&widget) != nullptr;
    case DragStart::List:
      return qobject_cast<const QListWidget*>(&widget) != nullptr;
    case DragStart::Tab:
      return qobject_cast<const QToolButton*>(&widget) != nullptr;
    case DragStart::Sketch:
      return dynamic_cast<const ui::PictureBox*>(&widget) != nullptr;
    case DragStart::Anything:
      return true;
  }
  return true;
}

bool DoubleClickSpot::Near(const QWidget* pressed, QPoint press) const {
  return widget == pressed && (press - at).manhattanLength() < QApplication::startDragDistance();
}

std::string DragAlong(QWidget* window, Qt::MouseButton button, QPoint from,
                      const std::vector<QPoint>& moves, const ui::Binding& binding,
                      const model::Desktop& desktop, const DoubleClickSpot& lastDoubleClick) {
  QPointer<QLineEdit> edit = qobject_cast<QLineEdit*>(window->childAt(from));
  const model::Control* control = binding.ControlOf(edit);
  const bool checked = button == Qt::LeftButton && control != nullptr && edit->isEnabled() &&
                       TextFits(*edit) && !lastDoubleClick.Near(edit, from);
  // The press gives the focus when the field is not the program's focus: also the field of an
  // inactive window that gets the focus back when the click activates it has it already.
  const bool hadFocus = checked && desktop.Focus() == control;
  Activate(window);
  LetGoOfButtons(window->windowHandle());
  const QPointer<QWindow> handle = window->windowHandle();
  std::optional<DragSeen> seen;
  if (checked) seen.emplace(edit);
  // Time enough since any earlier press that the press starts no double-click.
  QTest::mousePress(handle, button, {}, from, QTest::mouseDoubleClickInterval + 1);
  for (const QPoint& at : moves) {
    if (handle == nullptr) return {};
    QTest::mouseMove(handle, at);
  }
  if (handle == nullptr) return {};
  QTest::mouseRelease(handle, button, {}, moves.back());
  if (!checked || edit == nullptr || !seen->pressed || !edit->hasFocus()) return {};
  // Looked up again after the drag, which may have closed the field's window.
  const model::Control* dragged = binding.ControlOf(edit);
  if (dragged == nullptr) return {};
  return CheckDragSelection(*edit, *dragged, edit->mapFrom(window, from), seen->moves, hadFocus);
}

}  // namespace support
