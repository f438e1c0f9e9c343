#include "forms/plate_page.h"

#include <array>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "calc/plate.h"
#include "core/number.h"
#include "data/checker_plate_tables.h"
#include "forms/control_declarations.h"
#include "forms/shared_handlers.h"
#include "forms/table_list.h"

namespace forms {

using model::Control;
using model::ControlSpec;
using model::Event;
using model::Kind;
using model::PageRef;
using model::Rect;
using model::Rgb;

namespace {

// Ground of a switched-off field.
constexpr Rgb kSwitchedOff{192, 192, 192};

// A mode button as narrow as its circle: its caption, if any, does not show; the label beside
// it names the row.
ControlSpec ModeButton(std::string_view name, Rect geometry, std::string_view caption,
                       std::string_view group, bool checked) {
  return {.name = name,
          .kind = Kind::RadioButton,
          .geometry = geometry,
          .caption = caption,
          .checked = checked,
          .group = group};
}

// One page of 花纹钢板夹, laid out alike on all three: the thickness list on the left, the
// pattern height and the mass per square metre on the right.
struct PatternControls {
  Control& thicknessLabel;
  Control& list;
  Control& heightLabel;
  Control& height;
  Control& heightUnit;
  Control& unitMassLabel;
  Control& unitMass;
  Control& unitMassUnit;
};

// The left group: the plain plate, one row a quantity, the mode buttons at the start of the
// width and the area rows. The right group: the checker-plate tabs over the plate's rows.
struct PlatePage : PageControls {
  using PageControls::PageControls;

  Control& 分组框12 = Add({.name = "分组框12",
                           .kind = Kind::GroupBox,
                           .geometry = {2, 2, 172, 228},
                           .caption = "普通钢板："});
  Control& 标签82 = Add(Label("标签82", {12, 22, 80, 16}, "单位：(mm)"));
  Control& 标签78 = Add(Label("标签78", {26, 49, 44, 16}, "板厚t："));
  Control& 普板厚 = Add(InputField("普板厚", {70, 46, 60, 21}, 4));
  Control& 普板长宽模式 = Add(ModeButton("普板长宽模式", {8, 79, 16, 18}, "单选框", "普板", true));
  Control& 标签79 = Add(Label("标签79", {26, 80, 44, 16}, "板宽b："));
  Control& 普板宽 = Add(InputField("普板宽", {70, 77, 72, 21}, 8));
  Control& 标签80 = Add(Label("标签80", {26, 111, 44, 16}, "板长h："));
  Control& 普板长 = Add(InputField("普板长", {70, 108, 80, 21}, 9));
  Control& 普板面积模式 = Add(ModeButton("普板面积模式", {8, 141, 16, 18}, "", "普板", false));
  Control& 标签69 = Add(Label("标签69", {26, 142, 44, 16}, "面积S："));
  // The area fields start switched off: size mode is in force.
  Control& 普板面积 = Add(SwitchedOffInput("普板面积", {70, 139, 72, 21}, 15, kSwitchedOff));
  Control& 标签6 = Add(Label("标签6", {144, 142, 24, 16}, "c㎡"));
  Control& 分隔条1 = Add(
      {.name = "分隔条1", .kind = Kind::Separator, .geometry = {8, 172, 160, 2}, .enabled = false});
  Control& 标签81 = Add(Label("标签81", {26, 190, 44, 16}, "重量G："));
  Control& 普板重量 = Add(ResultField("普板重量", {70, 187, 72, 21}, model::kRed));
  Control& 标签83 = Add(Label("标签83", {144, 190, 20, 16}, "Kg"));

