#pragma once
// Page 1 of 选择夹1, "热轧H型钢": the catalogue of hot-rolled H sections (series HM, HN, HW, HP).
// A designation chosen in 规格 either fills the section fields at once or shows its variant
// combo, where a variant fills them; a length in m gives the total mass in kg.

#include "forms/page_context.h"
#include "model/control.h"
#include "model/window.h"

namespace forms {

void BuildHSectionPage(PageContext& context);

// Item-selected of 规格: shows the variant combo of the chosen designation and hides the other
// 22, then fills the length and the seven section fields when the designation has a nominal row.
void SelectHDesignation(model::Window& main);
// Item-selected of a variant combo: fills the length and the seven section fields from the row
// of the chosen variant in that combo's group.
void SelectHVariant(model::Control& combo);
// List-opening of 规格 and of every variant combo, wheel of 规格: empties the length and the
// seven section fields (the total then shows 0).
void ClearHFields(model::Window& main);

}  // namespace forms
