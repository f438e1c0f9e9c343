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
#include <functional>
#include <vector>

#include "data/catalogue_row.h"
#include "model/control.h"

namespace forms {

// The first side is on at start, the second off.
enum class ListSide { First = 0, Second = 1 };

struct ListPairSide {
  model::Control& radio;
  model::Control& list;
  std::vector<data::CatalogueRowView> rows;  // data::ViewRows of the side's table
  // The fields a row fills, one per value text, in row order.
  std::vector<model::Control*> targets;
};

struct ListPairControls {
  ListPairSide first;
  ListPairSide second;
  // Every field a row can fill, in the order in which a switch or a choice empties them.
  std::vector<model::Control*> rowFields;
  model::Control& massPerMetre;  // kg/m, one of the row fields
  model::Control& length;        // m
  model::Control& total;         // kg
  // A page's own steps of a switch, run after the lists are switched and before the fields are
  // emptied; empty when the page has none.
  std::function<void(ListSide)> onSwitch{};
};

class ListPair {
 public:
  // Fills both lists with their designations and binds the radio buttons, the lists and the
  // length field. Every row of a side's table must have one text per target field: a table of
  // another width stops the program at once.
  explicit ListPair(ListPairControls controls);
  ListPair(const ListPair&) = delete;
  ListPair& operator=(const ListPair&) = delete;

  // Click of the side's radio button (which the click has already checked).
  void Switch(ListSide side);
  // Item-selected of the side's list.
  void Choose(ListSide side);

 private:
  ListPairSide& At(ListSide side);
  void EmptyFields();

  ListPairControls m_controls;
};

// Builds a page's list pair; it lives as long as the page's window.
ListPair& BuildListPair(ListPairControls controls);

}  // namespace forms
