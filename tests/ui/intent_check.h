#pragma once
// Whether the window passes to the model exactly what the user's inputs do. The check sees the
// input events as Qt delivers them to the program's widgets, each with the control it reached
// (the control itself, a tab of it, its open list or its menu) and the row, item or page it
// reached there, and every action as the binding passes it on. Two rules, each a table below that
// the check reads and its fault messages quote:
//   - every action has a cause: the input being delivered when the action is passed (an action
//     that Qt puts off to a timer or a queued call has none), or for a mnemonic's click, which
//     Qt makes a moment later, a key of the step or the step before;
//   - an input that always acts passes its action while it is being delivered, or for a
//     mnemonic, whose click Qt makes a moment later, in its step or the step after.

#include <QEvent>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <set>
#include <string>
#include <vector>

#include "model/control.h"
#include "model/desktop.h"
#include "ui/binding.h"

namespace support {

// Where on its control an input landed.
enum class Part { None, Own, Tab, OpenList, Menu };

// One input event as a widget of the program received it.
struct Input {
  QEvent::Type type = QEvent::None;  // a shortcut override counts as the key press it is
  Qt::MouseButton button = Qt::NoButton;
  Qt::MouseButtons buttons = Qt::NoButton;
  int key = 0;
  QString text;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  bool spontaneous = false;  // sent by the window system, not by the program itself
  std::string window{};      // the model window's name; empty outside the program's windows
  std::string control{};     // the control's name; empty for the bare window
  model::Kind kind = model::Kind::Label;
  Part part = Part::None;
  // The row, item or page the input points at: the list row or open-list row under the pointer,
  // the open list's highlighted row when a key reached it, the page of a tab, the page an arrow
  // on a tab control turns to. -1 for none.
  int target = -1;
  // The row or item that Qt's own handling of the input made current; -1 for none.
  int reached = -1;
  // What the receiving control allowed when the input came: a button or list that was enabled,
  // a field with room for one more character.
  bool enabled = false;
  bool roomForCharacter = false;
  // A key that a line edit edits with on this desktop other than by its text: Backspace, or one
  // of the platform's keys for delete, paste, cut, undo, redo and the deletes of a word or line.
  bool editingKey = false;
  // What the receiving control's page does with the input: it takes Return and Enter (a handler
  // of KeyDown), or a double-click on its sketch.
  bool takesEnter = false;
  bool takesDoubleClick = false;
  // The button that Alt and this key click as its mnemonic, the only shown and enabled one of
  // the active window with that mnemonic; null for none.
  QPointer<QWidget> mnemonicButton;
  std::string mnemonicControl{};
  std::string openedList{};     // the drop-down whose list opened while the input was delivered
  QPoint at;                    // where a mouse input reached the control's own widget
  bool afterPressOnIt = false;  // a left release at the point of its press on a button held down
  bool fromLastStep = false;
};

// An action as the check judges it.
struct SeenAction {
  ui::PassedAction::Kind kind;
  std::string window;
  std::string control;  // empty for a close request
  model::Kind controlKind;
  int argument;
  int mnemonic;  // of the control's caption, 0 for none
};

// An input as recorded, with the actions passed while it was being delivered.
struct Delivered : Input {
  std::vector<SeenAction> passed{};
};

enum class When {
  Delivering,      // the input is the one being delivered when the action is passed
  ThisOrLastStep,  // any input of the step or the one before
  Always,          // the action needs no input
};

struct CauseRule {
  ui::PassedAction::Kind action;
  When when;
  const char* inputs;  // as a fault message names them
  bool (*causes)(const Input&, const SeenAction&);
};

bool ChoosesRow(const Input& in, const SeenAction& action);
bool ChoosesItem(const Input& in, const SeenAction& action);
bool Edits(const Input& in, const SeenAction& action);
bool ClicksDirectly(const Input& in, const SeenAction& action);
bool PressesMnemonic(const Input& in, const SeenAction& action);
bool StepsInRadioGroup(const Input& in, const SeenAction& action);
bool TurnsPage(const Input& in, const SeenAction& action);
bool DoubleClicks(const Input& in, const SeenAction& action);
bool Wheels(const Input& in, const SeenAction& action);
bool PressesEnter(const Input& in, const SeenAction& action);
bool OpensList(const Input& in, const SeenAction& action);
bool RequestsClose(const Input& in, const SeenAction& action);

// The inputs that may cause each action, as the binding and Qt do it on this desktop.
inline constexpr CauseRule kCauseRules[] = {
    {ui::PassedAction::Kind::ChooseRow, When::Delivering,
     "a left press or drag on that row, or a navigation or search key that made it current",
     &ChoosesRow},
    {ui::PassedAction::Kind::ChooseItem, When::Delivering,
     "a left release on that row of the open list, Return or Enter on the open list's "
     "highlighted row, or a key on the closed box that made that item current",
     &ChoosesItem},
    {ui::PassedAction::Kind::Edit, When::Delivering,
     "a key that can edit, in the field, and is not held with Alt alone (typed text, Backspace, "
     "the platform's delete, paste, cut, undo, redo and word or line deletes), an input method's "
     "text in it, a middle click on it (the X11 paste), a key or a click in its menu",
     &Edits},
    {ui::PassedAction::Kind::Click, When::Delivering,
     "a left release on it, Space on it, Return or Enter on a push button", &ClicksDirectly},
    {ui::PassedAction::Kind::Click, When::ThisOrLastStep,
     "its mnemonic, Alt and the letter after & in its caption, in its window", &PressesMnemonic},
    {ui::PassedAction::Kind::ArrowInRadioGroup, When::Delivering, "an arrow alone on that radio",
     &StepsInRadioGroup},
    {ui::PassedAction::Kind::ShowPage, When::Delivering,
     "a left release on that page's tab, or an arrow alone on the focused tab control that turns "
     "to it",
     &TurnsPage},
    {ui::PassedAction::Kind::DoubleClick, When::Delivering, "a left double-click on it",
     &DoubleClicks},
    {ui::PassedAction::Kind::Wheel, When::Delivering, "a wheel over it", &Wheels},
    {ui::PassedAction::Kind::KeyDown, When::Delivering, "Return or Enter on it", &PressesEnter},
    {ui::PassedAction::Kind::OpenList, When::Delivering,
     "a left press on the box, or F4, Space, Alt+Down or Alt+Up on it", &OpensList},
    {ui::PassedAction::Kind::Close, When::Delivering,
     "the window system's close request for that window", &RequestsClose},
    {ui::PassedAction::Kind::Focus, When::Always, "none: clicks, Tab and the program move it",
     nullptr},
    {ui::PassedAction::Kind::Tick, When::Always, "none: the timer", nullptr},
};

// The control of the input's window that an input always acts on, and the row or item its
// action must carry (-1 for any).
struct EffectTarget {
  std::string control;
  int argument = -1;
};

struct EffectRule {
  ui::PassedAction::Kind action;
  // Delivering: the action is passed while the input is delivered. ThisOrLastStep: Qt passes it a
  // moment later, so that the input is judged in the step after its own, against the actions of
  // both steps.
  When when;
  const char* input;  // as a fault message names it
  // Whether the input always acts; `target` is set to what it acts on, the control it reached
  // unless the rule says otherwise.
  bool (*acts)(const Input&, EffectTarget& target);
};

bool ChoosesHighlightedItem(const Input& in, EffectTarget& target);
bool PressesShownRow(const Input& in, EffectTarget& target);
bool ClicksEnabledButton(const Input& in, EffectTarget& target);
bool TypesDigit(const Input& in, EffectTarget& target);
bool PressesTakenEnter(const Input& in, EffectTarget& target);
bool DoubleClicksSketch(const Input& in, EffectTarget& target);
bool OpensDropDown(const Input& in, EffectTarget& target);
bool ClicksByMnemonic(const Input& in, EffectTarget& target);

// Inputs that always act: each must pass its action, on the control and in the window it
// reached.
inline constexpr EffectRule kEffectRules[] = {
    {ui::PassedAction::Kind::ChooseItem, When::Delivering,
     "Return or Enter on the highlighted row of an open list, the current item's row too",
     &ChoosesHighlightedItem},
    {ui::PassedAction::Kind::ChooseRow, When::Delivering,
     "a left press on a row that an enabled list shows", &PressesShownRow},
    {ui::PassedAction::Kind::Click, When::Delivering,
     "a left press and release on an enabled button", &ClicksEnabledButton},
    {ui::PassedAction::Kind::Edit, When::Delivering,
     "a typed digit in an enabled, writable field with room for it", &TypesDigit},
    {ui::PassedAction::Kind::KeyDown, When::Delivering,
     "Return or Enter on a control whose page takes it (a handler of KeyDown)", &PressesTakenEnter},
    {ui::PassedAction::Kind::DoubleClick, When::Delivering,
     "a left double-click on a sketch whose page takes it", &DoubleClicksSketch},
    {ui::PassedAction::Kind::OpenList, When::Delivering, "an input that opened a drop-down's list",
     &OpensDropDown},
    {ui::PassedAction::Kind::Click, When::ThisOrLastStep,
     "Alt and the mnemonic of the one shown, enabled button of the active window with it, which Qt "
     "clicks a moment later",
     &ClicksByMnemonic},
};

class IntentCheck : public QObject {
 public:
  // Watches the application's input and the binding's actions until destroyed.
  IntentCheck(const model::Desktop& desktop, ui::Binding& binding);
  ~IntentCheck() override;

