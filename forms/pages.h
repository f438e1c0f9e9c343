#pragma once
// Builders of the eleven pages of 选择夹1: each declares its controls on its tab page and binds
// its handlers.

#include "forms/page_context.h"

namespace forms {

using PageBuilder = void (*)(PageContext&);

}  // namespace forms
