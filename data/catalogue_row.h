#pragma once
// One row of a built-in catalogue: the designation a user picks and the value texts it shows,
// stored exactly as printed in the handbook ("107", "21.9", "0.88").

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace data {

template <std::size_t N>
struct CatalogueRow {
  std::string_view designation;
  std::array<std::string_view, N> values;
};

// One row seen apart from the width of its table.
struct CatalogueRowView {
  std::string_view designation;
  std::span<const std::string_view> values;
};

// Every row of a table, in table order.
template <std::size_t N, std::size_t Count>
std::vector<CatalogueRowView> ViewRows(const std::array<CatalogueRow<N>, Count>& table) {
  std::vector<CatalogueRowView> rows;
  rows.reserve(Count);
  for (const CatalogueRow<N>& row : table)
    rows.push_back({row.designation, row.values});
  return rows;
}

}  // namespace data
