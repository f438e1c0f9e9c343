#include "forms/calculator_page.h"

#include <memory>
#include <string>

#include "core/number.h"
#include "expr/expression.h"
#include "expr/right_triangle.h"
#include "forms/control_declarations.h"
#include "forms/shared_handlers.h"
#include "model/desktop.h"

namespace forms {

using model::Control;
using model::ControlSpec;
using model::Event;
using model::Kind;
using model::Rgb;

namespace {

constexpr Rgb kMagenta{255, 0, 255};
constexpr Rgb kLightGrey{192, 192, 192};

// Six lines joined by CR LF; the backslash is the integer-division operator.
constexpr std::string_view kHelpText =
    "超强计算器说明：\r\n"
    "    1.正切(t)，正弦(s)，余弦(c)；\r\n"
    "    2.求次方跟开方(^)；\r\n"
    "    3.取余(mod或%)，取整(\\)。\r\n"
    "    4.例：3的平方:3^2，27开立方:27^(1/3)；27除以6取整:27\\6；27除\r\n"
    "以6取余:27mod6。";

const ControlSpec kControls[] = {
    {.name = "三角函数",
     .kind = Kind::PictureBox,
     .geometry = {4, 6, 152, 104},
     .image = "right_triangle"},
    {.name = "分组框22",
     .kind = Kind::GroupBox,
     .geometry = {162, 0, 324, 112},
     .caption = "超强计算器："},
    Label("标签197", {172, 25, 60, 16}, "计算式："),
    {.name = "计算式",
     .kind = Kind::EditBox,
     .geometry = {234, 22, 244, 21},
     .textColor = kMagenta,
     .background = model::kWhite,
     .tabStop = true},
    Label("标签7", {172, 53, 60, 16}, "计算结果："),
    {.name = "计算结果",
     .kind = Kind::EditBox,
     .geometry = {234, 50, 244, 21},
     .textColor = model::kRed,
     .background = kLightGrey,
     .readOnly = true},
    {.name = "开始计算",
     .kind = Kind::PushButton,
     .geometry = {378, 78, 100, 26},
     .caption = "开始计算(&A)",
     .tabStop = true},

    Label("标签189", {6, 118, 80, 16}, "求斜边："),
    Label("标签188", {6, 143, 22, 16}, "a："),
    InputField("短边", {28, 140, 60, 21}),
    Label("标签190", {6, 170, 22, 16}, "b："),
    InputField("长边", {28, 167, 60, 21}),
    Label("标签191", {6, 197, 22, 16}, "c："),
    ResultField("斜边", {28, 194, 60, 21}, model::kRed),

    Label("标签192", {96, 118, 80, 16}, "求直角边："),
    Label("标签193", {96, 143, 40, 16}, "c   ："),
    InputField("斜边1", {136, 140, 60, 21}),
    Label("标签194", {96, 170, 40, 16}, "a或b："),
    InputField("短或长", {136, 167, 60, 21}),
    Label("标签195", {96, 197, 40, 16}, "b或a："),
    ResultField("长或短", {136, 194, 60, 21}, model::kRed),

    {.name = "分隔条3", .kind = Kind::Separator, .geometry = {202, 118, 2, 104}, .enabled = false},
    {.name = "标签196",
     .kind = Kind::Label,
     .geometry = {208, 122, 280, 96},
     .caption = kHelpText,
     .fontPointSize = 7},
};

// The value of the last successful evaluation, 0 before the first.
struct CalculatorState {
  double LastExpressionResult = 0;
};

void RunExpressionCalculation(model::Window& main, CalculatorState& state) {
  const std::string& text = main.Get("计算式").Text();
  Control& result = main.Get("计算结果");
  if (text.empty()) {
    result.SetText("");
    return;
  }
  std::string expression = text;
  std::string message;
  if (!expr::EvaluateExpression(expression, state.LastExpressionResult, message)) {
    // The field goes on to show the last good value, so the user must learn that this failed.
    main.GetDesktop().GetPlatform().ShowMessage(message, "错误信息");
  }
  result.SetText(core::NumberToText(core::RoundToPlaces(state.LastExpressionResult, 7)));
}

void ComputeHypotenuse(model::Window& main) {
  main.Get("斜边").SetText(expr::HypotenuseText(main.Get("短边").Text(), main.Get("长边").Text()));
}

void ComputeMissingLeg(model::Window& main) {
  main.Get("长或短").SetText(
      expr::MissingLegText(main.Get("斜边1").Text(), main.Get("短或长").Text()));
}

}  // namespace

void BuildCalculatorPage(PageContext& context) {
  model::Window& main = context.window;
  for (const ControlSpec& declared : kControls)
    main.Add(declared, context.page);
  auto& state = main.Keep(std::make_shared<CalculatorState>());

  const auto runOnEnter = [&main, &state](const model::EventArgs& args) {
    if (args.keyCode == model::kKeyEnter) RunExpressionCalculation(main, state);
  };
  main.Get("计算式").On(Event::KeyDown, runOnEnter);
  main.Get("开始计算").On(Event::KeyDown, runOnEnter);
  main.Get("开始计算").On(Event::Click, [&main, &state] { RunExpressionCalculation(main, state); });

  for (const char* leg : {"短边", "长边"}) {
    main.Get(leg).On(Event::ContentChanged, [&main] { ComputeHypotenuse(main); });
  }
  for (const char* side : {"斜边1", "短或长"}) {
    main.Get(side).On(Event::ContentChanged, [&main] { ComputeMissingLeg(main); });
  }
  for (const char* field : {"计算式", "短边", "长边", "斜边1", "短或长"}) {
    BindSelectAllOnFocus(main.Get(field));
  }
}

}  // namespace forms
