#pragma once
// Page 11 of 选择夹1, "球体计算": volume and mass of a solid sphere and of a hollow sphere at the
// density of the density strip, and the read-only text about the handbook.

#include "forms/page_context.h"

namespace forms {

void BuildSpherePage(PageContext& context);

}  // namespace forms
