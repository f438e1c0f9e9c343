#pragma once
// Whether every action that the window passes to the model has a user input behind it. The check
// sees the input events as Qt delivers them to the program's widgets, each with the control it
// reached (the control itself, a tab of it, its open list or its menu), and every action as the
// binding passes it on; an action that none of the step's inputs may cause is a fault. Which
// inputs may cause which action is the desktop's rule, written here once:
//
//   action              inputs that may cause it
//   a list row chosen   a left press on that row, a left drag over it, a key in the focused list
//   an item chosen      a click or key in the drop-down's open list, a key on the focused box
//   an edit             a key or input-method text in the focused field, a middle click on it
//                       (the X11 paste), a key or click in its menu
//   a click             a left release on it, Space or Enter on it, its mnemonic (Alt and the
//                       letter after & in its caption, in its window; Qt clicks a moment later,
//                       so the keys of the step before count too)
//   an arrow in a radio group   an arrow key on that radio
//   a page shown        a left release on one of its tabs, an arrow on the focused tab control
//   a double-click      a left double-click on it (the words on a sketch let it through)
//   a wheel             a wheel over it
//   a key down          a key to it
//   a list opened       a left press on the box, F4, Alt+Down, Alt+Up or Space on it
//   a close request     the window system's close for that window
//
// Focus changes and timer ticks need no input.

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

#include "model/desktop.h"
#include "ui/binding.h"

namespace support {

// The key of a caption's mnemonic, the letter after its single & in upper case; 0 for none.
int MnemonicOf(const std::string& caption);

class IntentCheck : public QObject {
 public:
  // Watches the application's input and the binding's actions until destroyed.
  IntentCheck(const model::Desktop& desktop, ui::Binding& binding);
  ~IntentCheck() override;

  // A new step: the inputs of the last one are forgotten, but for its mnemonics.
  void BeginStep();
  // The first action of the step that no input may have caused; empty when there was none.
  const std::string& Fault() const { return m_fault; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Where on its control an input landed.
  enum class Part { None, Own, Tab, OpenList, Menu };

  struct Input {
    QEvent::Type type = QEvent::None;
    Qt::MouseButton button = Qt::NoButton;
    Qt::MouseButtons buttons = Qt::NoButton;
    int key = 0;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    std::string window{};   // the model window's name; empty outside the program's windows
    std::string control{};  // the control's name; empty for the bare window
    Part part = Part::None;
    int row = -1;  // the list row under the pointer
    bool fromLastStep = false;
  };

  void Record(QWidget* receiver, const QEvent& event);
  // Where the input landed: the control that the receiving widget shows, or that owns its
  // popup, and the model window.
  void Locate(QWidget* receiver, const QEvent& event, Input& input) const;
  // Whether Qt hands this event on to a parent widget that ignored the last one.
  bool PassedOnToParent(const QWidget* receiver, const QEvent& event) const;
  bool Repeated(const QWidget* receiver, const QEvent& event) const;
  void Watch(const ui::PassedAction& action);
  bool Caused(const ui::PassedAction& action) const;
  std::string Describe(const Input& input) const;

  const model::Desktop& m_desktop;
  ui::Binding& m_binding;
  std::vector<Input> m_inputs;
  // The last input recorded, to tell an event that Qt passes on to the parents from a new one.
  QPointer<QWidget> m_lastReceiver;
  QEvent::Type m_lastType = QEvent::None;
  quint64 m_lastTime = 0;
  std::string m_fault;
};

}  // namespace support
