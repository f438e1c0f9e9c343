#pragma once
// Widgets whose user actions Qt does not report as signals of their own (the list-opening and
// the wheel of a drop-down list, a list box's choice, a picture's double-click), and widgets that
// keep Qt from acting where the user did not.

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

namespace data {
struct PrintedTable;
}
class QFrame;
class QMenu;
class QStackedWidget;

class QKeyEvent;

namespace ui {

class TabButton;

// -1 for Left and Up, 1 for Right and Down, pressed alone; 0 for any other key. An arrow with a
// modifier (Alt+Down, Ctrl+Right) steps neither a radio group nor a tab control.
int ArrowStep(const QKeyEvent& event);

// An edit box as a classic Windows edit box behaves. The whole-text selection of its focus
// survives the left click that gave the focus, also one whose pointer moved less than the drag
// distance, while a drag from that click selects what it passes over and a middle click pastes at
// the pointer. Alt held without Ctrl, with a key that no mnemonic took, types nothing, as on the
// desktop, where Qt's own line edit on X11 would type the letter.
// Its undo is one level deep: Ctrl+Z, or Undo in its menu, brings back the text before the user's
// last edit, a second undo the text after it. A run of typed characters is one edit: anything
// else the user does to the field (a key that types nothing, also one the window takes, a mouse
// press), the focus leaving it or a program write ends the run. Qt's own
// history keeps one record per character inserted or removed and is never bounded (a megabyte for
// each long paste), so it is emptied after every event that edited the text. An undo reaches the
// binding as a user edit, through textEdited; a program write (ShowText) leaves nothing to undo.
class EditBox : public QLineEdit {
 public:
  explicit EditBox(QWidget* parent);
  // Selects the whole text, also through the mouse press that is giving the focus.
  void SelectWholeText();
  // The program's write of the text; no signal, nothing to undo. The text shows from its
  // beginning, so that a number wider than the box keeps its leading digits in view.
  void ShowText(const QString& text);
  // The text before the user's last edit, when nothing has rewritten it since.
  void UndoLastEdit();
  bool CanUndoLastEdit() const;
  // Makes the menu that Qt builds for the field undo as Ctrl+Z does: its Undo brings back the
  // text before the last edit, and its Redo, which nothing could enable, goes.
  void FitMenu(QMenu& menu);
  // A key that the window took for itself before the box saw it, as Enter where the page computes.
  void KeyTakenByWindow(const QKeyEvent& event);

 protected:
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // What an input does to a run of typing, decided once for each input the box receives.
  enum class RunEffect {
    Types,   // goes on with the run, or starts one
    Ends,    // ends the run
    Leaves,  // leaves the run as it is
  };
  static RunEffect EffectOnRun(const QEvent& event);
  void UserEdited(const QString& text);
  void DropQtHistory();

  // A left press that gave the focus and selected the whole text, until its release.
  struct FocusingPress {
    QPoint at;
    int caret;  // where the press put the caret
  };

  bool m_selectOnPress = false;
  std::optional<FocusingPress> m_focusingPress;
  QString m_shown;       // the text after the last user edit or program write
  QString m_beforeEdit;  // the text before the last user edit
  bool m_canUndo = false;
  RunEffect m_input = RunEffect::Leaves;  // of the input being handled
  bool m_runOpen = false;  // the last user edit was typed, and typing may go on with it
  bool m_historyToDrop = false;
  bool m_composing = false;  // an input method's unfinished text is in the box
};

// The multi-line read-only text: the wheel scrolls it, with or without Ctrl, and never changes
// the size of its letters.
class TextBox : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;

 protected:
  void wheelEvent(QWheelEvent* event) override;
};

// A drop-down list whose open list, as a list box, chooses by the left button only.
class DropDownList : public QComboBox {
 public:
  using QComboBox::QComboBox;
  std::function<void()> onListOpening;
  std::function<void(int delta)> onWheel;

 protected:
  void showPopup() override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool m_filtersOpenList = false;
};

// A list box whose chosen row only the user's left button (a press on a row, a drag over the
// rows it shows) or a key in the list changes, and that always shows the row the program last
// showed: Qt's own focus handling and Ctrl toggles, which would make another row current or leave
// none selected, are undone. While the left button is held the list does not scroll; its release
// brings a half-shown chosen row wholly into view.
class ListBox : public QListWidget {
 public:
  using QListWidget::QListWidget;
  // The program's chosen row, current and selected; -1 for none.
  void ShowRow(int row);
  // The user chose a row: a left press on it, also on the chosen one, a left drag reaching it
  // where the list shows it, or a key that moved to it.
  std::function<void(int row)> onRowChosen;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // The row shown under a point of the viewport; -1 for none.
  int RowShownAt(QPoint at) const;
  bool LeftHeld() const;
  // Passes the row, unless -1, on as the user's choice, then shows the model's row.
  void Choose(int row);

  int m_shown = -1;
  bool m_leftPressed = false;  // a left press on the list, until its release
};

// Draws one of the program's pictures: a printed reference table laid out over the whole box,
// or a sketch scaled to fit the box with its proportions kept.
class PictureBox : public QWidget {
 public:
  PictureBox(const QString& image, QWidget* parent);
  std::function<void()> onDoubleClick;  // with the left button

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QPixmap Draw(qreal ratio) const;

  QString m_image;
  const data::PrintedTable* m_table;  // nullptr for a sketch
  QPixmap m_drawn;                    // the picture at the box's size, once painted
};

// A tab control whose tabs wrap into as many rows as its width needs, each row stretched to the
// full width, so that every caption stays readable (the main window's pages need two rows). While
// it has the keyboard focus its current tab carries a dotted focus mark, and the arrow keys,
// pressed alone, turn to the previous or next page, without wrapping, as a click on that tab would.
class MultiRowTabs : public QWidget {
 public:
  explicit MultiRowTabs(QWidget* parent);
  // Adds a page; its hint shows in red while the pointer rests on the tab.
  QWidget* AddPage(const QString& caption, const QString& hint);
  QWidget* Page(int index) const;
  QWidget* Tab(int index) const;
  int Count() const { return static_cast<int>(m_tabs.size()); }
  void SetCurrentPage(int index);
  int CurrentPage() const;
  // The tab that shows the focus mark, -1 when none does.
  int FocusMarkedTab() const;
  std::function<void(int page)> onPageChosen;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void Arrange();
  void MarkFocus();

  std::vector<TabButton*> m_tabs;
  QFrame* m_frame;
  QStackedWidget* m_pages;
};

}  // namespace ui
