#include "model/window.h"

#include <cstdio>
#include <cstdlib>

#include "model/desktop.h"

namespace model {

namespace {

// A page that names a control it did not declare is a programming error: stop at once.
[[noreturn]] void Fail(std::string_view name, const char* what) {
  std::fprintf(stderr, "%.*s %s\n", static_cast<int>(name.size()), name.data(), what);
  std::abort();
}

}  // namespace

Window::Window(Desktop& desktop, const WindowSpec& spec)
    : m_desktop(desktop),
      m_name(spec.name),
      m_caption(spec.caption),
      m_geometry(spec.geometry),
      m_background(spec.background) {}

Control& Window::Add(const ControlSpec& spec, PageRef parent) {
  if (Find(spec.name) != nullptr) Fail(spec.name, "declared twice");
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
  if (control == nullptr) Fail(name, "is not a control of this window");
  return *control;
}

}  // namespace model
