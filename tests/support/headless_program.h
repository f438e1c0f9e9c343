#pragma once
// The program without a window system: a desktop on the recording platform, with MainWindow
// open in its design state. The scenario runner, the screenshot tool and the tests that need
// the main window start from here.

#include <string_view>

#include "model/desktop.h"
#include "model/platform.h"

namespace support {

class HeadlessProgram {
 public:
  HeadlessProgram();
  HeadlessProgram(const HeadlessProgram&) = delete;
  HeadlessProgram& operator=(const HeadlessProgram&) = delete;

  // A control of MainWindow, which the caller knows exists.
  model::Control& Get(std::string_view name) const { return main->Get(name); }

  model::RecordingPlatform platform;
  model::Desktop desktop{platform};
  model::Window* main = nullptr;  // MainWindow; dangles once the program has exited
};

}  // namespace support
