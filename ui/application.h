#pragma once
// The one start of every program that shows the window: the handbook itself, its Qt tests, the
// screenshot tool, the window fuzzer and the benchmarks, so that what is tested and measured
// starts as the handbook does.

#include <QApplication>
#include <QTranslator>

namespace ui {

class Application {
 public:
  // Where the windows go: the desktop's display, or offscreen unless QT_QPA_PLATFORM names a
  // platform (tests and benchmarks).
  enum class Screen { Desktop, OffscreenByDefault };

  // In this order: the time zone and the arithmetic state and calendar tables of
  // forms::PrepareStart, then the Qt application with the program's look.
  Application(int& argc, char** argv, Screen screen);

 private:
  static int& PrepareBeforeQt(int& argc, Screen screen);

  QApplication m_qt;
  QTranslator m_qtTexts;  // Qt's own texts (menus, buttons) in Chinese
};

}  // namespace ui
