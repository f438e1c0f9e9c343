#pragma once
// Page 1 of 选择夹1, "热轧H型钢": the catalogue of hot-rolled H sections (series HM, HN, HW, HP).
// A designation chosen in 规格 either fills the section fields at once or shows its variant
// combo, where a variant fills them; a length in m gives the total mass in kg.

#include "forms/page_context.h"

namespace forms {

void BuildHSectionPage(PageContext& context);

}  // namespace forms
