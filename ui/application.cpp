#include "ui/application.h"

#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>

#include "forms/start_up.h"

// Outside any namespace: the resource's initialiser is a global function.
static void LoadImages() {
  Q_INIT_RESOURCE(images);
}

namespace ui {

int& Application::PrepareBeforeQt(int& argc, Screen screen) {
  // The clock line reads the local time four times a tick. With TZ unset the C library looks at
  // the zone file again at every reading; naming the file once spares that.
  setenv("TZ", ":/etc/localtime", 0);
  if (screen == Screen::OffscreenByDefault) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  forms::PrepareStart();
  return argc;
}

// The look: Fusion style, a CJK sans at 9 pt, the pictures compiled in, and Qt's own texts in
// Chinese from the platform's Qt translations (English where they are missing).
Application::Application(int& argc, char** argv, Screen screen)
    : m_qt(PrepareBeforeQt(argc, screen), argv) {
  LoadImages();
  const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (m_qtTexts.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                     QStringLiteral("_"), translations)) {
    QApplication::installTranslator(&m_qtTexts);
  } else {
    // Only the menus and message-box buttons that Qt draws itself fall back to English.
    std::fprintf(stderr, "Qt's Chinese texts not found: %s/qtbase_zh_CN.qm\n",
                 qPrintable(translations));
  }
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QFont font(QStringLiteral("WenQuanYi Micro Hei"));
  font.setPointSize(9);
  font.setStyleHint(QFont::SansSerif);
  QApplication::setFont(font);
  QApplication::setQuitOnLastWindowClosed(false);  // the model decides when the program ends
}

}  // namespace ui
