// paste-soak [CYCLES]: opens the real main window (offscreen unless a platform is set) and
// pastes two different 32,000-character texts by turns into the calculator's expression field,
// as a user does with Ctrl+A, Ctrl+V; a cycle is two pastes. Prints the resident memory at the
// start, after the first cycle and after the last: an edit box that keeps its undo history grows
// by about a megabyte a cycle, a bounded one stays flat.

#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "forms/main_window.h"
#include "model/user_actions.h"
#include "ui/application.h"
#include "ui/binding.h"

namespace {

// Resident set size in MB, from the page count in /proc/self/statm.
double ResidentMb() {
  std::ifstream statm("/proc/self/statm");
  long size = 0;
  long resident = 0;
  statm >> size >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  const int cycles = argc > 1 ? std::atoi(argv[1]) : 25;
  if (cycles < 1) {
    std::fprintf(stderr, "usage: paste-soak [CYCLES]\n");
    return 2;
  }
  const ui::Application application(argc, argv, ui::Application::Screen::OffscreenByDefault);

  model::RecordingPlatform platform;
  model::Desktop desktop(platform);
  ui::Binding binding(desktop);
  forms::RegisterMainWindow(desktop);
  model::Window& main = forms::LoadMainWindow(desktop);
  model::ShowPage(main.Get("选择夹1"), 9);
  model::Control& expression = main.Get("计算式");
  auto* field = qobject_cast<QLineEdit*>(binding.WidgetOf(expression));
  if (field == nullptr) return 1;
  QApplication::processEvents();

  const QString texts[] = {QStringLiteral("1+").repeated(16000),
                           QStringLiteral("2*").repeated(16000)};
  const auto cycle = [&] {
    for (const QString& text : texts) {
      QApplication::clipboard()->setText(text);
      QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
      QApplication::processEvents();
      if (expression.Text() != text.toStdString()) {
        std::fprintf(stderr, "paste-soak: the paste did not reach the field\n");
        return false;
      }
    }
    return true;
  };

  std::printf("paste-soak: %d cycles of two 32000-character pastes into 计算式\n", cycles);
  std::printf("resident at start:         %7.1f MB\n", ResidentMb());
  if (!cycle()) return 1;
  std::printf("after the first cycle:     %7.1f MB\n", ResidentMb());
  for (int i = 1; i < cycles; ++i) {
    if (!cycle()) return 1;
  }
  std::printf("after %3d cycles:          %7.1f MB\n", cycles, ResidentMb());
  return 0;
}
