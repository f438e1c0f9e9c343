#include "tests/scenario/scenario.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>

#include "forms/main_window.h"
#include "model/user_actions.h"
#include "tests/support/headless_program.h"
#include "tests/support/open_windows.h"

namespace scenario {

namespace {

using model::Control;
using model::Kind;

std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
  const std::size_t blank = text.find(' ');
  if (blank == std::string_view::npos) return {text, {}};
  return {text.substr(0, blank), text.substr(blank + 1)};
}

// An argument wrapped in double quotes loses them, so "" is the empty text.
std::string Unquote(std::string_view arg) {
  if (arg.size() >= 2 && arg.front() == '"' && arg.back() == '"') {
    return std::string(arg.substr(1, arg.size() - 2));
  }
  return std::string(arg);
}

bool ParseInt(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

std::string YesNo(bool value) {
  return value ? "yes" : "no";
}

std::string RgbText(const std::optional<model::Rgb>& colour) {
  if (!colour) return "default";
  return "(" + std::to_string(colour->r) + "," + std::to_string(colour->g) + "," +
         std::to_string(colour->b) + ")";
}

// "255, 255, 255" or "(255,255,255)" as RgbText writes it.
std::string NormalizedRgb(std::string_view text) {
  std::string rgb(text);
  std::erase(rgb, ' ');
  if (!rgb.empty() && rgb.front() != '(' && rgb != "default") rgb = "(" + rgb + ")";
  return rgb;
}

// The state a `check` line reads, as the text it compares with.
std::optional<std::string> PropertyText(const Control& c, std::string_view property,
                                        const model::Desktop& desktop) {
  if (property == "visible") return YesNo(c.Visible());
  if (property == "enabled") return YesNo(c.Enabled());
  if (property == "readonly") return YesNo(c.ReadOnly());
  if (property == "checked") return YesNo(c.Checked());
  if (property == "focus") return YesNo(desktop.Focus() == &c);
  if (property == "background") return RgbText(c.Background());
  if (property == "tooltip") return c.ToolTip();
  if (property == "current") {
    return std::to_string(c.GetKind() == Kind::TabControl ? c.CurrentPage() : c.CurrentItem());
  }
  return std::nullopt;
}

// Item ARG of a list: its text, or #index.
bool FindItem(const Control& list, std::string_view arg, int& index) {
  if (!arg.empty() && arg.front() == '#') {
    return ParseInt(arg.substr(1), index) && index >= 0 &&
           index < static_cast<int>(list.Items().size());
  }
  const auto& items = list.Items();
  const auto it = std::find(items.begin(), items.end(), arg);
  index = static_cast<int>(it - items.begin());
  return it != items.end();
}

bool IsList(const Control& control) {
  return control.GetKind() == Kind::DropDownList || control.GetKind() == Kind::ListBox;
}

// A list shows its current item's text; every other control its text or caption.
std::string ShownText(const Control& control) {
  return IsList(control) ? control.CurrentText() : control.Text();
}

int KeyCode(std::string_view key) {
  if (key == "Enter") return model::kKeyEnter;
  if (key == "Escape") return 27;
  if (key == "Space") return 32;
  if (key == "Tab") return 9;
  if (key.size() == 1) return std::toupper(static_cast<unsigned char>(key[0]));
  return -1;
}

}  // namespace

Session::Session(model::Desktop& desktop, model::RecordingPlatform& platform)
    : m_desktop(desktop), m_platform(platform) {
  m_desktop.AddObserver(this);
}

Session::~Session() {
  m_desktop.RemoveObserver(this);
}

void Session::ControlChanged(Control& control, model::Property property) {
  if (property != model::Property::Text) return;
  if (std::find(m_recorded.begin(), m_recorded.end(), control.Name()) != m_recorded.end()) {
    m_writes.push_back(control.Name() + "=" + control.Text());
  }
}

model::Window* Session::FindWindow(std::string_view name) const {
  return m_desktop.FindWindow(name);
}

// NAME is a control of the main window; Window.name a control of another window.
Control* Session::FindControl(std::string_view name) const {
  const std::size_t dot = name.find('.');
  if (dot != std::string_view::npos) {
    model::Window* window = FindWindow(name.substr(0, dot));
    return window ? window->Find(name.substr(dot + 1)) : nullptr;
  }
  model::Window* main = FindWindow(forms::kMainWindowName);
  return main ? main->Find(name) : nullptr;
}

std::string Session::Run(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.empty() || line.front() == '#') return {};
  const auto [verb, rest] = SplitWord(line);
  return Act(verb, rest);
}

