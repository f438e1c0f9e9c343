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
using model::Event;
using model::Kind;

namespace {

// Every variant combo stands in this one slot under 标签15; at most one of them is visible.
constexpr model::Rect kVariantSlot{12, 57, 132, 21};

// Upper left the designation and, under 标签15, the variant combos in one slot (declared
// between the two groups, so that the tab order runs 规格, variant, 计算长度). Upper right the
// dimensions, lower left the sketch, lower right the masses.
struct HSectionPage : PageControls {
  using PageControls::PageControls;

  Control& 分组框2 = Add({.name = "分组框2",
                          .kind = Kind::GroupBox,
                          .geometry = {4, 1, 148, 83},
                          .caption = "选择规格："});
  Control& 规格 = Add({.name = "规格",
                       .kind = Kind::DropDownList,
                       .geometry = {12, 17, 132, 21},
                       .tabStop = true,
                       .placeholder = "请选择规格"});
  Control& 标签15 = Add(Label("标签15", {12, 40, 72, 16}, "分支选项："));
  // One combo per designation with variants, in HVariantCombos order; at most one is visible.
  std::vector<Control*> variantCombos = AddVariantCombos();

  Control& 分组框1 = Add({.name = "分组框1",
                          .kind = Kind::GroupBox,
                          .geometry = {156, 1, 330, 74},
                          .caption = "截面属性："});
  Control& 标签1 = Add(Label("标签1", {164, 22, 64, 16}, "高度(h)："));
  Control& 高度 = Add(ResultField("高度", {228, 19, 38, 21}));
  Control& 标签2 = Add(Label("标签2", {270, 22, 58, 16}, "宽度(b)："));
  Control& 宽度 = Add(ResultField("宽度", {328, 19, 38, 21}));
  Control& 标签3 = Add(Label("标签3", {367, 22, 70, 16}, "腹板厚(tw)："));
  // Editable, yet nothing reads it: a typed text stays until the next fill or clearing.
  Control& 腹板厚度 = Add({.name = "腹板厚度",
                           .kind = Kind::EditBox,
                           .geometry = {438, 19, 38, 21},
                           .textColor = model::kBlue});
  Control& 标签4 = Add(Label("标签4", {164, 49, 64, 16}, "翼缘厚(t)："));
  Control& 翼缘厚度 = Add(ResultField("翼缘厚度", {228, 46, 38, 21}));
  Control& 标签5 = Add(Label("标签5", {270, 49, 58, 16}, "圆角(r)："));
  Control& 圆角 = Add(ResultField("圆角", {328, 46, 38, 21}));
  Control& 标签8 = Add(Label("标签8", {370, 49, 106, 16}, "单位：(mm)"));

  Control& 热H = Add({.name = "热H",
                      .kind = Kind::PictureBox,
                      .geometry = {4, 87, 148, 143},
                      .image = "h_section"});

  Control& 分组框3 = Add({.name = "分组框3",
                          .kind = Kind::GroupBox,
                          .geometry = {156, 79, 330, 151},
                          .caption = "重量计算："});
  Control& 标签125 = Add(Label("标签125", {200, 101, 64, 16}, "横截面积："));
  Control& 截面积 = Add(ResultField("截面积", {266, 98, 132, 21}));
  Control& 标签162 = Add(Label("标签162", {404, 101, 40, 16}, "c㎡"));
  Control& 标签9 = Add(Label("标签9", {200, 128, 64, 16}, "每米单重："));
  Control& 理论重量 = Add(ResultField("理论重量", {266, 125, 132, 21}));
  Control& 标签10 = Add(Label("标签10", {404, 128, 40, 16}, "Kg/m"));
  Control& 标签11 = Add(Label("标签11", {200, 155, 64, 16}, "计算长度："));
  Control& 计算长度 = Add(LengthField("计算长度", {266, 152, 132, 21}));
  Control& 标签12 = Add(Label("标签12", {404, 155, 40, 16}, "m"));
  Control& 分隔条2 =
      Add({.name = "分隔条2", .kind = Kind::Separator, .geometry = {172, 180, 298, 2}});
  Control& 标签13 = Add(Label("标签13", {200, 193, 64, 16}, "重量总计："));
  Control& 重量总计 = Add(ResultField("重量总计", {266, 190, 132, 21}, model::kRed));
  Control& 标签14 = Add(Label("标签14", {404, 193, 40, 16}, "Kg"));

