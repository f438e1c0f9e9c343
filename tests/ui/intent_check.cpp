#include "tests/ui/intent_check.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <algorithm>

#include "tests/ui/control_lookup.h"
#include "tests/ui/mouse_buttons.h"
#include "ui/widgets.h"

namespace support {

namespace {

using Kind = ui::PassedAction::Kind;

bool IsMouse(QEvent::Type type) {
  return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
         type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
}

// A shortcut override is the key press as the focus widget first sees it: a key that Qt takes
// for a shortcut or a mnemonic reaches no widget as a key press.
bool IsKey(QEvent::Type type) {
  return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
}

bool IsArrow(int key) {
  return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// Keys that move a list's current row: the arrows, Home, End and the page keys.
bool IsNavigation(int key) {
  return IsArrow(key) || key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_PageUp ||
         key == Qt::Key_PageDown;
}

bool Plain(const Input& in) {
  return (in.modifiers & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool IsEnter(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A printable character typed without Ctrl or Alt: a list searches its rows for it.
bool IsSearch(const Input& in) {
  return !in.text.isEmpty() && in.text.front().isPrint() &&
         (in.modifiers & (Qt::ControlModifier | Qt::AltModifier)) == Qt::NoModifier;
}

bool On(const Input& in, const SeenAction& action, Part part) {
  return in.window == action.window && in.control == action.control && in.part == part;
}

bool KeyDown(const Input& in) {
  return in.type == QEvent::KeyPress;
}

// The second press of a double-click reaches the widget as the double-click.
bool LeftPress(const Input& in) {
  return (in.type == QEvent::MouseButtonPress || in.type == QEvent::MouseButtonDblClick) &&
         in.button == Qt::LeftButton;
}

bool LeftRelease(const Input& in) {
  return in.type == QEvent::MouseButtonRelease && in.button == Qt::LeftButton;
}

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::Focus:
      return "a focus";
    case Kind::Edit:
      return "an edit";
    case Kind::Click:
      return "a click";
    case Kind::ArrowInRadioGroup:
      return "an arrow in a radio group";
    case Kind::OpenList:
      return "a list opened";
    case Kind::ChooseItem:
      return "an item chosen";
    case Kind::ChooseRow:
      return "a list row chosen";
    case Kind::Wheel:
      return "a wheel";
    case Kind::DoubleClick:
      return "a double-click";
    case Kind::KeyDown:
      return "a key down";
    case Kind::ShowPage:
      return "a page shown";
    case Kind::Tick:
      return "a tick";
    case Kind::Close:
      return "a close";
  }
  return "an action";
}

// Whether a release at the point clicks the button, as the button itself tells it: a radio or a
// check box takes clicks on its mark and caption only.
bool ClicksAt(const QAbstractButton& button, QPoint at) {
  struct Peek : QAbstractButton {
    static bool Hits(const QAbstractButton& of, QPoint at) { return (of.*(&Peek::hitButton))(at); }
  };
  return Peek::Hits(button, at);
}

// The row that the user sees under a point of the list's viewport: the row whose rectangle, as far
// as the viewport shows it, holds the point; -1 for none.
int ShownRowAt(const QAbstractItemView& view, QPoint at) {
  const QRect shown = view.viewport()->rect();
  for (int row = 0; row < view.model()->rowCount(); ++row) {
    if ((view.visualRect(view.model()->index(row, 0)) & shown).contains(at)) return row;
  }
  return -1;
}

// Alt held without Ctrl: a menu or mnemonic key, which never types, also where no mnemonic takes
// it. The third level of a layout (Mode_switch, or Ctrl+Alt) types.
bool WithAlt(const Input& in) {
  return in.modifiers.testFlag(Qt::AltModifier) && !in.modifiers.testFlag(Qt::ControlModifier) &&
         !in.modifiers.testFlag(Qt::GroupSwitchModifier);
}

// Whether the key's text goes in, as a line edit takes it: judged by its first character, as a
// code point, so that one outside the basic plane counts whole. A format character always goes
// in; with Ctrl, or Ctrl and Shift, and nothing else held, the text is a shortcut's.
bool TypesText(const Input& in) {
  if (in.text.isEmpty()) return false;
  const QChar first = in.text.front();
  const bool pair = first.isHighSurrogate() && in.text.size() > 1 && in.text[1].isLowSurrogate();
  const char32_t character = pair ? QChar::surrogateToUcs4(first, in.text[1]) : first.unicode();
  const QChar::Category category = QChar::category(character);
  if (category == QChar::Other_Format) return true;
  if (in.modifiers == Qt::ControlModifier ||
      in.modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
    return false;
  }
  return pair || QChar::isPrint(character) || category == QChar::Other_PrivateUse;
}

// A key press that can edit a field: its text, or a key that the line edit edits with, unless Alt
// is held without Ctrl (the edit box leaves those keys to the window).
bool CanEdit(const Input& in) {
  return KeyDown(in) && !WithAlt(in) && (TypesText(in) || in.editingKey);
}

// The keys a line edit edits with besides typed text, as this platform binds them: Backspace
// (with Ctrl, the word before), and the key sequences of delete, paste, cut, undo and redo and of
// the deletes of a word or of the line (Ctrl+K and Ctrl+U on X11, none on the offscreen
// platform). Shift+Insert and Shift+Delete are among the paste and cut keys.
bool IsEditingKey(const QKeyEvent& key) {
  static constexpr QKeySequence::StandardKey kEditing[] = {
      QKeySequence::Delete,
      QKeySequence::Paste,
      QKeySequence::Cut,
      QKeySequence::Undo,
      QKeySequence::Redo,
      QKeySequence::DeleteStartOfWord,
      QKeySequence::DeleteEndOfWord,
      QKeySequence::DeleteEndOfLine,
      QKeySequence::DeleteCompleteLine,
  };
  return key.key() == Qt::Key_Backspace ||
         std::any_of(std::begin(kEditing), std::end(kEditing),
                     [&key](QKeySequence::StandardKey sequence) { return key.matches(sequence); });
}

}  // namespace

bool ChoosesRow(const Input& in, const SeenAction& action) {
  if (!On(in, action, Part::Own)) return false;
  const bool leftDrag = in.type == QEvent::MouseMove && in.buttons.testFlag(Qt::LeftButton);
  if (LeftPress(in) || leftDrag) return in.target == action.argument;
  return KeyDown(in) && (IsNavigation(in.key) || IsSearch(in)) && in.reached == action.argument;
}

bool ChoosesItem(const Input& in, const SeenAction& action) {
  if (On(in, action, Part::OpenList)) {
    const bool choosing = LeftRelease(in) || (KeyDown(in) && IsEnter(in.key));
    return choosing && in.target == action.argument;
  }
  return On(in, action, Part::Own) && KeyDown(in) && in.reached == action.argument;
}

bool Edits(const Input& in, const SeenAction& action) {
  if (On(in, action, Part::Menu)) return KeyDown(in) || IsMouse(in.type);
  const bool middle = IsMouse(in.type) && in.button == Qt::MiddleButton;
  return On(in, action, Part::Own) && (CanEdit(in) || in.type == QEvent::InputMethod || middle);
}

bool ClicksDirectly(const Input& in, const SeenAction& action) {
  if (!On(in, action, Part::Own)) return false;
  const bool space = IsKey(in.type) && in.key == Qt::Key_Space;
  const bool enter =
      KeyDown(in) && IsEnter(in.key) && action.controlKind == model::Kind::PushButton;
  return LeftRelease(in) || space || enter;
}

bool PressesMnemonic(const Input& in, const SeenAction& action) {
  return KeyDown(in) && in.window == action.window && action.mnemonic != 0 &&
         in.key == action.mnemonic && in.modifiers.testFlag(Qt::AltModifier);
}

bool StepsInRadioGroup(const Input& in, const SeenAction& action) {
  return On(in, action, Part::Own) && KeyDown(in) && IsArrow(in.key) && Plain(in);
}

bool TurnsPage(const Input& in, const SeenAction& action) {
  const bool tab = On(in, action, Part::Tab) && LeftRelease(in);
  const bool arrow = On(in, action, Part::Own) && KeyDown(in) && IsArrow(in.key) && Plain(in);
  return (tab || arrow) && in.target == action.argument;
}

bool DoubleClicks(const Input& in, const SeenAction& action) {
  return On(in, action, Part::Own) && in.type == QEvent::MouseButtonDblClick &&
         in.button == Qt::LeftButton;
}

bool Wheels(const Input& in, const SeenAction& action) {
  return On(in, action, Part::Own) && in.type == QEvent::Wheel;
}

bool PressesEnter(const Input& in, const SeenAction& action) {
  return On(in, action, Part::Own) && KeyDown(in) && IsEnter(in.key);
}

bool OpensList(const Input& in, const SeenAction& action) {
  const bool alt = in.modifiers.testFlag(Qt::AltModifier);
  const bool opening = in.key == Qt::Key_F4 || in.key == Qt::Key_Space ||
                       (alt && (in.key == Qt::Key_Down || in.key == Qt::Key_Up));
  return On(in, action, Part::Own) && (LeftPress(in) || (KeyDown(in) && opening));
}

bool RequestsClose(const Input& in, const SeenAction& action) {
  return in.type == QEvent::Close && in.spontaneous && in.window == action.window;
}

bool ChoosesHighlightedItem(const Input& in, EffectTarget& target) {
  target.argument = in.target;
  return in.part == Part::OpenList && KeyDown(in) && IsEnter(in.key) && in.target >= 0;
}

bool PressesShownRow(const Input& in, EffectTarget& target) {
  target.argument = in.target;
  return in.part == Part::Own && in.kind == model::Kind::ListBox && in.enabled &&
         in.type == QEvent::MouseButtonPress && in.button == Qt::LeftButton && in.target >= 0;
}

bool ClicksEnabledButton(const Input& in, EffectTarget&) {
  const bool button = in.kind == model::Kind::PushButton || in.kind == model::Kind::CheckBox ||
                      in.kind == model::Kind::RadioButton;
  return in.part == Part::Own && button && in.enabled && LeftRelease(in) && in.afterPressOnIt;
}

bool TypesDigit(const Input& in, EffectTarget&) {
  const bool digit = in.text.size() == 1 && in.text.front().isDigit() &&
                     in.text.front().unicode() < 0x80 && Plain(in);
  return in.part == Part::Own && in.kind == model::Kind::EditBox && KeyDown(in) && digit &&
         in.roomForCharacter;
}

// The binding hands Return and Enter to a control that handles KeyDown before the widget sees
// them, whatever else is held: no shortcut of the program takes them.
bool PressesTakenEnter(const Input& in, EffectTarget&) {
  return in.part == Part::Own && KeyDown(in) && IsEnter(in.key) && in.takesEnter;
}

// The words on a sketch let the mouse through, so that its double-click reaches the sketch.
bool DoubleClicksSketch(const Input& in, EffectTarget&) {
  return in.part == Part::Own && in.kind == model::Kind::PictureBox && in.takesDoubleClick &&
         in.type == QEvent::MouseButtonDblClick && in.button == Qt::LeftButton;
}

// The drop-down passes the opening from its showPopup, the one way Qt opens the list, whichever
// input opened it.
bool OpensDropDown(const Input& in, EffectTarget& target) {
  target.control = in.openedList;
  return !in.openedList.empty();
}

// Qt clicks on a timer of its own, which runs whenever the button still stands: a window closed
// before it, which takes the binding's control away and hides the button, leaves the key without
// its click.
bool ClicksByMnemonic(const Input& in, EffectTarget& target) {
  target.control = in.mnemonicControl;
  return in.mnemonicButton != nullptr && in.mnemonicButton->isVisible();
}

IntentCheck::IntentCheck(const model::Desktop& desktop, ui::Binding& binding)
    : m_desktop(desktop), m_binding(binding) {
  qApp->installEventFilter(this);
  m_binding.WatchActions([this](const ui::PassedAction& action) { Watch(action); });
}

IntentCheck::~IntentCheck() {
  m_binding.WatchActions({});
  qApp->removeEventFilter(this);
}

void IntentCheck::BeginStep() {
  std::erase_if(m_inputs, [](const Input& input) {
    return input.fromLastStep || input.type != QEvent::KeyPress ||
           !input.modifiers.testFlag(Qt::AltModifier);
  });
  for (Input& input : m_inputs)
    input.fromLastStep = true;
  m_lastStepActions = std::exchange(m_stepActions, {});
  m_delivering = false;
  m_lastReceiver = nullptr;
  m_lastType = QEvent::None;
  m_fault.clear();
}

std::string IntentCheck::Fault() const {
  if (!m_fault.empty()) return m_fault;
  for (const Delivered& input : m_inputs) {
    for (const EffectRule& rule : kEffectRules) {
      // A delayed action is judged once both of the steps it may fall in have passed.
      if (input.fromLastStep != (rule.when == When::ThisOrLastStep)) continue;
      EffectTarget target{input.control};
      if (!rule.acts(input, target) || Acted(input, rule, target)) continue;
      std::string where = input.window;
      if (!target.control.empty()) where += "." + target.control;
      return Describe(input) + " passed nothing; it always passes " + KindName(rule.action) +
             (target.argument >= 0 ? " (" + std::to_string(target.argument) + ")" : "") + " on " +
             where + ", as " + rule.input + " does";
    }
  }
  return {};
}

// Whether the action the rule names was passed on the input's window and target: while the input
// was delivered, or for a delayed one in its step or the next.
bool IntentCheck::Acted(const Delivered& input, const EffectRule& rule,
                        const EffectTarget& target) const {
  const auto hits = [&](const SeenAction& action) {
    return action.kind == rule.action && action.window == input.window &&
           action.control == target.control &&
           (target.argument < 0 || target.argument == action.argument);
  };
  if (rule.when == When::Delivering)
    return std::any_of(input.passed.begin(), input.passed.end(), hits);
  return std::any_of(m_lastStepActions.begin(), m_lastStepActions.end(), hits) ||
         std::any_of(m_stepActions.begin(), m_stepActions.end(), hits);
}

bool IntentCheck::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::Timer || type == QEvent::MetaCall) {
    m_delivering = false;
  } else if (watched->isWidgetType()) {
    auto* receiver = static_cast<QWidget*>(watched);
    if (IsMouse(type) || IsKey(type) || type == QEvent::Wheel || type == QEvent::InputMethod) {
      // A move with no button held reaches nothing: only drags are kept.
      if (type != QEvent::MouseMove ||
          static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton) {
        Record(receiver, *event);
      }
    } else if (type == QEvent::Close && receiver->isWindow() &&
               receiver->windowType() != Qt::Popup) {
      Record(receiver, *event);
    } else if (type == QEvent::Show && receiver->windowType() == Qt::Popup) {
      NoteListShown(receiver);
    }
  }
  return QObject::eventFilter(watched, event);
}

// An event that a widget ignores goes on to its parent with the same type and time; a new
// input of the same type never goes to the last one's parent at the same moment.
bool IntentCheck::PassedOnToParent(const QWidget* receiver, const QEvent& event) const {
  if (m_lastReceiver == nullptr || event.type() != m_lastType) return false;
  if (receiver == m_lastReceiver || !receiver->isAncestorOf(m_lastReceiver)) return false;
  const auto* input = dynamic_cast<const QInputEvent*>(&event);
  return input == nullptr || input->timestamp() == m_lastTime;
}

// The key press that follows its own shortcut override is the same input.
bool IntentCheck::Repeated(const QWidget* receiver, const QEvent& event) const {
  return event.type() == QEvent::KeyPress && m_lastType == QEvent::ShortcutOverride &&
         receiver == m_lastReceiver && !m_inputs.empty() &&
         m_inputs.back().key == static_cast<const QKeyEvent&>(event).key();
}

void IntentCheck::Record(QWidget* receiver, const QEvent& event) {
  if (PassedOnToParent(receiver, event)) return;
  const bool repeated = Repeated(receiver, event);
  // Kept for the repeated press too, so that its way on to the parents is known as such.
  m_lastReceiver = receiver;
  m_lastType = event.type();
  const auto* inputEvent = dynamic_cast<const QInputEvent*>(&event);
  m_lastTime = inputEvent != nullptr ? inputEvent->timestamp() : 0;
  m_delivering = true;
  if (repeated) return;

  Delivered input;
  input.type = event.type() == QEvent::ShortcutOverride ? QEvent::KeyPress : event.type();
  input.spontaneous = event.spontaneous();
  if (inputEvent != nullptr) input.modifiers = inputEvent->modifiers();
  if (IsMouse(event.type())) {
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    input.button = mouse.button();
    input.buttons = mouse.buttons();
  } else if (IsKey(event.type())) {
    const auto& key = static_cast<const QKeyEvent&>(event);
    input.key = key.key();
    input.text = key.text();
    input.editingKey = event.type() != QEvent::KeyRelease && IsEditingKey(key);
  }
  QWidget* own = Locate(receiver, event, input);
  if (input.type == QEvent::KeyPress) NoteMnemonic(receiver, input);
  if (input.part == Part::Own &&
      (input.kind == model::Kind::ListBox || input.kind == model::Kind::DropDownList)) {
    WatchCurrent(own, input);
  }
  m_inputs.push_back(std::move(input));
}

QWidget* IntentCheck::Locate(QWidget* receiver, const QEvent& event, Input& input) const {
  const model::Control* control = ControlAround(m_binding, receiver);
  if (control == nullptr) {
    for (const auto& window : m_desktop.Windows()) {
      if (m_binding.WidgetOf(*window) == receiver->window()) input.window = window->Name();
    }
    return nullptr;
  }
  input.window = control->GetWindow().Name();
  input.control = control->Name();
  input.kind = control->GetKind();
  QWidget* own = m_binding.WidgetOf(*control);
  const QWidget* top = receiver->window();
  const QPoint at = IsMouse(event.type())
                        ? static_cast<const QMouseEvent&>(event).position().toPoint()
                        : QPoint();
  if (top != own->window()) {
    input.part = qobject_cast<const QMenu*>(top) != nullptr ? Part::Menu : Part::OpenList;
    if (auto* box = qobject_cast<QComboBox*>(own); box != nullptr && input.part == Part::OpenList) {
      const bool inView = receiver == box->view()->viewport() && box->view()->rect().contains(at);
      if (IsKey(event.type()) || inView) input.target = box->view()->currentIndex().row();
    }
    return own;
  }
  if (auto* tabs = dynamic_cast<ui::MultiRowTabs*>(own); tabs != nullptr && receiver != own) {
    input.part = Part::Tab;
    for (int page = 0; page < tabs->Count(); ++page) {
      if (tabs->Tab(page) == receiver) input.target = page;
    }
    return own;
  }
  input.part = Part::Own;
  input.at = at;
  NoteControlState(own, *control, input);
  Aim(own, receiver, event, input);
  return own;
}

// What an input on the control's own widget points at: a list's row under the pointer, the page
// an arrow turns the tabs to, whether a release on a button ends a click that began on it.
void IntentCheck::Aim(QWidget* own, const QWidget* receiver, const QEvent& event,
                      Input& input) const {
  if (auto* list = qobject_cast<QListWidget*>(own); list != nullptr && IsMouse(event.type())) {
    if (receiver == list->viewport()) input.target = ShownRowAt(*list, input.at);
  } else if (auto* tabs = dynamic_cast<ui::MultiRowTabs*>(own);
             tabs != nullptr && IsKey(event.type()) && IsArrow(input.key)) {
    const bool back = input.key == Qt::Key_Left || input.key == Qt::Key_Up;
    input.target = tabs->CurrentPage() + (back ? -1 : 1);
  } else if (auto* button = qobject_cast<QAbstractButton*>(own);
             button != nullptr && LeftRelease(input)) {
    const auto press = std::find_if(m_inputs.rbegin(), m_inputs.rend(), [](const Input& in) {
      return IsMouse(in.type) && in.button == Qt::LeftButton && in.type != QEvent::MouseMove;
    });
    input.afterPressOnIt = button->isDown() && ClicksAt(*button, input.at) &&
                           press != m_inputs.rend() && LeftPress(*press) &&
                           press->window == input.window && press->control == input.control &&
                           press->at == input.at;
  }
}

void IntentCheck::NoteControlState(const QWidget* own, const model::Control& control,
                                   Input& input) {
  input.enabled = own->isEnabled();
  input.takesEnter = control.Handles(model::Event::KeyDown);
  input.takesDoubleClick = control.Handles(model::Event::DoubleClick);
  if (auto* edit = qobject_cast<const QLineEdit*>(own)) {
    input.roomForCharacter = edit->isEnabled() && !edit->isReadOnly() &&
                             (edit->text().size() < edit->maxLength() || edit->hasSelectedText());
  }
}

// Alt alone with a key: the one shown, enabled button or group of the active window whose caption
// has the key as its mnemonic takes it; where two or more have it, Qt only moves the focus among
// them. Alt and Shift are left out: whether Qt's shortcut map takes them for the mnemonic depends
// on the keyboard layout. A key that an open list or menu took reaches no mnemonic.
void IntentCheck::NoteMnemonic(const QWidget* receiver, Input& input) const {
  if (input.modifiers != Qt::AltModifier || input.part == Part::OpenList ||
      input.part == Part::Menu) {
    return;
  }
  QWidget* window = receiver->window();
  if (window != QApplication::activeWindow() || window->windowType() == Qt::Popup) return;
  const QKeySequence mnemonic(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(input.key)));
  QWidget* taker = nullptr;
  int takers = 0;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    QString caption;
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      caption = button->text();
    } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
      caption = group->title();
    } else {
      continue;
    }
    if (widget->isVisible() && widget->isEnabled() && QKeySequence::mnemonic(caption) == mnemonic) {
      taker = widget;
      ++takers;
    }
  }
  const model::Control* control = takers == 1 ? m_binding.ControlOf(taker) : nullptr;
  if (control == nullptr) return;
  const model::Kind kind = control->GetKind();
  if (kind == model::Kind::PushButton || kind == model::Kind::CheckBox ||
      kind == model::Kind::RadioButton) {
    input.mnemonicButton = taker;
    input.mnemonicControl = control->Name();
  }
}

