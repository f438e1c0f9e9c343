#include "model/window.h"

#include <algorithm>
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

Window::Window(Desktop& desktop, const WindowSpec& declared)
    : m_desktop(desktop),
      m_name(declared.name),
      m_caption(declared.caption),
      m_geometry(declared.geometry),
      m_background(declared.background),
      m_main(declared.main) {}

Control& Window::Add(const ControlSpec& declared, PageRef parent) {
  if (Find(declared.name) != nullptr) Fail(declared.name, "declared twice");
  m_controls.push_back(std::make_unique<Control>(*this, declared, parent.tab, parent.page));
  Control& added = *m_controls.back();
  m_byName.emplace(added.Name(), &added);
  return added;
}

Control* Window::Find(std::string_view name) const {
  const auto found = m_byName.find(name);
  return found == m_byName.end() ? nullptr : found->second;
}

Control& Window::Get(std::string_view name) const {
  Control* control = Find(name);
  if (control == nullptr) Fail(name, "is not a control of this window");
  return *control;
}

namespace {

bool OnSameArea(const Control& a, const Control& b) {
  return a.ParentTab() == b.ParentTab() && a.ParentPage() == b.ParentPage();
}

}  // namespace

const Control* Window::PictureUnder(const Control& control) const {
  for (const auto& picture : m_controls) {
    if (picture->GetKind() == Kind::PictureBox && picture.get() != &control &&
        OnSameArea(*picture, control) && Contains(picture->Geometry(), control.Geometry())) {
      return picture.get();
    }
  }
  return nullptr;
}

std::vector<Control*> Window::RadioGroup(const Control& radio) const {
  std::vector<Control*> group;
  for (const auto& other : m_controls) {
    if (other->GetKind() == Kind::RadioButton && OnSameArea(*other, radio) &&
        other->Group() == radio.Group()) {
      group.push_back(other.get());
    }
  }
  return group;
}

bool Window::StopsTab(const Control& control) const {
  if (!control.TabStop() || control.GetKind() != Kind::RadioButton) return control.TabStop();
  // Only a radio that Tab could stop at by itself can stand for its group.
  const auto reachable = [](const Control* radio) {
    return radio->TabStop() && radio->Visible() && radio->Enabled();
  };
  std::vector<Control*> group = RadioGroup(control);
  std::erase_if(group, [&reachable](const Control* radio) { return !reachable(radio); });
  const auto checked = std::find_if(group.begin(), group.end(),
                                    [](const Control* radio) { return radio->Checked(); });
  if (checked != group.end()) return *checked == &control;
  return !group.empty() && group.front() == &control;
}

}  // namespace model
