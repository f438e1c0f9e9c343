// Every picture of every window is drawn as its box promises: a sketch scaled to fit the box with
// its proportions kept and centred in it, a printed table laid out over the whole box. The same
// tests run on a screen scaled by 2 (ui_scaled_tests), where the box draws at twice the pixels.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <string>
#include <vector>

#include "data/printed_tables.h"
#include "tests/support/headless_program.h"
#include "ui/printed_table.h"
#include "ui/widgets.h"

namespace {

struct Picture {
  std::string where;  // Window.control
  QString image;
  QSize box;
};

// The picture boxes of the main window and of every reference window.
std::vector<Picture> EveryPicture() {
  support::HeadlessProgram program;
  for (const std::string& kind : program.desktop.WindowKinds())
    program.desktop.OpenWindow(kind);
  std::vector<Picture> pictures;
  for (const auto& window : program.desktop.Windows()) {
    for (const auto& control : window->Controls()) {
      if (control->GetKind() != model::Kind::PictureBox) continue;
      const model::Rect& g = control->Geometry();
      pictures.push_back({window->Name() + "." + control->Name(),
                          QString::fromStdString(control->Image()), QSize(g.width, g.height)});
    }
  }
  return pictures;
}

// A transparent image of the box at the screen's pixel ratio.
QImage EmptyImage(QSize box, qreal ratio) {
  QImage image((QSizeF(box) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  return image;
}

// What the box itself paints at its size, without any ground behind it.
QImage Rendered(ui::PictureBox& box) {
  QImage image = EmptyImage(box.size(), box.devicePixelRatioF());
  box.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
  return image;
}

QImage Painted(const Picture& picture) {
  ui::PictureBox box(picture.image, nullptr);
  box.resize(picture.box);
  return Rendered(box);
}

// The sketch at the largest size that fits the box with its proportions kept, centred.
QRectF FittedAndCentred(QSizeF drawing, QSizeF box) {
  const qreal scale = std::min(box.width() / drawing.width(), box.height() / drawing.height());
  const QSizeF shown = drawing * scale;
  return {QPointF((box.width() - shown.width()) / 2, (box.height() - shown.height()) / 2), shown};
}

QImage Expected(const Picture& picture, qreal ratio) {
  QImage image = EmptyImage(picture.box, ratio);
  QPainter painter(&image);
  if (const data::PrintedTable* table = data::FindPrintedTable(picture.image.toStdString())) {
    ui::DrawPrintedTable(painter, *table, QRectF(QPointF(), QSizeF(picture.box)));
    return image;
  }
  QSvgRenderer sketch(QStringLiteral(":/images/") + picture.image);
  if (!sketch.isValid()) return {};
  sketch.render(&painter, FittedAndCentred(QSizeF(sketch.defaultSize()), QSizeF(picture.box)));
  return image;
}

// The smallest rectangle, in pixels, that holds every pixel drawn.
QRect DrawnArea(const QImage& image) {
  QRect area;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) > 0) area |= QRect(x, y, 1, 1);
    }
  }
  return area;
}

// How many pixels of two images of one size differ.
int Differing(const QImage& one, const QImage& other) {
  if (one.size() != other.size()) return one.width() * one.height();
  int differing = 0;
  for (int y = 0; y < one.height(); ++y) {
    for (int x = 0; x < one.width(); ++x)
      differing += one.pixel(x, y) != other.pixel(x, y) ? 1 : 0;
  }
  return differing;
}

TEST(PictureBoxTest, EveryPictureIsDrawnWholeWhereItsBoxPutsIt) {
  const std::vector<Picture> pictures = EveryPicture();
  ASSERT_GT(pictures.size(), 10U);
  for (const Picture& picture : pictures) {
    const QImage painted = Painted(picture);
    const QImage expected = Expected(picture, painted.devicePixelRatio());
    ASSERT_FALSE(expected.isNull())
        << picture.where << ": no sketch " << picture.image.toStdString();
    EXPECT_EQ(painted.size(), expected.size()) << picture.where;
    const QRect drawn = DrawnArea(painted);
    const QRect wanted = DrawnArea(expected);
    ASSERT_FALSE(wanted.isEmpty()) << picture.where;
    EXPECT_EQ(drawn, wanted) << picture.where << " drawn at " << drawn.x() << "," << drawn.y()
                             << " " << drawn.width() << "x" << drawn.height() << ", wanted at "
                             << wanted.x() << "," << wanted.y() << " " << wanted.width() << "x"
                             << wanted.height();
    // A hatched fill lines its pattern up with the device, so a few of its pixels may differ.
    EXPECT_LE(Differing(painted, expected), painted.width() * painted.height() / 100)
        << picture.where;
  }
}

// The box keeps its drawing only for the pixels it was drawn for: after its size changes it draws
// the picture anew, as it must when the window moves to a screen of another pixel ratio.
TEST(PictureBoxTest, ABoxDrawsAnewWhenItsSizeChanges) {
  Picture picture = EveryPicture().front();
  ui::PictureBox box(picture.image, nullptr);
  box.resize(picture.box);
  ASSERT_FALSE(DrawnArea(Rendered(box)).isEmpty()) << picture.where;
  picture.box = picture.box * 2;
  box.resize(picture.box);
  const QImage second = Rendered(box);
  EXPECT_EQ(DrawnArea(second), DrawnArea(Expected(picture, second.devicePixelRatio())))
      << picture.where;
}

}  // namespace
