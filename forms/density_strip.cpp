#include "forms/density_strip.h"

#include "core/number.h"
#include "data/material_density_table.h"
#include "forms/page_rules.h"
#include "forms/table_list.h"
#include "model/desktop.h"

namespace forms {

void ApplyPageRules(model::Window& main, DensityVariables& densities) {
  const int page = main.Get("选择夹1").CurrentPage();
  if (page < 0 || page >= kPageCount) return;
  const PageRule& rule = PageRules[page];
  model::Control& density = main.Get("密度");
  model::Control& chooser = main.Get("密度框");
  density.SetEnabled(rule.open);
  chooser.SetEnabled(rule.open);
  if (rule.open) {
    for (double DensityVariables::*copy : rule.refreshed)
      StoreDensity(main, densities, copy);
  } else {
    density.SetText(core::SteelDensityText);
    chooser.SetCurrentItem(0);
  }
  main.GetDesktop().SetFocus(main.Get(rule.focusTarget));
}

void ChooseMaterialDensity(model::Window& main) {
  const auto rows = data::ViewRows(data::MaterialDensityTable);
  if (const data::CatalogueRowView* material = ChosenRow(main.Get("密度框"), rows))
    main.Get("密度").SetText(material->values[0]);
}

}  // namespace forms
