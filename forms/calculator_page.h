#pragma once
// Page 10 "表达式计算器": the expression calculator and the right-triangle solver.

#include "forms/page_context.h"

namespace forms {

void BuildCalculatorPage(PageContext& context);

}  // namespace forms
