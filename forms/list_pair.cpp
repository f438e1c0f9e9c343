#include "forms/list_pair.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

#include "forms/shared_handlers.h"
#include "forms/table_list.h"
#include "model/window.h"

namespace forms {

using model::Control;
using model::Event;

namespace {

// A row with more texts than fields would write past the fields: a programming error in a
// page's declaration, stopped before any user could meet it.
void CheckWidths(const ListPairSide& side) {
  for (const data::CatalogueRowView& row : side.rows) {
    if (row.values.size() != side.targets.size()) {
      std::fprintf(stderr, "%s: row %.*s has %zu texts for %zu fields\n", side.list.Name().c_str(),
                   static_cast<int>(row.designation.size()), row.designation.data(),
                   row.values.size(), side.targets.size());
      std::abort();
    }
  }
}

}  // namespace

ListPair::ListPair(ListPairControls controls) : m_controls(std::move(controls)) {
  for (ListSide which : {ListSide::First, ListSide::Second}) {
    ListPairSide& side = At(which);
    CheckWidths(side);
    ShowRows(side.list, side.rows);
    side.radio.On(Event::Click, [this, which] { Switch(which); });
    side.list.On(Event::ItemSelected, [this, which] { Choose(which); });
  }
  BindTotalMass(m_controls.massPerMetre, m_controls.length, m_controls.total, {&m_controls.length});
  BindSelectAllOnFocus(m_controls.length);
}

ListPairSide& ListPair::At(ListSide side) {
  return side == ListSide::First ? m_controls.first : m_controls.second;
}

void ListPair::Switch(ListSide side) {
  const ListSide other = side == ListSide::First ? ListSide::Second : ListSide::First;
  // The current items of both lists stay: the disabled list keeps its marked item, greyed.
  At(side).list.SetEnabled(true);
  At(other).list.SetEnabled(false);
  if (m_controls.onSwitch) m_controls.onSwitch(side);
  EmptyFields();
}

void ListPair::Choose(ListSide which) {
  EmptyFields();
  const ListPairSide& side = At(which);
  const data::CatalogueRowView* row = ChosenRow(side.list, side.rows);
  if (row == nullptr) return;
  for (std::size_t i = 0; i < row->values.size(); ++i)
    side.targets[i]->SetText(row->values[i]);
}

void ListPair::EmptyFields() {
  for (Control* field : m_controls.rowFields)
    field->SetText("");
  // Last, so that its UpdateTotalMass writes the total of an empty length: 0.
  m_controls.length.SetText("");
}

ListPair& BuildListPair(ListPairControls controls) {
  model::Window& window = controls.length.GetWindow();
  return window.Keep(std::make_shared<ListPair>(std::move(controls)));
}

}  // namespace forms
