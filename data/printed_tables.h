#pragma once
// The reference tables that the handbook prints into its pictures: the rectangular tube chart,
// the three pages of round steel tube sizes and the split-T table, as plain data from which the
// window draws a printed table (title, unit line, ruled grid). All sizes in mm. Texts are kept
// as printed; a '\n' in a cell text starts a new printed line within the same cell.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace data {

inline constexpr std::size_t kPrintedColumnsMax = 6;

// One row of a column group: one text per column (the unused trailing columns stay empty).
struct PrintedRow {
  std::array<std::string_view, kPrintedColumnsMax> cells{};
  bool uncommon = false;  // printed with "#" before the row's own first value
};

// A block of the grid with one heading over its whole width. Its rows, in reading order, are
// poured into column groups placed side by side, each group repeating the column heads.
struct PrintedBlock {
  std::string_view heading{};                 // empty: no heading row
  std::span<const std::string_view> heads{};  // one per column
  std::span<const PrintedRow> rows{};         // all rows of the block, group after group
  std::span<const std::size_t> groupRows{};   // rows of each group, left to right; 0: empty group
  // Equal first-column texts of consecutive rows of a group print once, over all those rows.
  bool mergeRepeatedFirst = false;
  // Each column group spreads its rows over the block's full height, so that groups of uneven
  // rows end together; otherwise every group has the same row spacing and a short one ends early.
  bool fillGroups = false;
};

struct PrintedTable {
  std::string_view id{};  // the picture id that names it
  std::string_view title{};
  std::string_view unitLine{};
  std::span<const std::string_view> notes{};  // lines printed under the grid
  std::uint32_t ground{};                     // paper colour, 0xRRGGBB
  std::span<const PrintedBlock> blocks{};     // side by side, left to right
};

// The table printed into the picture with this id, or nullptr when no table has that id.
const PrintedTable* FindPrintedTable(std::string_view id);

}  // namespace data
