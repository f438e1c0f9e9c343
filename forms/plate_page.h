#pragma once
// Page 6 of 选择夹1, "钢板、花纹钢板": the mass of a plain plate from its size or its area at the
// density of the density strip, and of a checker plate from its size or area and the mass per
// square metre of a thickness of one of three patterns.

#include "forms/page_context.h"

namespace forms {

void BuildPlatePage(PageContext& context);

}  // namespace forms
