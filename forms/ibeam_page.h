#pragma once
// Page 3 of 选择夹1, "热轧工字钢": the hot-rolled I-beam catalogue, standard and light.

#include "forms/page_context.h"

namespace forms {

void BuildIBeamPage(PageContext& context);

}  // namespace forms
