#include "model/window.h"

#include <cassert>

#include "model/desktop.h"

namespace model {

Window::Window(Desktop& desktop, const WindowSpec& spec)
    : m_desktop(desktop),
      m_name(spec.name),
      m_caption(spec.caption),
      m_geometry(spec.geometry),
      m_background(spec.background) {}

Control& Window::Add(const ControlSpec& spec, PageRef parent) {
  assert(Find(spec.name) == nullptr && "control names are unique within a window");
  m_controls.push_back(std::make_unique<Control>(*this, spec, parent.tab, parent.page));
  return *m_controls.back();
}

Control* Window::Find(std::string_view name) const {
  for (const auto& control : m_controls) {
    if (control->Name() == name) return control.get();
  }
  return nullptr;
}

Control& Window::Get(std::string_view name) const {
  Control* control = Find(name);
  assert(control != nullptr && "the window declares this control");
  return *control;
}

}  // namespace model
