// Random real input to the real window, offscreen, for a time or as a replay (fuzz_main.h):
//   window_event_fuzz SECONDS
//   window_event_fuzz --seed N --actions K
// After every event the window must show what the model holds (event_fuzzer.h).

#include <QApplication>
#include <cstdio>

#include "tests/fuzz/fuzz_main.h"
#include "tests/ui/event_fuzzer.h"
#include "ui/application.h"

namespace {

// Qt's notes on fonts that lack a script and on what the offscreen platform cannot do would
// bury the report; its critical and fatal messages still show.
void KeepSeriousMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", qPrintable(message));
  }
}

}  // namespace

int main(int argc, char** argv) {
  qInstallMessageHandler(KeepSeriousMessages);
  const ui::Application application(argc, argv, ui::Application::Screen::OffscreenByDefault);
  return fuzz::FuzzMain(
      argc, argv, [](std::uint64_t seed) { return std::make_unique<support::EventFuzzer>(seed); });
}
