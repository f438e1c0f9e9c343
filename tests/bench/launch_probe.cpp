// launch-probe TIMEOUT_S PROGRAM [ARG...]: starts PROGRAM on the X display in $DISPLAY and times,
// from the moment before it is started, the mapping of its first top-level window and the first
// drawing into that window, without any help from the program: it watches the display's root
// window for the creation and mapping of windows (SubstructureNotify) and every new top-level
// window for drawing (the DAMAGE extension). It prints one line
//   pid=PID map_ms=MS paint_ms=MS
// as soon as both are seen, then waits for PROGRAM to end and exits with 0. When the window is
// not drawn within TIMEOUT_S seconds it kills PROGRAM and exits with 1. SIGTERM and SIGINT are
// passed on to PROGRAM. The display should be a private one: any top-level window mapped on it
// whose _NET_WM_PID is PROGRAM's, or that has none, counts as PROGRAM's.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>

namespace {

volatile sig_atomic_t g_child = 0;

void PassOn(int signal) {
  if (g_child > 0) kill(g_child, signal);
}

double NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

int WaitForChild(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

// The window's _NET_WM_PID, or 0 when it has none.
pid_t WindowPid(xcb_connection_t* connection, xcb_window_t window) {
  static const xcb_atom_t atom = [connection] {
    const char name[] = "_NET_WM_PID";
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    const xcb_atom_t found = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return found;
  }();
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, atom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
  pid_t pid = 0;
  if (reply != nullptr && xcb_get_property_value_length(reply) == 4) {
    pid = static_cast<pid_t>(*static_cast<const uint32_t*>(xcb_get_property_value(reply)));
  }
  std::free(reply);
  return pid;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || std::atof(argv[1]) <= 0) {
    std::fprintf(stderr, "usage: launch-probe TIMEOUT_S PROGRAM [ARG...]\n");
    return 2;
  }
  const double timeoutMs = std::atof(argv[1]) * 1e3;

  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "launch-probe: cannot open the display\n");
    return 2;
  }
  fcntl(xcb_get_file_descriptor(connection), F_SETFD, FD_CLOEXEC);
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
  if (damage == nullptr || !damage->present) {
    std::fprintf(stderr, "launch-probe: the display has no DAMAGE extension\n");
    return 2;
  }
  std::free(xcb_damage_query_version_reply(
      connection,
      xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
      nullptr));
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &events);
  xcb_flush(connection);

  struct sigaction action {};
  action.sa_handler = PassOn;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);

  const double start = NowMs();
  const pid_t child = fork();
  if (child < 0) {
    std::perror("launch-probe: fork");
    return 2;
  }
  if (child == 0) {
    execvp(argv[2], argv + 2);
    std::perror("launch-probe: exec");
    _exit(127);
  }
  g_child = child;

  // A damage object on every top-level window from its creation on, so that no drawing between
  // the mapping and the probe's reading of it is missed.
  std::map<xcb_window_t, double> firstDrawn;  // window → ms since start
  xcb_window_t shown = XCB_WINDOW_NONE;
  double mapMs = 0;
  double paintMs = -1;
  pollfd display{xcb_get_file_descriptor(connection), POLLIN, 0};
  while (paintMs < 0) {
    const double left = timeoutMs - (NowMs() - start);
    if (left <= 0 || waitpid(child, nullptr, WNOHANG) == child) break;
    if (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
      const double at = NowMs() - start;
      const uint8_t type = event->response_type & 0x7f;
      if (type == XCB_CREATE_NOTIFY) {
        const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
        if (!created->override_redirect) {
          xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                            XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
          xcb_flush(connection);
        }
      } else if (type == XCB_MAP_NOTIFY && shown == XCB_WINDOW_NONE) {
        const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
        const pid_t owner = mapped->override_redirect ? -1 : WindowPid(connection, mapped->window);
        if (owner == child || owner == 0) {
          shown = mapped->window;
          mapMs = at;
        }
      } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
        const auto* drawn = reinterpret_cast<xcb_damage_notify_event_t*>(event);
        firstDrawn.try_emplace(drawn->drawable, at);
      }
      std::free(event);  // X errors (a window gone before its damage object) are ignored too
      if (shown != XCB_WINDOW_NONE && firstDrawn.contains(shown)) paintMs = firstDrawn[shown];
      continue;
    }
    if (xcb_connection_has_error(connection)) break;
    poll(&display, 1, static_cast<int>(left) + 1);
  }
  xcb_disconnect(connection);

  if (paintMs < 0) {
    std::fprintf(stderr, "launch-probe: %s showed no drawn window within %s s\n", argv[2], argv[1]);
    kill(child, SIGKILL);
    WaitForChild(child);
    return 1;
  }
  std::printf("pid=%d map_ms=%.1f paint_ms=%.1f\n", static_cast<int>(child), mapMs, paintMs);
  std::fflush(stdout);
  WaitForChild(child);
  return 0;
}