  // A new step: the inputs of the last one are forgotten, but for its Alt keys (mnemonics), and
  // so are the actions of the one before it.
  void BeginStep();
  // The first action of the step that no input caused, or else the first input that always acts
  // and passed no action (a mnemonic of the step before); empty when there was neither.
  std::string Fault() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Record(QWidget* receiver, const QEvent& event);
  // Where the input landed: the control that the receiving widget shows, or that owns its
  // popup, the model window and what the input points at there.
  // Returns the control's own widget, nullptr when the input reached no control.
  QWidget* Locate(QWidget* receiver, const QEvent& event, Input& input) const;
  static void NoteControlState(const QWidget* own, const model::Control& control, Input& input);
  void NoteMnemonic(const QWidget* receiver, Input& input) const;
  // Notes on the input being delivered the drop-down whose list a popup shows.
  void NoteListShown(const QWidget* popup);
  void Aim(QWidget* own, const QWidget* receiver, const QEvent& event, Input& input) const;
  // Whether Qt hands this event on to a parent widget that ignored the last one.
  bool PassedOnToParent(const QWidget* receiver, const QEvent& event) const;
  bool Repeated(const QWidget* receiver, const QEvent& event) const;
  // Notes the row or item that Qt's own handling of an input makes current in a list or box.
  void WatchCurrent(QWidget* own, const Input& input);
  void Watch(const ui::PassedAction& passed);
  bool Caused(const SeenAction& action) const;
  bool Acted(const Delivered& input, const EffectRule& rule, const EffectTarget& target) const;
  std::string Describe(const Input& input) const;

  const model::Desktop& m_desktop;
  ui::Binding& m_binding;
  std::vector<Delivered> m_inputs;
  // The actions passed in this step and in the one before.
  std::vector<SeenAction> m_stepActions;
  std::vector<SeenAction> m_lastStepActions;
  // Whether the last input recorded is still being delivered: a timer or a queued call that Qt
  // runs ends every delivery.
  bool m_delivering = false;
  // The last input recorded, to tell an event that Qt passes on to the parents from a new one.
  QPointer<QWidget> m_lastReceiver;
  QEvent::Type m_lastType = QEvent::None;
  quint64 m_lastTime = 0;
  std::set<const QObject*> m_watchedCurrent;
  std::string m_fault;
};

}  // namespace support
