#pragma once
// Handlers that serve fields of many pages.

#include <initializer_list>

#include "forms/page_context.h"
#include "model/control.h"

namespace forms {

// Marks all of the field's text as selected: the next keystroke overwrites the old value instead
// of appending to it.
void SelectAllOnFocus(model::Control& field);
// Runs SelectAllOnFocus whenever the field gains the focus.
void BindSelectAllOnFocus(model::Control& field);

// Writes into massPerMetre the mass per metre in kg/m of the area that `area` shows (cm²) at the
// density of steel, whatever the density strip shows.
void UpdateSteelMassPerMetre(model::Control& area, model::Control& massPerMetre);

// Writes into massPerMetre the mass per metre in kg/m of the area that `area` shows (cm²) at the
// density the strip shows now, stored into the page's `density` copy first.
void UpdateMassPerMetreAtDensity(PageControls& page, double DensityVariables::*density,
                                 model::Control& area, model::Control& massPerMetre);

// Writes into `total` the total mass in kg of `length` (m) at `massPerMetre` (kg/m), rounded to
// the nearest gram.
void UpdateTotalMass(model::Control& massPerMetre, model::Control& length, model::Control& total);
// Runs UpdateTotalMass whenever the text of any trigger changes: the length field, and the
// mass-per-metre field where a computation writes it.
void BindTotalMass(model::Control& massPerMetre, model::Control& length, model::Control& total,
                   std::initializer_list<model::Control*> triggers);

}  // namespace forms
