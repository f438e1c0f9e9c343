#include "ui/widgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QSvgRenderer>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "data/printed_tables.h"
#include "ui/printed_table.h"

namespace ui {

// A mouse press that gives the focus is delivered right after the focus change, before any
// queued event: select the whole text again once it has placed the caret.
void EditBox::SelectAllOnFocus() {
  selectAll();
  m_selectOnPress = true;
  QTimer::singleShot(0, this, [this] { m_selectOnPress = false; });
}

void EditBox::mousePressEvent(QMouseEvent* event) {
  QLineEdit::mousePressEvent(event);
  if (m_selectOnPress) selectAll();
}

void DropDownList::showPopup() {
  if (onListOpening) onListOpening();
  QComboBox::showPopup();
}

// The wheel never moves the current item: it only reports the event.
void DropDownList::wheelEvent(QWheelEvent* event) {
  if (onWheel) onWheel(event->angleDelta().y());
  event->accept();
}

void ListBox::mousePressEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  if (!index.isValid()) {
    event->accept();
    return;
  }
  if (onChosen) onChosen(index.row());
  event->accept();
}

PictureBox::PictureBox(const QString& image, QWidget* parent)
    : QWidget(parent),
      m_table(data::FindPrintedTable(image.toStdString())),
      m_renderer(m_table != nullptr ? nullptr
                                    : new QSvgRenderer(QStringLiteral(":/images/") + image, this)) {
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (m_table != nullptr) {
    DrawPrintedTable(painter, *m_table, QRectF(rect()));
    return;
  }
  if (!m_renderer->isValid()) return;
  const QSizeF size =
      QSizeF(m_renderer->defaultSize()).scaled(QSizeF(this->size()), Qt::KeepAspectRatio);
  const QRectF target((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(),
                      size.height());
  m_renderer->render(&painter, target);
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (onDoubleClick) onDoubleClick();
  event->accept();
}

namespace {

constexpr int kTabRowHeight = 21;

const char* const kTabStyle =
    "QToolButton { border: 1px solid #9c9c9c; border-bottom: none;"
    " border-top-left-radius: 3px; border-top-right-radius: 3px;"
    " background: #dcdcdc; padding: 0 4px; }"
    "QToolButton:checked { background: #f4f4f4; font-weight: bold; }"
    "QToolButton:hover:!checked { background: #e8e8f4; }";

}  // namespace

MultiRowTabs::MultiRowTabs(QWidget* parent)
    : QWidget(parent), m_frame(new QFrame(this)), m_pages(new QStackedWidget) {
  auto* frame = static_cast<QFrame*>(m_frame);
  frame->setFrameShape(QFrame::StyledPanel);
  frame->setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->addWidget(m_pages);
}

QWidget* MultiRowTabs::AddPage(const QString& caption, const QString& hint) {
  const int index = static_cast<int>(m_tabs.size());
  auto* tab = new QToolButton(this);
  tab->setText(caption);
  tab->setCheckable(true);
  tab->setChecked(index == 0);
  tab->setStyleSheet(QString::fromLatin1(kTabStyle));
  tab->setFocusPolicy(Qt::NoFocus);
  tab->setToolTip(
      QStringLiteral("<span style=\"color:#ff0000\">%1</span>").arg(hint.toHtmlEscaped()));
  connect(tab, &QToolButton::clicked, this, [this, index] {
    m_tabs[index]->setChecked(m_pages->currentIndex() == index);
    if (onPageChosen) onPageChosen(index);
  });
  m_tabs.push_back(tab);
  auto* page = new QWidget;
  m_pages->addWidget(page);
  Arrange();
  return page;
}

QWidget* MultiRowTabs::Page(int index) const {
  return m_pages->widget(index);
}

void MultiRowTabs::SetCurrentPage(int index) {
  m_pages->setCurrentIndex(index);
  for (int i = 0; i < static_cast<int>(m_tabs.size()); ++i)
    m_tabs[i]->setChecked(i == index);
}

void MultiRowTabs::resizeEvent(QResizeEvent*) {
  Arrange();
}

// Fills rows left to right and widens each row's tabs to the full width.
void MultiRowTabs::Arrange() {
  std::vector<std::vector<QToolButton*>> rows(1);
  int used = 0;
  for (QToolButton* tab : m_tabs) {
    const int wanted = tab->sizeHint().width();
    if (!rows.back().empty() && used + wanted > width()) {
      rows.emplace_back();
      used = 0;
    }
    rows.back().push_back(tab);
    used += wanted;
  }
  int y = 0;
  for (const auto& row : rows) {
    int natural = 0;
    for (QToolButton* tab : row)
      natural += tab->sizeHint().width();
    const int spare = std::max(0, width() - natural);
    int x = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
      int w = row[i]->sizeHint().width() + spare / static_cast<int>(row.size());
      if (i + 1 == row.size()) w = width() - x;
      row[i]->setGeometry(x, y, w, kTabRowHeight);
      x += w;
    }
    y += kTabRowHeight;
  }
  m_frame->setGeometry(0, y, width(), std::max(0, height() - y));
}

}  // namespace ui
