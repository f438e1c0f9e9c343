#pragma once
// The shape in which a page or a window declares its controls: a struct derived from
// DeclaredControls whose members `model::Control& 名称 = Add(…)` each declare one control on
// the page or window the struct stands for. Members are initialised in the order they are
// written, so the struct is the page's control table in stacking order (a group box before the
// controls drawn on it) and, at once, the handlers' view of the page. The window keeps the
// struct as long as it lives: its controls never move, so handlers may capture it.

#include <memory>
#include <utility>

#include "model/window.h"

namespace forms {

class DeclaredControls {
 public:
  explicit DeclaredControls(model::Window& window, model::PageRef parent = {})
      : m_window(window), m_parent(parent) {}
  DeclaredControls(const DeclaredControls&) = delete;
  DeclaredControls& operator=(const DeclaredControls&) = delete;

  model::Window& GetWindow() const { return m_window; }

 protected:
  // Adds a control to the struct's page (or window).
  model::Control& Add(const model::ControlSpec& declared) {
    return m_window.Add(declared, m_parent);
  }
  // Adds a control to a page of a tab control that the struct itself declares.
  model::Control& Add(const model::ControlSpec& declared, model::PageRef parent) {
    return m_window.Add(declared, parent);
  }

 private:
  model::Window& m_window;
  model::PageRef m_parent;
};

// Declares a struct's controls on the window, which keeps the struct as long as it lives.
template <class Controls, class... Args>
Controls& Declare(model::Window& window, Args&&... args) {
  return window.Keep(std::make_shared<Controls>(window, std::forward<Args>(args)...));
}

}  // namespace forms
