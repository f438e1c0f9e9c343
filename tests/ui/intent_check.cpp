#include "tests/ui/intent_check.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <algorithm>

#include "tests/ui/mouse_buttons.h"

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

}  // namespace

int MnemonicOf(const std::string& caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    const char letter = caption[i + 1];
    return letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter;
  }
  return 0;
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
  m_lastReceiver = nullptr;
  m_lastType = QEvent::None;
  m_fault.clear();
}

bool IntentCheck::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched->isWidgetType()) {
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
  if (repeated) return;

  Input input;
  input.type = event.type() == QEvent::ShortcutOverride ? QEvent::KeyPress : event.type();
  if (inputEvent != nullptr) input.modifiers = inputEvent->modifiers();
  if (IsMouse(event.type())) {
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    input.button = mouse.button();
    input.buttons = mouse.buttons();
  } else if (IsKey(event.type())) {
    input.key = static_cast<const QKeyEvent&>(event).key();
  }
  Locate(receiver, event, input);
  m_inputs.push_back(std::move(input));
}

void IntentCheck::Locate(QWidget* receiver, const QEvent& event, Input& input) const {
  const model::Control* control = nullptr;
  QWidget* shown = receiver;
  for (; shown != nullptr && control == nullptr; shown = shown->parentWidget())
    control = m_binding.ControlOf(shown);
  if (control != nullptr) {
    input.window = control->GetWindow().Name();
    input.control = control->Name();
    QWidget* own = m_binding.WidgetOf(*control);
    const QWidget* top = receiver->window();
    if (top != own->window()) {
      input.part = qobject_cast<const QMenu*>(top) != nullptr ? Part::Menu : Part::OpenList;
    } else if (qobject_cast<QToolButton*>(receiver) != nullptr &&
               control->GetKind() == model::Kind::TabControl) {
      input.part = Part::Tab;
    } else {
      input.part = Part::Own;
    }
    auto* list = qobject_cast<QListWidget*>(own);
    if (list != nullptr && receiver == list->viewport() && IsMouse(event.type())) {
      const QPoint at = static_cast<const QMouseEvent&>(event).position().toPoint();
      input.row = list->indexAt(at).row();
    }
    return;
  }
  for (const auto& window : m_desktop.Windows()) {
    if (m_binding.WidgetOf(*window) == receiver->window()) input.window = window->Name();
  }
}

void IntentCheck::Watch(const ui::PassedAction& action) {
  if (!m_fault.empty() || Caused(action)) return;
  std::string where = action.window->Name();
  if (action.control != nullptr) where += "." + action.control->Name();
  m_fault = std::string(KindName(action.kind)) + " on " + where;
  if (action.argument >= 0) m_fault += " (" + std::to_string(action.argument) + ")";
  m_fault += " with no input that may cause it; the step's inputs:";
  if (m_inputs.empty()) m_fault += " none";
  for (const Input& input : m_inputs)
    m_fault += "\n    " + Describe(input);
}

