#pragma once
// Page 9 of 选择夹1, "C、Z型钢": area, mass per metre at the density of steel and total mass of
// a cold-formed lipped C section and of a Z section, recomputed at every change of a size.

#include "forms/page_context.h"

namespace forms {

void BuildCZSectionPage(PageContext& context);

}  // namespace forms
