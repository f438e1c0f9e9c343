#pragma once
// Binds the control model to Qt widgets: builds a widget for every control of every open
// window (a tab page's widgets when the page is first shown), mirrors each model change into
// its widget (exactly the property that changed), and turns
// user actions on the widgets into the model's user-action entry points. Programmatic mirroring
// never comes back as an event: widgets report user actions only (textEdited, activated, clicked
// …), and every model-to-widget write runs under a QSignalBlocker.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/desktop.h"

namespace ui {

// A user action that the window passes to the model, as a watcher sees it before the model acts.
struct PassedAction {
  enum class Kind {
    Focus,
    Edit,
    Click,
    ArrowInRadioGroup,
    OpenList,
    ChooseItem,  // of a drop-down list
    ChooseRow,   // of a list box
    Wheel,
    DoubleClick,
    KeyDown,
    ShowPage,
    Tick,
    Close,  // the window's close request
  };
  Kind kind;
  const model::Window* window;
  const model::Control* control;  // nullptr for a close request
  int argument;                   // the row, item or page chosen, or the wheel's turn; else -1
};

class Binding : public QObject, private model::Observer {
 public:
  // Makes widgets for the windows already open and for every window opened later. The event
  // loop ends when the main window is destroyed.
  explicit Binding(model::Desktop& desktop);
  ~Binding() override;

  QWidget* WidgetOf(const model::Window& window) const;
  QWidget* WidgetOf(const model::Control& control) const;
  model::Control* ControlOf(const QObject* widget) const;
  // Sees every user action the window passes to the model, so that a test can tell each from the
  // input behind it; the program watches none.
  void WatchActions(std::function<void(const PassedAction&)> watcher);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ControlChanged(model::Control& control, model::Property property) override;
  void FocusChanged(model::Control& control) override;
  void WindowOpened(model::Window& window) override;
  void WindowRaised(model::Window& window) override;
  void WindowDestroyed(model::Window& window) override;
  void TopmostChanged(model::Window& window) override;

  // Makes the widgets of the controls a user can see now, in declaration order: those on the
  // window itself and on the current page of every tab control whose widget is made. A page's
  // widgets are made when the page is first shown, so that the window appears sooner.
  void MakeShownWidgets(const model::Window& window);
  bool IsMade(const model::Control& control) const;
  bool OnShownPage(const model::Control& control) const;
  QWidget* ParentWidget(const model::Control& control, QWidget* window) const;
  // Makes the control's widget, placed and watched; one maker for each kind.
  QWidget* CreateWidget(model::Control& control, QWidget* parent);
  QWidget* MakeWidget(const model::Control& control, QWidget* parent);
  QWidget* MakeEditBox(const model::Control& control, QWidget* parent);
  QWidget* MakeDropDownList(const model::Control& control, QWidget* parent);
  QWidget* MakeListBox(QWidget* parent);
  QWidget* MakeButton(const model::Control& control, QWidget* parent);
  QWidget* MakeTabControl(const model::Control& control, QWidget* parent);
  QWidget* MakePictureBox(const model::Control& control, QWidget* parent);
  void StartTimer(model::Control& control, QWidget* window);

  // A callback that passes a user action on `widget` to its control. Every user action goes
  // through it or through the event filter: it looks the control up when it runs, and a window's
  // destruction forgets its widgets, so input still on its way reaches nothing that is gone.
  template <class... Args, class Action>
  std::function<void(Args...)> ToModel(const QObject* widget, PassedAction::Kind kind,
                                       Action action);
  model::Window* WindowOf(const QWidget* top) const;
  // Shows the watcher, if any, the user action about to go to the model.
  void ShowWatcher(PassedAction::Kind kind, const model::Window& window,
                   const model::Control* control, int argument = -1) const;
  void ShowWatcher(PassedAction::Kind kind, const model::Control& control, int argument = -1) const;

  // Mirrors every property of the control, once, into its new widget.
  void MirrorAll(const model::Control& control, QWidget* widget);
  // Mirrors exactly the property that changed.
  void Apply(const model::Control& control, QWidget* widget, model::Property property);
  void ApplyText(const model::Control& control, QWidget* widget);
  void ApplyItems(const model::Control& control, QWidget* widget);
  void ApplyCurrentItem(const model::Control& control, QWidget* widget);
  void ApplyColours(const model::Control& control, QWidget* widget);
  void ApplyRadioGroupTabStop(const model::Control& radio);
  void TakeFocusFromHidden(QWidget* hidden);

  model::Desktop& m_desktop;
  std::map<model::Window*, QPointer<QWidget>, std::less<>> m_windows;
  // Windows closed and left to the event loop to delete.
  std::vector<QPointer<QWidget>> m_closed;
  std::map<const model::Control*, QPointer<QWidget>> m_widgets;
  // Every widget and timer of an open window, to its control.
  std::map<const QObject*, model::Control*> m_controls;
  std::map<const model::Control*, QPointer<QTimer>> m_timers;
  // The controls whose widgets the binding has shown or hidden itself.
  std::set<const model::Control*> m_visibilitySet;
  // Set while the binding moves the focus or mirrors a property: a focus-in then is no user's.
  bool m_movingFocus = false;
  // The edit box whose user edit is on its way to the model: the model's first write of its text
  // is that edit coming back, no write of the program's.
  const model::Control* m_userEdit = nullptr;
  std::function<void(const PassedAction&)> m_watcher;
};

}  // namespace ui