  // The fields a catalogue row fills, in the order of its value texts and of the writes: h, b,
  // tw, t, r (mm), area (cm²), mass per metre (kg/m).
  std::array<Control*, 7> SectionFields() {
    return {&高度, &宽度, &腹板厚度, &翼缘厚度, &圆角, &截面积, &理论重量};
  }

 private:
  std::vector<Control*> AddVariantCombos() {
    std::vector<Control*> combos;
    for (std::string_view name : data::HVariantCombos) {
      combos.push_back(&Add({.name = name,
                             .kind = Kind::DropDownList,
                             .geometry = kVariantSlot,
                             .tabStop = true,
                             .visible = false}));
    }
    return combos;
  }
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
void FillHFields(HSectionPage& page, const std::array<std::string_view, 7>& values) {
  page.计算长度.SetText("");
  const auto fields = page.SectionFields();
  for (std::size_t i = 0; i < fields.size(); ++i)
    fields[i]->SetText(values[i]);
}

// Item-selected of 规格: shows the variant combo of the chosen designation and hides the other
// 22, then fills the length and the seven section fields when the designation has a nominal row.
void SelectHDesignation(HSectionPage& page) {
  const std::string designation = page.规格.CurrentText();
  // Every combo's visibility is written, also where it stays as it was; a nominal row hides all.
  for (Control* combo : page.variantCombos)
    combo->SetVisible(designation == NominalDesignationOf(combo->Name()));
  for (const auto& row : data::HNominalTable) {
    if (row.designation == designation) {
      FillHFields(page, row.values);
      return;
    }
  }
  // A designation with variants writes nothing: the fields keep what they show.
}

// Item-selected of a variant combo: fills the length and the seven section fields from the row
// of the chosen variant in that combo's group.
void SelectHVariant(HSectionPage& page, const Control& combo) {
  const std::string variant = combo.CurrentText();
  for (const data::HVariantRow& entry : data::HVariantTable) {
    if (entry.combo == combo.Name() && entry.row.designation == variant) {
      FillHFields(page, entry.row.values);
      return;
    }
  }
}

// List-opening of 规格 and of every variant combo, wheel of 规格: empties the length and the
// seven section fields (the total then shows 0).
void ClearHFields(HSectionPage& page) {
  page.计算长度.SetText("");
  for (Control* field : page.SectionFields())
    field->SetText("");
}

std::vector<std::string> DesignationItems() {
  std::vector<std::string> items;
  for (const data::HDesignationItem& item : data::HDesignationItems)
    items.emplace_back(item.item);
  return items;
}

std::vector<std::string> VariantItems(std::string_view combo) {
  std::vector<std::string> variants;
  for (const data::HVariantRow& entry : data::HVariantTable) {
    if (entry.combo == combo) variants.emplace_back(entry.row.designation);
  }
  return variants;
}

}  // namespace

void BuildHSectionPage(PageContext& context) {
  HSectionPage& page = DeclarePage<HSectionPage>(context);
  page.规格.SetItems(DesignationItems());
  page.规格.On(Event::ItemSelected, [&page] { SelectHDesignation(page); });
  page.规格.On(Event::ListOpening, [&page] { ClearHFields(page); });
  // The wheel's two values are read by nobody; the current item stays where it is.
  page.规格.On(Event::Wheel, [&page] { ClearHFields(page); });
  for (Control* combo : page.variantCombos) {
    combo->SetItems(VariantItems(combo->Name()));
    combo->On(Event::ItemSelected, [&page, combo] { SelectHVariant(page, *combo); });
    combo->On(Event::ListOpening, [&page] { ClearHFields(page); });
  }
  BindTotalMass(page.理论重量, page.计算长度, page.重量总计, {&page.计算长度});
  BindSelectAllOnFocus(page.计算长度);
}

}  // namespace forms
