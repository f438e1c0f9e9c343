#include "forms/shared_handlers.h"

#include "calc/mass_per_metre.h"
#include "core/arithmetic.h"
#include "core/number.h"

namespace forms {

using model::Control;
using model::Event;

void SelectAllOnFocus(Control& field) {
  field.SelectAll();
}

void BindSelectAllOnFocus(Control& field) {
  field.On(Event::FocusGained, [&field] { SelectAllOnFocus(field); });
}

void UpdateSteelMassPerMetre(Control& area, Control& massPerMetre) {
  const double a = core::TextToNumber(area.Text());
  massPerMetre.SetText(core::NumberToText(calc::SteelMassPerMetre(a)));
}

void UpdateMassPerMetreAtDensity(PageControls& page, double DensityVariables::*density,
                                 Control& area, Control& massPerMetre) {
  const double d = page.ReadDensity(density);
  const double a = core::TextToNumber(area.Text());
  massPerMetre.SetText(core::NumberToText(calc::MassPerMetreAtDensity(a, d)));
}

void UpdateTotalMass(Control& massPerMetre, Control& length, Control& total) {
  const double m = core::TextToNumber(massPerMetre.Text());
  const double l = core::TextToNumber(length.Text());
  const double x = core::ProductRun(m, l, 1000);  // kg/m × m × 1000 → g
  total.SetText(core::NumberToText(core::CutTo3(x)));
}

void BindTotalMass(Control& massPerMetre, Control& length, Control& total,
                   std::initializer_list<Control*> triggers) {
  for (Control* trigger : triggers) {
    trigger->On(Event::ContentChanged,
                [&massPerMetre, &length, &total] { UpdateTotalMass(massPerMetre, length, total); });
  }
}

}  // namespace forms
