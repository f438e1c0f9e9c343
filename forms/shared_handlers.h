#pragma once
// Handlers that serve fields of many pages.

#include <initializer_list>

#include "forms/page_context.h"
#include "model/control.h"

namespace forms {

// Focus-gained of an input field: select its whole text, so that typing replaces the value.
void SelectAllOnFocus(model::Control& field);
void BindSelectAllOnFocus(model::Control& field);

// Content-changed of T面积 and of Z面积: writes the mass per metre in kg/m of the area as shown
// (cm²) at the density of steel, whatever the density strip shows.
void UpdateSteelMassPerMetre(model::Control& area, model::Control& massPerMetre);

// Content-changed of 矩形面积, and the last step of the round bar's and the round tube's area:
// writes the mass per metre in kg/m of the area as shown (cm²) at the density the strip shows
// now, read into the page's `density` copy first.
void UpdateMassPerMetreAtDensity(PageControls& page, double DensityVariables::*density,
                                 model::Control& area, model::Control& massPerMetre);

// Writes the total mass in kg (kg/m × m × 1000, rounded to three decimals) into `total`.
void UpdateTotalMass(model::Control& massPerMetre, model::Control& length, model::Control& total);
// Binds UpdateTotalMass to content-changed of each trigger (a length field, and on some pages
// the mass-per-metre field too).
void BindTotalMass(model::Control& massPerMetre, model::Control& length, model::Control& total,
                   std::initializer_list<model::Control*> triggers);

}  // namespace forms
