#include "model/user_actions.h"

#include <string>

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

// Length of the UTF-8 sequence that starts with this byte (1 for a stray byte).
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); i += SequenceLength(text[i]))
    ++count;
  return count;
}

// The text cut to at most `count` characters.
std::string_view FirstCharacters(std::string_view text, std::size_t count) {
  std::size_t i = 0;
  for (; i < text.size() && count > 0; --count)
    i += SequenceLength(text[i]);
  return text.substr(0, std::min(i, text.size()));
}

bool TakesInput(const Control& edit) {
  return edit.GetKind() == Kind::EditBox && edit.Enabled() && !edit.ReadOnly();
}

bool TakesFocusOnClick(Kind kind) {
  return kind == Kind::PushButton || kind == Kind::RadioButton || kind == Kind::CheckBox ||
         kind == Kind::DropDownList || kind == Kind::ListBox;
}

void CheckRadio(Control& radio) {
  for (const auto& other : radio.GetWindow().Controls()) {
    if (other.get() != &radio && other->GetKind() == Kind::RadioButton && other->Checked() &&
        other->ParentTab() == radio.ParentTab() && other->ParentPage() == radio.ParentPage() &&
        other->Group() == radio.Group()) {
      other->SetChecked(false);
    }
  }
  radio.SetChecked(true);
}

}  // namespace

void UserFocus(Control& control) {
  ActionScope action(control);
  control.GetWindow().GetDesktop().SetFocus(control);
}

void UserEdit(Control& edit, std::string_view newText) {
  ActionScope action(edit);
  if (TakesInput(edit)) edit.SetText(newText);
}

void TypeText(Control& edit, std::string_view text) {
  ActionScope action(edit);
  UserFocus(edit);
  if (!TakesInput(edit)) return;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = std::min(SequenceLength(text[i]), text.size() - i);
    const std::string_view character = text.substr(i, length);
    i += length;
    if (edit.AllSelected()) {
      edit.SetText(character);
    } else if (edit.MaxLength() == 0 ||
               CharacterCount(edit.Text()) < static_cast<std::size_t>(edit.MaxLength())) {
      edit.SetText(edit.Text() + std::string(character));
    }
  }
}

void PasteText(Control& edit, std::string_view text) {
  ActionScope action(edit);
  UserFocus(edit);
  if (!TakesInput(edit)) return;
  edit.SetText(edit.MaxLength() > 0 ? FirstCharacters(text, edit.MaxLength()) : text);
}

void Click(Control& control) {
  ActionScope action(control);
  if (!control.Enabled()) return;
  if (TakesFocusOnClick(control.GetKind())) UserFocus(control);
  if (control.GetKind() == Kind::RadioButton) CheckRadio(control);
  if (control.GetKind() == Kind::CheckBox) control.SetChecked(!control.Checked());
  control.Raise(Event::Click);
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
