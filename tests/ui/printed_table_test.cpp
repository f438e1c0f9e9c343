// The printed reference tables at their picture sizes: every text fits its cell with the
// application font, no two texts overlap, every value of the table is printed, and the
// painter prints where the layout says. A picture box named after a table prints it.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <set>
#include <string_view>

#include "data/printed_tables.h"
#include "ui/printed_table.h"
#include "ui/widgets.h"

namespace {

struct PictureCase {
  std::string_view id;
  int width;
  int height;
};

void PrintTo(const PictureCase& c, std::ostream* out) {
  *out << c.id;
}

QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

class PrintedTablePictureTest : public testing::TestWithParam<PictureCase> {
 protected:
  PrintedTablePictureTest()
      : table(data::FindPrintedTable(GetParam().id)),
        image(GetParam().width, GetParam().height, QImage::Format_RGB32),
        target(0, 0, GetParam().width, GetParam().height) {
    image.fill(Qt::magenta);  // shows any spot the table leaves unpainted
  }

  ui::PrintedTableLayout LayOut() {
    QPainter painter(&image);
    return ui::LayOutPrintedTable(*table, target, painter.font(), &image);
  }

  const data::PrintedTable* table;
  QImage image;
  QRectF target;
};

TEST_P(PrintedTablePictureTest, EveryTextFitsItsCellLegibly) {
  ASSERT_NE(table, nullptr);
  const ui::PrintedTableLayout layout = LayOut();
  ASSERT_FALSE(layout.texts.empty());
  for (const ui::PrintedText& text : layout.texts) {
    SCOPED_TRACE(text.text.toStdString());
    const QFontMetricsF metrics(text.font, &image);
    EXPECT_GE(text.font.pointSizeF(), 7.0);
    EXPECT_LE(metrics.horizontalAdvance(text.text), text.box.width() + 1e-6);
    EXPECT_LE(metrics.height(), text.box.height() + 1e-6);
    // A pixel clear of the cell's edges, where the rules are; the cell on the picture.
    EXPECT_TRUE(text.cell.adjusted(1, 1, -1, -1).contains(text.box))
        << "box " << text.box.x() << ',' << text.box.y() << ' ' << text.box.width() << 'x'
        << text.box.height() << " cell " << text.cell.x() << ',' << text.cell.y() << ' '
        << text.cell.width() << 'x' << text.cell.height();
    EXPECT_TRUE(target.contains(text.cell));
    for (const QChar c : text.text)
      EXPECT_TRUE(metrics.inFont(c))
          << "no glyph for U+" << std::hex << static_cast<int>(c.unicode());
  }
  EXPECT_TRUE(QFontInfo(layout.texts.front().font).family().contains(u"WenQuanYi"));
}

TEST_P(PrintedTablePictureTest, NoTwoTextsOverlap) {
  const ui::PrintedTableLayout layout = LayOut();
  for (std::size_t i = 0; i < layout.texts.size(); ++i) {
    for (std::size_t j = i + 1; j < layout.texts.size(); ++j) {
      const QRectF common = layout.texts[i].box.intersected(layout.texts[j].box);
      EXPECT_TRUE(common.isEmpty())
          << layout.texts[i].text.toStdString() << " / " << layout.texts[j].text.toStdString();
    }
  }
}

// Title, unit line, headings, heads and every line of every cell are printed; "#" stands
// before a value of each uncommon row, and nowhere else.
TEST_P(PrintedTablePictureTest, PrintsEveryValue) {
  const ui::PrintedTableLayout layout = LayOut();
  std::multiset<QString> printed;
  for (const ui::PrintedText& text : layout.texts)
    printed.insert(text.text);
  const auto isPrinted = [&](const QString& line) {
    return printed.contains(line) || printed.contains(QStringLiteral("#") + line);
  };
  EXPECT_TRUE(isPrinted(ToQt(table->title)));
  EXPECT_TRUE(isPrinted(ToQt(table->unitLine)));
  std::size_t uncommon = 0;
  for (const data::PrintedBlock& block : table->blocks) {
    if (!block.heading.empty()) {
      EXPECT_TRUE(isPrinted(ToQt(block.heading)));
    }
    for (const std::string_view head : block.heads)
      EXPECT_GE(printed.count(ToQt(head)), block.groupRows.size()) << "a head over every group";
    for (const data::PrintedRow& row : block.rows) {
      uncommon += row.uncommon ? 1 : 0;
      for (std::size_t column = 0; column < block.heads.size(); ++column) {
        for (const QString& line : ToQt(row.cells[column]).split(u'\n'))
          EXPECT_TRUE(isPrinted(line)) << line.toStdString();
      }
    }
  }
  const auto marked = std::count_if(printed.begin(), printed.end(),
                                    [](const QString& text) { return text.startsWith(u'#'); });
  EXPECT_EQ(static_cast<std::size_t>(marked), uncommon);
}

// The painter fills the whole picture with the paper colour and puts ink in every text's box.
TEST_P(PrintedTablePictureTest, DrawsWhereTheLayoutSays) {
  const ui::PrintedTableLayout layout = LayOut();
  {
    QPainter painter(&image);
    ui::DrawPrintedTable(painter, *table, target);
  }
  const QRgb ground = QColor::fromRgb(table->ground).rgb();
  EXPECT_EQ(image.pixel(0, 0), ground);
  EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1), ground);
  for (const ui::PrintedText& text : layout.texts) {
    const QRect box = text.box.toAlignedRect().intersected(image.rect());
    bool ink = false;
    for (int y = box.top(); y <= box.bottom() && !ink; ++y) {
      for (int x = box.left(); x <= box.right() && !ink; ++x)
        ink = qGray(image.pixel(x, y)) < 128;
    }
    EXPECT_TRUE(ink) << text.text.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, PrintedTablePictureTest,
                         // The chart as drawn for the form (467 × 426) and as its window's
                         // picture box holds it (451 × 426).
                         testing::Values(PictureCase{"rect_tube_chart", 467, 426},
                                         PictureCase{"rect_tube_chart", 451, 426},
                                         PictureCase{"round_tube_page1", 450, 450},
                                         PictureCase{"round_tube_page2", 450, 450},
                                         PictureCase{"round_tube_page3", 450, 450},
                                         PictureCase{"split_tee_table", 450, 450}));

