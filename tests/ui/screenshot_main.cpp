// handbook-screenshot OUT.png [SCENARIO [WINDOW]]: starts the real window (offscreen unless a
// platform is set), replays the scenario's lines on it, and saves a picture of the main window,
// or of the open window of that name (a reference window).

#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <fstream>
#include <string>

#include "forms/main_window.h"
#include "tests/scenario/scenario.h"
#include "tests/support/headless_program.h"
#include "ui/application.h"
#include "ui/binding.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: handbook-screenshot OUT.png [SCENARIO [WINDOW]]\n");
    return 2;
  }
  const ui::Application application(argc, argv, ui::Application::Screen::OffscreenByDefault);

  support::HeadlessProgram program;
  model::Desktop& desktop = program.desktop;
  ui::Binding binding(desktop);
  QApplication::processEvents();

  int failed = 0;
  if (argc > 2) {
    scenario::Session session(desktop, program.platform);
    std::ifstream file(argv[2]);
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
      const std::string failure = session.Run(line);
      if (!failure.empty()) {
        scenario::WriteLine(stderr,
                            std::string(argv[2]) + ":" + std::to_string(number) + ": " + failure);
        ++failed;
      }
      QApplication::processEvents();
    }
  }
  const std::string name = argc > 3 ? argv[3] : std::string(forms::kMainWindowName);
  model::Window* open = desktop.FindWindow(name);
  QWidget* window = open ? binding.WidgetOf(*open) : nullptr;
  if (window == nullptr || !window->grab().save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "could not save %s\n", argv[1]);
    return 1;
  }
  return failed == 0 ? 0 : 1;
}
