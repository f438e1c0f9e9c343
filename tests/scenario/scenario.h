#pragma once
// Replays scenario files: plain-text user actions and checks against the main window, one
// action a line (the grammar is in README.md beside this file).

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "model/desktop.h"
#include "model/platform.h"

namespace scenario {

// Runs scenario lines against one desktop whose main window is open.
class Session : private model::Observer {
 public:
  Session(model::Desktop& desktop, model::RecordingPlatform& platform);
  ~Session() override;
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Runs one line; returns the empty text when it passed, else what went wrong.
  std::string Run(std::string_view line);

 private:
  void ControlChanged(model::Control& control, model::Property property) override;

  std::string Act(std::string_view verb, std::string_view rest);
  model::Control* FindControl(std::string_view name) const;
  model::Window* FindWindow(std::string_view name) const;

  model::Desktop& m_desktop;
  model::RecordingPlatform& m_platform;
  std::size_t m_messagesSeen = 0;
  std::vector<std::string> m_recorded;  // names whose text writes are recorded
  std::vector<std::string> m_writes;    // NAME=TEXT of each recorded write
};

struct FileResult {
  int passed = 0;
  std::vector<std::string> failures;  // "FILE:LINE: what went wrong"
};

// Runs a whole file against a fresh headless main window.
FileResult RunFile(const std::string& path);

// Writes the text and a line end, every byte of it: a failure may quote a text with a NUL.
void WriteLine(std::FILE* out, std::string_view text);

}  // namespace scenario
