#include "forms/cz_section_page.h"

#include "calc/lipped_section.h"
#include "core/number.h"
#include "forms/control_declarations.h"
#include "forms/shared_handlers.h"

namespace forms {

using model::Control;
using model::Event;
using model::Kind;

namespace {

// Left edges of the two group boxes, each 242 px wide; both are laid out alike from there.
constexpr int kC = 2;
constexpr int kZ = 246;

// In each group: the sketch at the top left in a 118 × 122 slot, the unit and the four sizes
// to its right (rows 24 px apart), then one row for the area and the mass per metre, one for
// the length and one for the total. Edit boxes 21 px high, captions 16 px set 3 px lower.
struct CZSectionPage : PageControls {
  using PageControls::PageControls;

  Control& 分组框19 = Add({.name = "分组框19",
                           .kind = Kind::GroupBox,
                           .geometry = {kC, 2, 242, 228},
                           .caption = "C型钢："});
  // The C sketch is 10 px narrower than the Z sketch: centred in the same slot.
  Control& C型钢 = Add({.name = "C型钢",
                        .kind = Kind::PictureBox,
                        .geometry = {kC + 11, 18, 108, 122},
                        .image = "c_section"});
  Control& C单位标签 = Add(Label("C单位标签", {kC + 136, 21, 70, 16}, "单位：(mm)"));
  Control& C高标签 = Add(Label("C高标签", {kC + 136, 45, 20, 16}, "h："));
  Control& C高 = Add(InputField("C高", {kC + 158, 42, 60, 21}, 4));
  Control& C宽标签 = Add(Label("C宽标签", {kC + 136, 69, 20, 16}, "b："));
  Control& C宽 = Add(InputField("C宽", {kC + 158, 66, 60, 21}, 4));
  Control& C长标签 = Add(Label("C长标签", {kC + 136, 93, 20, 16}, "c："));
  Control& C长 = Add(InputField("C长", {kC + 158, 90, 60, 21}, 3));
  Control& C厚标签 = Add(Label("C厚标签", {kC + 136, 117, 20, 16}, "t："));
  Control& C厚 = Add(InputField("C厚", {kC + 158, 114, 60, 21}, 3));
  Control& C面积标签 = Add(Label("C面积标签", {kC + 6, 151, 48, 16}, "截面积："));
  Control& C面积 = Add(ResultField("C面积", {kC + 54, 148, 46, 21}));
  // One label: the unit of the area and the caption of the mass per metre.
  Control& C面积单位 = Add(Label("C面积单位", {kC + 102, 151, 70, 16}, "c㎡ 每米重："));
  Control& C单重 = Add(ResultField("C单重", {kC + 174, 148, 46, 21}));
  Control& C单重单位 = Add(Label("C单重单位", {kC + 222, 151, 16, 16}, "Kg"));
  Control& C长度标签 = Add(Label("C长度标签", {kC + 6, 179, 60, 16}, "计算长度："));
  Control& C长度 = Add(LengthField("C长度", {kC + 66, 176, 96, 21}));
  Control& C长度单位 = Add(Label("C长度单位", {kC + 166, 179, 16, 16}, "m"));
  Control& C重量标签 = Add(Label("C重量标签", {kC + 6, 207, 60, 16}, "重量总计："));
  Control& C重量 = Add(ResultField("C重量", {kC + 66, 204, 96, 21}, model::kRed));
  Control& C重量单位 = Add(Label("C重量单位", {kC + 166, 207, 20, 16}, "Kg"));

