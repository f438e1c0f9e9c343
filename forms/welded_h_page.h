#pragma once
// Page 2 of 选择夹1, "焊接H型钢": area, mass per metre and total mass of a welded H section,
// symmetric or asymmetric, recomputed at every change of a plate size.

#include "forms/page_context.h"

namespace forms {

void BuildWeldedHPage(PageContext& context);

}  // namespace forms
