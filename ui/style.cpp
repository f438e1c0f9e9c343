#include "ui/style.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

// Outside any namespace: the resource's initialiser is a global function.
static void LoadImages() {
  Q_INIT_RESOURCE(images);
}

namespace ui {

void ApplyApplicationStyle(QApplication& app) {
  LoadImages();
  app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QFont font(QStringLiteral("WenQuanYi Micro Hei"));
  font.setPointSize(9);
  font.setStyleHint(QFont::SansSerif);
  app.setFont(font);
  app.setQuitOnLastWindowClosed(false);  // the model decides when the program ends
}

}  // namespace ui