  Control& 分组框20 = Add({.name = "分组框20",
                           .kind = Kind::GroupBox,
                           .geometry = {kZ, 2, 242, 228},
                           .caption = "Z型钢："});
  Control& Z型钢 = Add({.name = "Z型钢",
                        .kind = Kind::PictureBox,
                        .geometry = {kZ + 6, 18, 118, 122},
                        .image = "z_section"});
  Control& Z单位标签 = Add(Label("Z单位标签", {kZ + 136, 21, 70, 16}, "单位：(mm)"));
  Control& Z高标签 = Add(Label("Z高标签", {kZ + 136, 45, 20, 16}, "h："));
  Control& Z高 = Add(InputField("Z高", {kZ + 158, 42, 60, 21}, 4));
  Control& Z宽标签 = Add(Label("Z宽标签", {kZ + 136, 69, 20, 16}, "b："));
  Control& Z宽 = Add(InputField("Z宽", {kZ + 158, 66, 60, 21}, 4));
  Control& Z长标签 = Add(Label("Z长标签", {kZ + 136, 93, 20, 16}, "c："));
  Control& Z长 = Add(InputField("Z长", {kZ + 158, 90, 60, 21}, 3));
  Control& Z厚标签 = Add(Label("Z厚标签", {kZ + 136, 117, 20, 16}, "t："));
  Control& Z厚 = Add(InputField("Z厚", {kZ + 158, 114, 60, 21}, 3));
  Control& Z面积标签 = Add(Label("Z面积标签", {kZ + 6, 151, 48, 16}, "截面积："));
  Control& Z面积 = Add(ResultField("Z面积", {kZ + 54, 148, 46, 21}));
  Control& Z面积单位 = Add(Label("Z面积单位", {kZ + 102, 151, 70, 16}, "c㎡ 每米重："));
  Control& Z单重 = Add(ResultField("Z单重", {kZ + 174, 148, 46, 21}));
  Control& Z单重单位 = Add(Label("Z单重单位", {kZ + 222, 151, 16, 16}, "Kg"));
  Control& Z长度标签 = Add(Label("Z长度标签", {kZ + 6, 179, 60, 16}, "计算长度："));
  Control& Z长度 = Add(LengthField("Z长度", {kZ + 66, 176, 96, 21}));
  Control& Z长度单位 = Add(Label("Z长度单位", {kZ + 166, 179, 16, 16}, "m"));
  Control& Z重量标签 = Add(Label("Z重量标签", {kZ + 6, 207, 60, 16}, "重量总计："));
  Control& Z重量 = Add(ResultField("Z重量", {kZ + 66, 204, 96, 21}, model::kRed));
  Control& Z重量单位 = Add(Label("Z重量单位", {kZ + 166, 207, 20, 16}, "Kg"));

  calc::CSectionWorkingValues cValues{};
  calc::ZSectionWorkingValues zValues{};
};

calc::LippedSectionDimensions ReadSizes(const Control& h, const Control& b, const Control& c,
                                        const Control& t) {
  using core::TextToNumber;
  return {.h = TextToNumber(h.Text()),
          .b = TextToNumber(b.Text()),
          .c = TextToNumber(c.Text()),
          .t = TextToNumber(t.Text())};
}

// Content-changed of C高, C宽, C长 and C厚. The area's own handler writes the mass per metre and
// the total before the write returns.
void UpdateCSectionArea(CZSectionPage& page) {
  page.cValues = calc::ComputeCSection(ReadSizes(page.C高, page.C宽, page.C长, page.C厚));
  page.C面积.SetText(core::NumberToText(calc::CSectionArea(page.cValues)));
}

// Content-changed of C面积. C单重 carries no handler, so the total follows from here; it is the
// text UpdateTotalMass writes when the length changes.
void UpdateCSectionMassPerMetre(CZSectionPage& page) {
  UpdateSteelMassPerMetre(page.C面积, page.C单重);
  UpdateTotalMass(page.C单重, page.C长度, page.C重量);
}

// Content-changed of Z高, Z宽, Z长 and Z厚. The area's handler writes the mass per metre, whose
// own handler writes the total.
void UpdateZSectionArea(CZSectionPage& page) {
  page.zValues = calc::ComputeZSection(ReadSizes(page.Z高, page.Z宽, page.Z长, page.Z厚));
  page.Z面积.SetText(core::NumberToText(calc::ZSectionArea(page.zValues)));
}

}  // namespace

void BuildCZSectionPage(PageContext& context) {
  CZSectionPage& page = DeclarePage<CZSectionPage>(context);
  for (Control* field : {&page.C高, &page.C宽, &page.C长, &page.C厚})
    field->On(Event::ContentChanged, [&page] { UpdateCSectionArea(page); });
  page.C面积.On(Event::ContentChanged, [&page] { UpdateCSectionMassPerMetre(page); });
  BindTotalMass(page.C单重, page.C长度, page.C重量, {&page.C长度});

  for (Control* field : {&page.Z高, &page.Z宽, &page.Z长, &page.Z厚})
    field->On(Event::ContentChanged, [&page] { UpdateZSectionArea(page); });
  page.Z面积.On(Event::ContentChanged,
                [&page] { UpdateSteelMassPerMetre(page.Z面积, page.Z单重); });
  BindTotalMass(page.Z单重, page.Z长度, page.Z重量, {&page.Z单重, &page.Z长度});

  for (Control* field : {&page.C高, &page.C宽, &page.C长, &page.C厚, &page.C长度, &page.Z高,
                         &page.Z宽, &page.Z长, &page.Z厚, &page.Z长度}) {
    BindSelectAllOnFocus(*field);
  }
}

}  // namespace forms
