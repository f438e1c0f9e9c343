#include "forms/density_strip.h"

#include "core/number.h"
#include "data/material_density_table.h"
#include "model/desktop.h"

namespace forms {

using Densities = DensityVariables;

const std::array<PageRule, 11> PageRules = {{
    {false, {}, "规格"},
    {false, {}, "高度1"},
    {false, {}, "计算长度I"},
    {false, {}, "计算长度C"},
    {false, {}, "计算长度L"},
    {true, {&Densities::PlateDensity}, "普板厚"},
    {true, {&Densities::RectTubeDensity}, "矩形高"},
    {true, {&Densities::RoundBarDensity, &Densities::RoundTubeDensity}, "钢D"},
    {false, {}, "C高"},
    {false, {}, "计算式"},
    {true, {&Densities::SphereDensity}, "球直径"},
}};

void ApplyPageRules(model::Window& main, DensityVariables& densities) {
  const int page = main.Get("选择夹1").CurrentPage();
  if (page < 0 || page >= static_cast<int>(PageRules.size())) return;
  const PageRule& rule = PageRules[page];
  model::Control& density = main.Get("密度");
  model::Control& chooser = main.Get("密度框");
  density.SetEnabled(rule.open);
  chooser.SetEnabled(rule.open);
  if (rule.open) {
    for (double Densities::*variable : rule.refreshed) {
      if (variable != nullptr) densities.*variable = core::TextToNumber(density.Text());
    }
  } else {
    density.SetText(core::SteelDensityText);
    chooser.SetCurrentItem(0);
  }
  // A page still under construction may not have its starting control yet.
  if (model::Control* target = main.Find(rule.focusTarget)) {
    main.GetDesktop().SetFocus(*target);
  }
}

void ChooseMaterialDensity(model::Window& main) {
  const int item = main.Get("密度框").CurrentItem();
  if (item < 0 || item >= static_cast<int>(data::MaterialDensityTable.size())) return;
  main.Get("密度").SetText(data::MaterialDensityTable[item].density);
}

}  // namespace forms
