#include "ui/qt_platform.h"

#include <QApplication>
#include <QDateTime>
#include <QMessageBox>
#include <string>

namespace ui {

void QtPlatform::ShowMessage(std::string_view text, std::string_view title) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(title.data(), title.size()),
                  QString::fromUtf8(text.data(), text.size()), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

core::LocalDateTime QtPlatform::Now() {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate date = now.date();
  const QTime time = now.time();
  return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

}  // namespace ui
