#pragma once
// One row of a built-in catalogue: the designation a user picks and the value texts it shows,
// stored exactly as printed in the handbook ("107", "21.9", "0.88").

#include <array>
#include <cstddef>
#include <string_view>

namespace data {

template <std::size_t N>
struct CatalogueRow {
  std::string_view designation;
  std::array<std::string_view, N> values;
};

}  // namespace data
