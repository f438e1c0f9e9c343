#include "ui/binding.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTimer>
#include <QWindow>
#include <limits>
#include <utility>

#include "model/user_actions.h"
#include "ui/widgets.h"

namespace ui {

using model::Control;
using model::Kind;
using model::Property;

namespace {

QString ToQt(const std::string& text) {
  return QString::fromStdString(text);
}

QColor ToQt(const model::Rgb& rgb) {
  return QColor(rgb.r, rgb.g, rgb.b);
}

// A top-level window whose title-bar close is a request that the binding passes on: the window
// system may send it again, or after the window is gone, and only the model decides.
class TopLevel : public QWidget {
 public:
  std::function<void()> onCloseRequest;

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    if (onCloseRequest) onCloseRequest();
  }
};

// Read-only edit boxes take the platform's face colour, as Windows draws them.
QColor DefaultBase(const Control& control) {
  const QPalette palette = QApplication::palette();
  return control.ReadOnly() ? palette.color(QPalette::Button) : palette.color(QPalette::Base);
}

void SetForAllGroups(QPalette& palette, QPalette::ColorRole role, const QColor& colour) {
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, role, colour);
  }
}

// Every property the model can change, each mirrored once when the widget is made.
// Read-only applies the colours too, so the ground is not mirrored a second time.
constexpr Property kMirroredProperties[] = {
    Property::Text,        Property::Enabled, Property::ReadOnly,    Property::Visible,
    Property::Checked,     Property::Items,   Property::CurrentItem, Property::Pages,
    Property::CurrentPage, Property::ToolTip,
};

int KeyCode(const QKeyEvent& event) {
  return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter ? model::kKeyEnter : -1;
}

// A control takes the focus by Tab where the window's Tab stops, and by a click as the model
// says, so that a click on a caption or an empty part of a page leaves the focus where it was.
Qt::FocusPolicy FocusPolicyOf(const Control& control) {
  int policy = Qt::NoFocus;
  if (control.GetWindow().StopsTab(control)) policy |= Qt::TabFocus;
  if (model::TakesFocusOnClick(control.GetKind())) policy |= Qt::ClickFocus;
  return static_cast<Qt::FocusPolicy>(policy);
}

QWidget* MakeLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}

