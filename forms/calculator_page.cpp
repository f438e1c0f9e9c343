#include "forms/calculator_page.h"

#include <string>

#include "core/number.h"
#include "expr/expression.h"
#include "expr/right_triangle.h"
#include "forms/control_declarations.h"
#include "forms/shared_handlers.h"
#include "model/desktop.h"

namespace forms {

using model::Control;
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

struct CalculatorPage : PageControls {
  using PageControls::PageControls;

  Control& 三角函数 = Add({.name = "三角函数",
                           .kind = Kind::PictureBox,
                           .geometry = {4, 6, 152, 104},
                           .image = "right_triangle"});

  Control& 分组框22 = Add({.name = "分组框22",
                           .kind = Kind::GroupBox,
                           .geometry = {162, 0, 324, 112},
                           .caption = "超强计算器："});
  Control& 标签197 = Add(Label("标签197", {172, 25, 60, 16}, "计算式："));
  Control& 计算式 = Add({.name = "计算式",
                         .kind = Kind::EditBox,
                         .geometry = {234, 22, 244, 21},
                         .textColor = kMagenta,
                         .background = model::kWhite,
                         .tabStop = true});
  Control& 标签7 = Add(Label("标签7", {172, 53, 60, 16}, "计算结果："));
  Control& 计算结果 = Add({.name = "计算结果",
                           .kind = Kind::EditBox,
                           .geometry = {234, 50, 244, 21},
                           .textColor = model::kRed,
                           .background = kLightGrey,
                           .readOnly = true});
  Control& 开始计算 = Add({.name = "开始计算",
                           .kind = Kind::PushButton,
                           .geometry = {378, 78, 100, 26},
                           .caption = "开始计算(&A)",
                           .tabStop = true});

  Control& 标签189 = Add(Label("标签189", {6, 118, 80, 16}, "求斜边："));
  Control& 标签188 = Add(Label("标签188", {6, 143, 22, 16}, "a："));
  Control& 短边 = Add(InputField("短边", {28, 140, 60, 21}));
  Control& 标签190 = Add(Label("标签190", {6, 170, 22, 16}, "b："));
  Control& 长边 = Add(InputField("长边", {28, 167, 60, 21}));
  Control& 标签191 = Add(Label("标签191", {6, 197, 22, 16}, "c："));
  Control& 斜边 = Add(ResultField("斜边", {28, 194, 60, 21}, model::kRed));

  Control& 标签192 = Add(Label("标签192", {96, 118, 80, 16}, "求直角边："));
  Control& 标签193 = Add(Label("标签193", {96, 143, 40, 16}, "c   ："));
  Control& 斜边1 = Add(InputField("斜边1", {136, 140, 60, 21}));
  Control& 标签194 = Add(Label("标签194", {96, 170, 40, 16}, "a或b："));
  Control& 短或长 = Add(InputField("短或长", {136, 167, 60, 21}));
  Control& 标签195 = Add(Label("标签195", {96, 197, 40, 16}, "b或a："));
  Control& 长或短 = Add(ResultField("长或短", {136, 194, 60, 21}, model::kRed));

  Control& 分隔条3 = Add({.name = "分隔条3",
                          .kind = Kind::Separator,
                          .geometry = {202, 118, 2, 104},
                          .enabled = false});
  Control& 标签196 = Add({.name = "标签196",
                          .kind = Kind::Label,
                          .geometry = {208, 122, 280, 96},
                          .caption = kHelpText,
                          .fontPointSize = 7});

  double LastExpressionResult = 0;  // the value of the last successful evaluation, 0 at first
};

void RunExpressionCalculation(CalculatorPage& page) {
  const std::string& text = page.计算式.Text();
  if (text.empty()) {
    page.计算结果.SetText("");
    return;
  }
  std::string expression = text;
  std::string message;
  if (!expr::EvaluateExpression(expression, page.LastExpressionResult, message)) {
    // The field goes on to show the last good value, so the user must learn that this failed.
    page.GetWindow().GetDesktop().GetPlatform().ShowMessage(message, "错误信息");
  }
  page.计算结果.SetText(core::NumberToText(core::RoundToPlaces(page.LastExpressionResult, 7)));
}

void ComputeHypotenuse(CalculatorPage& page) {
  page.斜边.SetText(expr::HypotenuseText(page.短边.Text(), page.长边.Text()));
}

void ComputeMissingLeg(CalculatorPage& page) {
  page.长或短.SetText(expr::MissingLegText(page.斜边1.Text(), page.短或长.Text()));
}

}  // namespace

void BuildCalculatorPage(PageContext& context) {
  CalculatorPage& page = DeclarePage<CalculatorPage>(context);
  const auto runOnEnter = [&page](const model::EventArgs& args) {
    if (args.keyCode == model::kKeyEnter) RunExpressionCalculation(page);
  };
  page.计算式.On(Event::KeyDown, runOnEnter);
  page.开始计算.On(Event::KeyDown, runOnEnter);
  page.开始计算.On(Event::Click, [&page] { RunExpressionCalculation(page); });
  for (Control* leg : {&page.短边, &page.长边})
    leg->On(Event::ContentChanged, [&page] { ComputeHypotenuse(page); });
  for (Control* side : {&page.斜边1, &page.短或长})
    side->On(Event::ContentChanged, [&page] { ComputeMissingLeg(page); });
  for (Control* field : {&page.计算式, &page.短边, &page.长边, &page.斜边1, &page.短或长})
    BindSelectAllOnFocus(*field);
}

}  // namespace forms
