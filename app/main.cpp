// The handbook's start (ui::Application: the arithmetic state, the calendar tables, the look),
// then the main window and the event loop until it is destroyed. The exit status is always 0.

#include <QApplication>

#include "forms/main_window.h"
#include "model/desktop.h"
#include "ui/application.h"
#include "ui/binding.h"
#include "ui/qt_platform.h"

int main(int argc, char** argv) {
  const ui::Application application(argc, argv, ui::Application::Screen::Desktop);

  ui::QtPlatform platform;
  model::Desktop desktop(platform);
  ui::Binding binding(desktop);
  forms::RegisterMainWindow(desktop);
  forms::LoadMainWindow(desktop);
  QApplication::exec();
  return 0;
}