QWidget* MakeSeparator(const Control& control, QWidget* parent) {
  auto* line = new QFrame(parent);
  const model::Rect& g = control.Geometry();
  line->setFrameShape(g.width >= g.height ? QFrame::HLine : QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

QWidget* MakeHyperlink(const Control& control, QWidget* parent) {
  auto* link = new QLabel(parent);
  const QString address = ToQt(control.Caption()).toHtmlEscaped();
  link->setText(QStringLiteral("<a href=\"mailto:%1\">%1</a>").arg(address));
  link->setOpenExternalLinks(true);
  return link;
}

}  // namespace

Binding::Binding(model::Desktop& desktop) : m_desktop(desktop) {
  m_desktop.AddObserver(this);
  for (const auto& window : m_desktop.Windows())
    WindowOpened(*window);
}

// The windows closed but not yet deleted go too: their widgets' callbacks hold the binding.
Binding::~Binding() {
  m_desktop.RemoveObserver(this);
  for (auto& [window, widget] : m_windows)
    delete widget.data();
  for (const QPointer<QWidget>& closed : m_closed)
    delete closed.data();
}

QWidget* Binding::WidgetOf(const model::Window& window) const {
  const auto it = m_windows.find(&window);
  return it == m_windows.end() ? nullptr : it->second.data();
}

QWidget* Binding::WidgetOf(const Control& control) const {
  const auto it = m_widgets.find(&control);
  return it == m_widgets.end() ? nullptr : it->second.data();
}

Control* Binding::ControlOf(const QObject* widget) const {
  const auto it = m_controls.find(widget);
  return it == m_controls.end() ? nullptr : it->second;
}

model::Window* Binding::WindowOf(const QWidget* top) const {
  for (const auto& [window, widget] : m_windows) {
    if (widget == top) return window;
  }
  return nullptr;
}

void Binding::WatchActions(std::function<void(const PassedAction&)> watcher) {
  m_watcher = std::move(watcher);
}

void Binding::ShowWatcher(PassedAction::Kind kind, const model::Window& window,
                          const Control* control, int argument) const {
  if (m_watcher) m_watcher({kind, &window, control, argument});
}

void Binding::ShowWatcher(PassedAction::Kind kind, const Control& control, int argument) const {
  ShowWatcher(kind, control.GetWindow(), &control, argument);
}

namespace {

// The row, item or page that a callback's arguments choose, or the wheel's turn.
int ArgumentOf() {
  return -1;
}
int ArgumentOf(int argument) {
  return argument;
}
int ArgumentOf(const QString&) {
  return -1;
}

}  // namespace

template <class... Args, class Action>
std::function<void(Args...)> Binding::ToModel(const QObject* widget, PassedAction::Kind kind,
                                              Action action) {
  return [this, widget, kind, action](Args... args) {
    Control* control = ControlOf(widget);
    if (control == nullptr) return;
    ShowWatcher(kind, *control, ArgumentOf(args...));
    action(*control, args...);
  };
}

void Binding::WindowOpened(model::Window& window) {
  auto* top = new TopLevel;
  top->onCloseRequest = [this, top] {
    model::Window* open = WindowOf(top);
    if (open == nullptr) return;
    ShowWatcher(PassedAction::Kind::Close, *open, nullptr);
    model::CloseWindow(*open);
  };
  top->setAttribute(Qt::WA_DeleteOnClose, false);
  top->setWindowTitle(ToQt(window.Caption()));
  const model::Rect& g = window.Geometry();
  top->setFixedSize(g.width, g.height);
  top->move(g.x, g.y);
  QPalette palette = top->palette();
  palette.setColor(QPalette::Window, ToQt(window.Background()));
  top->setPalette(palette);
  top->setAutoFillBackground(true);
  if (m_desktop.KeptOnTop(window)) top->setWindowFlag(Qt::WindowStaysOnTopHint);
  m_windows[&window] = top;
  MakeShownWidgets(window);
  top->show();
}

bool Binding::IsMade(const Control& control) const {
  return m_widgets.contains(&control) || m_timers.contains(&control);
}

bool Binding::OnShownPage(const Control& control) const {
  const Control* tab = control.ParentTab();
  return tab == nullptr ||
         (WidgetOf(*tab) != nullptr && tab->CurrentPage() == control.ParentPage());
}

void Binding::MakeShownWidgets(const model::Window& window) {
  QWidget* top = WidgetOf(window);
  if (top == nullptr) return;
  for (const auto& control : window.Controls()) {
    if (IsMade(*control) || !OnShownPage(*control)) continue;
    if (control->GetKind() == Kind::Timer) {
      StartTimer(*control, top);
      continue;
    }
    QWidget* widget = CreateWidget(*control, ParentWidget(*control, top));
    m_widgets[control.get()] = widget;
    MirrorAll(*control, widget);
  }
}

// A control on a tab page is made only once its tab control's widget exists (OnShownPage); a
// page without a widget is a fault of the program, which must not go on with a control placed
// on the wrong parent.
QWidget* Binding::ParentWidget(const Control& control, QWidget* window) const {
  const Control* tab = control.ParentTab();
  if (tab == nullptr) return window;
  QWidget* tabs = WidgetOf(*tab);
  QWidget* page = tabs != nullptr && tab->GetKind() == Kind::TabControl
                      ? static_cast<MultiRowTabs*>(tabs)->Page(control.ParentPage())
                      : nullptr;
  if (page == nullptr) {
    qFatal("%s stands on page %d of %s, which has no widget", control.Name().c_str(),
           control.ParentPage(), tab->Name().c_str());
  }
  return page;
}

QWidget* Binding::CreateWidget(Control& control, QWidget* parent) {
  QWidget* widget = MakeWidget(control, parent);
  const model::Rect& g = control.Geometry();
  widget->setGeometry(g.x, g.y, g.width, g.height);
  if (control.FontPointSize() > 0) {
    QFont font = widget->font();
    font.setPointSize(control.FontPointSize());
    widget->setFont(font);
  }
  widget->setFocusPolicy(FocusPolicyOf(control));
  // The words on a sketch let the mouse through: they invite its double-click.
  if (control.GetKind() == Kind::Label && control.GetWindow().PictureUnder(control) != nullptr) {
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  widget->installEventFilter(this);
  m_controls[widget] = &control;
  return widget;
}

QWidget* Binding::MakeWidget(const Control& control, QWidget* parent) {
  switch (control.GetKind()) {
    case Kind::EditBox:
      return control.MultiLine() ? new TextBox(parent) : MakeEditBox(control, parent);
    case Kind::DropDownList:
      return MakeDropDownList(control, parent);
    case Kind::ListBox:
      return MakeListBox(parent);
    case Kind::RadioButton:
    case Kind::CheckBox:
    case Kind::PushButton:
      return MakeButton(control, parent);
    case Kind::TabControl:
      return MakeTabControl(control, parent);
    case Kind::PictureBox:
      return MakePictureBox(control, parent);
    case Kind::Label:
      return MakeLabel(parent);
    case Kind::GroupBox:
      return new QGroupBox(ToQt(control.Caption()), parent);
    case Kind::Separator:
      return MakeSeparator(control, parent);
    case Kind::Hyperlink:
      return MakeHyperlink(control, parent);
    case Kind::Timer:
      break;
  }
  qFatal("%s has no widget", control.Name().c_str());
}

QWidget* Binding::MakeEditBox(const Control& control, QWidget* parent) {
  auto* edit = new EditBox(parent);
  // The model's limit, also where it sets none: the widget's default would cut at 32767.
  edit->setMaxLength(control.MaxLength() > 0 ? control.MaxLength()
                                             : std::numeric_limits<int>::max());
  connect(edit, &QLineEdit::textEdited, this,
          ToModel<const QString&>(
              edit, PassedAction::Kind::Edit, [this](Control& c, const QString& text) {
                const QScopedValueRollback<const Control*> edited(m_userEdit, &c);
                model::UserEdit(c, text.toStdString());
              }));
  return edit;
}

QWidget* Binding::MakeDropDownList(const Control& control, QWidget* parent) {
  auto* list = new DropDownList(parent);
  list->setPlaceholderText(ToQt(control.Placeholder()));
  list->onListOpening =
      ToModel(list, PassedAction::Kind::OpenList, [](Control& c) { model::OpenList(c); });
  list->onWheel = ToModel<int>(list, PassedAction::Kind::Wheel,
                               [](Control& c, int delta) { model::TurnWheel(c, delta); });
  connect(list, &QComboBox::activated, this,
          ToModel<int>(list, PassedAction::Kind::ChooseItem,
                       [](Control& c, int index) { model::SelectItem(c, index); }));
  return list;
}

QWidget* Binding::MakeListBox(QWidget* parent) {
  auto* list = new ListBox(parent);
  list->onRowChosen = ToModel<int>(list, PassedAction::Kind::ChooseRow,
                                   [](Control& c, int row) { model::ChooseItem(c, row); });
  return list;
}

QWidget* Binding::MakeButton(const Control& control, QWidget* parent) {
  QAbstractButton* button = nullptr;
  if (control.GetKind() == Kind::RadioButton) {
    auto* radio = new QRadioButton(parent);
    radio->setAutoExclusive(false);  // the model keeps one radio of a group on
    button = radio;
  } else if (control.GetKind() == Kind::CheckBox) {
    button = new QCheckBox(parent);
  } else {
    auto* push = new QPushButton(parent);
    push->setAutoDefault(false);
    button = push;
  }
  button->setText(ToQt(control.Caption()));
  connect(button, &QAbstractButton::clicked, this,
          ToModel<>(button, PassedAction::Kind::Click, [](Control& c) { model::Click(c); }));
  return button;
}

QWidget* Binding::MakeTabControl(const Control& control, QWidget* parent) {
  auto* tabs = new MultiRowTabs(parent);
  const model::Rect& g = control.Geometry();
  tabs->resize(g.width, g.height);
  tabs->onPageChosen = ToModel<int>(tabs, PassedAction::Kind::ShowPage,
                                    [](Control& c, int page) { model::ShowPage(c, page); });
  return tabs;
}

QWidget* Binding::MakePictureBox(const Control& control, QWidget* parent) {
  auto* picture = new PictureBox(ToQt(control.Image()), parent);
  picture->onDoubleClick =
      ToModel(picture, PassedAction::Kind::DoubleClick, [](Control& c) { model::DoubleClick(c); });
  return picture;
}

void Binding::StartTimer(Control& control, QWidget* window) {
  auto* timer = new QTimer(window);
  connect(timer, &QTimer::timeout, this,
          ToModel<>(timer, PassedAction::Kind::Tick, [](Control& c) { model::TimerTick(c); }));
  timer->start(control.PeriodMs());
  m_timers[&control] = timer;
  m_controls[timer] = &control;
}

bool Binding::eventFilter(QObject* watched, QEvent* event) {
  Control* control = ControlOf(watched);
  if (control == nullptr) return QObject::eventFilter(watched, event);
  if (event->type() == QEvent::FocusIn) {
    // Qt gives the focus back to a widget that had it, or to the widget that holds the mouse,
    // also when a page turned since has hidden it: keys must not go where the user cannot see,
    // and the hidden widget does none of its focus work (a caret, a list's first row).
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isVisible()) {
      TakeFocusFromHidden(widget);
      return true;
    }
    if (!m_movingFocus) {
      ShowWatcher(PassedAction::Kind::Focus, *control);
      model::UserFocus(*control);
    }
  } else if (event->type() == QEvent::Shortcut) {
    // A mnemonic: from now on the window marks the focus as after Tab, as the desktop shows its
    // keyboard cues once Alt is used, so that the user sees where the click put the focus.
    static_cast<QWidget*>(watched)->window()->setAttribute(Qt::WA_KeyboardFocusChange);
  } else if (event->type() == QEvent::KeyPress) {
    const auto& keyEvent = *static_cast<QKeyEvent*>(event);
    const int key = KeyCode(keyEvent);
    if (key >= 0 && control->Handles(model::Event::KeyDown)) {
      if (auto* edit = dynamic_cast<EditBox*>(watched)) edit->KeyTakenByWindow(keyEvent);
      ShowWatcher(PassedAction::Kind::KeyDown, *control);
      model::PressKey(*control, key);
      return true;
    }
    // Enter presses a focused push button, in every window, as Space does.
    if (key == model::kKeyEnter && control->GetKind() == Kind::PushButton) {
      static_cast<QAbstractButton*>(watched)->click();
      return true;
    }
    // An arrow in a radio group clicks the radio it moves to.
    if (const int step = ArrowStep(keyEvent);
        step != 0 && control->GetKind() == Kind::RadioButton) {
      ShowWatcher(PassedAction::Kind::ArrowInRadioGroup, *control);
      model::ArrowInRadioGroup(*control, step);
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

void Binding::ApplyColours(const Control& control, QWidget* widget) {
  // A control of the platform's colours keeps the palette it shares with its window.
  if (!control.TextColor() && !control.Background() && control.GetKind() != Kind::EditBox) return;
  QPalette palette = widget->palette();
  if (control.TextColor()) {
    const QColor text = ToQt(*control.TextColor());
    for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
      SetForAllGroups(palette, role, text);
    }
  }
  if (control.GetKind() == Kind::EditBox) {
    SetForAllGroups(palette, QPalette::Base,
                    control.Background() ? ToQt(*control.Background()) : DefaultBase(control));
  } else if (control.Background()) {
    SetForAllGroups(palette, QPalette::Window, ToQt(*control.Background()));
    widget->setAutoFillBackground(true);
  }
  widget->setPalette(palette);
}

void Binding::MirrorAll(const Control& control, QWidget* widget) {
  for (Property property : kMirroredProperties)
    Apply(control, widget, property);
}

// The widget of a control is of the class its kind makes (CreateWidget), so the binding casts
// by kind rather than by asking the widget.
void Binding::Apply(const Control& control, QWidget* widget, Property property) {
  const QSignalBlocker blocker(widget);
  // Disabling or hiding the focus widget makes Qt pass the focus on by itself: no user action.
  const QScopedValueRollback<bool> mirroring(m_movingFocus, true);
  const Kind kind = control.GetKind();
  const bool lineEdit = kind == Kind::EditBox && !control.MultiLine();
  const bool textBox = kind == Kind::EditBox && control.MultiLine();
  const bool button =
      kind == Kind::PushButton || kind == Kind::RadioButton || kind == Kind::CheckBox;
  switch (property) {
    case Property::Text:
      ApplyText(control, widget);
      break;
    case Property::Enabled:
      widget->setEnabled(control.Enabled());
      if (kind == Kind::RadioButton) ApplyRadioGroupTabStop(control);
      break;
    case Property::ReadOnly:
      if (lineEdit) static_cast<QLineEdit*>(widget)->setReadOnly(control.ReadOnly());
      if (textBox) static_cast<QPlainTextEdit*>(widget)->setReadOnly(control.ReadOnly());
      ApplyColours(control, widget);  // a read-only box takes the platform's face colour
      break;
    case Property::Background:
      ApplyColours(control, widget);
      break;
    case Property::Visible:
      // A widget that the binding has never shown or hidden appears with its parent: one made
      // before its window or page is on the screen needs no show of its own. One made on a page
      // already on the screen is shown now, and one hidden before is shown even while its page
      // is off the screen, so that it appears with the page.
      if (!control.Visible() || widget->parentWidget()->isVisible() ||
          m_visibilitySet.contains(&control)) {
        widget->setVisible(control.Visible());
        m_visibilitySet.insert(&control);
      }
      if (kind == Kind::RadioButton) ApplyRadioGroupTabStop(control);
      break;
    case Property::Checked:
      if (button) static_cast<QAbstractButton*>(widget)->setChecked(control.Checked());
      if (kind == Kind::RadioButton) ApplyRadioGroupTabStop(control);
      break;
    case Property::Items:
      ApplyItems(control, widget);
      ApplyCurrentItem(control, widget);  // new items come with no current one
      break;
    case Property::CurrentItem:
      ApplyCurrentItem(control, widget);
      break;
    case Property::Pages:
      if (kind == Kind::TabControl) {
        auto* tabs = static_cast<MultiRowTabs*>(widget);
        for (int page = tabs->Count(); page < static_cast<int>(control.Pages().size()); ++page) {
          tabs->AddPage(ToQt(control.Pages()[page].caption), ToQt(control.Pages()[page].hint));
        }
      }
      break;
    case Property::CurrentPage:
      if (kind == Kind::TabControl) {
        static_cast<MultiRowTabs*>(widget)->SetCurrentPage(control.CurrentPage());
        MakeShownWidgets(control.GetWindow());
      }
      break;
    case Property::SelectAll:
      if (lineEdit) static_cast<EditBox*>(widget)->SelectWholeText();
      break;
    case Property::ToolTip:
      widget->setToolTip(ToQt(control.ToolTip()));
      break;
  }
}

// Which radio of a group Tab stops at follows the group's checked, enabled and shown radios.
void Binding::ApplyRadioGroupTabStop(const Control& radio) {
  for (const Control* member : radio.GetWindow().RadioGroup(radio)) {
    if (QWidget* widget = WidgetOf(*member)) widget->setFocusPolicy(FocusPolicyOf(*member));
  }
}

void Binding::ApplyText(const Control& control, QWidget* widget) {
  const QString text = ToQt(control.Text());
  switch (control.GetKind()) {
    case Kind::EditBox:
      if (!control.MultiLine()) {
        // The user's edit coming back from the model leaves the box as it is; any other write,
        // also one of the text the box shows, is the program's and leaves nothing to undo.
        auto* edit = static_cast<EditBox*>(widget);
        const bool userEdit =
            std::exchange(m_userEdit, nullptr) == &control && edit->text() == text;
        if (!userEdit) edit->ShowText(text);
      } else {
        // Stored with CR LF between the lines; the widget gives them back as LF. Compared in
        // that form, an unchanged text is not set again, which would scroll the box to the top.
        auto* plain = static_cast<QPlainTextEdit*>(widget);
        const QString lines = QString(text).replace("\r\n", "\n");
        if (plain->toPlainText() != lines) plain->setPlainText(lines);
      }
      break;
    case Kind::PushButton:
    case Kind::RadioButton:
    case Kind::CheckBox:
      static_cast<QAbstractButton*>(widget)->setText(text);
      break;
    case Kind::GroupBox:
      static_cast<QGroupBox*>(widget)->setTitle(text);
      break;
    case Kind::Label:
      // Multi-line captions are stored with CR LF between the lines.
      static_cast<QLabel*>(widget)->setText(QString(text).replace("\r\n", "\n"));
      break;
    default:  // a hyperlink shows its address from the start; the other kinds show no text
      break;
  }
}

void Binding::ApplyItems(const Control& control, QWidget* widget) {
  QStringList items;
  for (const std::string& item : control.Items())
    items.append(ToQt(item));
  if (control.GetKind() == Kind::DropDownList) {
    auto* list = static_cast<QComboBox*>(widget);
    list->clear();
    list->addItems(items);
  } else if (control.GetKind() == Kind::ListBox) {
    auto* box = static_cast<QListWidget*>(widget);
    box->clear();
    box->addItems(items);
  }
}

void Binding::ApplyCurrentItem(const Control& control, QWidget* widget) {
  if (control.GetKind() == Kind::DropDownList) {
    static_cast<QComboBox*>(widget)->setCurrentIndex(control.CurrentItem());
  } else if (control.GetKind() == Kind::ListBox) {
    static_cast<ListBox*>(widget)->ShowRow(control.CurrentItem());
  }
}

void Binding::ControlChanged(Control& control, Property property) {
  if (QWidget* widget = WidgetOf(control)) Apply(control, widget, property);
}

void Binding::FocusChanged(Control& control) {
  QWidget* widget = WidgetOf(control);
  if (widget == nullptr) return;
  const QScopedValueRollback<bool> moving(m_movingFocus, true);
  widget->setFocus(Qt::OtherFocusReason);
}

// The focus goes back to the control the model has it on, or nowhere.
void Binding::TakeFocusFromHidden(QWidget* hidden) {
  const QScopedValueRollback<bool> moving(m_movingFocus, true);
  QWidget* held = m_desktop.Focus() != nullptr ? WidgetOf(*m_desktop.Focus()) : nullptr;
  if (held != nullptr && held->isVisible() && held->isEnabled())
    held->setFocus(Qt::OtherFocusReason);
  if (hidden->hasFocus()) hidden->clearFocus();
}

// A minimised window comes back as well as to the front.
void Binding::WindowRaised(model::Window& window) {
  if (QWidget* top = WidgetOf(window)) {
    if (top->isMinimized()) top->showNormal();
    top->raise();
    top->activateWindow();
  }
}

// Always-on-top follows the main window's to every window of the program, so that a table the
// user opens from it stands in front of it. It changes on the same native window, which stays
// where it is, shown, active and with its focus: QWidget::setWindowFlag would make the window
// anew.
void Binding::TopmostChanged(model::Window&) {
  for (const auto& [window, top] : m_windows) {
    const bool kept = m_desktop.KeptOnTop(*window);
    if (top == nullptr || top->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == kept) continue;
    top->overrideWindowFlags(top->windowFlags().setFlag(Qt::WindowStaysOnTopHint, kept));
    if (QWindow* handle = top->windowHandle()) handle->setFlag(Qt::WindowStaysOnTopHint, kept);
  }
}

void Binding::WindowDestroyed(model::Window& window) {
  // Input still on its way to the window's widgets, such as the second click of a double-click
  // on an exit button, a mnemonic's late click or a second close request, finds no control or
  // window and reaches nothing.
  std::erase_if(m_controls,
                [&window](const auto& entry) { return &entry.second->GetWindow() == &window; });
  for (const auto& control : window.Controls()) {
    m_widgets.erase(control.get());
    m_visibilitySet.erase(control.get());
    // The model's timer is gone: its widget timer need not wake the program again.
    if (const auto timer = m_timers.find(control.get()); timer != m_timers.end()) {
      if (timer->second) timer->second->stop();
      m_timers.erase(timer);
    }
  }
  // The widgets live until the event loop deletes them, disabled and hidden.
  if (QWidget* top = WidgetOf(window)) {
    top->setEnabled(false);
    top->hide();
    top->deleteLater();
    std::erase_if(m_closed, [](const QPointer<QWidget>& closed) { return closed.isNull(); });
    m_closed.emplace_back(top);
  }
  m_windows.erase(&window);
  // The model has closed every other window before its main window.
  if (window.IsMain()) QCoreApplication::quit();
}

}  // namespace ui
