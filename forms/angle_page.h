#pragma once
// Page 5 of 选择夹1, "热轧 角钢": the hot-rolled angle catalogue, equal and unequal legs.

#include "forms/page_context.h"

namespace forms {

void BuildAnglePage(PageContext& context);

}  // namespace forms
