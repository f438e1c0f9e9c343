#include "ui/widgets.h"

#include <QApplication>
#include <QFrame>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QSvgRenderer>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <utility>

#include "data/printed_tables.h"
#include "ui/printed_table.h"

namespace ui {

EditBox::EditBox(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textEdited, this, &EditBox::UserEdited);
}

// A mouse press that gives the focus is delivered right after the focus change, before any
// queued event: the press selects the whole text again once it has placed the caret.
void EditBox::SelectWholeText() {
  selectAll();
  m_selectOnPress = true;
  QTimer::singleShot(0, this, [this] { m_selectOnPress = false; });
}

// Only the left button selects again: a middle click pastes at the caret it placed (X11), and the
// right button leaves the selection to the menu.
void EditBox::mousePressEvent(QMouseEvent* event) {
  QLineEdit::mousePressEvent(event);
  m_focusingPress.reset();
  if (!m_selectOnPress || event->button() != Qt::LeftButton) return;
  m_focusingPress = FocusingPress{event->position().toPoint(), cursorPosition()};
  selectAll();
}

// A hand on a mouse or touchpad moves a pixel or two during a click: within the drag distance the
// press is still a click and the whole text stays selected. Beyond it, the drag selects from
// where it began, as a drag in a field that had the focus does.
void EditBox::mouseMoveEvent(QMouseEvent* event) {
  if (m_focusingPress && event->buttons().testFlag(Qt::LeftButton)) {
    const QPoint moved = event->position().toPoint() - m_focusingPress->at;
    if (moved.manhattanLength() < QApplication::startDragDistance()) return;
    setCursorPosition(m_focusingPress->caret);
    m_focusingPress.reset();
  }
  QLineEdit::mouseMoveEvent(event);
}

void EditBox::mouseReleaseEvent(QMouseEvent* event) {
  m_focusingPress.reset();
  QLineEdit::mouseReleaseEvent(event);
}

void EditBox::ShowText(const QString& text) {
  m_shown = text;
  m_canUndo = false;
  m_runOpen = false;
  if (this->text() == text) return;
  setText(text);  // also empties Qt's history
  setCursorPosition(0);
}

bool EditBox::CanUndoLastEdit() const {
  return m_canUndo && !isReadOnly() && text() == m_shown;
}

// The restored text goes out as the user's edit; UserEdited then keeps the text it replaced,
// so that the next undo toggles back.
void EditBox::UndoLastEdit() {
  if (!CanUndoLastEdit()) return;
  const QString restored = m_beforeEdit;
  {
    const QSignalBlocker blocker(this);
    setText(restored);
  }
  emit textEdited(restored);
}

// Typing that goes on with an open run keeps the text from before the run to undo to; any other
// edit is one of its own.
void EditBox::UserEdited(const QString& text) {
  const bool typed = m_input == RunEffect::Types;
  if (!typed || !m_runOpen) m_beforeEdit = m_shown;
  m_runOpen = typed;
  m_shown = text;
  m_canUndo = true;
  m_historyToDrop = true;
}

// The edit is emptied from Qt's history once the event that made it has been handled: setText
// inside the edit's own signal would cut across the line edit's work. In a focused box setText
// also resets the input method, which would cancel a composition (pinyin being typed), so that
// waits for the composition's end or the loss of the focus. An input method that commits part of
// its text and goes on composing the rest sends both in one event, during which the line edit
// answers the input method's queries: the composition counts from that event's start.
bool EditBox::event(QEvent* event) {
  const RunEffect effect = EffectOnRun(*event);
  if (effect == RunEffect::Ends) m_runOpen = false;
  const QScopedValueRollback<RunEffect> input(m_input, effect);
  if (event->type() == QEvent::InputMethod &&
      !static_cast<QInputMethodEvent*>(event)->preeditString().isEmpty()) {
    m_composing = true;
  }
  const bool handled = QLineEdit::event(event);
  if (event->type() == QEvent::InputMethod) {
    m_composing = !static_cast<QInputMethodEvent*>(event)->preeditString().isEmpty();
  } else if (event->type() == QEvent::FocusOut) {
    m_composing = false;
  }
  if (m_historyToDrop && !(m_composing && hasFocus())) DropQtHistory();
  return handled;
}

