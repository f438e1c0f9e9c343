#pragma once
// The window fuzzer's undo of a run of typing and the rule it must keep: a run of typed
// characters is one edit, which Ctrl+Z takes back whole, and a second Ctrl+Z brings it again. A
// run ends in many ways (ui/widgets.h, EditBox), and each is tried before the run that is undone:
// a run typed first, then its end, then the run, then Ctrl+Z twice. Were the end not to end the
// first run, Ctrl+Z would take both back.

#include <QLineEdit>
#include <QString>
#include <string>
#include <vector>

#include "tests/fuzz/random_source.h"
#include "ui/binding.h"

namespace support {

// The ends of a run of typing that can come before the run undone.
enum class RunEnd {
  End,                    // the End key
  ClickAtCaret,           // a left click in the field where its caret stands
  ClickElsewhere,         // a left click anywhere else in the field
  TabAwayAndBack,         // Tab, then Shift+Tab back to the field
  ActivationAwayAndBack,  // the window loses the activation and gets it back
  EnterTaken,             // Return or the keypad's Enter, where the page takes it (KeyDown)
  ProgramWrite,           // the program writes the field, after a wheel over a drop-down
};

const char* RunEndName(RunEnd end);

// The ends that can be had for the field now: Enter where its control handles KeyDown, a program
// write where a shown, enabled drop-down of its window handles the wheel, which may write it.
std::vector<RunEnd> RunEndsFor(const QLineEdit& field, const ui::Binding& binding);

struct UndoVerdict {
  // Whether the undo was judged: the end came about (a program write is one only where the
  // field shows another text with no edit of the user's), and the run then went in whole, with
  // the focus still in the field.
  bool checked = false;
  std::string fault;  // empty when Ctrl+Z did what it must
};

// In the field with the focus: types `earlier` (over the whole text, with Ctrl+A, and cut where
// the field has no room for both runs), ends it as `end` says, types `run`, then presses
// Ctrl+Z, which must hand the model the text from before the run, and Ctrl+Z again, which must
// hand it the run's text, unless the program has written the field in answer to the first.
// `random` picks the point of a click elsewhere and the key or wheel of an end.
UndoVerdict TypeEndRunUndo(QLineEdit& field, const ui::Binding& binding, const QString& earlier,
                           RunEnd end, const QString& run, fuzz::Random& random);

}  // namespace support