std::string Session::Act(std::string_view verb, std::string_view rest) {
  if (verb == "tick") {
    if (!FindWindow(forms::kMainWindowName)) return "the main window is closed";
    support::TickEveryTimer(m_desktop);
    return {};
  }
  if (verb == "now") {
    core::LocalDateTime& now = m_platform.now;
    const std::string text(rest);
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &now.year, &now.month, &now.day, &now.hour,
                    &now.minute, &now.second) != 6) {
      return "now wants YYYY-MM-DD HH:MM:SS";
    }
    return {};
  }
  if (verb == "message") {
    const auto& messages = m_platform.messages;
    const std::size_t shown = messages.size() - m_messagesSeen;
    const std::size_t first = m_messagesSeen;
    m_messagesSeen = messages.size();
    if (rest == "none") {
      return shown == 0 ? "" : "a message box was shown: " + messages[first].text;
    }
    if (shown != 1) return std::to_string(shown) + " message boxes were shown, expected one";
    const std::string expected = Unquote(rest);
    return messages[first].text == expected ? "" : "message was " + messages[first].text;
  }
  if (verb == "record") {
    m_recorded.clear();
    m_writes.clear();
    for (std::string_view names = rest; !names.empty();) {
      const auto [name, others] = SplitWord(names);
      if (!name.empty()) m_recorded.emplace_back(name);
      names = others;
    }
    return {};
  }
  if (verb == "written") {
    std::string actual;
    for (const std::string& write : m_writes)
      actual += (actual.empty() ? "" : " | ") + write;
    m_writes.clear();
    const std::string expected = Unquote(rest);
    return actual == expected ? "" : "written was: " + actual;
  }

  const auto [name, arg] = SplitWord(rest);
  if (verb == "page") {
    model::Window* main = FindWindow(forms::kMainWindowName);
    Control* tabs = main ? main->Find("选择夹1") : nullptr;
    int page = 0;
    if (!tabs || !ParseInt(name, page) || page < 1 ||
        page > static_cast<int>(tabs->Pages().size())) {
      return "no page " + std::string(name);
    }
    model::ShowPage(*tabs, page - 1);
    return {};
  }
  if (verb == "check" && SplitWord(arg).first == "open") {
    const bool open = FindWindow(name) != nullptr;
    const std::string expected(SplitWord(arg).second);
    return YesNo(open) == expected ? "" : std::string(name) + " open is " + YesNo(open);
  }
  if (verb == "check" && SplitWord(arg).first == "topmost") {
    model::Window* window = FindWindow(name);
    if (!window) return "no open window " + std::string(name);
    const std::string expected(SplitWord(arg).second);
    const bool topmost = window->Topmost();
    return YesNo(topmost) == expected ? "" : std::string(name) + " topmost is " + YesNo(topmost);
  }
  if (verb == "expect" && !FindControl(name)) {
    if (model::Window* window = FindWindow(name)) {
      const std::string expected = Unquote(arg);
      return window->Caption() == expected ? "" : "caption is " + window->Caption();
    }
  }

  Control* control = FindControl(name);
  if (!control) return "no control " + std::string(name);
  Control& c = *control;

  if (verb == "type" || verb == "set" || verb == "clear") {
    if (c.GetKind() != Kind::EditBox) return std::string(name) + " is no edit box";
    if (verb == "type") model::TypeText(c, Unquote(arg));
    if (verb == "set") model::PasteText(c, Unquote(arg));
    if (verb == "clear") model::PasteText(c, "");
    return {};
  }
  if (verb == "click") {
    model::Click(c);
    return {};
  }
  if (verb == "open") {
    if (c.GetKind() != Kind::DropDownList) return std::string(name) + " is no drop-down list";
    model::OpenList(c);
    return {};
  }
  if (verb == "choose" || verb == "select") {
    int index = -1;
    if (!IsList(c)) return std::string(name) + " is no list";
    if (!FindItem(c, Unquote(arg), index)) return "no item " + std::string(arg);
    if (verb == "choose") model::ChooseItem(c, index);
    if (verb == "select") model::SelectItem(c, index);
    return {};
  }
  if (verb == "wheel") {
    model::TurnWheel(c);
    return {};
  }
  if (verb == "dblclick") {
    model::DoubleClick(c);
    return {};
  }
  if (verb == "key") {
    const int code = KeyCode(arg);
    if (code < 0) return "unknown key " + std::string(arg);
    model::PressKey(c, code);
    return {};
  }
  if (verb == "tab") {
    int page = 0;
    if (c.GetKind() != Kind::TabControl || !ParseInt(arg, page)) return "tab wants a tab control";
    model::ShowPage(c, page);
    return {};
  }
  if (verb == "expect") {
    const std::string expected = Unquote(arg);
    const std::string actual = ShownText(c);
    return actual == expected ? "" : std::string(name) + " is \"" + actual + "\"";
  }
  if (verb == "check") {
    const auto [property, expected] = SplitWord(arg);
    const std::optional<std::string> actual = PropertyText(c, property, m_desktop);
    if (!actual) return "unknown property " + std::string(property);
    const std::string want = property == "background" ? NormalizedRgb(expected) : Unquote(expected);
    return *actual == want ? ""
                           : std::string(name) + " " + std::string(property) + " is " + *actual;
  }
  return "unknown action " + std::string(verb);
}

FileResult RunFile(const std::string& path) {
  FileResult result;
  std::ifstream file(path);
  if (!file) {
    result.failures.push_back(path + ": cannot read the file");
    return result;
  }
  support::HeadlessProgram program;
  Session session(program.desktop, program.platform);

  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    const std::string failure = session.Run(line);
    if (!failure.empty()) {
      result.failures.push_back(path + ":" + std::to_string(number) + ": " + failure);
    } else if (!line.empty() && line.front() != '#' && line != "\r") {
      ++result.passed;
    }
  }
  return result;
}

void WriteLine(std::FILE* out, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), out);
  std::fputc('\n', out);
}

}  // namespace scenario
