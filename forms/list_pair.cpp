#include "forms/list_pair.h"

#include <cassert>
#include <memory>
#include <string>
#include <utility>

#include "forms/shared_handlers.h"

namespace forms {

using model::Control;
using model::Event;
using model::Window;

namespace {

std::vector<Control*> Resolve(const Window& window, const std::vector<std::string_view>& names) {
  std::vector<Control*> controls;
  for (std::string_view name : names)
    controls.push_back(&window.Get(name));
  return controls;
}

// The designations of a table, in table order, as its list box shows them.
std::vector<std::string> Designations(const CatalogueRows& table) {
  std::vector<std::string> items;
  for (std::size_t row = 0; row < table.Size(); ++row)
    items.emplace_back(table.Designation(row));
  return items;
}

}  // namespace

ListPair::ListPair(Window& window, ListPairSpec declared)
    : m_sides{{{&window.Get(declared.first.radio), &window.Get(declared.first.list),
                declared.first.table,
                Resolve(window, declared.first.rowTargets.empty() ? declared.rowFields
                                                                  : declared.first.rowTargets)},
               {&window.Get(declared.second.radio), &window.Get(declared.second.list),
                declared.second.table,
                Resolve(window, declared.second.rowTargets.empty() ? declared.rowFields
                                                                   : declared.second.rowTargets)}}},
      m_rowFields(Resolve(window, declared.rowFields)),
      m_length(&window.Get(declared.lengthField)),
      m_onSwitch(std::move(declared.onSwitch)) {
  for (ListSide which : {ListSide::First, ListSide::Second}) {
    Side& side = At(which);
    assert(side.table.Width() == side.targets.size() && "one field per value text of a row");
    side.list->SetItems(Designations(side.table));
    side.radio->On(Event::Click, [this, which] { Switch(which); });
    side.list->On(Event::ItemSelected, [this, which] { Choose(which); });
  }
  BindTotalMass(window.Get(declared.massPerMetreField), *m_length, window.Get(declared.totalField),
                {m_length});
  BindSelectAllOnFocus(*m_length);
}

void ListPair::Switch(ListSide side) {
  const ListSide other = side == ListSide::First ? ListSide::Second : ListSide::First;
  // The current items of both lists stay: the disabled list keeps its marked item, greyed.
  At(side).list->SetEnabled(true);
  At(other).list->SetEnabled(false);
  if (m_onSwitch) m_onSwitch(side);
  EmptyFields();
}

void ListPair::Choose(ListSide which) {
  EmptyFields();
  const Side& side = At(which);
  const int item = side.list->CurrentItem();
  if (item < 0 || static_cast<std::size_t>(item) >= side.table.Size()) return;
  const auto values = side.table.Values(static_cast<std::size_t>(item));
  for (std::size_t i = 0; i < values.size(); ++i)
    side.targets[i]->SetText(values[i]);
}

void ListPair::EmptyFields() {
  for (Control* field : m_rowFields)
    field->SetText("");
  // Last, so that its UpdateTotalMass writes the total of an empty length: 0.
  m_length->SetText("");
}

ListPair& BuildListPair(Window& window, ListPairSpec declared) {
  return window.Keep(std::make_shared<ListPair>(window, std::move(declared)));
}

}  // namespace forms
