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
                                      declared.background, declared.main, std::move(build)});
}

std::vector<std::string> Desktop::WindowKinds() const {
  std::vector<std::string> names;
  for (const auto& [name, kind] : m_kinds)
    names.push_back(name);
  return names;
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
      *this, WindowSpec{kind->first, k.caption, k.geometry, k.background, k.main}));
  Window& window = *m_windows.back();
  k.build(window);
  Notify([&](Observer& o) { o.WindowOpened(window); });
  return &window;
}

void Desktop::DestroyWindow(Window& window) {
  if (window.IsMain()) {
    // Latest first, as a user would close them.
    for (auto others = m_windows.size(); others-- > 0;) {
      if (m_windows[others].get() != &window) Destroy(*m_windows[others]);
    }
  }
  Destroy(window);
}

void Desktop::Destroy(Window& window) {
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

bool Desktop::KeptOnTop(const Window& window) const {
  return window.Topmost() || std::any_of(m_windows.begin(), m_windows.end(),
                                         [](const auto& w) { return w->IsMain() && w->Topmost(); });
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
