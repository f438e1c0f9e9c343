// One keystroke in a field of a page to the total it drives, through the control model alone
// (no window): the user's edit, the page's handlers, every result written and every observer
// told. Each iteration is one keystroke: the field's text goes by turns from SHORT to LONG (one
// character typed) and back (one character deleted), so every iteration really changes the
// text and recomputes the chain.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <string>

#include "core/fp_state.h"
#include "data/calendar_tables.h"
#include "model/user_actions.h"
#include "tests/support/headless_program.h"

namespace {

struct Keystroke {
  int page;  // 选择夹1's page, from 0
  std::function<void(support::HeadlessProgram&)> fill;
  const char* field;
  const char* shortText;
  const char* longText;  // shortText and one more character
  const char* total;     // the last result of the chain
};

void ChooseByText(model::Control& list, const std::string& text) {
  const auto& items = list.Items();
  const auto it = std::find(items.begin(), items.end(), text);
  model::ChooseItem(list, it == items.end() ? -1 : static_cast<int>(it - items.begin()));
}

void KeystrokeToTotal(benchmark::State& state, const Keystroke& keystroke) {
  core::ResetFloatingPointState();
  support::HeadlessProgram program;
  model::ShowPage(program.Get("选择夹1"), keystroke.page);
  keystroke.fill(program);
  model::Control& field = program.Get(keystroke.field);
  const model::Control& total = program.Get(keystroke.total);
  model::TypeText(field, keystroke.shortText);

  // The chain must reach the total: the two texts give two different totals.
  model::UserEdit(field, keystroke.longText);
  const std::string longTotal = total.Text();
  model::UserEdit(field, keystroke.shortText);
  if (longTotal == total.Text() || total.Text().empty() || total.Text() == "0") {
    state.SkipWithError("the keystroke does not reach the total");
    return;
  }

  bool typed = false;
  for (auto _ : state) {
    typed = !typed;
    model::UserEdit(field, typed ? keystroke.longText : keystroke.shortText);
    benchmark::DoNotOptimize(total.Text().data());
  }
}

// A catalogue page: the length of a chosen designation to the total mass.
BENCHMARK_CAPTURE(KeystrokeToTotal, HSection_计算长度_to_重量总计,
                  Keystroke{
                      0,
                      [](support::HeadlessProgram& p) { ChooseByText(p.Get("规格"), "HM400*300"); },
                      "计算长度", "6", "62", "重量总计"});
BENCHMARK_CAPTURE(KeystrokeToTotal, IBeam_计算长度I_to_重量总计I,
                  Keystroke{
                      2, [](support::HeadlessProgram& p) { ChooseByText(p.Get("普工表"), "I20a"); },
                      "计算长度I", "6", "62", "重量总计I"});

// The welded H: the height, with the other plates filled, to area, mass per metre and total.
BENCHMARK_CAPTURE(KeystrokeToTotal, WeldedH_高度1_to_重量总计1,
                  Keystroke{1,
                            [](support::HeadlessProgram& p) {
                              model::TypeText(p.Get("宽度1"), "100");
                              model::TypeText(p.Get("腹板1"), "6");
                              model::TypeText(p.Get("翼板1"), "8");
                              model::TypeText(p.Get("圆角1"), "10");
                              model::TypeText(p.Get("计算长度1"), "6");
                            },
                            "高度1", "20", "200", "重量总计1"});

// A wave of three chained results: each written from the field before it.
BENCHMARK_CAPTURE(KeystrokeToTotal, RectTube_矩形高_to_矩形重量,
                  Keystroke{6,
                            [](support::HeadlessProgram& p) {
                              model::TypeText(p.Get("矩形宽"), "50");
                              model::TypeText(p.Get("矩形厚"), "4");
                              model::TypeText(p.Get("矩形长度"), "6");
                            },
                            "矩形高", "10", "100", "矩形重量"});
BENCHMARK_CAPTURE(KeystrokeToTotal, TSection_T高_to_T重量,
                  Keystroke{7,
                            [](support::HeadlessProgram& p) {
                              model::TypeText(p.Get("T宽"), "250");
                              model::TypeText(p.Get("T腹板"), "9");
                              model::TypeText(p.Get("T翼板"), "14");
                              model::TypeText(p.Get("T圆角"), "13");
                              model::TypeText(p.Get("T长度"), "6");
                            },
                            "T高", "12", "125", "T重量"});

// One tick of 时钟1 in the model alone, the clock reading the same second: the baseline of the
// tick through the window binding (handbook_ui_bench).
void ClockTick_Model(benchmark::State& state) {
  data::CreateCalendarArrays();
  data::FillCalendarArrays();
  {
    support::HeadlessProgram program;
    program.platform.now = {2009, 7, 15, 14, 5, 9};
    model::Control& clock = program.Get("时钟1");
    const model::Control& line = program.Get("时间");
    model::TimerTick(clock);
    if (line.Text().empty()) state.SkipWithError("the tick writes no clock line");
    for (auto _ : state) {
      model::TimerTick(clock);
      benchmark::DoNotOptimize(line.Text().data());
    }
  }
  data::FreeCalendarArrays();
}
BENCHMARK(ClockTick_Model);

}  // namespace
