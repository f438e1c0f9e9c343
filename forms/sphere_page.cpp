#include "forms/sphere_page.h"

#include <string_view>

#include "calc/sphere.h"
#include "core/number.h"
#include "data/about_text.h"
#include "forms/control_declarations.h"
#include "forms/shared_handlers.h"
#include "model/desktop.h"

namespace forms {

using model::Control;
using model::ControlSpec;
using model::Event;
using model::Kind;
using model::Rect;
using model::Rgb;

namespace {

constexpr Rgb kAboutTextColour{144, 0, 255};

// A diameter or wall in mm: at most six characters.
constexpr int kSphereInputLength = 6;

// The "3" of cm³: a small label set high beside "cm".
ControlSpec Superscript(std::string_view name, Rect geometry) {
  return {
      .name = name, .kind = Kind::Label, .geometry = geometry, .caption = "3", .fontPointSize = 6};
}

// The wall takes input only while a diameter is present.
ControlSpec WallInput(std::string_view name, Rect geometry) {
  ControlSpec declared = InputField(name, geometry, kSphereInputLength);
  declared.enabled = false;
  return declared;
}

// The group box holds the solid sphere on the left, the hollow sphere in the middle (its wall on
// the heading line) and the picture on the right; the about text fills the page below it. Rows
// 24 px apart, edit boxes 21 px high, captions 16 px set 3 px lower.
struct SpherePage : PageControls {
  using PageControls::PageControls;

  Control& 分组框23 = Add({.name = "分组框23",
                           .kind = Kind::GroupBox,
                           .geometry = {2, 0, 486, 116},
                           .caption = "球体体积、重量计算："});

  Control& 实心球体标签 = Add(Label("实心球体标签", {12, 20, 68, 16}, "实心球体："));
  Control& 球直径标签 = Add(Label("球直径标签", {12, 44, 46, 16}, "直径D："));
  Control& 球直径 = Add(InputField("球直径", {58, 41, 64, 21}, kSphereInputLength));
  Control& 球直径单位 = Add(Label("球直径单位", {126, 44, 24, 16}, "mm"));
  Control& 球体积标签 = Add(Label("球体积标签", {12, 68, 46, 16}, "体积V："));
  Control& 球体积 = Add(ResultField("球体积", {58, 65, 64, 21}, model::kBlue));
  Control& 球体积单位 = Add(Label("球体积单位", {126, 68, 16, 16}, "cm"));
  Control& 球体积上标 = Add(Superscript("球体积上标", {142, 65, 8, 10}));
  Control& 球重量标签 = Add(Label("球重量标签", {12, 92, 46, 16}, "重量G："));
  Control& 球重量 = Add(ResultField("球重量", {58, 89, 64, 21}, model::kRed));
  Control& 球重量单位 = Add(Label("球重量单位", {126, 92, 24, 16}, "Kg"));

  Control& 分隔条4 = Add(
      {.name = "分隔条4", .kind = Kind::Separator, .geometry = {158, 18, 2, 92}, .enabled = false});

  // The diameter comes before the wall in the tab order, as the user fills them in.
  Control& 空心球体标签 = Add(Label("空心球体标签", {168, 20, 68, 16}, "空心球体："));
  Control& 空心球直径标签 = Add(Label("空心球直径标签", {168, 44, 46, 16}, "直径D："));
  Control& 空心球直径 = Add(InputField("空心球直径", {214, 41, 64, 21}, kSphereInputLength));
  Control& 空心球直径单位 = Add(Label("空心球直径单位", {282, 44, 24, 16}, "mm"));
  Control& 空心球厚标签 = Add(Label("空心球厚标签", {236, 20, 46, 16}, "壁厚T："));
  Control& 空心球厚 = Add(WallInput("空心球厚", {282, 17, 56, 21}));
  Control& 空心球厚单位 = Add(Label("空心球厚单位", {342, 20, 24, 16}, "mm"));
  Control& 空心球体积标签 = Add(Label("空心球体积标签", {168, 68, 46, 16}, "体积V："));
  Control& 空心球体积 = Add(ResultField("空心球体积", {214, 65, 64, 21}, model::kBlue));
  Control& 空心球体积单位 = Add(Label("空心球体积单位", {282, 68, 16, 16}, "cm"));
  Control& 空心球体积上标 = Add(Superscript("空心球体积上标", {298, 65, 8, 10}));
  Control& 空心球重量标签 = Add(Label("空心球重量标签", {168, 92, 46, 16}, "重量G："));
  Control& 空心球重量 = Add(ResultField("空心球重量", {214, 89, 64, 21}, model::kRed));
  Control& 空心球重量单位 = Add(Label("空心球重量单位", {282, 92, 24, 16}, "Kg"));

  Control& 图片框1 = Add({.name = "图片框1",
                          .kind = Kind::PictureBox,
                          .geometry = {378, 13, 100, 100},
                          .image = "sphere"});

