#pragma once
// Materials of the density chooser: the item's caption, and as its one value the density text in
// g/cm³ that choosing it writes. Item 0 is the heading, which stands for steel.

#include <array>

#include "data/catalogue_row.h"

namespace data {

extern const std::array<CatalogueRow<1>, 17> MaterialDensityTable;

}  // namespace data