void IntentCheck::NoteListShown(const QWidget* popup) {
  if (!m_delivering || m_inputs.empty()) return;
  const model::Control* control = ControlAround(m_binding, popup);
  if (control == nullptr || control->GetKind() != model::Kind::DropDownList) return;
  const auto* box = qobject_cast<const QComboBox*>(m_binding.WidgetOf(*control));
  Delivered& input = m_inputs.back();
  if (box != nullptr && box->view()->window() == popup &&
      input.window == control->GetWindow().Name()) {
    input.openedList = control->Name();
  }
}

// The binding writes a list's row and a box's item with the widget's signals blocked, so what
// reaches here is Qt's own move of the current row or item.
void IntentCheck::WatchCurrent(QWidget* own, const Input& input) {
  if (!m_watchedCurrent.insert(own).second) return;
  connect(own, &QObject::destroyed, this, [this, own] { m_watchedCurrent.erase(own); });
  const auto reached = [this, window = input.window, control = input.control](int row) {
    if (!m_delivering || m_inputs.empty()) return;
    Input& last = m_inputs.back();
    if (last.window == window && last.control == control && last.reached < 0) last.reached = row;
  };
  if (auto* list = qobject_cast<QListWidget*>(own)) {
    connect(list, &QListWidget::currentRowChanged, this, reached);
  } else if (auto* box = qobject_cast<QComboBox*>(own)) {
    connect(box, &QComboBox::currentIndexChanged, this, reached);
  }
}

