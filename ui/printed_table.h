#pragma once
// Prints a reference table of data/printed_tables.h into a picture as a handbook prints it:
// the title centred and larger, the unit line under it at the right, then a ruled grid of
// headings, column heads and rows, every text centred in its cell, on the table's paper colour.

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <vector>

#include "data/printed_tables.h"

class QPaintDevice;
class QPainter;

namespace ui {

// One printed line of text. It is drawn from the top left of `box`, which is as wide and as high
// as the text, and has to stay inside `cell`, the space that the rules or the paper's margin
// leave it.
struct PrintedText {
  QString text;
  QFont font;
  QRectF box;
  QRectF cell;
};

struct PrintedRule {
  QLineF line;
  int width;  // px
};

struct PrintedTableLayout {
  QColor ground;
  std::vector<PrintedText> texts;
  std::vector<PrintedRule> rules;
};

// Places every text and rule of the table inside target. The body texts take the largest size
// from 9 pt down to 7 pt (in steps of 0.5 pt) at which every text keeps clear of its cell's
// edges; `font` gives the family, and texts are measured as they print on `device`. A table
// without blocks is bare paper.
PrintedTableLayout LayOutPrintedTable(const data::PrintedTable& table, const QRectF& target,
                                      const QFont& font, const QPaintDevice* device);

// Fills target with the table's paper colour and prints the table into it, in the painter's
// font family.
void DrawPrintedTable(QPainter& painter, const data::PrintedTable& table, const QRectF& target);

}  // namespace ui
