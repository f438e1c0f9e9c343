/*
 * Answers each menu the program shows. An application-wide event filter sees the Show event of any
 * QMenu and queues Answer to run inside the menu's own event loop. Answer may first call
 * awayAndBack. It then presses Escape, or makes a random enabled, visible, non-separator action
 * active and presses Return, logging each choice through note.
 */
#include "tests/ui/menu_answerer.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <string>
#include <utility>
#include <vector>

namespace support {

MenuAnswerer::MenuAnswerer(fuzz::Random& random, Note note, AwayAndBack awayAndBack)
    : m_random(random), m_note(std::move(note)), m_awayAndBack(std::move(awayAndBack)) {
  qApp->installEventFilter(this);
}

MenuAnswerer::~MenuAnswerer() {
  qApp->removeEventFilter(this);
}

bool MenuAnswerer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show) {
    if (auto* menu = qobject_cast<QMenu*>(watched)) {
      // The menu runs an event loop of its own: answer it from there.
      QTimer::singleShot(0, menu, [this, menu] { Answer(menu); });
    }
  }
  // The event is never consumed, so the menu still shows as usual.
  return QObject::eventFilter(watched, event);
}

void MenuAnswerer::Answer(QWidget* widget) {
  // The QPointer turns null if the menu is deleted during awayAndBack, so the check below also
  // catches a menu destroyed meanwhile.
  const QPointer<QMenu> menu = static_cast<QMenu*>(widget);
  if (m_random.OneIn(4)) {
    m_awayAndBack();
    if (menu == nullptr || !menu->isVisible()) return;
  }
  std::vector<QAction*> items;
  for (QAction* action : menu->actions()) {
    if (action->isEnabled() && action->isVisible() && !action->isSeparator()) {
      items.push_back(action);
    }
  }
  // With no usable item, Escape is the only answer; otherwise it is still drawn now and then.
  if (items.empty() || m_random.OneIn(3)) {
    m_note("# Escape closes the menu");
    QTest::keyClick(menu, Qt::Key_Escape);
    return;
  }
  QAction* item = m_random.Pick(items);
  m_note("# menu item " + item->text().toStdString());
  menu->setActiveAction(item);
  QTest::keyClick(menu, Qt::Key_Return);
}

}  // namespace support
