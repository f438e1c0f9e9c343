#pragma once
// The command line, the time limit and the failure report that every fuzzer of the program
// shares. A fuzzer performs one random user action a step and checks the program after it:
//   NAME SECONDS                 half the time with a fixed seed, half with one taken from the
//                                date and time; both are printed first
//   NAME --seed N --actions K    the first K actions of seed N, as a replay
// A seed's summary line gives its actions, its fresh main windows and its fingerprint; a fuzzer
// whose every program replays alone adds a line for each program, the seed's first and each fresh
// one, with the seed and actions that replay it and a fingerprint of its own. The first
// violation ends the run with its seed, its action number, the last actions and the command that
// replays it. A crash, a sanitizer report or an action that runs for over a minute prints the
// same, as far as a dying process can. The run is bounded by time; no check depends on time.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/fuzz/action_log.h"

namespace fuzz {

class Fuzzer {
 public:
  virtual ~Fuzzer() = default;
  // Performs the next action and checks the program after it: what broke, or the empty text
  // when everything holds.
  virtual std::string Step() = 0;
  // Actions performed so far; the failing action's number replays a failure.
  virtual long long Actions() const = 0;
  virtual const ActionLog& Log() const = 0;
  // How many times the run started afresh after the main window's exit.
  virtual int FreshStarts() const = 0;
  // Of every action line logged and of the program's state now: two runs of one seed that
  // differ anywhere differ here, almost surely.
  virtual std::uint64_t Fingerprint() const = 0;

  // What replays the run up to the last action performed: a seed and a number of actions. A
  // fuzzer that gives each fresh program a seed of its own names that program's seed and its
  // actions alone, a shorter replay that depends on nothing before it.
  struct ReplayPoint {
    std::uint64_t seed;
    long long actions;
  };
  virtual ReplayPoint Replay(std::uint64_t runSeed) const { return {runSeed, Actions()}; }

  // Each program of the run so far, the first and the fresh ones, in order, for a fuzzer whose
  // every program replays alone as the first of a run: the seed and actions that replay it, and
  // a fingerprint of its own actions, numbered from its start, and of the program at its end,
  // which its replay's first program gives too. None for a fuzzer whose fresh programs replay
  // only with the run.
  struct ProgramSummary {
    std::uint64_t seed;
    long long actions;
    std::uint64_t fingerprint;
  };
  virtual std::vector<ProgramSummary> Programs() const { return {}; }
};

using FuzzerFactory = std::function<std::unique_ptr<Fuzzer>(std::uint64_t seed)>;

// Runs the fuzzers that `make` builds as the command line asks; the process's exit status.
int FuzzMain(int argc, char** argv, const FuzzerFactory& make);

}  // namespace fuzz
