#pragma once
// All windows of the program, the keyboard focus and the platform services: the root of the
// control model. Opening, raising and destroying windows go through here.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/platform.h"
#include "model/window.h"

namespace model {

class Desktop {
 public:
  using WindowBuilder = std::function<void(Window&)>;

  explicit Desktop(Platform& platform);
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  Platform& GetPlatform() const { return m_platform; }
  void AddObserver(Observer* observer);
  void RemoveObserver(Observer* observer);
  template <class F>
  void Notify(F&& call) {
    for (Observer* observer : m_observers)
      call(*observer);
  }

  // A kind of window that OpenWindow can create in its design state.
  void RegisterWindowKind(WindowSpec declared, WindowBuilder build);
  // The names of every registered kind, in name order.
  std::vector<std::string> WindowKinds() const;
  // Creates the window in its design state and shows it; a window that is already open is
  // brought to the front instead (one window of each kind at most). nullptr for an unknown kind.
  Window* OpenWindow(std::string_view name);
  // Destroys the window (the main window after every other one); its controls stay alive until
  // the current user action has finished, since a window is often destroyed from a handler of
  // its own.
  void DestroyWindow(Window& window);
  Window* FindWindow(std::string_view name) const;
  const std::vector<std::unique_ptr<Window>>& Windows() const { return m_windows; }

  void SetTopmost(Window& window, bool topmost);
  // Whether the window system keeps the window above the windows of other programs: a topmost
  // window, and every window of the program while its main window is topmost, so that a window
  // opened from the main window is not hidden behind it.
  bool KeptOnTop(const Window& window) const;

  // Moves the keyboard focus; an edit box then raises focus-gained.
  void SetFocus(Control& control);
  Control* Focus() const { return m_focus; }

  // Brackets one user action; windows destroyed during it are freed at its end.
  void BeginAction() { ++m_actionDepth; }
  void EndAction();

 private:
  struct WindowKind {
    std::string caption;
    Rect geometry;
    Rgb background;
    bool main;
    WindowBuilder build;
  };
  void Destroy(Window& window);

  Platform& m_platform;
  std::vector<Observer*> m_observers;
  std::map<std::string, WindowKind, std::less<>> m_kinds;
  std::vector<std::unique_ptr<Window>> m_windows;
  std::vector<std::unique_ptr<Window>> m_destroyed;
  Control* m_focus = nullptr;
  int m_actionDepth = 0;
};

}  // namespace model
