#include "model/user_actions.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/text.h"
#include "model/desktop.h"
#include "model/window.h"

namespace model {

namespace {

// One user action; windows destroyed during it are freed when it ends.
class ActionScope {
 public:
  explicit ActionScope(Control& control) : ActionScope(control.GetWindow().GetDesktop()) {}
  explicit ActionScope(Desktop& desktop) : m_desktop(desktop) { m_desktop.BeginAction(); }
  ~ActionScope() { m_desktop.EndAction(); }
  ActionScope(const ActionScope&) = delete;
  ActionScope& operator=(const ActionScope&) = delete;

 private:
  Desktop& m_desktop;
};

// Whether the edit box's maximum length admits this text.
bool Fits(const Control& edit, std::string_view text) {
  return edit.MaxLength() == 0 ||
         core::EditLength(text) <= static_cast<std::size_t>(edit.MaxLength());
}

// The text cut to the edit box's maximum length, as the window cuts a paste.
std::string_view Fitted(const Control& edit, std::string_view text) {
  return edit.MaxLength() > 0 ? core::FirstEditUnits(text, edit.MaxLength()) : text;
}

bool TakesInput(const Control& edit) {
  return edit.GetKind() == Kind::EditBox && edit.Enabled() && !edit.ReadOnly();
}

void CheckRadio(Control& radio) {
  for (Control* other : radio.GetWindow().RadioGroup(radio)) {
    if (other != &radio && other->Checked()) other->SetChecked(false);
  }
  radio.SetChecked(true);
}

}  // namespace

bool TakesFocusOnClick(Kind kind) {
  return kind == Kind::EditBox || kind == Kind::PushButton || kind == Kind::RadioButton ||
         kind == Kind::CheckBox || kind == Kind::DropDownList || kind == Kind::ListBox;
}

void UserFocus(Control& control) {
  ActionScope action(control);
  control.GetWindow().GetDesktop().SetFocus(control);
}

void UserEdit(Control& edit, std::string_view newText) {
  ActionScope action(edit);
  if (TakesInput(edit)) edit.SetText(Fitted(edit, newText));
}

void TypeText(Control& edit, std::string_view text) {
  ActionScope action(edit);
  UserFocus(edit);
  if (!TakesInput(edit)) return;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = core::CharacterLength(text.substr(i));
    const std::string_view character = text.substr(i, length);
    i += length;
    if (edit.AllSelected()) {
      edit.SetText(character);
    } else if (Fits(edit, edit.Text() + std::string(character))) {
      edit.SetText(edit.Text() + std::string(character));
    }
  }
}

void PasteText(Control& edit, std::string_view text) {
  ActionScope action(edit);
  UserFocus(edit);
  if (!TakesInput(edit)) return;
  edit.SetText(Fitted(edit, text));
}

void Click(Control& control) {
  ActionScope action(control);
  if (!control.Enabled()) return;
  if (TakesFocusOnClick(control.GetKind())) UserFocus(control);
  if (control.GetKind() == Kind::RadioButton) CheckRadio(control);
  if (control.GetKind() == Kind::CheckBox) control.SetChecked(!control.Checked());
  control.Raise(Event::Click);
}

void ArrowInRadioGroup(Control& radio, int step) {
  ActionScope action(radio);
  const std::vector<Control*> group = radio.GetWindow().RadioGroup(radio);
  const auto size = static_cast<std::ptrdiff_t>(group.size());
  const std::ptrdiff_t at = std::find(group.begin(), group.end(), &radio) - group.begin();
  for (std::ptrdiff_t moved = 1; moved < size; ++moved) {
    Control& next = *group[static_cast<std::size_t>(((at + moved * step) % size + size) % size)];
    if (next.Enabled()) {
      Click(next);
      return;
    }
  }
}

void OpenList(Control& list) {
  ActionScope action(list);
  if (!list.Enabled()) return;
  UserFocus(list);
  list.Raise(Event::ListOpening);
}

void ChooseItem(Control& list, int index) {
  ActionScope action(list);
  if (!list.Enabled()) return;
  if (list.GetKind() == Kind::DropDownList) {
    OpenList(list);
  } else {
    UserFocus(list);
  }
  list.SetCurrentItem(index);
  list.Raise(Event::ItemSelected);
}

void SelectItem(Control& list, int index) {
  ActionScope action(list);
  if (!list.Enabled()) return;
  UserFocus(list);
  list.SetCurrentItem(index);
  list.Raise(Event::ItemSelected);
}

void TurnWheel(Control& list, int delta) {
  ActionScope action(list);
  if (list.Enabled()) list.Raise(Event::Wheel, EventArgs{.wheelDelta = delta});
}

void DoubleClick(Control& picture) {
  ActionScope action(picture);
  if (picture.Enabled()) picture.Raise(Event::DoubleClick);
}

void PressKey(Control& control, int keyCode) {
  ActionScope action(control);
  if (control.Enabled()) control.Raise(Event::KeyDown, EventArgs{.keyCode = keyCode});
}

void ShowPage(Control& tab, int page) {
  ActionScope action(tab);
  if (page == tab.CurrentPage() || page < 0 || page >= static_cast<int>(tab.Pages().size())) {
    return;
  }
  tab.SetCurrentPage(page);
  tab.Raise(Event::PageChanged);
}

void TimerTick(Control& timer) {
  ActionScope action(timer);
  timer.Raise(Event::Tick);
}

void CloseWindow(Window& window) {
  Desktop& desktop = window.GetDesktop();
  ActionScope action(desktop);
  desktop.DestroyWindow(window);
}

}  // namespace model