void IntentCheck::Watch(const ui::PassedAction& passed) {
  const SeenAction action{
      passed.kind,
      passed.window->Name(),
      passed.control != nullptr ? passed.control->Name() : "",
      passed.control != nullptr ? passed.control->GetKind() : model::Kind::Label,
      passed.argument,
      passed.control != nullptr ? MnemonicOf(passed.control->Caption()) : 0};
  m_stepActions.push_back(action);
  if (m_delivering && !m_inputs.empty()) m_inputs.back().passed.push_back(action);
  if (!m_fault.empty() || Caused(action)) return;
  std::string where = action.window;
  if (!action.control.empty()) where += "." + action.control;
  m_fault = std::string(KindName(action.kind)) + " on " + where;
  if (action.argument >= 0) m_fault += " (" + std::to_string(action.argument) + ")";
  m_fault += " with no input that causes it; its causes:";
  for (const CauseRule& rule : kCauseRules) {
    if (rule.action == action.kind) m_fault += std::string(" ") + rule.inputs + ";";
  }
  m_fault += " the inputs of the step";
  m_fault += m_delivering ? ", the last still being delivered:" : ", none being delivered:";
  if (m_inputs.empty()) m_fault += " none";
  for (const Input& input : m_inputs)
    m_fault += "\n    " + Describe(input);
}