// A table without blocks has no grid to place; it is bare paper, title and notes left out.
TEST(PrintedTableLayoutTest, TableWithoutBlocksIsBarePaper) {
  const data::PrintedTable empty{.id = "empty", .title = "表", .ground = 0xfffff0};
  QImage image(200, 100, QImage::Format_RGB32);
  const ui::PrintedTableLayout layout =
      ui::LayOutPrintedTable(empty, QRectF(image.rect()), QFont(), &image);
  EXPECT_EQ(layout.ground, QColor(0xff, 0xff, 0xf0));
  EXPECT_TRUE(layout.texts.empty());
  EXPECT_TRUE(layout.rules.empty());
}

TEST(PrintedTablePictureBoxTest, PrintsTheNamedTableOverTheWholeBox) {
  ui::PictureBox box(QStringLiteral("rect_tube_chart"), nullptr);
  box.resize(467, 426);
  const QImage shown = box.grab().toImage();
  const QRgb grey = QColor::fromRgb(data::FindPrintedTable("rect_tube_chart")->ground).rgb();
  EXPECT_EQ(shown.pixel(0, 0), grey);
  EXPECT_EQ(shown.pixel(466, 425), grey);
  int dark = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x)
      dark += qGray(shown.pixel(x, y)) < 128 ? 1 : 0;
  }
  EXPECT_GT(dark, 1000) << "rules and figures";
}

}  // namespace
