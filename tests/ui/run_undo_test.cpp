// The undo check that the window fuzzer runs after each end of a run of typing: what the user did
// passes; an end that leaves the run open, an undo that cannot be redone and a redo after the
// program's write are faults. Each slip is planted with an event filter, as a fault of the program
// would show itself.

#include "tests/ui/run_undo.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "tests/ui/real_input.h"
#include "tests/ui/slip.h"

namespace {

using support::RunEnd;
using support::Slip;
using support::UndoVerdict;

bool IsKeyPress(const QEvent& event, Qt::Key key) {
  return event.type() == QEvent::KeyPress && static_cast<const QKeyEvent&>(event).key() == key;
}

bool IsMousePress(const QEvent& event) {
  return event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick;
}

// Where each end can be had: Enter on the calculator page, whose 计算式 computes on it; a
// program write on the H-section page, where a wheel over 规格 empties 计算长度.
struct EndCase {
  const char* name;
  RunEnd end;
  int page;
  const char* field;
};

const EndCase kEnds[] = {
    {"End", RunEnd::End, 2, "计算长度I"},
    {"ClickAtCaret", RunEnd::ClickAtCaret, 2, "计算长度I"},
    {"ClickElsewhere", RunEnd::ClickElsewhere, 2, "计算长度I"},
    {"TabAwayAndBack", RunEnd::TabAwayAndBack, 2, "计算长度I"},
    {"ActivationAwayAndBack", RunEnd::ActivationAwayAndBack, 2, "计算长度I"},
    {"EnterTaken", RunEnd::EnterTaken, 9, "计算式"},
    {"ProgramWrite", RunEnd::ProgramWrite, 0, "计算长度"},
};

class RunUndoTest : public support::RealInputTest {
 protected:
  // The field with the focus, showing "5" as the program wrote it.
  QLineEdit* Start(int page, const char* name) {
    ShowPage(page);
    Get(name).SetText("5");
    TypeInto(name, "");
    return qobject_cast<QLineEdit*>(Widget(name));
  }

  // "12" typed, the end, "34" typed, Ctrl+Z twice.
  UndoVerdict Check(QLineEdit* field, RunEnd end) {
    fuzz::Random random(7);
    return support::TypeEndRunUndo(*field, binding, "12", end, "34", random);
  }
};

class EndOfRunTest : public RunUndoTest, public testing::WithParamInterface<EndCase> {};

TEST_P(EndOfRunTest, EndsTheRunBeforeTheOneUndone) {
  QLineEdit* field = Start(GetParam().page, GetParam().field);
  ASSERT_NE(field, nullptr);
  const std::vector<RunEnd> ends = support::RunEndsFor(*field, binding);
  EXPECT_NE(std::find(ends.begin(), ends.end(), GetParam().end), ends.end());
  const UndoVerdict verdict = Check(field, GetParam().end);
  EXPECT_TRUE(verdict.checked);
  EXPECT_EQ(verdict.fault, "");
}

// The end reaches the field, or the program writes it, without ending the run: Ctrl+Z then takes
// back both runs, to the "5" from before the first.
TEST_P(EndOfRunTest, AnEndThatLeavesTheRunOpenIsAFault) {
  QLineEdit* field = Start(GetParam().page, GetParam().field);
  ASSERT_NE(field, nullptr);
  QObject* target = field;
  std::function<bool(QEvent&)> keepOpen;
  switch (GetParam().end) {
    case RunEnd::End:
      keepOpen = [](QEvent& event) { return IsKeyPress(event, Qt::Key_End); };
      break;
    case RunEnd::ClickAtCaret:
    case RunEnd::ClickElsewhere:
      keepOpen = [](QEvent& event) { return IsMousePress(event); };
      break;
    case RunEnd::TabAwayAndBack:
      // Tab itself reaches the field before the focus moves: the field keeps it and the focus.
      keepOpen = [](QEvent& event) {
        return event.type() == QEvent::FocusOut || IsKeyPress(event, Qt::Key_Tab) ||
               IsKeyPress(event, Qt::Key_Backtab);
      };
      break;
    case RunEnd::ActivationAwayAndBack:
      keepOpen = [](QEvent& event) { return event.type() == QEvent::FocusOut; };
      break;
    case RunEnd::EnterTaken:
      keepOpen = [](QEvent& event) {
        return IsKeyPress(event, Qt::Key_Return) || IsKeyPress(event, Qt::Key_Enter);
      };
      break;
    case RunEnd::ProgramWrite:
      // A write of the widget's own text, past the edit box's.
      target = Widget("规格");
      keepOpen = [field](QEvent& event) {
        if (event.type() != QEvent::Wheel) return false;
        field->setText("");
        return true;
      };
      break;
  }
  const Slip slip(target, keepOpen);
  const UndoVerdict verdict = Check(field, GetParam().end);
  EXPECT_TRUE(verdict.checked) << verdict.fault;
  EXPECT_NE(verdict.fault.find("Ctrl+Z after " + std::string(support::RunEndName(GetParam().end))),
            std::string::npos)
      << verdict.fault;
  EXPECT_NE(verdict.fault.find("gave \"5\""), std::string::npos) << verdict.fault;
}

INSTANTIATE_TEST_SUITE_P(Ends, EndOfRunTest, testing::ValuesIn(kEnds),
                         [](const testing::TestParamInfo<EndCase>& row) {
                           return std::string(row.param.name);
                         });

// The second Ctrl+Z swallowed: the run typed cannot be brought back.
TEST_F(RunUndoTest, AnUndoThatCannotBeRedoneIsAFault) {
  QLineEdit* field = Start(2, "计算长度I");
  int undos = 0;
  const Slip secondUndoLost(
      field, [&undos](QEvent& event) { return IsKeyPress(event, Qt::Key_Z) && ++undos == 2; });
  const UndoVerdict verdict = Check(field, RunEnd::End);
  EXPECT_TRUE(verdict.checked);
  EXPECT_NE(verdict.fault.find("a second Ctrl+Z after End and typing \"34\" into 计算长度I gave "
                               "nothing; the typing left"),
            std::string::npos)
      << verdict.fault;
}

// The model answers the first undo by writing the field: the second then has nothing to bring
// back, and one that brings back something all the same is a fault.
TEST_F(RunUndoTest, AfterTheProgramWroteTheFieldNothingIsRedone) {
  QLineEdit* field = Start(2, "计算长度I");
  bool typed = false;
  const QMetaObject::Connection refusal =
      QObject::connect(field, &QLineEdit::textEdited, [this, &typed](const QString& text) {
        // The first edit after the run is the undo's.
        if (std::exchange(typed, text.endsWith("34")) && !text.endsWith("34")) {
          Get("计算长度I").SetText("");
        }
      });
  UndoVerdict verdict = Check(field, RunEnd::End);
  EXPECT_TRUE(verdict.checked);
  EXPECT_EQ(verdict.fault, "");

  field = Start(2, "计算长度I");
  int undos = 0;
  const Slip redoAnyway(field, [field, &undos](QEvent& event) {
    if (!IsKeyPress(event, Qt::Key_Z) || ++undos != 2) return false;
    field->insert("9");
    return true;
  });
  verdict = Check(field, RunEnd::End);
  QObject::disconnect(refusal);
  EXPECT_TRUE(verdict.checked);
  EXPECT_NE(verdict.fault.find("though the program wrote \"\" in answer to the first"),
            std::string::npos)
      << verdict.fault;
}

}  // namespace