  Control& 分组框13 = Add({.name = "分组框13",
                           .kind = Kind::GroupBox,
                           .geometry = {178, 2, 310, 228},
                           .caption = "花纹钢板："});
  // One row of three tabs over pages of 296 × 93.
  Control& 花纹钢板夹 = Add({.name = "花纹钢板夹",
                             .kind = Kind::TabControl,
                             .geometry = {184, 18, 300, 118},
                             .tabStop = true,
                             .pageArea = {2, 23, 296, 93}});
  PatternControls roundBean = AddPattern(
      0, "圆豆形花纹钢板", "圆豆形花纹钢板截面特性及重量计算",
      {"标签85", "圆豆板表", "标签86", "圆豆高", "标签87", "标签88", "圆豆单重", "标签89"});
  PatternControls lentil = AddPattern(
      1, "扁豆形花纹钢板", "扁豆形花纹钢板截面特性及重量计算",
      {"标签98", "扁豆板表", "标签84", "扁豆高", "标签97", "标签100", "扁豆单重", "标签99"});
  PatternControls diamond = AddPattern(
      2, "菱形花纹钢板", "菱形花纹钢板截面特性及重量计算",
      {"标签16", "菱形板表", "标签25", "菱形高", "标签40", "标签66", "菱形单重", "标签65"});
  Control& 标签92 = Add(Label("标签92", {184, 140, 80, 16}, "单位：(mm)"));
  Control& 花纹长宽模式 =
      Add(ModeButton("花纹长宽模式", {184, 161, 16, 18}, "单选框", "花纹", true));
  Control& 标签90 = Add(Label("标签90", {202, 162, 44, 16}, "板宽t："));
  Control& 花纹宽 = Add(InputField("花纹宽", {246, 159, 78, 21}, 8));
  Control& 标签91 = Add(Label("标签91", {332, 162, 44, 16}, "板长h："));
  Control& 花纹长 = Add(InputField("花纹长", {376, 159, 104, 21}, 9));
  Control& 花纹面积模式 = Add(ModeButton("花纹面积模式", {184, 185, 16, 18}, "", "花纹", false));
  Control& 标签93 = Add(Label("标签93", {202, 186, 44, 16}, "面积S："));
  Control& 花纹面积 = Add(SwitchedOffInput("花纹面积", {246, 183, 110, 21}, 15, kSwitchedOff));
  Control& 标签94 = Add(Label("标签94", {360, 186, 24, 16}, "c㎡"));
  Control& 标签95 = Add(Label("标签95", {202, 209, 44, 16}, "重量G："));
  Control& 花纹重量 = Add(ResultField("花纹重量", {246, 206, 110, 21}, model::kRed));
  Control& 标签96 = Add(Label("标签96", {360, 209, 20, 16}, "Kg"));

  // The pattern of each page of 花纹钢板夹, by page.
  std::array<const PatternControls*, 3> Patterns() const { return {&roundBean, &lentil, &diamond}; }

 private:
  // The names of one pattern page's controls, in the order of PatternControls.
  struct PatternNames {
    std::string_view thicknessLabel, list, heightLabel, height, heightUnit, unitMassLabel, unitMass,
        unitMassUnit;
  };

