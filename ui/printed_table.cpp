#include "ui/printed_table.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace ui {

namespace {

// Body text sizes tried, largest first (pt); the title stays larger than any of them.
constexpr qreal kLargestBodyPt = 9.0;
constexpr qreal kSmallestBodyPt = 7.0;
constexpr qreal kBodyStepPt = 0.5;
constexpr qreal kTitlePt = 12.0;

constexpr qreal kMarginPx = 5.0;    // paper left around the table
constexpr qreal kBlockGapPx = 8.0;  // between blocks set side by side
// A sparse table spreads its rows to at most this many times the height they need.
constexpr qreal kMaxRowStretch = 2.0;
// Every text keeps this far (px) from the edges of its cell, where the rules are.
constexpr qreal kClearPx = 1.0;
constexpr int kThinRule = 1;   // px: between rows and columns
constexpr int kHeavyRule = 2;  // px: frame of a block and between its column groups

QFont Sized(const QFont& family, qreal pointSize) {
  QFont font(family);
  font.setPointSizeF(pointSize);
  return font;
}

QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The rows of one column group: block.rows[first] to block.rows[first + count - 1].
struct Group {
  std::size_t first;
  std::size_t count;
};

std::vector<Group> Groups(const data::PrintedBlock& block) {
  std::vector<Group> groups;
  std::size_t first = 0;
  for (const std::size_t count : block.groupRows) {
    groups.push_back({first, count});
    first += count;
  }
  return groups;
}

// Whether the row's first cell prints together with the one above it, as one cell.
bool JoinsAbove(const data::PrintedBlock& block, const Group& group, std::size_t row) {
  return block.mergeRepeatedFirst && row > group.first &&
         block.rows[row].cells[0] == block.rows[row - 1].cells[0];
}

// The printed lines of one cell. An uncommon row has "#" before its own first value: the first
// column, or the second when the first one is shared with neighbouring rows.
QStringList CellLines(const data::PrintedBlock& block, std::size_t row, std::size_t column) {
  QStringList lines = ToQt(block.rows[row].cells[column]).split(u'\n');
  const std::size_t ownFirst = block.mergeRepeatedFirst ? 1 : 0;
  if (block.rows[row].uncommon && column == ownFirst) lines.front().prepend(u'#');
  return lines;
}

// Text lines a row needs: its tallest cell (a shared first cell counts in its first row only).
qsizetype RowLines(const data::PrintedBlock& block, const Group& group, std::size_t row) {
  qsizetype lines = 1;
  for (std::size_t column = JoinsAbove(block, group, row) ? 1 : 0; column < block.heads.size();
       ++column)
    lines = std::max(lines, CellLines(block, row, column).size());
  return lines;
}

// Column widths of one block (each group repeats them) and where the block starts.
struct BlockPlan {
  std::vector<Group> groups;
  std::vector<qreal> columns;
  qreal left = 0;

  qreal GroupWidth() const { return std::accumulate(columns.begin(), columns.end(), 0.0); }
  qreal Width() const { return GroupWidth() * static_cast<qreal>(groups.size()); }
};

// Lays the table out with body texts of bodyPt.
class Composer {
 public:
  Composer(const data::PrintedTable& table, const QRectF& target, const QFont& family,
           const QPaintDevice* device, qreal bodyPt)
      : m_table(table),
        m_page(target.adjusted(kMarginPx, kMarginPx, -kMarginPx, -kMarginPx)),
        m_body(Sized(family, bodyPt)),
        m_title(Sized(family, kTitlePt)),
        m_bodyMetrics(m_body, device),
        m_titleMetrics(m_title, device),
        m_lineHeight(m_bodyMetrics.height()),
        m_padX(m_lineHeight * 0.3),
        m_padY(std::max(1.0, std::round(m_lineHeight * 0.12))),
        m_headRowHeight(m_lineHeight + 2 * m_padY) {
    m_layout.ground = QColor::fromRgb(table.ground);
  }

  PrintedTableLayout LayOut() {
    PlanColumns();
    PlaceTexts();
    return std::move(m_layout);
  }

  // After LayOut(): whether every row got at least the height its lines and padding need.
  bool RowsHaveRoom() const { return m_rowsHaveRoom; }

 private:
  qreal Advance(const QString& text) const { return m_bodyMetrics.horizontalAdvance(text); }

