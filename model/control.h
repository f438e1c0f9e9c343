#pragma once
// The in-memory model of one control: its design-time description, its run-time state and its
// event handlers. Every page reads and writes controls only through this class; the window
// binding mirrors the state into widgets.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace model {

struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Whether `inner` lies wholly within `outer`.
constexpr bool Contains(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y &&
         inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

enum class Kind {
  EditBox,
  DropDownList,
  ListBox,
  RadioButton,
  CheckBox,
  TabControl,
  PictureBox,
  Label,
  PushButton,
  GroupBox,
  Separator,
  Hyperlink,
  Timer,
};

enum class Event {
  ContentChanged,
  FocusGained,
  KeyDown,
  ItemSelected,
  ListOpening,
  Wheel,
  Click,
  DoubleClick,
  PageChanged,
  Tick,
};

// Key codes a key-down event carries.
inline constexpr int kKeyEnter = 13;

struct EventArgs {
  int keyCode = 0;
  int wheelDelta = 0;  // the wheel's two values; no handler reads them
  int wheelKeys = 0;
};

using Handler = std::function<void(const EventArgs&)>;

// One line of a window's control table. Members are in the order designated initializers
// must follow.
struct ControlSpec {
  std::string_view name{};
  Kind kind = Kind::Label;
  Rect geometry{};
  std::string_view caption{};       // label, button, box and group captions; a link's address
  std::optional<Rgb> textColor{};   // nullopt: the platform's default
  std::optional<Rgb> background{};  // nullopt: the platform's default for the control's state
  int maxLength = 0;                // edit box, in characters; 0: unlimited
  bool tabStop = false;
  bool readOnly = false;
  bool enabled = true;
  bool visible = true;
  bool checked = false;
  bool multiLine = false;          // multi-line read-only text with a vertical scroll bar
  std::string_view image{};        // picture id of a picture box
  std::string_view placeholder{};  // text of a drop-down list while no item is current
  std::string_view group{};        // radio group within the same parent page
  int periodMs = 0;                // timer period
  int fontPointSize = 0;           // 0: the window's font
  Rect pageArea{};                 // tab control: each page's client area, in its own pixels
};

struct TabPage {
  std::string caption;
  std::string hint;  // shown in red while the pointer rests on the tab
};

class Window;
enum class Property;  // model/platform.h

class Control {
 public:
  Control(Window& window, const ControlSpec& declared, Control* parentTab, int parentPage);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  // Identity and design-time properties.
  const std::string& Name() const { return m_name; }
  Kind GetKind() const { return m_kind; }
  Window& GetWindow() const { return m_window; }
  const Rect& Geometry() const { return m_geometry; }
  const std::string& Caption() const { return m_caption; }
  const std::optional<Rgb>& TextColor() const { return m_textColor; }
  int MaxLength() const { return m_maxLength; }
  bool TabStop() const { return m_tabStop; }
  bool MultiLine() const { return m_multiLine; }
  const std::string& Image() const { return m_image; }
  const std::string& Placeholder() const { return m_placeholder; }
  const std::string& Group() const { return m_group; }
  int PeriodMs() const { return m_periodMs; }
  int FontPointSize() const { return m_fontPointSize; }
  // Tab control: where each page's client area lies within the control; page controls are
  // placed inside it.
  const Rect& PageArea() const { return m_pageArea; }
  // The tab control and page this control stands on; nullptr for the window's client area.
  Control* ParentTab() const { return m_parentTab; }
  int ParentPage() const { return m_parentPage; }

  // Run-time state.
  const std::string& Text() const { return m_text; }  // edit box text; label caption
  bool Enabled() const { return m_enabled; }
  bool ReadOnly() const { return m_readOnly; }
  bool Visible() const { return m_visible; }
  bool Checked() const { return m_checked; }
  const std::optional<Rgb>& Background() const { return m_background; }
  const std::vector<std::string>& Items() const { return m_items; }
  int CurrentItem() const { return m_currentItem; }  // -1: none
  std::string CurrentText() const;                   // the current item's text, "" when none
  const std::vector<TabPage>& Pages() const { return m_pages; }
  int CurrentPage() const { return m_currentPage; }
  bool AllSelected() const { return m_allSelected; }
  const std::string& ToolTip() const { return m_toolTip; }

  // Program writes. Writing an edit box's text raises its content-changed event before the
  // write returns, on every write (the change chain).
  void SetText(std::string_view text);
  void SetEnabled(bool enabled);
  void SetReadOnly(bool readOnly);
  void SetBackground(std::optional<Rgb> background);
  void SetVisible(bool visible);
  void SetChecked(bool checked);
  void SetCurrentItem(int index);  // raises no event
  void SetItems(std::vector<std::string> items);
  void SelectAll();
  void SetToolTip(std::string_view toolTip);
  void AddPage(TabPage page);
  void SetCurrentPage(int page);  // raises no event

  // At most one handler per event kind.
  void On(Event event, Handler handler);
  void On(Event event, std::function<void()> handler);
  bool Handles(Event event) const { return m_handlers.contains(event); }
  void Raise(Event event, const EventArgs& args = {});

 private:
  void Changed(Property property);

  Window& m_window;
  std::string m_name;
  Kind m_kind;
  Rect m_geometry;
  std::string m_caption;
  std::optional<Rgb> m_textColor;
  int m_maxLength;
  bool m_tabStop;
  bool m_multiLine;
  std::string m_image;
  std::string m_placeholder;
  std::string m_group;
  int m_periodMs;
  int m_fontPointSize;
  Rect m_pageArea;
  Control* m_parentTab;
  int m_parentPage;

  std::string m_text;
  bool m_enabled;
  bool m_readOnly;
  bool m_visible;
  bool m_checked;
  std::optional<Rgb> m_background;
  std::vector<std::string> m_items;
  int m_currentItem = -1;
  std::vector<TabPage> m_pages;
  int m_currentPage = 0;
  bool m_allSelected = false;
  std::string m_toolTip;

  std::map<Event, Handler> m_handlers;
};

}  // namespace model