void EditBox::KeyTakenByWindow(const QKeyEvent& event) {
  if (EffectOnRun(event) == RunEffect::Ends) m_runOpen = false;
}

// setText empties the history; writing the same text back changes nothing else once the caret
// and the selection are where they were.
void EditBox::DropQtHistory() {
  m_historyToDrop = false;
  if (!isUndoAvailable() && !isRedoAvailable()) return;
  const int cursor = cursorPosition();
  const int start = selectionStart();
  const int length = selectionLength();
  const QSignalBlocker blocker(this);
  setText(text());
  if (length > 0 && cursor == start) {
    setSelection(start + length, -length);
  } else if (length > 0) {
    setSelection(start, length);
  } else {
    setCursorPosition(cursor);
  }
}

namespace {

// Alt held without Ctrl: the desktop's menu and mnemonic keys, which never type. AltGr and the
// third level of a layout come as no modifier, as Mode_switch, or as Ctrl+Alt, and type.
bool WithAlt(const QKeyEvent& event) {
  const Qt::KeyboardModifiers held = event.modifiers();
  return held.testFlag(Qt::AltModifier) && !held.testFlag(Qt::ControlModifier) &&
         !held.testFlag(Qt::GroupSwitchModifier);
}

// A character that the line edit takes as typed input, judged by its code point, so that one
// outside the basic plane counts as its two halves do not.
bool IsTypedCharacter(char32_t character) {
  const QChar::Category category = QChar::category(character);
  return QChar::isPrint(character) || category == QChar::Other_Format ||
         category == QChar::Other_PrivateUse;
}

// A key that puts its text in at the caret, as the line edit takes one: text of typed characters
// only, and a surrogate pair whole.
bool TypesCharacter(const QKeyEvent& event) {
  const QString text = event.text();
  const Qt::KeyboardModifiers held =
      event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (text.isEmpty() ||
      (held != Qt::NoModifier && held != (Qt::ControlModifier | Qt::AltModifier))) {
    return false;
  }
  for (qsizetype i = 0; i < text.size(); ++i) {
    char32_t character = text[i].unicode();
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      character = QChar::surrogateToUcs4(text[i], text[i + 1]);
      ++i;
    }
    if (!IsTypedCharacter(character)) return false;
  }
  return true;
}