// The table at the head of intent_check.h.
bool IntentCheck::Caused(const ui::PassedAction& action) const {
  const std::string window = action.window->Name();
  const std::string control = action.control != nullptr ? action.control->Name() : "";
  const auto any = [&](auto&& causes) {
    return std::any_of(m_inputs.begin(), m_inputs.end(), [&](const Input& in) {
      return (!in.fromLastStep || action.kind == Kind::Click) && causes(in);
    });
  };
  const auto on = [&](const Input& in, Part part) {
    return in.window == window && in.control == control && in.part == part;
  };
  // The second press of a double-click reaches the widget as the double-click.
  const auto leftPress = [](const Input& in) {
    return (in.type == QEvent::MouseButtonPress || in.type == QEvent::MouseButtonDblClick) &&
           in.button == Qt::LeftButton;
  };
  const auto leftRelease = [](const Input& in) {
    return in.type == QEvent::MouseButtonRelease && in.button == Qt::LeftButton;
  };
  const auto keyDown = [](const Input& in) { return in.type == QEvent::KeyPress; };
  switch (action.kind) {
    case Kind::Focus:
    case Kind::Tick:
      return true;
    case Kind::ChooseRow:
      return any([&](const Input& in) {
        const bool leftDrag = in.type == QEvent::MouseMove && in.buttons.testFlag(Qt::LeftButton);
        return on(in, Part::Own) &&
               (((leftPress(in) || leftDrag) && in.row == action.argument) || keyDown(in));
      });
    case Kind::ChooseItem:
      return any([&](const Input& in) {
        const bool inList = on(in, Part::OpenList) && (IsMouse(in.type) || keyDown(in));
        return inList || (on(in, Part::Own) && keyDown(in));
      });
    case Kind::Edit:
      return any([&](const Input& in) {
        const bool typed = keyDown(in) || in.type == QEvent::InputMethod;
        const bool middle = IsMouse(in.type) && in.button == Qt::MiddleButton;
        const bool menu = on(in, Part::Menu) && (keyDown(in) || IsMouse(in.type));
        return (on(in, Part::Own) && (typed || middle)) || menu;
      });
    case Kind::Click: {
      const int mnemonic = MnemonicOf(action.control->Caption());
      return any([&](const Input& in) {
        const bool pressing =
            IsKey(in.type) &&
            (in.key == Qt::Key_Space || in.key == Qt::Key_Return || in.key == Qt::Key_Enter);
        const bool mnemonicKey = keyDown(in) && in.window == window && mnemonic != 0 &&
                                 in.key == mnemonic && in.modifiers.testFlag(Qt::AltModifier);
        return (!in.fromLastStep && on(in, Part::Own) && (leftRelease(in) || pressing)) ||
               mnemonicKey;
      });
    }
    case Kind::ArrowInRadioGroup:
      return any(
          [&](const Input& in) { return on(in, Part::Own) && keyDown(in) && IsArrow(in.key); });
    case Kind::ShowPage:
      return any([&](const Input& in) {
        return (on(in, Part::Tab) && leftRelease(in)) ||
               (on(in, Part::Own) && keyDown(in) && IsArrow(in.key));
      });
    case Kind::DoubleClick:
      return any([&](const Input& in) {
        return on(in, Part::Own) && in.type == QEvent::MouseButtonDblClick &&
               in.button == Qt::LeftButton;
      });
    case Kind::Wheel:
      return any([&](const Input& in) { return on(in, Part::Own) && in.type == QEvent::Wheel; });
    case Kind::KeyDown:
      return any([&](const Input& in) { return on(in, Part::Own) && keyDown(in); });
    case Kind::OpenList:
      return any([&](const Input& in) {
        const bool alt = in.modifiers.testFlag(Qt::AltModifier);
        const bool opening = in.key == Qt::Key_F4 || in.key == Qt::Key_Space ||
                             (alt && (in.key == Qt::Key_Down || in.key == Qt::Key_Up));
        return on(in, Part::Own) && (leftPress(in) || (keyDown(in) && opening));
      });
    case Kind::Close:
      return any([&](const Input& in) { return in.type == QEvent::Close && in.window == window; });
  }
  return false;
}

// "left press on MainWindow.普工表 row 3", "key Alt+Q to MainWindow.退出 (the step before)".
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
      text = "close request";
      break;
    default:
      text = "event " + std::to_string(static_cast<int>(input.type));
  }
  text += " to " + (input.window.empty() ? std::string("no window of the program") : input.window);
  if (!input.control.empty()) text += "." + input.control;
  if (input.part == Part::Tab) text += " (a tab)";
  if (input.part == Part::OpenList) text += " (its open list)";
  if (input.part == Part::Menu) text += " (its menu)";
  if (input.row >= 0) text += " row " + std::to_string(input.row);
  if (input.fromLastStep) text += " (the step before)";
  return text;
}

}  // namespace support
