#pragma once
// Checker plates by pattern, one table per tab of the checker-plate calculator. The thickness
// list shows the designations in table order, so the chosen item's position is the row's index.
// Texts are kept exactly as printed, trailing zeros included ("1.0", "59.0").

#include <array>

#include "data/catalogue_row.h"

namespace data {

// Round-bean pattern by thickness t (mm): pattern height d (mm), mass per square metre (kg/m²).
inline constexpr std::array<CatalogueRow<2>, 10> RoundBeanPlateTable{{
    {"t=2.5", {"2.5", "21.1"}},
    {"t=3", {"2.5", "24.3"}},
    {"t=3.5", {"2.5", "28.3"}},
    {"t=4", {"2.5", "32.3"}},
    {"t=4.5", {"2.5", "36.2"}},
    {"t=5", {"2.5", "40.2"}},
    {"t=5.5", {"2.5", "44.1"}},
    {"t=6", {"2.5", "48.1"}},
    {"t=7", {"2.5", "52.4"}},
    {"t=8", {"2.5", "56.2"}},
}};

// Lentil pattern by thickness t (mm): pattern height d (mm), mass per square metre (kg/m²).
inline constexpr std::array<CatalogueRow<2>, 10> LentilPlateTable{{
    {"t=2.5", {"2.5", "21.3"}},
    {"t=3", {"2.5", "24.4"}},
    {"t=3.5", {"2.5", "28.4"}},
    {"t=4", {"2.5", "32.4"}},
    {"t=4.5", {"2.5", "36.4"}},
    {"t=5", {"2.5", "40.5"}},
    {"t=5.5", {"2.5", "44.3"}},
    {"t=6", {"2.5", "48.4"}},
    {"t=7", {"2.5", "52.6"}},
    {"t=8", {"2.5", "56.4"}},
}};

// Diamond pattern by thickness t (mm): pattern height d (mm), mass per square metre (kg/m²).
inline constexpr std::array<CatalogueRow<2>, 10> DiamondPlateTable{{
    {"t=2.5", {"1.0", "21.6"}},
    {"t=3", {"1.0", "25.6"}},
    {"t=3.5", {"1.0", "29.5"}},
    {"t=4", {"1.0", "33.4"}},
    {"t=4.5", {"1.0", "37.3"}},
    {"t=5", {"1.5", "42.3"}},
    {"t=5.5", {"1.5", "46.2"}},
    {"t=6", {"1.5", "50.1"}},
    {"t=7", {"2.0", "59.0"}},
    {"t=8", {"2.0", "66.8"}},
}};

}  // namespace data
