#pragma once
// Page 4 of 选择夹1, "热轧 槽钢": the hot-rolled channel catalogue, standard and light.

#include "forms/page_context.h"

namespace forms {

void BuildChannelPage(PageContext& context);

}  // namespace forms
