#include "model/desktop.h"

#include <algorithm>
#include <utility>

namespace model {

Desktop::Desktop(Platform& platform) : m_platform(platform) {}

Desktop::~Desktop() = default;

void Desktop::AddObserver(Observer* observer) {
  m_observers.push_back(observer);
}

void Desktop::RemoveObserver(Observer* observer) {
  std::erase(m_observers, observer);
}

void Desktop::RegisterWindowKind(WindowSpec declared, WindowBuilder build) {
  m_kinds.insert_or_assign(std::string(declared.name),
                           WindowKind{std::string(declared.caption), declared.geometry,
                                      declared.background, std::move(build)});
}

Window* Desktop::OpenWindow(std::string_view name) {
  if (Window* open = FindWindow(name)) {
    Notify([&](Observer& o) { o.WindowRaised(*open); });
    return open;
  }
  const auto kind = m_kinds.find(name);
  if (kind == m_kinds.end()) return nullptr;
  const WindowKind& k = kind->second;
  m_windows.push_back(std::make_unique<Window>(
      *this, WindowSpec{kind->first, k.caption, k.geometry, k.background}));
  Window& window = *m_windows.back();
  k.build(window);
  Notify([&](Observer& o) { o.WindowOpened(window); });
  return &window;
}

bool Desktop::HasWindowKind(std::string_view name) const {
  return m_kinds.find(name) != m_kinds.end();
}

void Desktop::DestroyWindow(Window& window) {
  const auto it = std::find_if(m_windows.begin(), m_windows.end(),
                               [&](const auto& w) { return w.get() == &window; });
  if (it == m_windows.end()) return;
  window.m_open = false;
  if (m_focus != nullptr && &m_focus->GetWindow() == &window) m_focus = nullptr;
  Notify([&](Observer& o) { o.WindowDestroyed(window); });
  m_destroyed.push_back(std::move(*it));
  m_windows.erase(it);
  if (m_actionDepth == 0) m_destroyed.clear();
}

Window* Desktop::FindWindow(std::string_view name) const {
  for (const auto& window : m_windows) {
    if (window->Name() == name) return window.get();
  }
  return nullptr;
}

void Desktop::SetTopmost(Window& window, bool topmost) {
  window.m_topmost = topmost;
  Notify([&](Observer& o) { o.TopmostChanged(window); });
}

void Desktop::SetFocus(Control& control) {
  if (!control.Enabled() || m_focus == &control) return;
  m_focus = &control;
  Notify([&](Observer& o) { o.FocusChanged(control); });
  if (control.GetKind() == Kind::EditBox) control.Raise(Event::FocusGained);
}

void Desktop::EndAction() {
  if (--m_actionDepth == 0) m_destroyed.clear();
}

}  // namespace model