bool IsModifierKey(int key) {
  switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_Mode_switch:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Typed characters and an input method's text go on with a run; a modifier pressed alone, a key's
// release and what is no input leave it as it is; every other key, a mouse press and the focus
// leaving end it.
EditBox::RunEffect EditBox::EffectOnRun(const QEvent& event) {
  switch (event.type()) {
    case QEvent::KeyPress: {
      const auto& key = static_cast<const QKeyEvent&>(event);
      if (TypesCharacter(key)) return RunEffect::Types;
      return IsModifierKey(key.key()) ? RunEffect::Leaves : RunEffect::Ends;
    }
    case QEvent::InputMethod:
      return RunEffect::Types;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::FocusOut:
      return RunEffect::Ends;
    default:
      return RunEffect::Leaves;
  }
}

// A key that reaches the field was taken by no mnemonic of the window.
void EditBox::keyPressEvent(QKeyEvent* event) {
  if (WithAlt(*event)) {
    event->ignore();
    return;
  }
  if (event->matches(QKeySequence::Undo)) {
    UndoLastEdit();
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void EditBox::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  FitMenu(*menu);
  menu->popup(event->globalPos());
}

// Each of Undo and Redo is known by the slot Qt connects it to, whatever its translated text. A
// Qt that connects them otherwise still puts them first in a writable field's menu: they are
// taken from there, with a warning, so that Undo never silently acts on Qt's emptied history.
void EditBox::FitMenu(QMenu& menu) {
  QAction* undo = nullptr;
  QAction* redo = nullptr;
  for (QAction* action : menu.actions()) {
    if (disconnect(action, SIGNAL(triggered()), this, SLOT(redo()))) {
      redo = action;
    } else if (disconnect(action, SIGNAL(triggered()), this, SLOT(undo()))) {
      undo = action;
    }
  }
  const QList<QAction*> actions = menu.actions();
  if (undo == nullptr && redo == nullptr && !isReadOnly() && actions.size() >= 2) {
    static bool warned = false;
    if (!std::exchange(warned, true)) {
      qWarning(
          "The edit box menu's Undo and Redo are not connected as expected: taken as the "
          "menu's first two items");
    }
    undo = actions[0];
    redo = actions[1];
    disconnect(undo, &QAction::triggered, nullptr, nullptr);
  }
  if (redo != nullptr) menu.removeAction(redo);
  if (undo != nullptr) {
    undo->setEnabled(CanUndoLastEdit());
    connect(undo, &QAction::triggered, this, &EditBox::UndoLastEdit);
  }
}

void TextBox::wheelEvent(QWheelEvent* event) {
  QAbstractScrollArea::wheelEvent(event);  // past QPlainTextEdit's zoom on Ctrl
}

// The list may be wider than the box, so that every item reads whole; measured when the list
// first opens, not for every list at start.
void DropDownList::showPopup() {
  if (onListOpening) onListOpening();
  // Installed after Qt's own filter of the open list, so that it sees the releases first.
  if (!std::exchange(m_filtersOpenList, true)) view()->viewport()->installEventFilter(this);
  view()->setMinimumWidth(view()->sizeHintForColumn(0) + 24);
  QComboBox::showPopup();
}

// Qt's open list chooses on the release of any button.
bool DropDownList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view()->viewport() && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) {
    return true;
  }
  return QComboBox::eventFilter(watched, event);
}

// The wheel never moves the current item: it only reports the event.
void DropDownList::wheelEvent(QWheelEvent* event) {
  if (onWheel) onWheel(event->angleDelta().y());
  event->accept();
}

// The current row moves only when it differs, so that a list the user has scrolled stays where
// it is when the row is shown again. While the left button is held the list does not scroll to
// it: a half-shown row chosen under the pointer would bring the next row under it.
void ListBox::ShowRow(int row) {
  m_shown = row;
  const QSignalBlocker blocker(this);
  if (currentRow() != row) {
    setAutoScroll(!LeftHeld());
    setCurrentRow(row);
    setAutoScroll(true);
  }
  const QModelIndex index = model()->index(row, 0);
  selectionModel()->select(
      index, index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Clear);
}

// Qt makes the first row current when a list gains the focus by any way but a click.
void ListBox::focusInEvent(QFocusEvent* event) {
  QListWidget::focusInEvent(event);
  ShowRow(m_shown);
}

void ListBox::keyPressEvent(QKeyEvent* event) {
  QListWidget::keyPressEvent(event);
  const int row = currentRow();
  if (row >= 0 && row != m_shown && onRowChosen) onRowChosen(row);
  ShowRow(m_shown);  // the model's answer, or the row before a key that chose nothing
}

// Only the left button chooses; a press elsewhere than on an item chooses nothing.
void ListBox::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  m_leftPressed = true;
  Choose(RowShownAt(event->position().toPoint()));
}

// Once the left button is let go, a half-shown chosen row scrolls wholly into view, as a key's
// choice does.
void ListBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && std::exchange(m_leftPressed, false) &&
      currentItem() != nullptr) {
    scrollToItem(currentItem());
  }
  QListWidget::mouseReleaseEvent(event);
}

// The press was this list's and its button is still down: a release that went elsewhere, as
// when the list was hidden under the held button, does not leave the list unable to scroll.
bool ListBox::LeftHeld() const {
  return m_leftPressed && QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
}

