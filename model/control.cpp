#include "model/control.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "model/desktop.h"
#include "model/window.h"

namespace model {

Control::Control(Window& window, const ControlSpec& declared, Control* parentTab, int parentPage)
    : m_window(window),
      m_name(declared.name),
      m_kind(declared.kind),
      m_geometry(declared.geometry),
      m_caption(declared.caption),
      m_textColor(declared.textColor),
      m_maxLength(declared.maxLength),
      m_tabStop(declared.tabStop),
      m_multiLine(declared.multiLine),
      m_image(declared.image),
      m_placeholder(declared.placeholder),
      m_group(declared.group),
      m_periodMs(declared.periodMs),
      m_fontPointSize(declared.fontPointSize),
      m_pageArea(declared.pageArea),
      m_parentTab(parentTab),
      m_parentPage(parentPage),
      m_text(declared.caption),
      m_enabled(declared.enabled),
      m_readOnly(declared.readOnly),
      m_visible(declared.visible),
      m_checked(declared.checked),
      m_background(declared.background) {}

std::string Control::CurrentText() const {
  if (m_currentItem < 0 || m_currentItem >= static_cast<int>(m_items.size())) return {};
  return m_items[m_currentItem];
}

void Control::Changed(Property property) {
  m_window.GetDesktop().Notify([&](Observer& o) { o.ControlChanged(*this, property); });
}

void Control::SetText(std::string_view text) {
  m_text = text;
  m_allSelected = false;
  Changed(Property::Text);
  if (m_kind == Kind::EditBox) Raise(Event::ContentChanged);
}

void Control::SetEnabled(bool enabled) {
  m_enabled = enabled;
  Changed(Property::Enabled);
}

void Control::SetReadOnly(bool readOnly) {
  m_readOnly = readOnly;
  Changed(Property::ReadOnly);
}

void Control::SetBackground(std::optional<Rgb> background) {
  m_background = background;
  Changed(Property::Background);
}

void Control::SetVisible(bool visible) {
  m_visible = visible;
  Changed(Property::Visible);
}

void Control::SetChecked(bool checked) {
  m_checked = checked;
  Changed(Property::Checked);
}

void Control::SetCurrentItem(int index) {
  m_currentItem = (index >= 0 && index < static_cast<int>(m_items.size())) ? index : -1;
  Changed(Property::CurrentItem);
}

void Control::SetItems(std::vector<std::string> items) {
  m_items = std::move(items);
  m_currentItem = -1;
  Changed(Property::Items);
}

void Control::SelectAll() {
  m_allSelected = true;
  Changed(Property::SelectAll);
}

void Control::SetToolTip(std::string_view toolTip) {
  if (m_toolTip == toolTip) return;
  m_toolTip = toolTip;
  Changed(Property::ToolTip);
}

void Control::AddPage(TabPage page) {
  m_pages.push_back(std::move(page));
  Changed(Property::Pages);
}

void Control::SetCurrentPage(int page) {
  m_currentPage = page;
  Changed(Property::CurrentPage);
}

void Control::On(Event event, Handler handler) {
  if (m_handlers.contains(event)) {
    // A second handler would silently never run: a programming error in a page's bindings.
    std::fprintf(stderr, "%s: one handler per control and event kind\n", m_name.c_str());
    std::abort();
  }
  m_handlers.emplace(event, std::move(handler));
}

void Control::On(Event event, std::function<void()> handler) {
  On(event, Handler([h = std::move(handler)](const EventArgs&) { h(); }));
}

void Control::Raise(Event event, const EventArgs& args) {
  const auto it = m_handlers.find(event);
  if (it != m_handlers.end()) it->second(args);
}

}  // namespace model