  // Where each line of a cell starts, from the left of the lines set as one block. Figures
  // stacked in a cell (the walls of one size) line up on their decimal points, as printed
  // columns of figures do; other lines (a range broken after its "~") are centred.
  std::vector<qreal> LineOffsets(const QStringList& lines) const {
    const bool figures = std::all_of(lines.begin(), lines.end(), [](const QString& line) {
      return std::all_of(line.begin(), line.end(),
                         [](QChar c) { return c.isDigit() || c == u'.'; });
    });
    std::vector<qreal> widths;
    std::vector<qreal> leads;  // the advance before the decimal point, or of the whole line
    for (const QString& line : lines) {
      const qsizetype point = line.indexOf(u'.');
      widths.push_back(Advance(line));
      leads.push_back(point < 0 ? widths.back() : Advance(line.first(point)));
    }
    const qreal widest = *std::max_element(widths.begin(), widths.end());
    const qreal longestLead = *std::max_element(leads.begin(), leads.end());
    std::vector<qreal> offsets;
    for (std::size_t i = 0; i < widths.size(); ++i)
      offsets.push_back(figures ? longestLead - leads[i] : (widest - widths[i]) / 2);
    return offsets;
  }

  qreal LinesWidth(const QStringList& lines) const {
    const std::vector<qreal> offsets = LineOffsets(lines);
    qreal width = 0;
    for (qsizetype i = 0; i < lines.size(); ++i)
      width = std::max(width, offsets[static_cast<std::size_t>(i)] + Advance(lines[i]));
    return width;
  }

  // Each column as wide as its widest text, a block at least as wide as its heading; the
  // paper's spare width is shared out evenly over all columns.
  void PlanColumns() {
    qreal natural = kBlockGapPx * static_cast<qreal>(m_table.blocks.size() - 1);
    std::size_t columnCount = 0;
    for (const data::PrintedBlock& block : m_table.blocks) {
      BlockPlan plan{Groups(block), std::vector<qreal>(block.heads.size(), 0.0)};
      for (std::size_t column = 0; column < block.heads.size(); ++column) {
        qreal widest = Advance(ToQt(block.heads[column]));
        for (std::size_t row = 0; row < block.rows.size(); ++row)
          widest = std::max(widest, LinesWidth(CellLines(block, row, column)));
        plan.columns[column] = widest + 2 * m_padX;
      }
      const qreal headingShort = Advance(ToQt(block.heading)) + 2 * m_padX - plan.Width();
      const auto blockColumns = static_cast<qreal>(plan.groups.size() * plan.columns.size());
      if (headingShort > 0) {
        for (qreal& width : plan.columns)
          width += headingShort / blockColumns;
      }
      natural += plan.Width();
      columnCount += plan.groups.size() * plan.columns.size();
      m_plans.push_back(std::move(plan));
    }
    // Short of paper the columns keep their widths and run over the margin, and Fits() refuses
    // the size.
    const qreal spare = std::max(0.0, m_page.width() - natural);
    qreal left = m_page.left();
    for (BlockPlan& plan : m_plans) {
      for (qreal& width : plan.columns)
        width += spare / static_cast<qreal>(columnCount);
      plan.left = left;
      left += plan.Width() + kBlockGapPx;
    }
  }

  // The height a row needs at the least: its lines and a little paper above and below.
  qreal RowHeight(const data::PrintedBlock& block, const Group& group, std::size_t row) const {
    return static_cast<qreal>(RowLines(block, group, row)) * m_lineHeight + 2 * m_padY;
  }

  qreal GroupHeight(const data::PrintedBlock& block, const Group& group) const {
    qreal height = 0;
    for (std::size_t row = group.first; row < group.first + group.count; ++row)
      height += RowHeight(block, group, row);
    return height;
  }

  void Rule(qreal x1, qreal y1, qreal x2, qreal y2, int width) {
    m_layout.rules.push_back({QLineF(x1, y1, x2, y2), width});
  }

  // One line of text at `left`, `top`, to stay inside cell.
  void Add(const QString& text, const QFont& font, const QFontMetricsF& metrics, qreal left,
           qreal top, const QRectF& cell) {
    m_layout.texts.push_back(
        {text, font, QRectF(left, top, metrics.horizontalAdvance(text), metrics.height()), cell});
  }

  // A line of its own outside the grid (title, unit line, note) in a strip of the given width,
  // placed left, centred or right; returns the strip's height.
  qreal AddStrip(const QString& text, const QFont& font, const QFontMetricsF& metrics, qreal left,
                 qreal top, qreal width, Qt::Alignment alignment) {
    const QRectF strip(left, top, width, metrics.height() + 2 * kClearPx);
    const qreal free = width - 2 * kClearPx - metrics.horizontalAdvance(text);
    const qreal shift = alignment == Qt::AlignLeft    ? 0
                        : alignment == Qt::AlignRight ? free
                                                      : free / 2;
    Add(text, font, metrics, left + kClearPx + shift, top + kClearPx, strip);
    return strip.height();
  }