// While the left button is held, the row under the pointer is chosen as the pointer reaches it;
// outside the rows shown the last one stays chosen, and the list does not scroll (ShowRow). The
// moves of a held button come to the widget that had its press, so the drag began in this list;
// they keep coming once a page turned under the held button has hidden it, and then choose
// nothing: the rows are no longer on the screen.
void ListBox::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() == Qt::NoButton) {
    QListWidget::mouseMoveEvent(event);
    return;
  }
  event->accept();
  if (!event->buttons().testFlag(Qt::LeftButton) || !isVisible()) return;
  const int row = RowShownAt(event->position().toPoint());
  Choose(row != m_shown ? row : -1);
}

// Outside the viewport Qt's indexAt names the row that would lie there, scrolled out of view.
int ListBox::RowShownAt(QPoint at) const {
  return viewport()->rect().contains(at) ? indexAt(at).row() : -1;
}

void ListBox::Choose(int row) {
  if (row >= 0 && onRowChosen) onRowChosen(row);
  ShowRow(m_shown);
}

PictureBox::PictureBox(const QString& image, QWidget* parent)
    : QWidget(parent), m_image(image), m_table(data::FindPrintedTable(image.toStdString())) {}

// The picture is drawn once for the box's size and kept: a sketch is parsed, or a table laid
// out, only when the box is first painted.
void PictureBox::paintEvent(QPaintEvent*) {
  const qreal ratio = devicePixelRatioF();
  if (m_drawn.isNull() || m_drawn.size() != size() * ratio) m_drawn = Draw(ratio);
  QPainter(this).drawPixmap(0, 0, m_drawn);
}

QPixmap PictureBox::Draw(qreal ratio) const {
  QPixmap drawn(size() * ratio);
  drawn.setDevicePixelRatio(ratio);
  drawn.fill(Qt::transparent);
  QPainter painter(&drawn);
  if (m_table != nullptr) {
    DrawPrintedTable(painter, *m_table, QRectF(rect()));
    return drawn;
  }
  QSvgRenderer renderer(QStringLiteral(":/images/") + m_image);
  if (!renderer.isValid()) return drawn;
  const QSizeF shown = QSizeF(renderer.defaultSize()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
  renderer.render(&painter, QRectF((width() - shown.width()) / 2, (height() - shown.height()) / 2,
                                   shown.width(), shown.height()));
  return drawn;
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && onDoubleClick) onDoubleClick();
  event->accept();
}

namespace {

constexpr int kTabRowHeight = 21;
constexpr int kPageMargin = 1;  // between the frame and the pages

const char* const kTabStyle =
    "QToolButton { border: 1px solid #9c9c9c; border-bottom: none;"
    " border-top-left-radius: 3px; border-top-right-radius: 3px;"
    " background: #dcdcdc; padding: 0 4px; }"
    "QToolButton:checked { background: #f4f4f4; font-weight: bold; }"
    "QToolButton:hover:!checked { background: #e8e8f4; }";

}  // namespace

// A tab of MultiRowTabs, which draws a dotted focus mark inside its edge on request.
class TabButton : public QToolButton {
 public:
  using QToolButton::QToolButton;

  bool FocusMark() const { return m_focusMark; }
  void SetFocusMark(bool shown) {
    if (shown == m_focusMark) return;
    m_focusMark = shown;
    update();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QToolButton::paintEvent(event);
    if (!m_focusMark) return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(3, 3, -4, -3));
  }

 private:
  bool m_focusMark = false;
};

MultiRowTabs::MultiRowTabs(QWidget* parent)
    : QWidget(parent), m_frame(new QFrame(this)), m_pages(new QStackedWidget(m_frame)) {
  m_frame->setFrameShape(QFrame::StyledPanel);
  m_frame->setAutoFillBackground(true);
}

