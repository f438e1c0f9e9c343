#include "forms/welded_h_page.h"

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "calc/welded_h.h"
#include "core/number.h"
#include "forms/control_declarations.h"
#include "forms/shared_handlers.h"

namespace forms {

using calc::WeldedHMode;
using model::Control;
using model::ControlSpec;
using model::Event;
using model::Kind;
using model::Rgb;

namespace {

// Ground of a switched-off bottom-flange field.
constexpr Rgb kSwitchedOff{128, 128, 128};

// The bottom flange b1 × t1 starts switched off, as symmetric mode has it.
ControlSpec SwitchedOffInput(std::string_view name, model::Rect geometry, int maxLength) {
  ControlSpec declared = InputField(name, geometry, maxLength);
  declared.background = kSwitchedOff;
  declared.readOnly = true;
  declared.enabled = false;
  return declared;
}

// Left: the mode buttons above the sketch area. Right: the plate sizes (h, b, tw, t, r each
// under its caption, then b1 and t1 with captions before them) above the results (area and
// mass per metre, length, total). Edit boxes 21 px high, captions 16 px set 3 px lower.
const ControlSpec kControls[] = {
    {.name = "对称H框",
     .kind = Kind::RadioButton,
     .geometry = {8, 8, 76, 20},
     .caption = "对称截面",
     .tabStop = true,
     .checked = true},
    {.name = "不对称H框",
     .kind = Kind::RadioButton,
     .geometry = {86, 8, 90, 20},
     .caption = "不对称截面",
     .tabStop = true},
    // Both sketches share one place; the mode shows one of them.
    {.name = "对称H",
     .kind = Kind::PictureBox,
     .geometry = {12, 40, 150, 170},
     .image = "welded_h_symmetric"},
    {.name = "不对称H",
     .kind = Kind::PictureBox,
     .geometry = {12, 40, 150, 170},
     .visible = false,
     .image = "welded_h_asymmetric"},

    {.name = "分组框4",
     .kind = Kind::GroupBox,
     .geometry = {176, 2, 308, 109},
     .caption = "截面属性："},
    Label("标签17", {186, 21, 80, 16}, "单位：(mm)"),
    Label("标签18", {186, 39, 58, 16}, "高度(h)："),
    InputField("高度1", {186, 56, 52, 21}, 5),
    Label("标签19", {245, 39, 58, 16}, "宽度(b)："),
    InputField("宽度1", {245, 56, 52, 21}, 4),
    Label("标签20", {304, 39, 58, 16}, "腹板(tw)："),
    InputField("腹板1", {304, 56, 52, 21}, 3),
    Label("标签21", {363, 39, 58, 16}, "翼缘(t)："),
    InputField("翼板1", {363, 56, 52, 21}, 3),
    Label("标签22", {422, 39, 58, 16}, "圆角(r)："),
    InputField("圆角1", {422, 56, 52, 21}, 3),
    Label("标签23", {186, 86, 58, 16}, "宽度(b1)："),
    SwitchedOffInput("宽度11", {245, 83, 52, 21}, 4),
    Label("标签24", {304, 86, 58, 16}, "翼缘(t1)："),
    SwitchedOffInput("翼板11", {363, 83, 52, 21}, 3),

    {.name = "分组框5",
     .kind = Kind::GroupBox,
     .geometry = {176, 114, 308, 116},
     .caption = "重量计算："},
    Label("标签26", {186, 140, 60, 16}, "横截面积："),
    ResultField("横截面积1", {246, 137, 56, 21}, model::kBlue),
    Label("标签27", {304, 140, 22, 16}, "c㎡"),
    Label("标签28", {328, 140, 60, 16}, "每米单重："),
    ResultField("理论重量1", {388, 137, 56, 21}, model::kBlue),
    Label("标签29", {446, 140, 32, 16}, "Kg/m"),
    Label("标签30", {186, 170, 60, 16}, "计算长度："),
    {.name = "计算长度1",
     .kind = Kind::EditBox,
     .geometry = {246, 167, 80, 21},
     .textColor = model::kRed,
     .background = model::kWhite,
     .maxLength = 9,
     .tabStop = true},
    Label("标签31", {328, 170, 16, 16}, "m"),
    Label("标签32", {186, 200, 60, 16}, "重量总计："),
    ResultField("重量总计1", {246, 197, 80, 21}, model::kRed),
    Label("标签33", {328, 200, 22, 16}, "Kg"),
};

// The page's controls that its operations use, and its working values.
struct WeldedHPage {
  Control& 对称H框;
  Control& 不对称H框;
  Control& 对称H;
  Control& 不对称H;
  Control& 高度1;
  Control& 宽度1;
  Control& 腹板1;
  Control& 翼板1;
  Control& 圆角1;
  Control& 宽度11;
  Control& 翼板11;
  Control& 计算长度1;
  Control& 横截面积1;
  Control& 理论重量1;
  Control& 重量总计1;
  calc::WeldedHWorkingValues values{};
};

// The eight input fields, in the order a mode switch clears them.
std::array<Control*, 8> Inputs(WeldedHPage& page) {
  return {&page.高度1, &page.宽度1,  &page.腹板1,  &page.翼板1,
          &page.圆角1, &page.宽度11, &page.翼板11, &page.计算长度1};
}

// The mode display: eight property writes in a fixed order. None changes a text, so none
// starts a handler.
void ShowMode(WeldedHPage& page, WeldedHMode mode) {
  const bool symmetric = mode == WeldedHMode::Symmetric;
  page.对称H.SetVisible(symmetric);
  page.不对称H.SetVisible(!symmetric);
  page.宽度11.SetReadOnly(symmetric);
  page.翼板11.SetReadOnly(symmetric);
  page.宽度11.SetEnabled(!symmetric);
  page.翼板11.SetEnabled(!symmetric);
  page.宽度11.SetBackground(symmetric ? kSwitchedOff : model::kWhite);
  page.翼板11.SetBackground(symmetric ? kSwitchedOff : model::kWhite);
}

// The mode the radio buttons give; none when neither is on.
std::optional<WeldedHMode> CurrentMode(const WeldedHPage& page) {
  if (page.对称H框.Checked()) return WeldedHMode::Symmetric;
  if (page.不对称H框.Checked()) return WeldedHMode::Asymmetric;
  return std::nullopt;
}

calc::WeldedHDimensions ReadPlates(const WeldedHPage& page) {
  using core::TextToNumber;
  return {.h = TextToNumber(page.高度1.Text()),
          .b = TextToNumber(page.宽度1.Text()),
          .tw = TextToNumber(page.腹板1.Text()),
          .t = TextToNumber(page.翼板1.Text()),
          .r = TextToNumber(page.圆角1.Text()),
          .b1 = TextToNumber(page.宽度11.Text()),
          .t1 = TextToNumber(page.翼板11.Text())};
}

// Content-changed of 横截面积1: the mass per metre from the working area, not from the shown
// text, which is already cut to two decimals.
void UpdateWeldedHMassPerMetre(WeldedHPage& page) {
  page.理论重量1.SetText(core::NumberToText(calc::WeldedHMassPerMetre(page.values.WeldedHArea)));
}

// Area, mass per metre and total, once each and in this order.
void ComputeAndShow(WeldedHPage& page, WeldedHMode mode) {
  page.values = calc::ComputeWeldedH(mode, ReadPlates(page));
  // The area field's own handler fills 理论重量1 before this write returns.
  page.横截面积1.SetText(core::NumberToText(calc::WeldedHAreaInCm2(page.values.WeldedHArea)));
  UpdateTotalMass(page.理论重量1, page.计算长度1, page.重量总计1);
}

// Content-changed of h, b, tw, t and r.
void RecomputeWeldedH(WeldedHPage& page) {
  const std::optional<WeldedHMode> mode = CurrentMode(page);
  if (!mode) return;
  ShowMode(page, *mode);
  ComputeAndShow(page, *mode);
}

// Content-changed of b1 and t1: these fields take input only in asymmetric mode, and in
// symmetric mode they change only when a mode switch clears them.
void RecomputeWeldedHAsymmetric(WeldedHPage& page) {
  ComputeAndShow(page, WeldedHMode::Asymmetric);
}

// Click of 对称H框 or 不对称H框 (already on): show the mode, then clear every input; each
// clearing write recomputes with the fields not yet cleared, so all results end at 0.
void SelectMode(WeldedHPage& page, WeldedHMode mode) {
  ShowMode(page, mode);
  for (Control* field : Inputs(page))
    field->SetText("");
}

void SelectSymmetricH(WeldedHPage& page) {
  SelectMode(page, WeldedHMode::Symmetric);
}

void SelectAsymmetricH(WeldedHPage& page) {
  SelectMode(page, WeldedHMode::Asymmetric);
}

}  // namespace

void BuildWeldedHPage(PageContext& context) {
  model::Window& w = context.window;
  for (const ControlSpec& declared : kControls)
    w.Add(declared, context.page);

  WeldedHPage& page = w.Keep(std::make_shared<WeldedHPage>(WeldedHPage{
      .对称H框 = w.Get("对称H框"),
      .不对称H框 = w.Get("不对称H框"),
      .对称H = w.Get("对称H"),
      .不对称H = w.Get("不对称H"),
      .高度1 = w.Get("高度1"),
      .宽度1 = w.Get("宽度1"),
      .腹板1 = w.Get("腹板1"),
      .翼板1 = w.Get("翼板1"),
      .圆角1 = w.Get("圆角1"),
      .宽度11 = w.Get("宽度11"),
      .翼板11 = w.Get("翼板11"),
      .计算长度1 = w.Get("计算长度1"),
      .横截面积1 = w.Get("横截面积1"),
      .理论重量1 = w.Get("理论重量1"),
      .重量总计1 = w.Get("重量总计1"),
  }));

  for (Control* field : {&page.高度1, &page.宽度1, &page.腹板1, &page.翼板1, &page.圆角1}) {
    field->On(Event::ContentChanged, [&page] { RecomputeWeldedH(page); });
  }
  for (Control* field : {&page.宽度11, &page.翼板11}) {
    field->On(Event::ContentChanged, [&page] { RecomputeWeldedHAsymmetric(page); });
  }
  page.横截面积1.On(Event::ContentChanged, [&page] { UpdateWeldedHMassPerMetre(page); });
  BindTotalMass(page.理论重量1, page.计算长度1, page.重量总计1, {&page.计算长度1});
  page.对称H框.On(Event::Click, [&page] { SelectSymmetricH(page); });
  page.不对称H框.On(Event::Click, [&page] { SelectAsymmetricH(page); });
  for (Control* field : Inputs(page))
    BindSelectAllOnFocus(*field);
}

}  // namespace forms
