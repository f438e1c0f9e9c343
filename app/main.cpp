// The handbook's start: the arithmetic state and the calendar tables first, then the main
// window and the event loop until the main window is destroyed. The exit status is always 0.

#include <QApplication>
#include <cstdlib>

#include "forms/main_window.h"
#include "forms/start_up.h"
#include "model/desktop.h"
#include "ui/binding.h"
#include "ui/qt_platform.h"
#include "ui/style.h"

int main(int argc, char** argv) {
  // The clock line reads the local time four times a tick. With TZ unset the C library looks at
  // the zone file again at every reading; naming the file once spares that.
  setenv("TZ", ":/etc/localtime", 0);
  forms::PrepareStart();
  QApplication app(argc, argv);
  ui::ApplyApplicationStyle(app);

  ui::QtPlatform platform;
  model::Desktop desktop(platform);
  ui::Binding binding(desktop);
  forms::RegisterMainWindow(desktop);
  forms::LoadMainWindow(desktop);
  QApplication::exec();
  return 0;
}
