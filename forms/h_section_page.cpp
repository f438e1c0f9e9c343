#include "forms/h_section_page.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/h_section_tables.h"
#include "forms/control_declarations.h"
#include "forms/shared_handlers.h"

namespace forms {

using model::Control;
using model::ControlSpec;
using model::Event;
using model::Kind;
using model::Window;

namespace {

// The fields a catalogue row fills, in the order of its value texts and of the writes: h, b,
// tw, t, r (mm), area (cm²), mass per metre (kg/m).
constexpr std::array<std::string_view, 7> kSectionFields{
    "高度", "宽度", "腹板厚度", "翼缘厚度", "圆角", "截面积", "理论重量",
};

// Every variant combo stands in this one slot under 标签15; at most one of them is visible.
constexpr model::Rect kVariantSlot{12, 57, 132, 21};

// Upper left the designation and, under 标签15, the variant slot (the combos are added between
// these two tables, so that the tab order runs 规格, variant, 计算长度). Upper right the
// dimensions, lower left the sketch, lower right the masses. Group boxes come before the
// controls drawn on them.
constexpr ControlSpec kDesignationControls[] = {
    {.name = "分组框2",
     .kind = Kind::GroupBox,
     .geometry = {4, 1, 148, 83},
     .caption = "选择规格："},
    {.name = "规格",
     .kind = Kind::DropDownList,
     .geometry = {12, 17, 132, 21},
     .tabStop = true,
     .placeholder = "请选择规格"},
    Label("标签15", {12, 40, 72, 16}, "分支选项："),
};

constexpr ControlSpec kSectionControls[] = {
    {.name = "分组框1",
     .kind = Kind::GroupBox,
     .geometry = {156, 1, 330, 74},
     .caption = "截面属性："},
    Label("标签1", {164, 22, 64, 16}, "高度(h)："),
    ResultField("高度", {228, 19, 38, 21}),
    Label("标签2", {270, 22, 58, 16}, "宽度(b)："),
    ResultField("宽度", {328, 19, 38, 21}),
    Label("标签3", {367, 22, 70, 16}, "腹板厚(tw)："),
    // Editable, yet nothing reads it: a typed text stays until the next fill or clearing.
    {.name = "腹板厚度",
     .kind = Kind::EditBox,
     .geometry = {438, 19, 38, 21},
     .textColor = model::kBlue},
    Label("标签4", {164, 49, 64, 16}, "翼缘厚(t)："),
    ResultField("翼缘厚度", {228, 46, 38, 21}),
    Label("标签5", {270, 49, 58, 16}, "圆角(r)："),
    ResultField("圆角", {328, 46, 38, 21}),
    Label("标签8", {370, 49, 106, 16}, "单位：(mm)"),

    {.name = "热H", .kind = Kind::PictureBox, .geometry = {4, 87, 148, 143}, .image = "h_section"},

    {.name = "分组框3",
     .kind = Kind::GroupBox,
     .geometry = {156, 79, 330, 151},
     .caption = "重量计算："},
    Label("标签125", {200, 101, 64, 16}, "横截面积："),
    ResultField("截面积", {266, 98, 132, 21}),
    Label("标签162", {404, 101, 40, 16}, "c㎡"),
    Label("标签9", {200, 128, 64, 16}, "每米单重："),
    ResultField("理论重量", {266, 125, 132, 21}),
    Label("标签10", {404, 128, 40, 16}, "Kg/m"),
    Label("标签11", {200, 155, 64, 16}, "计算长度："),
    LengthField("计算长度", {266, 152, 132, 21}),
    Label("标签12", {404, 155, 40, 16}, "m"),
    {.name = "分隔条2", .kind = Kind::Separator, .geometry = {172, 180, 298, 2}},
    Label("标签13", {200, 193, 64, 16}, "重量总计："),
    ResultField("重量总计", {266, 190, 132, 21}, model::kRed),
    Label("标签14", {404, 193, 40, 16}, "Kg"),
};

// The nominal designation in 规格 that shows this variant combo.
std::string_view NominalDesignationOf(std::string_view combo) {
  for (const data::HDesignationItem& item : data::HDesignationItems) {
    if (item.combo == combo) return item.item;
  }
  return {};
}

// Empties the length first: its change runs UpdateTotalMass, which shows the total 0. The
// section fields carry no handler.
void FillHFields(Window& main, const std::array<std::string_view, 7>& values) {
  main.Get("计算长度").SetText("");
  for (std::size_t i = 0; i < kSectionFields.size(); ++i) {
    main.Get(kSectionFields[i]).SetText(values[i]);
  }
}

}  // namespace

void SelectHDesignation(Window& main) {
  const std::string designation = main.Get("规格").CurrentText();
  // Every combo's visibility is written, also where it stays as it was; a nominal row hides all.
  for (std::string_view combo : data::HVariantCombos) {
    main.Get(combo).SetVisible(designation == NominalDesignationOf(combo));
  }
  for (const auto& row : data::HNominalTable) {
    if (row.designation == designation) {
      FillHFields(main, row.values);
      return;
    }
  }
  // A designation with variants writes nothing: the fields keep what they show.
}

void SelectHVariant(Control& combo) {
  const std::string variant = combo.CurrentText();
  for (const data::HVariantRow& entry : data::HVariantTable) {
    if (entry.combo == combo.Name() && entry.row.designation == variant) {
      FillHFields(combo.GetWindow(), entry.row.values);
      return;
    }
  }
}

void ClearHFields(Window& main) {
  main.Get("计算长度").SetText("");
  for (std::string_view field : kSectionFields) {
    main.Get(field).SetText("");
  }
}

void BuildHSectionPage(PageContext& context) {
  Window& main = context.window;
  for (const ControlSpec& declared : kDesignationControls) {
    main.Add(declared, context.page);
  }
  Control& designations = main.Get("规格");
  std::vector<std::string> items;
  for (const data::HDesignationItem& item : data::HDesignationItems) {
    items.emplace_back(item.item);
  }
  designations.SetItems(std::move(items));
  designations.On(Event::ItemSelected, [&main] { SelectHDesignation(main); });
  designations.On(Event::ListOpening, [&main] { ClearHFields(main); });
  // The wheel's two values are read by nobody; the current item stays where it is.
  designations.On(Event::Wheel, [&main] { ClearHFields(main); });

  for (std::string_view name : data::HVariantCombos) {
    Control& combo = main.Add({.name = name,
                               .kind = Kind::DropDownList,
                               .geometry = kVariantSlot,
                               .tabStop = true,
                               .visible = false},
                              context.page);
    std::vector<std::string> variants;
    for (const data::HVariantRow& entry : data::HVariantTable) {
      if (entry.combo == name) variants.emplace_back(entry.row.designation);
    }
    combo.SetItems(std::move(variants));
    combo.On(Event::ItemSelected, [&combo] { SelectHVariant(combo); });
    combo.On(Event::ListOpening, [&main] { ClearHFields(main); });
  }

  for (const ControlSpec& declared : kSectionControls) {
    main.Add(declared, context.page);
  }

  Control& length = main.Get("计算长度");
  BindTotalMass(main.Get("理论重量"), length, main.Get("重量总计"), {&length});
  BindSelectAllOnFocus(length);
}

}  // namespace forms
