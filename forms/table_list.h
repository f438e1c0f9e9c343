#pragma once
// A list box or drop-down list that shows a table: one item per row, the row's designation, in
// table order, so that the position of the chosen item is the index of its row. Every list of a
// table is filled and read through here, with the rows taken by data::ViewRows.

#include <span>

#include "data/catalogue_row.h"
#include "model/control.h"

namespace forms {

// Makes the rows' designations the list's items; no item is current afterwards.
void ShowRows(model::Control& list, std::span<const data::CatalogueRowView> rows);

// The row of the list's current item; nullptr while no item is current.
const data::CatalogueRowView* ChosenRow(const model::Control& list,
                                        std::span<const data::CatalogueRowView> rows);

}  // namespace forms
