#pragma once
// Materials of the density chooser: item caption and the density text in g/cm³ it writes.
// Item 0 is the heading, which stands for steel.

#include <array>
#include <string_view>

namespace data {

struct MaterialDensityRow {
  std::string_view caption;
  std::string_view density;
};

extern const std::array<MaterialDensityRow, 17> MaterialDensityTable;

}  // namespace data