  PatternControls AddPattern(int page, std::string_view caption, std::string_view hint,
                             const PatternNames& n) {
    花纹钢板夹.AddPage({std::string(caption), std::string(hint)});
    const PageRef on{&花纹钢板夹, page};
    return {Add(Label(n.thicknessLabel, {4, 2, 40, 16}, "板厚："), on),
            Add({.name = n.list, .kind = Kind::ListBox, .geometry = {4, 19, 110, 72}}, on),
            Add(Label(n.heightLabel, {130, 4, 50, 16}, "纹高d："), on),
            Add(ResultField(n.height, {130, 21, 80, 21}), on),
            Add(Label(n.heightUnit, {214, 24, 24, 16}, "mm"), on),
            Add(Label(n.unitMassLabel, {130, 47, 80, 16}, "每平米重量："), on),
            Add(ResultField(n.unitMass, {130, 64, 80, 21}), on),
            Add(Label(n.unitMassUnit, {214, 67, 20, 16}, "Kg"), on)};
  }
};

using PatternTable = std::array<data::CatalogueRow<2>, 10>;

// The table of each page of 花纹钢板夹, by page.
constexpr std::array<const PatternTable*, 3> kPatternTables{
    &data::RoundBeanPlateTable, &data::LentilPlateTable, &data::DiamondPlateTable};

// A mode switch turns fields off as read-only on a grey ground: every field's read-only first,
// then every ground, the order all four switches write in. Each switch enables or disables the
// fields at its own point, so that stays with the switch.
void SwitchOff(std::initializer_list<Control*> fields) {
  for (Control* field : fields)
    field->SetReadOnly(true);
  for (Control* field : fields)
    field->SetBackground(kSwitchedOff);
}

// The reverse: editable again on white, in the same order.
void SwitchOn(std::initializer_list<Control*> fields) {
  for (Control* field : fields)
    field->SetReadOnly(false);
  for (Control* field : fields)
    field->SetBackground(model::kWhite);
}

// Content-changed of 普板厚, 普板宽, 普板长 and 普板面积.
void RecomputePlainPlate(PlatePage& page) {
  using core::TextToNumber;
  const double density = page.ReadDensity(&DensityVariables::PlateDensity);
  if (page.普板长宽模式.Checked()) {
    const double t = TextToNumber(page.普板厚.Text());
    const double b = TextToNumber(page.普板宽.Text());
    const double h = TextToNumber(page.普板长.Text());
    page.普板重量.SetText(core::NumberToText(calc::PlainPlateMassBySize(t, b, h, density)));
  } else if (page.普板面积模式.Checked()) {
    const double t = TextToNumber(page.普板厚.Text());
    const double area = TextToNumber(page.普板面积.Text());
    page.普板重量.SetText(core::NumberToText(calc::PlainPlateMassByArea(t, area, density)));
  }
}

// Content-changed of 花纹宽, 花纹长 and 花纹面积: the unit mass is that of the page shown now.
void RecomputeCheckerPlate(PlatePage& page) {
  using core::TextToNumber;
  const auto patterns = page.Patterns();
  const int shown = page.花纹钢板夹.CurrentPage();
  if (shown < 0 || shown >= static_cast<int>(patterns.size())) return;
  const Control& unitMass = patterns[static_cast<std::size_t>(shown)]->unitMass;
  if (page.花纹长宽模式.Checked()) {
    const double h = TextToNumber(page.花纹长.Text());
    const double b = TextToNumber(page.花纹宽.Text());
    const double q = TextToNumber(unitMass.Text());
    page.花纹重量.SetText(core::NumberToText(calc::CheckerPlateMassBySize(h, b, q)));
  } else if (page.花纹面积模式.Checked()) {
    const double area = TextToNumber(page.花纹面积.Text());
    const double q = TextToNumber(unitMass.Text());
    page.花纹重量.SetText(core::NumberToText(calc::CheckerPlateMassByArea(area, q)));
  }
}

// Click of 普板面积模式: the area is in force, width and length are switched off and emptied.
void SelectPlainPlateAreaMode(PlatePage& page) {
  SwitchOff({&page.普板长, &page.普板宽});
  SwitchOn({&page.普板面积});
  page.普板长.SetEnabled(false);
  page.普板宽.SetEnabled(false);
  page.普板面积.SetEnabled(true);
  page.普板宽.SetText("");
  page.普板长.SetText("");
}

// Click of 普板长宽模式: width and length are in force, the area is switched off and emptied.
void SelectPlainPlateSizeMode(PlatePage& page) {
  SwitchOn({&page.普板长, &page.普板宽});
  page.普板长.SetEnabled(true);
  page.普板宽.SetEnabled(true);
  page.普板面积.SetEnabled(false);
  SwitchOff({&page.普板面积});
  page.普板面积.SetText("");
}

// Click of 花纹面积模式; unlike the plain plate, the fields are emptied halfway, length first.
void SelectCheckerPlateAreaMode(PlatePage& page) {
  SwitchOff({&page.花纹长, &page.花纹宽});
  page.花纹长.SetText("");
  page.花纹宽.SetText("");
  SwitchOn({&page.花纹面积});
  page.花纹长.SetEnabled(false);
  page.花纹宽.SetEnabled(false);
  page.花纹面积.SetEnabled(true);
}

// Click of 花纹长宽模式.
void SelectCheckerPlateSizeMode(PlatePage& page) {
  SwitchOn({&page.花纹长, &page.花纹宽});
  SwitchOff({&page.花纹面积});
  page.花纹面积.SetText("");
  page.花纹长.SetEnabled(true);
  page.花纹宽.SetEnabled(true);
  page.花纹面积.SetEnabled(false);
}

// Page-changed of 花纹钢板夹: every pattern field, the plate's inputs and its mass are emptied;
// the lists keep their items.
void ClearCheckerPlate(PlatePage& page) {
  for (const PatternControls* pattern : page.Patterns()) {
    pattern->height.SetText("");
    pattern->unitMass.SetText("");
  }
  page.花纹宽.SetText("");
  page.花纹长.SetText("");
  page.花纹面积.SetText("");
  page.花纹重量.SetText("");
}

// Item-selected of a thickness list (SelectRoundBeanPlate, SelectLentilPlate,
// SelectDiamondPlate): empties the pattern's fields and the plate, then shows the chosen row.
// Nothing is recomputed: the plate's inputs are empty.
void SelectCheckerPlateRow(PlatePage& page, const PatternControls& pattern,
                           std::span<const data::CatalogueRowView> rows) {
  pattern.height.SetText("");
  pattern.unitMass.SetText("");
  page.花纹宽.SetText("");
  page.花纹长.SetText("");
  page.花纹面积.SetText("");
  page.花纹重量.SetText("");
  if (const data::CatalogueRowView* row = ChosenRow(pattern.list, rows)) {
    pattern.height.SetText(row->values[0]);
    pattern.unitMass.SetText(row->values[1]);
  }
}

}  // namespace

void BuildPlatePage(PageContext& context) {
  PlatePage& page = DeclarePage<PlatePage>(context);
  for (Control* field : {&page.普板厚, &page.普板宽, &page.普板长, &page.普板面积})
    field->On(Event::ContentChanged, [&page] { RecomputePlainPlate(page); });
  for (Control* field : {&page.花纹宽, &page.花纹长, &page.花纹面积})
    field->On(Event::ContentChanged, [&page] { RecomputeCheckerPlate(page); });
  page.普板长宽模式.On(Event::Click, [&page] { SelectPlainPlateSizeMode(page); });
  page.普板面积模式.On(Event::Click, [&page] { SelectPlainPlateAreaMode(page); });
  page.花纹长宽模式.On(Event::Click, [&page] { SelectCheckerPlateSizeMode(page); });
  page.花纹面积模式.On(Event::Click, [&page] { SelectCheckerPlateAreaMode(page); });
  page.花纹钢板夹.On(Event::PageChanged, [&page] { ClearCheckerPlate(page); });
  const auto patterns = page.Patterns();
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    const PatternControls& pattern = *patterns[i];
    std::vector<data::CatalogueRowView> rows = data::ViewRows(*kPatternTables[i]);
    ShowRows(pattern.list, rows);
    pattern.list.On(Event::ItemSelected, [&page, &pattern, rows = std::move(rows)] {
      SelectCheckerPlateRow(page, pattern, rows);
    });
  }
  for (Control* field : {&page.普板厚, &page.普板宽, &page.普板长, &page.普板面积, &page.花纹宽,
                         &page.花纹长, &page.花纹面积}) {
    BindSelectAllOnFocus(*field);
  }
}

}  // namespace forms
