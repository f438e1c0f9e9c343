// The real window through the Qt binding, offscreen unless a platform is set.
//
// One tick of the main window's clock (时钟1, every 100 ms): the model's tick rebuilds the clock
// line, the binding mirrors what changed into the widgets, and the events that follow (the
// label's repaint into the offscreen window) are handled before the next tick. The binding's own
// 100 ms timer is stopped, so that each iteration is exactly one tick.
//   SameSecond: the clock reads the same second at every tick, as 9 ticks of 10 do.
//   NewSecond:  the clock moves on by one second at every tick, so the line's text changes.
//   QtClock:    the window program's platform, reading the local time from Qt at every tick.
//
// The first showing of each page of 选择夹1 in a freshly opened window, with its painting: each
// iteration opens the window (not timed), then shows the page.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>

#include "forms/main_window.h"
#include "model/desktop.h"
#include "model/user_actions.h"
#include "tests/support/headless_program.h"
#include "ui/application.h"
#include "ui/binding.h"
#include "ui/qt_platform.h"

namespace {

void StopBindingTimers(const ui::Binding& binding, const model::Window& main) {
  for (QTimer* timer : binding.WidgetOf(main)->findChildren<QTimer*>())
    timer->stop();
}

void Tick(model::Control& clock) {
  model::TimerTick(clock);
  QApplication::processEvents();
}

void ClockTick_SameSecond(benchmark::State& state) {
  support::HeadlessProgram program;
  program.platform.now = {2009, 7, 15, 14, 5, 9};
  ui::Binding binding(program.desktop);
  StopBindingTimers(binding, *program.main);
  model::Control& clock = program.Get("时钟1");
  Tick(clock);
  for (auto _ : state)
    Tick(clock);
}
BENCHMARK(ClockTick_SameSecond);

void ClockTick_NewSecond(benchmark::State& state) {
  support::HeadlessProgram program;
  program.platform.now = {2009, 7, 15, 14, 5, 0};
  ui::Binding binding(program.desktop);
  StopBindingTimers(binding, *program.main);
  model::Control& clock = program.Get("时钟1");
  Tick(clock);
  for (auto _ : state) {
    program.platform.now.second = (program.platform.now.second + 1) % 60;
    Tick(clock);
  }
}
BENCHMARK(ClockTick_NewSecond);

void ClockTick_QtClock(benchmark::State& state) {
  ui::QtPlatform platform;
  model::Desktop desktop(platform);
  ui::Binding binding(desktop);
  forms::RegisterMainWindow(desktop);
  model::Window& main = forms::LoadMainWindow(desktop);
  StopBindingTimers(binding, main);
  model::Control& clock = main.Get("时钟1");
  Tick(clock);
  for (auto _ : state)
    Tick(clock);
}
BENCHMARK(ClockTick_QtClock);

void FirstShowOfPage(benchmark::State& state) {
  const int page = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    {
      support::HeadlessProgram program;
      ui::Binding binding(program.desktop);
      StopBindingTimers(binding, *program.main);
      QApplication::processEvents();
      state.ResumeTiming();
      model::ShowPage(program.Get("选择夹1"), page);
      QApplication::processEvents();
      state.PauseTiming();
    }
    QApplication::processEvents();  // the closed window's deferred deletion
    state.ResumeTiming();
  }
}
// Pages from 0; page 0 is already shown, so its figure is that of showing it again.
BENCHMARK(FirstShowOfPage)->DenseRange(0, 10)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const ui::Application application(argc, argv, ui::Application::Screen::OffscreenByDefault);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