  Control& 手册简介标签 = Add(Label("手册简介标签", {209, 119, 72, 16}, "手 册 简 介"));
  Control& 关于手册 = Add({.name = "关于手册",
                           .kind = Kind::EditBox,
                           .geometry = {2, 137, 486, 95},
                           .caption = data::AboutHandbookText,
                           .textColor = kAboutTextColour,
                           .background = model::kWhite,
                           .readOnly = true,
                           .multiLine = true});

  // Working radii in mm, single precision; the mass operations read what the volume operations
  // stored, and the wall check compares with the outer radius of the last computation.
  float SolidSphereRadius = 0;
  calc::HollowSphereRadii hollowRadii{};
};

// The spheres' copy of the density: every sphere operation first reads the strip into it.
constexpr double DensityVariables::*kSphereDensity = &DensityVariables::SphereDensity;

// Content-changed of 球直径.
void UpdateSolidSphereVolume(SpherePage& page) {
  page.ReadDensity(kSphereDensity);
  page.SolidSphereRadius = calc::SolidSphereRadius(core::TextToNumber(page.球直径.Text()));
  // 球体积's own handler fills 球重量 before this write returns.
  page.球体积.SetText(core::NumberToText(calc::SolidSphereVolume(page.SolidSphereRadius)));
}

// Content-changed of 球体积: the mass from the stored radius, not from the volume shown.
void UpdateSolidSphereMass(SpherePage& page) {
  const double density = page.ReadDensity(kSphereDensity);
  page.球重量.SetText(core::NumberToText(calc::SolidSphereMass(page.SolidSphereRadius, density)));
}

// Outer and inner radius from the diameter and the wall as the fields hold them now, then the
// volume of material, whose handler fills the mass.
void ComputeHollowSphere(SpherePage& page) {
  page.ReadDensity(kSphereDensity);
  page.hollowRadii = calc::ComputeHollowSphereRadii(core::TextToNumber(page.空心球直径.Text()),
                                                    core::TextToNumber(page.空心球厚.Text()));
  page.空心球体积.SetText(core::NumberToText(calc::HollowSphereVolume(page.hollowRadii)));
}

// Content-changed of 空心球直径: a new diameter empties the wall, so the volume and the mass
// read 0 until a wall is typed. The write into the wall runs the wall check first, against the
// radius of the previous diameter.
void ApplyHollowSphereDiameter(SpherePage& page) {
  page.空心球厚.SetEnabled(!page.空心球直径.Text().empty());
  page.空心球厚.SetText("");
  ComputeHollowSphere(page);
}

// A wall thicker than the radius is refused: after the message, the four hollow-sphere fields
// are emptied (each write runs its handler, with the diameter already empty, so no second
// refusal), and the user starts again at the diameter.
void RefuseHollowSphereWall(SpherePage& page) {
  model::Desktop& desktop = page.GetWindow().GetDesktop();
  desktop.GetPlatform().ShowMessage("壁厚不能大于半径！", "错误信息");
  page.空心球直径.SetText("");
  page.空心球厚.SetText("");
  page.空心球体积.SetText("");
  page.空心球重量.SetText("");
  desktop.SetFocus(page.空心球直径);
}

// Content-changed of 空心球厚: the wall is checked only while a diameter is present, and against
// the outer radius as the last computation left it.
void CheckHollowSphereWall(SpherePage& page) {
  if (!page.空心球直径.Text().empty() &&
      calc::HollowSphereWallExceedsRadius(core::TextToNumber(page.空心球厚.Text()),
                                          page.hollowRadii.HollowSphereRadius)) {
    RefuseHollowSphereWall(page);
    return;
  }
  ComputeHollowSphere(page);
}

// Content-changed of 空心球体积: the mass from the stored radii.
void UpdateHollowSphereMass(SpherePage& page) {
  const double density = page.ReadDensity(kSphereDensity);
  page.空心球重量.SetText(core::NumberToText(calc::HollowSphereMass(page.hollowRadii, density)));
}

}  // namespace

void BuildSpherePage(PageContext& context) {
  SpherePage& page = DeclarePage<SpherePage>(context);
  page.球直径.On(Event::ContentChanged, [&page] { UpdateSolidSphereVolume(page); });
  page.球体积.On(Event::ContentChanged, [&page] { UpdateSolidSphereMass(page); });
  page.空心球直径.On(Event::ContentChanged, [&page] { ApplyHollowSphereDiameter(page); });
  page.空心球厚.On(Event::ContentChanged, [&page] { CheckHollowSphereWall(page); });
  page.空心球体积.On(Event::ContentChanged, [&page] { UpdateHollowSphereMass(page); });
  for (Control* field : {&page.球直径, &page.空心球直径, &page.空心球厚})
    BindSelectAllOnFocus(*field);
}

}  // namespace forms
