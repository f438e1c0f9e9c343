#include "forms/table_list.h"

#include <string>
#include <vector>

namespace forms {

void ShowRows(model::Control& list, std::span<const data::CatalogueRowView> rows) {
  std::vector<std::string> items;
  items.reserve(rows.size());
  for (const data::CatalogueRowView& row : rows)
    items.emplace_back(row.designation);
  list.SetItems(std::move(items));
}

const data::CatalogueRowView* ChosenRow(const model::Control& list,
                                        std::span<const data::CatalogueRowView> rows) {
  const int item = list.CurrentItem();
  if (item < 0 || static_cast<std::size_t>(item) >= rows.size()) return nullptr;
  return &rows[static_cast<std::size_t>(item)];
}

}  // namespace forms
