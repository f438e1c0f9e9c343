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

// Left: the mode buttons above the sketch area. Right: the plate sizes (h, b, tw, t, r each
// under its caption, then b1 and t1 with captions before them) above the results (area and
// mass per metre, length, total). Edit boxes 21 px high, captions 16 px set 3 px lower.
struct WeldedHPage : PageControls {
  using PageControls::PageControls;

  Control& 对称H框 = Add({.name = "对称H框",
                          .kind = Kind::RadioButton,
                          .geometry = {8, 8, 76, 20},
                          .caption = "对称截面",
                          .tabStop = true,
                          .checked = true});
  Control& 不对称H框 = Add({.name = "不对称H框",
                            .kind = Kind::RadioButton,
                            .geometry = {86, 8, 90, 20},
                            .caption = "不对称截面",
                            .tabStop = true});
  // Both sketches share one place; the mode shows one of them.
  Control& 对称H = Add({.name = "对称H",
                        .kind = Kind::PictureBox,
                        .geometry = {12, 40, 150, 170},
                        .image = "welded_h_symmetric"});
  Control& 不对称H = Add({.name = "不对称H",
                          .kind = Kind::PictureBox,
                          .geometry = {12, 40, 150, 170},
                          .visible = false,
                          .image = "welded_h_asymmetric"});

  Control& 分组框4 = Add({.name = "分组框4",
                          .kind = Kind::GroupBox,
                          .geometry = {176, 2, 308, 109},
                          .caption = "截面属性："});
  Control& 标签17 = Add(Label("标签17", {186, 21, 80, 16}, "单位：(mm)"));
  Control& 标签18 = Add(Label("标签18", {186, 39, 58, 16}, "高度(h)："));
  Control& 高度1 = Add(InputField("高度1", {186, 56, 52, 21}, 5));
  Control& 标签19 = Add(Label("标签19", {245, 39, 58, 16}, "宽度(b)："));
  Control& 宽度1 = Add(InputField("宽度1", {245, 56, 52, 21}, 4));
  Control& 标签20 = Add(Label("标签20", {304, 39, 58, 16}, "腹板(tw)："));
  Control& 腹板1 = Add(InputField("腹板1", {304, 56, 52, 21}, 3));
  Control& 标签21 = Add(Label("标签21", {363, 39, 58, 16}, "翼缘(t)："));
  Control& 翼板1 = Add(InputField("翼板1", {363, 56, 52, 21}, 3));
  Control& 标签22 = Add(Label("标签22", {422, 39, 58, 16}, "圆角(r)："));
  Control& 圆角1 = Add(InputField("圆角1", {422, 56, 52, 21}, 3));
  Control& 标签23 = Add(Label("标签23", {186, 86, 58, 16}, "宽度(b1)："));
  Control& 宽度11 = Add(SwitchedOffInput("宽度11", {245, 83, 52, 21}, 4, kSwitchedOff));
  Control& 标签24 = Add(Label("标签24", {304, 86, 58, 16}, "翼缘(t1)："));
  Control& 翼板11 = Add(SwitchedOffInput("翼板11", {363, 83, 52, 21}, 3, kSwitchedOff));

  Control& 分组框5 = Add({.name = "分组框5",
                          .kind = Kind::GroupBox,
                          .geometry = {176, 114, 308, 116},
                          .caption = "重量计算："});
  Control& 标签26 = Add(Label("标签26", {186, 140, 60, 16}, "横截面积："));
  Control& 横截面积1 = Add(ResultField("横截面积1", {246, 137, 56, 21}, model::kBlue));
  Control& 标签27 = Add(Label("标签27", {304, 140, 22, 16}, "c㎡"));
  Control& 标签28 = Add(Label("标签28", {328, 140, 60, 16}, "每米单重："));
  Control& 理论重量1 = Add(ResultField("理论重量1", {388, 137, 56, 21}, model::kBlue));
  Control& 标签29 = Add(Label("标签29", {446, 140, 32, 16}, "Kg/m"));
  Control& 标签30 = Add(Label("标签30", {186, 170, 60, 16}, "计算长度："));
  Control& 计算长度1 = Add({.name = "计算长度1",
                            .kind = Kind::EditBox,
                            .geometry = {246, 167, 80, 21},
                            .textColor = model::kRed,
                            .background = model::kWhite,
                            .maxLength = 9,
                            .tabStop = true});
  Control& 标签31 = Add(Label("标签31", {328, 170, 16, 16}, "m"));
  Control& 标签32 = Add(Label("标签32", {186, 200, 60, 16}, "重量总计："));
  Control& 重量总计1 = Add(ResultField("重量总计1", {246, 197, 80, 21}, model::kRed));
  Control& 标签33 = Add(Label("标签33", {328, 200, 22, 16}, "Kg"));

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
// text, which is already truncated to two decimals.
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
  WeldedHPage& page = DeclarePage<WeldedHPage>(context);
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
