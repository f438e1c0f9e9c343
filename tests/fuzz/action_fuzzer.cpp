#include "tests/fuzz/action_fuzzer.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/text.h"
#include "forms/main_window.h"
#include "model/user_actions.h"
#include "tests/fuzz/clock_moments.h"
#include "tests/fuzz/invariants.h"
#include "tests/fuzz/user_texts.h"
#include "tests/support/open_windows.h"

namespace fuzz {

using model::Control;
using model::Kind;
using model::Window;

enum class ActionKind {
  Type,
  Paste,
  Keystroke,
  Clear,
  Click,
  OpenList,
  Choose,
  Select,
  Wheel,
  DoubleClick,
  Key,
  ShowPage,
  Focus,
  Tick,
  MoveClock,
  CloseWindow,
  ExitMain,
};

namespace {

struct ActionWeight {
  ActionKind kind;
  int weight;  // out of the table's sum
};

// Mostly input and choices, few page switches, so that a page's fields are filled before the
// user moves on; the main window's exit about once in 5,000 actions, so that a run goes deep
// yet also starts afresh now and then.
constexpr ActionWeight kActionTable[] = {
    {ActionKind::Type, 1800},       {ActionKind::Paste, 1200}, {ActionKind::Keystroke, 900},
    {ActionKind::Clear, 400},       {ActionKind::Click, 1500}, {ActionKind::OpenList, 300},
    {ActionKind::Choose, 1000},     {ActionKind::Select, 500}, {ActionKind::Wheel, 200},
    {ActionKind::DoubleClick, 250}, {ActionKind::Key, 600},    {ActionKind::ShowPage, 300},
    {ActionKind::Focus, 400},       {ActionKind::Tick, 400},   {ActionKind::MoveClock, 150},
    {ActionKind::CloseWindow, 100}, {ActionKind::ExitMain, 2},
};

constexpr int TotalWeight() {
  int total = 0;
  for (const ActionWeight& entry : kActionTable)
    total += entry.weight;
  return total;
}

struct NamedKey {
  int code;
  std::string_view name;  // as a scenario's key line names it
};

// The window passes Enter on to the handlers; the other keys check that handlers look at the code.
constexpr NamedKey kEnter{model::kKeyEnter, "Enter"};
constexpr std::array kOtherKeys = {NamedKey{27, "Escape"}, NamedKey{32, "Space"},
                                   NamedKey{9, "Tab"}, NamedKey{'A', "A"}, NamedKey{'1', "1"}};

bool IsMainWindow(const Window& window) {
  return window.Name() == forms::kMainWindowName;
}

// A user sees and reaches a control only when it and every tab control above it are visible and
// enabled, and it stands on the page shown.
bool IsUsable(const Control& control) {
  if (!control.Visible() || !control.Enabled()) return false;
  const Control* tab = control.ParentTab();
  return tab == nullptr || (tab->CurrentPage() == control.ParentPage() && IsUsable(*tab));
}

bool IsEditBox(const Control& c) {
  return c.GetKind() == Kind::EditBox;
}

bool TakesInput(const Control& c) {
  return IsEditBox(c) && !c.ReadOnly();
}

bool IsDropDownList(const Control& c) {
  return c.GetKind() == Kind::DropDownList;
}

bool IsListWithItems(const Control& c) {
  return (c.GetKind() == Kind::DropDownList || c.GetKind() == Kind::ListBox) && !c.Items().empty();
}

bool IsPicture(const Control& c) {
  return c.GetKind() == Kind::PictureBox || c.Handles(model::Event::DoubleClick);
}

bool IsTabControl(const Control& c) {
  return c.GetKind() == Kind::TabControl && c.Pages().size() > 1;
}

// Kinds the window lets take the keyboard focus.
bool TakesFocus(const Control& c) {
  switch (c.GetKind()) {
    case Kind::EditBox:
    case Kind::DropDownList:
    case Kind::ListBox:
    case Kind::RadioButton:
    case Kind::CheckBox:
    case Kind::PushButton:
    case Kind::TabControl:
      return true;
    default:
      return false;
  }
}

// A button that closes its window, by the program's convention captioned 退出.
bool IsExitButton(const Control& c) {
  return c.GetKind() == Kind::PushButton && c.Caption().starts_with("退出");
}

// Buttons, radio buttons, check boxes and any other control with a click handler; not the main
// window's exit, which the exit action uses, rarely.
bool IsClickable(const Control& c) {
  const Kind kind = c.GetKind();
  const bool clickable = kind == Kind::PushButton || kind == Kind::RadioButton ||
                         kind == Kind::CheckBox || c.Handles(model::Event::Click);
  return clickable && !(IsExitButton(c) && IsMainWindow(c.GetWindow()));
}

template <class Accept>
std::vector<Control*> UsableControls(const model::Desktop& desktop, Accept accept) {
  std::vector<Control*> found;
  for (const auto& window : desktop.Windows()) {
    for (const auto& control : window->Controls()) {
      if (IsUsable(*control) && accept(*control)) found.push_back(control.get());
    }
  }
  return found;
}

Control* PickFrom(Random& random, const std::vector<Control*>& controls) {
  return controls.empty() ? nullptr : random.Pick(controls);
}

// Byte offsets at which a character starts, and the end.
std::vector<std::size_t> CharacterBoundaries(std::string_view text) {
  std::vector<std::size_t> boundaries{0};
  for (std::size_t i = 0; i < text.size();) {
    i += core::CharacterLength(text.substr(i));
    boundaries.push_back(i);
  }
  return boundaries;
}

}  // namespace

ActionFuzzer::ActionFuzzer(std::uint64_t seed)
    : m_random(seed), m_session(std::make_unique<support::HeadlessProgram>()) {}

ActionFuzzer::~ActionFuzzer() = default;

model::Desktop& ActionFuzzer::Desktop() const {
  return m_session->desktop;
}

Window* ActionFuzzer::MainWindow() const {
  return Desktop().FindWindow(forms::kMainWindowName);
}

void ActionFuzzer::Note(std::string_view line) {
  m_log.Add(m_actions, line);
}

std::string ActionFuzzer::Step() {
  ++m_actions;
  m_closing.reset();
  while (!Perform(DrawKind())) {
  }
  // Every message box was answered at once; the log keeps what it said.
  for (const auto& message : m_session->platform.messages)
    Note("# message box " + message.title + ": " + Escaped(message.text));
  m_session->platform.messages.clear();
  std::string fault = FirstViolation(Desktop());
  if (fault.empty()) fault = ClosingFault();
  if (fault.empty() && MainWindow() == nullptr) StartFresh();
  return fault;
}

void ActionFuzzer::ExpectClosed(const Window& window) {
  m_closing = Closing{&window, window.Name()};
}

std::string ActionFuzzer::ClosingFault() const {
  const auto& windows = Desktop().Windows();
  if (m_closing && std::any_of(windows.begin(), windows.end(),
                               [&](const auto& w) { return w.get() == m_closing->window; })) {
    return "the window " + m_closing->name + " is still open after its close";
  }
  const bool exited = m_closing && m_closing->name == forms::kMainWindowName;
  if (MainWindow() == nullptr && !exited) return "the main window closed, though no exit was used";
  return {};
}

void ActionFuzzer::StartFresh() {
  const core::LocalDateTime now = m_session->platform.now;
  m_session.reset();
  m_session = std::make_unique<support::HeadlessProgram>();
  m_session->platform.now = now;
  ++m_freshStarts;
  Note("# a fresh desktop and main window");
}

ActionKind ActionFuzzer::DrawKind() {
  int draw = static_cast<int>(m_random.Below(TotalWeight()));
  for (const ActionWeight& entry : kActionTable) {
    if (draw < entry.weight) return entry.kind;
    draw -= entry.weight;
  }
  return ActionKind::Tick;
}

bool ActionFuzzer::Perform(ActionKind kind) {
  switch (kind) {
    case ActionKind::Type:
      return Type();
    case ActionKind::Paste:
      return Paste();
    case ActionKind::Keystroke:
      return Keystroke();
    case ActionKind::Clear:
      return Clear();
    case ActionKind::Click:
      return ClickControl();
    case ActionKind::OpenList:
      return OpenList();
    case ActionKind::Choose:
      return ChooseItem(false);
    case ActionKind::Select:
      return ChooseItem(true);
    case ActionKind::Wheel:
      return Wheel();
    case ActionKind::DoubleClick:
      return DoubleClickPicture();
    case ActionKind::Key:
      return Key();
    case ActionKind::ShowPage:
      return ShowPage();
    case ActionKind::Focus:
      return Focus();
    case ActionKind::Tick:
      return Tick();
    case ActionKind::MoveClock:
      return MoveClock();
    case ActionKind::CloseWindow:
      return CloseWindow();
    case ActionKind::ExitMain:
      return ExitMain();
  }
  return false;
}

// Mostly a field that takes input, half of the time an empty one, so that a page's inputs fill
// up; now and then a read-only one, which must take nothing.
Control* ActionFuzzer::PickEditBox() {
  if (m_random.OneIn(10)) return PickFrom(m_random, UsableControls(Desktop(), IsEditBox));
  const std::vector<Control*> inputs = UsableControls(Desktop(), TakesInput);
  if (m_random.OneIn(2)) {
    std::vector<Control*> empty;
    std::copy_if(inputs.begin(), inputs.end(), std::back_inserter(empty),
                 [](const Control* c) { return c->Text().empty(); });
    if (!empty.empty()) return PickFrom(m_random, empty);
  }
  return PickFrom(m_random, inputs);
}

// The field's whole text after one keystroke: a character added at the end or elsewhere, or
// the last one deleted. A selected text is replaced or deleted as a whole.
std::string ActionFuzzer::EditedText(const Control& edit) {
  const std::string& text = edit.Text();
  const std::size_t kind = m_random.Below(20);
  if (kind < 5) {
    if (edit.AllSelected() || text.empty()) return {};
    const std::vector<std::size_t> boundaries = CharacterBoundaries(text);
    return text.substr(0, boundaries[boundaries.size() - 2]);
  }
  const std::string_view character = KeystrokeCharacter(m_random);
  if (edit.AllSelected()) return std::string(character);
  if (kind < 17) return text + std::string(character);
  const std::vector<std::size_t> boundaries = CharacterBoundaries(text);
  std::string edited = text;
  edited.insert(m_random.Pick(boundaries), character);
  return edited;
}

bool ActionFuzzer::Type() {
  Control* edit = PickEditBox();
  if (edit == nullptr) return false;
  const std::string text = TypedText(m_random);
  Note("type " + ScenarioName(*edit) + " " + Escaped(text));
  model::TypeText(*edit, text);
  return true;
}

bool ActionFuzzer::Paste() {
  Control* edit = PickEditBox();
  if (edit == nullptr) return false;
  const std::string text = PastedText(m_random);
  Note("set " + ScenarioName(*edit) + " " + Escaped(text));
  model::PasteText(*edit, text);
  return true;
}

// One keystroke into the field that has the focus: the window reports the whole new text.
bool ActionFuzzer::Keystroke() {
  Control* edit = Desktop().Focus();
  if (edit == nullptr || !IsUsable(*edit) || !TakesInput(*edit)) return false;
  const std::string text = EditedText(*edit);
  Note("set " + ScenarioName(*edit) + " " + Escaped(text));
  model::UserEdit(*edit, text);
  return true;
}

bool ActionFuzzer::Clear() {
  Control* edit = PickFrom(m_random, UsableControls(Desktop(), TakesInput));
  if (edit == nullptr) return false;
  Note("clear " + ScenarioName(*edit));
  model::PasteText(*edit, "");
  return true;
}

bool ActionFuzzer::ClickControl() {
  Control* target = PickFrom(m_random, UsableControls(Desktop(), IsClickable));
  if (target == nullptr) return false;
  if (IsExitButton(*target)) ExpectClosed(target->GetWindow());
  Note("click " + ScenarioName(*target));
  model::Click(*target);
  return true;
}

bool ActionFuzzer::OpenList() {
  Control* list = PickFrom(m_random, UsableControls(Desktop(), IsDropDownList));
  if (list == nullptr) return false;
  Note("open " + ScenarioName(*list));
  model::OpenList(*list);
  return true;
}

// An item by index, a quarter of the time the current one again.
bool ActionFuzzer::ChooseItem(bool byKeyboard) {
  Control* list = PickFrom(m_random, UsableControls(Desktop(), IsListWithItems));
  if (list == nullptr) return false;
  const int index = list->CurrentItem() >= 0 && m_random.OneIn(4)
                        ? list->CurrentItem()
                        : static_cast<int>(m_random.Below(list->Items().size()));
  Note(std::string(byKeyboard ? "select " : "choose ") + ScenarioName(*list) + " #" +
       std::to_string(index));
  if (byKeyboard) {
    model::SelectItem(*list, index);
  } else {
    model::ChooseItem(*list, index);
  }
  return true;
}

bool ActionFuzzer::Wheel() {
  Control* list = PickFrom(m_random, UsableControls(Desktop(), IsDropDownList));
  if (list == nullptr) return false;
  const bool down = m_random.OneIn(2);
  Note(down ? "wheel " + ScenarioName(*list) : "# wheel up over " + ScenarioName(*list));
  model::TurnWheel(*list, down ? -120 : 120);
  return true;
}

bool ActionFuzzer::DoubleClickPicture() {
  Control* picture = PickFrom(m_random, UsableControls(Desktop(), IsPicture));
  if (picture == nullptr) return false;
  Note("dblclick " + ScenarioName(*picture));
  model::DoubleClick(*picture);
  return true;
}

// A key goes to the control with the focus; now and then the user first moves the focus.
bool ActionFuzzer::Key() {
  Control* target = Desktop().Focus();
  if (target == nullptr || !IsUsable(*target) || m_random.OneIn(4)) {
    target = PickFrom(m_random, UsableControls(Desktop(), TakesFocus));
    if (target == nullptr) return false;
    Note("# focus " + ScenarioName(*target));
    model::UserFocus(*target);
  }
  const NamedKey key = m_random.OneIn(4) ? m_random.Pick(kOtherKeys) : kEnter;
  Note("key " + ScenarioName(*target) + " " + std::string(key.name));
  model::PressKey(*target, key.code);
  return true;
}

// Another page of a tab control, the main one or one on a page; rarely the page shown.
bool ActionFuzzer::ShowPage() {
  Control* tab = PickFrom(m_random, UsableControls(Desktop(), IsTabControl));
  if (tab == nullptr) return false;
  int page = static_cast<int>(m_random.Below(tab->Pages().size()));
  if (page == tab->CurrentPage() && !m_random.OneIn(8)) {
    page = (page + 1) % static_cast<int>(tab->Pages().size());
  }
  Note("tab " + ScenarioName(*tab) + " " + std::to_string(page));
  model::ShowPage(*tab, page);
  return true;
}

bool ActionFuzzer::Focus() {
  Control* target = PickFrom(m_random, UsableControls(Desktop(), TakesFocus));
  if (target == nullptr) return false;
  Note("# focus " + ScenarioName(*target));
  model::UserFocus(*target);
  return true;
}

bool ActionFuzzer::Tick() {
  Note("tick");
  support::TickEveryTimer(Desktop());
  return true;
}

bool ActionFuzzer::MoveClock() {
  core::LocalDateTime& now = m_session->platform.now;
  now = RandomMoment(m_random);
  Note("now " + MomentText(now));
  return true;
}

// The title-bar close of a window other than the main window.
bool ActionFuzzer::CloseWindow() {
  std::vector<Window*> others;
  for (const auto& window : Desktop().Windows()) {
    if (!IsMainWindow(*window)) others.push_back(window.get());
  }
  if (others.empty()) return false;
  Window& window = *m_random.Pick(others);
  ExpectClosed(window);
  Note("# close " + window.Name() + " by its title bar");
  model::CloseWindow(window);
  return true;
}

// The main window's exit: its exit button, or its title-bar close.
bool ActionFuzzer::ExitMain() {
  Window* main = MainWindow();
  if (main == nullptr) return false;
  ExpectClosed(*main);
  const std::vector<Control*> exits = UsableControls(
      Desktop(), [](const Control& c) { return IsExitButton(c) && IsMainWindow(c.GetWindow()); });
  if (!exits.empty() && m_random.OneIn(2)) {
    Control& exit = *m_random.Pick(exits);
    Note("click " + ScenarioName(exit));
    model::Click(exit);
  } else {
    Note("# close " + main->Name() + " by its title bar");
    model::CloseWindow(*main);
  }
  return true;
}

}  // namespace fuzz
