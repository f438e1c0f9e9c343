#include "tests/ui/run_undo.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <optional>

#include "tests/fuzz/action_log.h"
#include "tests/ui/fuzz_input.h"

namespace support {

namespace {

std::string Str(const QString& text) {
  return text.toStdString();
}

std::string Shown(const std::optional<QString>& text) {
  return text ? fuzz::Escaped(Str(*text)) : "nothing";
}

bool Writable(const QPointer<QLineEdit>& field) {
  return field != nullptr && QApplication::focusWidget() == field && field->isEnabled() &&
         !field->isReadOnly();
}

// The text that a run typed now leaves when it goes in whole: in place of the selection, or at
// the caret; none when the field has no room for it all.
std::optional<QString> WithRun(const QLineEdit& field, const QString& run) {
  QString text = field.text();
  qsizetype at = field.cursorPosition();
  if (field.hasSelectedText()) {
    at = field.selectionStart();
    text.remove(at, field.selectionLength());
  }
  text.insert(at, run);
  if (text.size() > field.maxLength()) return std::nullopt;
  return text;
}

// The drop-downs of the field's window whose wheel the program answers; an answer may write the
// field without taking the focus from it.
std::vector<QComboBox*> WheelTakers(const QLineEdit& field, const ui::Binding& binding) {
  std::vector<QComboBox*> takers;
  for (QComboBox* box : field.window()->findChildren<QComboBox*>()) {
    const model::Control* control = binding.ControlOf(box);
    if (control != nullptr && control->Handles(model::Event::Wheel) && box->isVisible() &&
        box->isEnabled()) {
      takers.push_back(box);
    }
  }
  return takers;
}

// A left click at a point of the field, long after any click before, so that it makes no
// double-click; a button still held from before is let go first.
void ClickAt(QLineEdit& field, QPoint at) {
  QWidget* window = field.window();
  const QPointer<QWindow> handle = window->windowHandle();
  const QPoint point = field.mapTo(window, at);
  LetGoOfButtons(handle);
  QTest::mousePress(handle, Qt::LeftButton, {}, point, QTest::mouseDoubleClickInterval + 1);
  if (handle != nullptr) QTest::mouseRelease(handle, Qt::LeftButton, {}, point);
}

void EndRun(QLineEdit& field, const ui::Binding& binding, RunEnd end, fuzz::Random& random) {
  switch (end) {
    case RunEnd::End:
      ClickKey(TypingWindow(), Qt::Key_End, Qt::NoModifier);
      break;
    case RunEnd::ClickAtCaret: {
      const QRect caret = field.inputMethodQuery(Qt::ImCursorRectangle).toRect();
      ClickAt(field, QPoint(std::clamp(caret.center().x(), 0, field.width() - 1),
                            std::clamp(caret.center().y(), 0, field.height() - 1)));
      break;
    }
    case RunEnd::ClickElsewhere:
      ClickAt(field,
              QPoint(random.Between(0, field.width() - 1), random.Between(0, field.height() - 1)));
      break;
    case RunEnd::TabAwayAndBack:
      ClickKey(TypingWindow(), Qt::Key_Tab, Qt::NoModifier);
      ClickKey(TypingWindow(), Qt::Key_Backtab, Qt::ShiftModifier);
      break;
    case RunEnd::ActivationAwayAndBack: {
      QWidget* window = field.window();
      QApplication::setActiveWindow(nullptr);
      QApplication::processEvents();
      Activate(window);
      QApplication::processEvents();
      break;
    }
    case RunEnd::EnterTaken:
      ClickKey(TypingWindow(), random.OneIn(2) ? Qt::Key_Return : Qt::Key_Enter, Qt::NoModifier);
      break;
    case RunEnd::ProgramWrite: {
      const std::vector<QComboBox*> takers = WheelTakers(field, binding);
      if (takers.empty()) break;
      QComboBox* box = random.Pick(takers);
      QWidget* window = box->window();
      TurnWheel(window, box->mapTo(window, box->rect().center()),
                QPoint(0, random.OneIn(2) ? 120 : -120), Qt::NoModifier);
      break;
    }
  }
}

}  // namespace

const char* RunEndName(RunEnd end) {
  switch (end) {
    case RunEnd::End:
      return "End";
    case RunEnd::ClickAtCaret:
      return "a click at the caret";
    case RunEnd::ClickElsewhere:
      return "a click elsewhere in the field";
    case RunEnd::TabAwayAndBack:
      return "Tab away and Shift+Tab back";
    case RunEnd::ActivationAwayAndBack:
      return "the activation lost and regained";
    case RunEnd::EnterTaken:
      return "Enter, which the page takes";
    case RunEnd::ProgramWrite:
      return "the program's write after a wheel";
  }
  return "an end";
}

std::vector<RunEnd> RunEndsFor(const QLineEdit& field, const ui::Binding& binding) {
  std::vector<RunEnd> ends = {RunEnd::End, RunEnd::ClickAtCaret, RunEnd::ClickElsewhere,
                              RunEnd::TabAwayAndBack, RunEnd::ActivationAwayAndBack};
  const model::Control* control = binding.ControlOf(&field);
  if (control != nullptr && control->Handles(model::Event::KeyDown)) {
    ends.push_back(RunEnd::EnterTaken);
  }
  if (!WheelTakers(field, binding).empty()) ends.push_back(RunEnd::ProgramWrite);
  return ends;
}

UndoVerdict TypeEndRunUndo(QLineEdit& edit, const ui::Binding& binding, const QString& earlier,
                           RunEnd end, const QString& run, fuzz::Random& random) {
  const QPointer<QLineEdit> field(&edit);
  const model::Control* control = binding.ControlOf(field);
  const std::string where = control != nullptr ? control->Name() : "a field";
  // Room for both runs: where the field lacks it, the first run takes the place of its whole
  // text, and is cut to leave room for the second.
  if (field->text().size() + earlier.size() + run.size() > field->maxLength()) {
    ClickKey(TypingWindow(), Qt::Key_A, Qt::ControlModifier);
  }
  TypeText(earlier.left(std::max<qsizetype>(0, field->maxLength() - run.size())));
  if (!Writable(field)) return {};
  const QString afterEarlier = field->text();
  bool userEdit = false;
  QMetaObject::Connection watch =
      QObject::connect(field, &QLineEdit::textEdited, [&userEdit] { userEdit = true; });
  EndRun(*field, binding, end, random);
  QObject::disconnect(watch);
  if (!Writable(field)) return {};
  if (end == RunEnd::ProgramWrite && (userEdit || field->text() == afterEarlier)) return {};

  const QString before = field->text();
  const std::optional<QString> typed = WithRun(*field, run);
  TypeText(run);
  if (!typed || *typed == before || !Writable(field) || field->text() != *typed) return {};

  QStringList edits;  // the texts the field hands the model as the user's
  watch = QObject::connect(field, &QLineEdit::textEdited,
                           [&edits](const QString& text) { edits << text; });
  const auto undo = [&edits] {
    edits.clear();
    ClickKey(TypingWindow(), Qt::Key_Z, Qt::ControlModifier);
    return edits.isEmpty() ? std::optional<QString>() : edits.front();
  };
  const std::string after =
      std::string(RunEndName(end)) + " and typing " + fuzz::Escaped(Str(run)) + " into " + where;
  UndoVerdict verdict{true, {}};
  const std::optional<QString> undone = undo();
  if (undone != before) {
    verdict.fault = "Ctrl+Z after " + after + " gave " + Shown(undone) +
                    "; before the typing it read " + fuzz::Escaped(Str(before));
  } else if (field != nullptr && QApplication::focusWidget() == field) {
    // The model's answer to the undo may write the field (a refusal empties it), and a program
    // write leaves nothing to undo. Only the field tells the two apart: the model writes its
    // control, and a write of the text the field shows already changes nothing in the field,
    // not even what it can undo.
    const QString answered = field->text();
    const std::optional<QString> redone = undo();
    if (answered == before && redone != *typed) {
      verdict.fault = "a second Ctrl+Z after " + after + " gave " + Shown(redone) +
                      "; the typing left " + fuzz::Escaped(Str(*typed));
    } else if (answered != before && redone) {
      verdict.fault = "a second Ctrl+Z after " + after + " gave " + Shown(redone) +
                      ", though the program wrote " + fuzz::Escaped(Str(answered)) +
                      " in answer to the first, which leaves nothing to undo";
    }
  }
  QObject::disconnect(watch);
  return verdict;
}

}  // namespace support
