#pragma once
// Rails of the rail list, in list order (the chosen item's position is the row's index); texts
// exactly as stored.

#include <array>

#include "data/catalogue_row.h"

namespace data {

// Rail by designation: mass per metre (kg/m), rail height (mm).
inline constexpr std::array<CatalogueRow<2>, 14> RailTable{{
    {"轻型5Kg/m", {"5.03", "50"}},
    {"轻型8Kg/m", {"8.42", "65"}},
    {"轻型11Kg/m", {"11.2", "80.5"}},
    {"轻型15Kg/m", {"14.72", "91"}},
    {"轻型18Kg/m", {"18.06", "90"}},
    {"轻型24Kg/m", {"24.46", "107"}},
    {"重型33Kg/m", {"33.286", "120"}},
    {"重型38Kg/m", {"38.733", "134"}},
    {"重型43Kg/m", {"44.653", "140"}},
    {"重型50Kg/m", {"51.514", "152"}},
    {"QU70", {"52.8", "120"}},
    {"QU80", {"63.69", "130"}},
    {"QU100", {"88.96", "150"}},
    {"QU120", {"118.1", "170"}},
}};

}  // namespace data
