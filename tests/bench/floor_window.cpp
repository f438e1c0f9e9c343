// floor-window [--clock]: the least a Qt 6 Widgets program with the handbook's outline does at
// start, as a yardstick for the handbook's start-up: a fixed 494 × 336 window at 50,50 holding a
// tab widget with a tab for each of the handbook's pages, 20 edit boxes on each, and nothing else
// (default style and font, no pictures, no timers, no data). With --clock it also shows a label
// with the local date and time rewritten at every tick of a 100 ms timer: the least a window with
// the handbook's clock line costs when idle.

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

#include "forms/page_rules.h"

namespace {

constexpr int kWidth = 494;               // client area, pixels
constexpr int kHeight = 336;              // client area, pixels
constexpr int kTabs = forms::kPageCount;  // a constant only: nothing of forms is linked
constexpr int kEditsPerTab = 20;
// Two columns of ten edit boxes, as a page of fields is laid out.
constexpr int kRows = 10;
constexpr int kEditWidth = 200;
constexpr int kEditHeight = 21;
constexpr int kColumnStep = 240;
constexpr int kRowStep = 27;
constexpr int kMargin = 8;
constexpr int kClockHeight = 20;
constexpr int kTickMs = 100;

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);

  QWidget window;
  window.setWindowTitle(QStringLiteral("floor-window"));
  window.setFixedSize(kWidth, kHeight);
  window.move(50, 50);

  auto* tabs = new QTabWidget(&window);
  tabs->setGeometry(0, 0, kWidth, kHeight);
  for (int t = 0; t < kTabs; ++t) {
    auto* page = new QWidget;
    for (int e = 0; e < kEditsPerTab; ++e) {
      auto* edit = new QLineEdit(page);
      edit->setGeometry(kMargin + (e / kRows) * kColumnStep, kMargin + (e % kRows) * kRowStep,
                        kEditWidth, kEditHeight);
    }
    tabs->addTab(page, QStringLiteral("页%1").arg(t + 1));
  }

  QTimer clock;
  if (QApplication::arguments().contains(QStringLiteral("--clock"))) {
    tabs->setGeometry(0, 0, kWidth, kHeight - kClockHeight);
    auto* line = new QLabel(&window);
    line->setGeometry(kMargin, kHeight - kClockHeight, kWidth - 2 * kMargin, kClockHeight);
    QObject::connect(&clock, &QTimer::timeout, line, [line] {
      line->setText(
          QDateTime::currentDateTime().toString(QStringLiteral("yyyy年MM月dd日 hh:mm:ss")));
    });
    clock.start(kTickMs);
  }

  window.show();
  return QApplication::exec();
}
