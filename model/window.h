#pragma once
// A top-level window of the model: its controls in declaration order (also their stacking
// order) and its window-level state.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/control.h"

namespace model {

class Desktop;

struct WindowSpec {
  std::string_view name{};
  std::string_view caption{};
  Rect geometry{};  // position of the outer frame, size of the client area
  Rgb background{240, 240, 240};
  bool main = false;  // the program's main window: every other window closes with it
};

// A page of a tab control, the parent that page controls are placed on.
struct PageRef {
  Control* tab = nullptr;
  int page = -1;
};

class Window {
 public:
  Window(Desktop& desktop, const WindowSpec& declared);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  Desktop& GetDesktop() const { return m_desktop; }
  const std::string& Name() const { return m_name; }
  const std::string& Caption() const { return m_caption; }
  const Rect& Geometry() const { return m_geometry; }
  const Rgb& Background() const { return m_background; }
  bool Topmost() const { return m_topmost; }
  bool Open() const { return m_open; }
  bool IsMain() const { return m_main; }

  Control& Add(const ControlSpec& declared, PageRef parent = {});
  // The control of that name; nullptr when the window has none.
  Control* Find(std::string_view name) const;
  // The control of that name, which the caller knows exists.
  Control& Get(std::string_view name) const;
  const std::vector<std::unique_ptr<Control>>& Controls() const { return m_controls; }
  // The picture box on the same area that the control lies wholly on, as the words saying how
  // to open a sketch's chart lie on the sketch; nullptr when none.
  const Control* PictureUnder(const Control& control) const;
  // The radio buttons of the radio's group (same area, same group name), in declaration order.
  std::vector<Control*> RadioGroup(const Control& radio) const;
  // Whether the Tab key stops at the control. A radio group is one stop, entered at its checked
  // radio, or at its first one while none is checked, counting only the radios that are tab
  // stops, shown and enabled; the arrow keys move within it.
  bool StopsTab(const Control& control) const;

  // Keeps a page's working values alive as long as the window, for its handlers to share.
  template <class T>
  T& Keep(std::shared_ptr<T> state) {
    m_kept.push_back(state);
    return *state;
  }

 private:
  friend class Desktop;

  Desktop& m_desktop;
  std::string m_name;
  std::string m_caption;
  Rect m_geometry;
  Rgb m_background;
  bool m_main;
  bool m_topmost = false;
  bool m_open = true;
  std::vector<std::unique_ptr<Control>> m_controls;
  std::map<std::string, Control*, std::less<>> m_byName;
  std::vector<std::shared_ptr<void>> m_kept;
};

}  // namespace model