// By the cause table at the head of intent_check.h.
bool IntentCheck::Caused(const SeenAction& action) const {
  const Input* delivered = m_delivering && !m_inputs.empty() ? &m_inputs.back() : nullptr;
  return std::any_of(std::begin(kCauseRules), std::end(kCauseRules), [&](const CauseRule& rule) {
    if (rule.action != action.kind) return false;
    switch (rule.when) {
      case When::Always:
        return true;
      case When::Delivering:
        return delivered != nullptr && !delivered->fromLastStep && rule.causes(*delivered, action);
      case When::ThisOrLastStep:
        return std::any_of(m_inputs.begin(), m_inputs.end(),
                           [&](const Input& in) { return rule.causes(in, action); });
    }
    return false;
  });
}

// "left press on MainWindow.普工表 row 3", "key down Alt+Q to MainWindow.退出 (the step before)".
std::string IntentCheck::Describe(const Input& input) const {
  std::string text;
  switch (input.type) {
    case QEvent::MouseButtonPress:
      text = ButtonName(input.button) + " press";
      break;
    case QEvent::MouseButtonRelease:
      text = ButtonName(input.button) + " release";
      break;
    case QEvent::MouseButtonDblClick:
      text = ButtonName(input.button) + " double-click";
      break;
    case QEvent::MouseMove:
      text = "move with buttons " + std::to_string(input.buttons.toInt());
      break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      text = std::string(input.type == QEvent::KeyPress ? "key down " : "key up ") +
             QKeySequence(input.key | input.modifiers.toInt()).toString().toStdString();
      break;
    case QEvent::Wheel:
      text = "wheel";
      break;
    case QEvent::InputMethod:
      text = "input-method text";
      break;
    case QEvent::Close:
      text = input.spontaneous ? "close request" : "the program's own close";
      break;
    default:
      text = "event " + std::to_string(static_cast<int>(input.type));
  }
  text += " to " + (input.window.empty() ? std::string("no window of the program") : input.window);
  if (!input.control.empty()) text += "." + input.control;
  if (input.part == Part::Tab) text += " (a tab)";
  if (input.part == Part::OpenList) text += " (its open list)";
  if (input.part == Part::Menu) text += " (its menu)";
  if (input.target >= 0) text += " at " + std::to_string(input.target);
  if (input.reached >= 0) text += ", which made " + std::to_string(input.reached) + " current";
  if (input.fromLastStep) text += " (the step before)";
  return text;
}

}  // namespace support