  // The lines of a cell set one under the other and centred as one block in the cell.
  void AddLines(const QStringList& lines, const QRectF& cell) {
    const std::vector<qreal> offsets = LineOffsets(lines);
    const qreal left = cell.center().x() - LinesWidth(lines) / 2;
    const qreal top = cell.center().y() - m_lineHeight * static_cast<qreal>(lines.size()) / 2;
    for (qsizetype i = 0; i < lines.size(); ++i)
      Add(lines[i], m_body, m_bodyMetrics, left + offsets[static_cast<std::size_t>(i)],
          top + m_lineHeight * static_cast<qreal>(i), cell);
  }

  void PlaceTexts() {
    bool anyHeading = false;
    qreal needed = m_lineHeight;  // body height of the tallest column group
    for (std::size_t b = 0; b < m_table.blocks.size(); ++b) {
      anyHeading = anyHeading || !m_table.blocks[b].heading.empty();
      for (const Group& group : m_plans[b].groups)
        needed = std::max(needed, GroupHeight(m_table.blocks[b], group));
    }
    const qreal titleHeight = m_titleMetrics.height() + 2 * kClearPx;
    const qreal lineStrip = m_lineHeight + 2 * kClearPx;  // unit line, a note
    const qreal headerHeight = (anyHeading ? 2 : 1) * m_headRowHeight;
    const qreal notesGap = m_table.notes.empty() ? 0.0 : std::round(m_lineHeight * 0.3);
    const qreal notesHeight = notesGap + lineStrip * static_cast<qreal>(m_table.notes.size());
    const qreal fixedHeight = titleHeight + lineStrip + headerHeight + notesHeight;
    // Short of paper the rows shrink below the height they need, and the size is refused.
    const qreal stretch = std::min((m_page.height() - fixedHeight) / needed, kMaxRowStretch);
    m_rowsHaveRoom = stretch >= 1;
    const qreal bodyHeight = needed * stretch;
    // A table that leaves paper over stands in the middle of the picture.
    qreal y = m_page.top() + std::max(0.0, (m_page.height() - fixedHeight - bodyHeight) / 2);

    y += AddStrip(ToQt(m_table.title), m_title, m_titleMetrics, m_page.left(), y, m_page.width(),
                  Qt::AlignHCenter);
    const qreal gridLeft = std::round(m_plans.front().left);
    const qreal gridWidth = std::round(m_plans.back().left + m_plans.back().Width()) - gridLeft;
    y += AddStrip(ToQt(m_table.unitLine), m_body, m_bodyMetrics, gridLeft, y, gridWidth,
                  Qt::AlignRight);

    const qreal gridTop = std::round(y);
    const qreal headsTop = gridTop + (anyHeading ? m_headRowHeight : 0.0);
    const qreal bodyTop = headsTop + m_headRowHeight;
    const qreal gridBottom = std::round(bodyTop + bodyHeight);
    for (std::size_t b = 0; b < m_table.blocks.size(); ++b)
      PlaceBlock(m_table.blocks[b], m_plans[b], gridTop, headsTop, bodyTop, gridBottom, stretch);

    y = gridBottom + notesGap;
    for (const std::string_view note : m_table.notes)
      y += AddStrip(ToQt(note), m_body, m_bodyMetrics, gridLeft, y, gridWidth, Qt::AlignLeft);
  }

  void PlaceBlock(const data::PrintedBlock& block, const BlockPlan& plan, qreal gridTop,
                  qreal headsTop, qreal bodyTop, qreal gridBottom, qreal stretch) {
    const qreal left = std::round(plan.left);
    const qreal right = std::round(plan.left + plan.Width());
    if (!block.heading.empty()) {
      AddLines({ToQt(block.heading)}, QRectF(left, gridTop, right - left, headsTop - gridTop));
      Rule(left, headsTop, right, headsTop, kThinRule);
    }
    Rule(left, bodyTop, right, bodyTop, kThinRule);

    for (std::size_t g = 0; g < plan.groups.size(); ++g) {
      const Group& group = plan.groups[g];
      // Column edges on whole pixels, so that thin rules print sharp.
      std::vector<qreal> edges{plan.left + plan.GroupWidth() * static_cast<qreal>(g)};
      for (const qreal width : plan.columns)
        edges.push_back(edges.back() + width);
      for (qreal& edge : edges)
        edge = std::round(edge);
      for (std::size_t column = 0; column < plan.columns.size(); ++column) {
        AddLines(
            {ToQt(block.heads[column])},
            QRectF(edges[column], headsTop, edges[column + 1] - edges[column], bodyTop - headsTop));
        if (column > 0) Rule(edges[column], headsTop, edges[column], gridBottom, kThinRule);
      }
      if (g > 0) Rule(edges.front(), headsTop, edges.front(), gridBottom, kHeavyRule);
      const qreal groupStretch = block.fillGroups && group.count > 0
                                     ? (gridBottom - bodyTop) / GroupHeight(block, group)
                                     : stretch;
      PlaceRows(block, group, edges, bodyTop, gridBottom, groupStretch);
    }
    Rule(left, gridTop, right, gridTop, kHeavyRule);
    Rule(left, gridBottom, right, gridBottom, kHeavyRule);
    Rule(left, gridTop, left, gridBottom, kHeavyRule);
    Rule(right, gridTop, right, gridBottom, kHeavyRule);
  }

