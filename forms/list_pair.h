#pragma once
// The list pair of the rolled-section catalogue pages (I-beams, channels, angles): two radio
// buttons, each switching on its own list box of designations, and the row fields that the
// chosen designation's catalogue row fills. A length typed in metres gives the total mass.
//
// Switching (click of either radio button): the clicked side's list is enabled and the other
// disabled, the page's own further steps run, then every row field and last the length field
// are emptied. Choosing (item-selected of either list): the same emptying, then the row of the
// list's table at the list's current item fills that side's fields. Emptying the length field
// runs UpdateTotalMass, so after every switch and every choice the total shows 0.

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "data/catalogue_row.h"
#include "model/control.h"
#include "model/window.h"

namespace forms {

// A catalogue table seen through its designations and value texts, whatever its row width.
// Converts implicitly from a table, so that a page names its tables as they are.
class CatalogueRows {
 public:
  template <std::size_t N>
  CatalogueRows(std::span<const data::CatalogueRow<N>> rows)
      : m_rows(rows.data()), m_size(rows.size()), m_width(N), m_at(&RowAt<N>) {}
  template <std::size_t N, std::size_t Count>
  CatalogueRows(const std::array<data::CatalogueRow<N>, Count>& rows)
      : CatalogueRows(std::span<const data::CatalogueRow<N>>(rows)) {}

  std::size_t Size() const { return m_size; }
  // Number of value texts in every row.
  std::size_t Width() const { return m_width; }
  std::string_view Designation(std::size_t row) const { return m_at(m_rows, row).designation; }
  std::span<const std::string_view> Values(std::size_t row) const {
    return m_at(m_rows, row).values;
  }

 private:
  struct RowRef {
    std::string_view designation;
    std::span<const std::string_view> values;
  };
  template <std::size_t N>
  static RowRef RowAt(const void* rows, std::size_t row) {
    const auto& r = static_cast<const data::CatalogueRow<N>*>(rows)[row];
    return {r.designation, r.values};
  }

  const void* m_rows;
  std::size_t m_size;
  std::size_t m_width;
  RowRef (*m_at)(const void*, std::size_t);
};

// The first side is on at start, the second off.
enum class ListSide { First = 0, Second = 1 };

struct ListPairSide {
  std::string_view radio;  // control names on the page
  std::string_view list;
  CatalogueRows table;
  // The fields a row of this side's table fills, one per value text, in row order. Empty: the
  // page's row fields. A page whose two tables fill different fields names them here.
  std::vector<std::string_view> rowTargets{};
};

struct ListPairSpec {
  ListPairSide first;
  ListPairSide second;
  // Every field a row can fill, in the order in which a switch or a choice empties them.
  std::vector<std::string_view> rowFields;
  std::string_view massPerMetreField;  // kg/m, one of the row fields
  std::string_view lengthField;        // m
  std::string_view totalField;         // kg
  // A page's own steps of a switch, run after the lists are switched and before the fields are
  // emptied; nullptr when the page has none.
  std::function<void(ListSide)> onSwitch{};
};

class ListPair {
 public:
  // Resolves the named controls, fills both lists with their designations and binds the radio
  // buttons, the lists and the length field.
  ListPair(model::Window& window, ListPairSpec declared);
  ListPair(const ListPair&) = delete;
  ListPair& operator=(const ListPair&) = delete;

  // Click of the side's radio button (which the click has already checked).
  void Switch(ListSide side);
  // Item-selected of the side's list.
  void Choose(ListSide side);

 private:
  struct Side {
    model::Control* radio;
    model::Control* list;
    CatalogueRows table;
    std::vector<model::Control*> targets;
  };

  Side& At(ListSide side) { return m_sides[static_cast<std::size_t>(side)]; }
  void EmptyFields();

  std::array<Side, 2> m_sides;
  std::vector<model::Control*> m_rowFields;
  model::Control* m_length;
  std::function<void(ListSide)> m_onSwitch;
};

// Builds a page's list pair; it lives as long as the window.
ListPair& BuildListPair(model::Window& window, ListPairSpec declared);

}  // namespace forms
