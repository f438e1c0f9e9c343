// The window's drawing tests on a screen whose pixels are scaled by 2, as a high-density desktop
// has it: pictures must keep their size and place, drawn at twice the pixels.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

#include "ui/application.h"

int main(int argc, char** argv) {
  setenv("QT_SCALE_FACTOR", "2", 1);
  const ui::Application application(argc, argv, ui::Application::Screen::OffscreenByDefault);
  if (QGuiApplication::primaryScreen()->devicePixelRatio() != 2) {
    std::fprintf(stderr, "the screen is not scaled by 2\n");
    return 1;
  }
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