QWidget* MultiRowTabs::AddPage(const QString& caption, const QString& hint) {
  const int index = static_cast<int>(m_tabs.size());
  auto* tab = new TabButton(this);
  tab->setText(caption);
  tab->setCheckable(true);
  tab->setStyleSheet(QString::fromLatin1(kTabStyle));
  tab->setChecked(index == 0);
  tab->setFocusPolicy(Qt::NoFocus);
  tab->setToolTip(
      QStringLiteral("<span style=\"color:#ff0000\">%1</span>").arg(hint.toHtmlEscaped()));
  connect(tab, &QToolButton::clicked, this, [this, index] {
    m_tabs[index]->setChecked(m_pages->currentIndex() == index);
    if (onPageChosen) onPageChosen(index);
  });
  tab->show();  // the control may be shown already, as a page made when first shown is
  m_tabs.push_back(tab);
  auto* page = new QWidget;
  m_pages->addWidget(page);
  // Arranged when shown or resized; pages added to a shown control are arranged at once.
  if (isVisible()) Arrange();
  return page;
}

QWidget* MultiRowTabs::Page(int index) const {
  return m_pages->widget(index);
}

QWidget* MultiRowTabs::Tab(int index) const {
  return m_tabs[static_cast<std::size_t>(index)];
}

int MultiRowTabs::CurrentPage() const {
  return m_pages->currentIndex();
}

void MultiRowTabs::SetCurrentPage(int index) {
  m_pages->setCurrentIndex(index);
  for (int i = 0; i < static_cast<int>(m_tabs.size()); ++i)
    m_tabs[i]->setChecked(i == index);
  MarkFocus();
}

int MultiRowTabs::FocusMarkedTab() const {
  for (int i = 0; i < Count(); ++i) {
    if (m_tabs[i]->FocusMark()) return i;
  }
  return -1;
}

void MultiRowTabs::MarkFocus() {
  for (int i = 0; i < Count(); ++i)
    m_tabs[i]->SetFocusMark(hasFocus() && i == CurrentPage());
}

void MultiRowTabs::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  MarkFocus();
}

void MultiRowTabs::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  MarkFocus();
}

int ArrowStep(const QKeyEvent& event) {
  if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return 0;
  switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      return -1;
    case Qt::Key_Right:
    case Qt::Key_Down:
      return 1;
    default:
      return 0;
  }
}

// Only while the control itself has the focus: an arrow key that a field of a page leaves
// unused comes up here too, and must not turn the page.
void MultiRowTabs::keyPressEvent(QKeyEvent* event) {
  const int step = ArrowStep(*event);
  if (step == 0 || !hasFocus()) {
    QWidget::keyPressEvent(event);
    return;
  }
  event->accept();
  const int page = CurrentPage() + step;
  if (page >= 0 && page < Count() && onPageChosen) onPageChosen(page);
}

void MultiRowTabs::resizeEvent(QResizeEvent*) {
  Arrange();
}

void MultiRowTabs::showEvent(QShowEvent*) {
  Arrange();
}

// Fills rows left to right and widens each row's tabs to the full width.
void MultiRowTabs::Arrange() {
  struct Tab {
    QToolButton* button;
    int wanted;  // the width its caption asks for
  };
  std::vector<std::vector<Tab>> rows(1);
  int used = 0;
  for (QToolButton* button : m_tabs) {
    const int wanted = button->sizeHint().width();
    if (!rows.back().empty() && used + wanted > width()) {
      rows.emplace_back();
      used = 0;
    }
    rows.back().push_back({button, wanted});
    used += wanted;
  }
  int y = 0;
  for (const auto& row : rows) {
    int natural = 0;
    for (const Tab& tab : row)
      natural += tab.wanted;
    const int spare = std::max(0, width() - natural);
    int x = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
      int w = row[i].wanted + spare / static_cast<int>(row.size());
      if (i + 1 == row.size()) w = width() - x;
      row[i].button->setGeometry(x, y, w, kTabRowHeight);
      x += w;
    }
    y += kTabRowHeight;
  }
  m_frame->setGeometry(0, y, width(), std::max(0, height() - y));
  // Every page gets its client area now, not only the current one when it is shown: the pages
  // are laid out against it, and a test measures it.
  m_pages->setGeometry(
      m_frame->contentsRect().adjusted(kPageMargin, kPageMargin, -kPageMargin, -kPageMargin));
  for (int page = 0; page < m_pages->count(); ++page)
    m_pages->widget(page)->setGeometry(0, 0, m_pages->width(), m_pages->height());
}

}  // namespace ui
