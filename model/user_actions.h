#pragma once
// What a user can do to a control. The window binding and the scenario runner call exactly
// these, so what passes headless is what the window does. Each call is one user action.

#include <string_view>

#include "model/control.h"

namespace model {

class Window;

// Whether a click gives a control of this kind the keyboard focus, in the window as in Click.
bool TakesFocusOnClick(Kind kind);

// Keyboard focus by the user (a click into the control or the Tab key).
void UserFocus(Control& control);
// The edit box's whole new text after one keystroke or one paste in the window.
void UserEdit(Control& edit, std::string_view newText);
// Focus the edit box, then type the text character by character.
void TypeText(Control& edit, std::string_view text);
// Focus the edit box, then one content change to exactly this text (a paste).
void PasteText(Control& edit, std::string_view text);
void Click(Control& control);
// An arrow key on a radio button: clicks the next (step 1) or previous (step -1) enabled radio of
// its group, going round the group, as a desktop radio group does.
void ArrowInRadioGroup(Control& radio, int step);
// Open the list of a drop-down list (list-opening) and close it again without a choice.
void OpenList(Control& list);
// Open the drop-down list and choose item `index`; on a list box, click the item.
void ChooseItem(Control& list, int index);
// Make item `index` current by keyboard, without opening the list. On a list box, where a click
// opens nothing, this is what ChooseItem does.
void SelectItem(Control& list, int index);
void TurnWheel(Control& list, int delta = -120);
void DoubleClick(Control& picture);
void PressKey(Control& control, int keyCode);
void ShowPage(Control& tab, int page);
void TimerTick(Control& timer);
// The close button of the title bar.
void CloseWindow(Window& window);

}  // namespace model