  void PlaceRows(const data::PrintedBlock& block, const Group& group,
                 const std::vector<qreal>& edges, qreal bodyTop, qreal gridBottom, qreal stretch) {
    const std::size_t end = group.first + group.count;
    qreal above = 0;
    std::vector<qreal> tops;  // top of each row and the bottom of the last
    for (std::size_t row = group.first; row <= end; ++row) {
      tops.push_back(std::min(gridBottom, std::round(bodyTop + above * stretch)));
      if (row < end) above += RowHeight(block, group, row);
    }
    for (std::size_t row = group.first; row < end; ++row) {
      const std::size_t i = row - group.first;
      for (std::size_t column = 0; column < block.heads.size(); ++column) {
        if (column == 0 && JoinsAbove(block, group, row)) continue;
        std::size_t last = i;  // a shared first cell reaches down to the last row sharing it
        while (column == 0 && group.first + last + 1 < end &&
               JoinsAbove(block, group, group.first + last + 1))
          ++last;
        AddLines(CellLines(block, row, column),
                 QRectF(edges[column], tops[i], edges[column + 1] - edges[column],
                        tops[last + 1] - tops[i]));
      }
      // The rule under the row; it leaves out a first cell shared with the row below.
      const bool sharedBelow = row + 1 < end && JoinsAbove(block, group, row + 1);
      if (tops[i + 1] < gridBottom)
        Rule(edges[sharedBelow ? 1 : 0], tops[i + 1], edges.back(), tops[i + 1], kThinRule);
    }
  }

  const data::PrintedTable& m_table;
  const QRectF m_page;
  const QFont m_body;
  const QFont m_title;
  const QFontMetricsF m_bodyMetrics;
  const QFontMetricsF m_titleMetrics;
  const qreal m_lineHeight;
  const qreal m_padX;           // px left free on either side of a cell's text
  const qreal m_padY;           // px left free above and below the text of a row
  const qreal m_headRowHeight;  // px: heading row and column-head row
  std::vector<BlockPlan> m_plans;
  PrintedTableLayout m_layout;
  bool m_rowsHaveRoom = false;
};

// Whether every text keeps clear of its cell's edges and every cell lies inside the picture.
bool Fits(const PrintedTableLayout& layout, const QRectF& target) {
  return std::all_of(layout.texts.begin(), layout.texts.end(), [&](const PrintedText& text) {
    return target.contains(text.cell) &&
           text.cell.adjusted(kClearPx, kClearPx, -kClearPx, -kClearPx).contains(text.box);
  });
}

}  // namespace

PrintedTableLayout LayOutPrintedTable(const data::PrintedTable& table, const QRectF& target,
                                      const QFont& font, const QPaintDevice* device) {
  // The grid is placed from its first block to its last: without one, the paper stays bare.
  if (table.blocks.empty()) return {QColor::fromRgb(table.ground), {}, {}};
  for (qreal bodyPt = kLargestBodyPt;; bodyPt -= kBodyStepPt) {
    Composer composer(table, target, font, device, bodyPt);
    PrintedTableLayout layout = composer.LayOut();
    // The smallest size stays even if something overflows; the table tests make sure none does.
    if ((composer.RowsHaveRoom() && Fits(layout, target)) || bodyPt <= kSmallestBodyPt)
      return layout;
  }
}

void DrawPrintedTable(QPainter& painter, const data::PrintedTable& table, const QRectF& target) {
  const PrintedTableLayout layout =
      LayOutPrintedTable(table, target, painter.font(), painter.device());
  painter.save();
  painter.fillRect(target, layout.ground);
  for (const PrintedRule& rule : layout.rules) {
    painter.setPen(QPen(Qt::black, rule.width, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(rule.line);
  }
  painter.setPen(Qt::black);
  for (const PrintedText& text : layout.texts) {
    painter.setFont(text.font);
    painter.drawText(text.box, Qt::AlignLeft | Qt::AlignVCenter, text.text);
  }
  painter.restore();
}

}  // namespace ui
