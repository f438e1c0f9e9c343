#pragma once
// Services of the platform that handlers call, and the observer through which the window
// binding (or a test) follows every change of the model.

#include <string>
#include <string_view>
#include <vector>

#include "core/local_date_time.h"

namespace model {

class Control;
class Window;

class Platform {
 public:
  virtual ~Platform() = default;
  // A modal message box with one OK button; returns when it is closed.
  virtual void ShowMessage(std::string_view text, std::string_view title) = 0;
  virtual core::LocalDateTime Now() = 0;
};

// A platform for tests: records every message box (answered at once) and reads a settable clock.
class RecordingPlatform : public Platform {
 public:
  struct Message {
    std::string text;
    std::string title;
  };

  void ShowMessage(std::string_view text, std::string_view title) override {
    messages.push_back({std::string(text), std::string(title)});
  }
  core::LocalDateTime Now() override { return now; }

  std::vector<Message> messages;
  core::LocalDateTime now;
};

enum class Property {
  Text,
  Enabled,
  ReadOnly,
  Background,
  Visible,
  Checked,
  CurrentItem,
  Items,
  Pages,
  CurrentPage,
  SelectAll,
  ToolTip,
};

class Observer {
 public:
  virtual ~Observer() = default;
  virtual void ControlChanged(Control& /*control*/, Property /*property*/) {}
  virtual void FocusChanged(Control& /*control*/) {}
  virtual void WindowOpened(Window& /*window*/) {}
  virtual void WindowRaised(Window& /*window*/) {}
  virtual void WindowDestroyed(Window& /*window*/) {}
  virtual void TopmostChanged(Window& /*window*/) {}
};

}  // namespace model
