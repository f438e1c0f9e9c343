#include "tests/fuzz/fuzz_main.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string_view>
#include <thread>

#ifdef HANDBOOK_SANITIZE
#include <sanitizer/common_interface_defs.h>

// UBSan keeps a runtime of its own, which never calls the sanitizers' death callback: its
// reports abort instead, with a stack, so that the abort handler prints the replay.
extern "C" const char* __ubsan_default_options() {
  return "abort_on_error=1:print_stacktrace=1";
}
#endif

namespace fuzz {

namespace {

// The time since boot. The window fuzzer gives Qt a monotonic clock of its own on the thread
// that runs the actions (tests/ui/fuzz_clock.h); the time limit and the watchdog read the
// system's.
struct Clock {
  using duration = std::chrono::nanoseconds;
  using rep = duration::rep;
  using period = duration::period;
  using time_point = std::chrono::time_point<Clock>;
  static constexpr bool is_steady = true;

  static time_point now() noexcept {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return time_point(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec));
  }
};

constexpr std::uint64_t kFixedSeed = 20240601;
constexpr std::chrono::seconds kStallLimit{60};  // one action, sanitizers included
constexpr int kStderr = 2;

// What the crash report needs; set while a seed runs, read by the signal handlers.
std::atomic<const Fuzzer*> runningFuzzer{nullptr};
std::atomic<std::uint64_t> runningSeed{0};
const char* programPath = "fuzz";
const char* programName = "fuzz";
// Actions finished and the end of the run, for the watchdog.
std::atomic<long long> finishedActions{0};
std::atomic<bool> done{false};

void WriteReplay(const Fuzzer& fuzzer, std::uint64_t seed) {
  const Fuzzer::ReplayPoint replay = fuzzer.Replay(seed);
  WriteText(kStderr, "replay: ");
  WriteText(kStderr, programPath);
  WriteText(kStderr, " --seed ");
  WriteNumber(kStderr, replay.seed);
  WriteText(kStderr, " --actions ");
  WriteNumber(kStderr, static_cast<unsigned long long>(replay.actions));
  WriteText(kStderr, "\n");
}

void WriteLastActions(const Fuzzer& fuzzer) {
  WriteText(kStderr,
            "the last actions, as scenario lines (a line starting with # has no scenario "
            "verb; in texts \\r \\n \\t \\0 \\\" \\\\ and \\xNN stand for their bytes):\n");
  fuzzer.Log().WriteTo(kStderr);
}

// Only plain writes: this runs in signal handlers and in the sanitizers' death callback.
void ReportDeath(std::string_view what) {
  const Fuzzer* fuzzer = runningFuzzer.load();
  if (fuzzer == nullptr) return;
  WriteText(kStderr, programName);
  WriteText(kStderr, ": ");
  WriteText(kStderr, what);
  WriteText(kStderr, " in action ");
  WriteNumber(kStderr, static_cast<unsigned long long>(fuzzer->Actions()));
  WriteText(kStderr, " of seed ");
  WriteNumber(kStderr, runningSeed.load());
  WriteText(kStderr, "\n");
  WriteLastActions(*fuzzer);
  WriteReplay(*fuzzer, runningSeed.load());
}

extern "C" void OnFatalSignal(int signal) {
  ReportDeath(signal == SIGABRT ? "abort" : "fatal signal");
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void InstallCrashReports() {
  for (int signal : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL})
    std::signal(signal, OnFatalSignal);
#ifdef HANDBOOK_SANITIZE
  __sanitizer_set_death_callback([] { ReportDeath("sanitizer report"); });
#endif
}

// Aborts, and so reports, when one action has run for too long: a hang gets its reproducer.
void Watch() {
  long long seen = finishedActions;
  auto since = Clock::now();
  while (!done) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const long long now = finishedActions;
    if (now != seen) {
      seen = now;
      since = Clock::now();
    } else if (Clock::now() - since > kStallLimit) {
      std::fprintf(stderr, "%s: one action ran for over %lld s\n", programName,
                   static_cast<long long>(kStallLimit.count()));
      std::abort();
    }
  }
}

void ReportViolation(const Fuzzer& fuzzer, std::uint64_t seed, const std::string& fault) {
  std::fprintf(stderr, "%s: FAILED after action %lld of seed %llu:\n  %s\n", programName,
               fuzzer.Actions(), static_cast<unsigned long long>(seed), fault.c_str());
  WriteLastActions(fuzzer);
  WriteReplay(fuzzer, seed);
}

// Actions of one seed until the deadline or the action limit; false after a violation.
bool RunSeed(const FuzzerFactory& make, std::uint64_t seed, Clock::time_point deadline,
             long long actionLimit) {
  const std::unique_ptr<Fuzzer> fuzzer = make(seed);
  runningSeed = seed;
  runningFuzzer = fuzzer.get();
  bool passed = true;
  while (passed && fuzzer->Actions() < actionLimit && Clock::now() < deadline) {
    const std::string fault = fuzzer->Step();
    ++finishedActions;
    if (!fault.empty()) {
      ReportViolation(*fuzzer, seed, fault);
      passed = false;
    }
  }
  runningFuzzer = nullptr;
  if (passed) {
    std::printf(
        "%s: seed %llu: %lld actions, %d fresh main windows, fingerprint %016llx, no fault\n",
        programName, static_cast<unsigned long long>(seed), fuzzer->Actions(),
        fuzzer->FreshStarts(), static_cast<unsigned long long>(fuzzer->Fingerprint()));
    const std::vector<Fuzzer::ProgramSummary> programs = fuzzer->Programs();
    for (std::size_t i = 0; i < programs.size(); ++i) {
      if (programs[i].actions == 0) continue;  // nothing to replay
      std::printf("%s: seed %llu program %zu: seed %llu, %lld actions, fingerprint %016llx\n",
                  programName, static_cast<unsigned long long>(seed), i,
                  static_cast<unsigned long long>(programs[i].seed), programs[i].actions,
                  static_cast<unsigned long long>(programs[i].fingerprint));
    }
  }
  return passed;
}

// The date and time in UTC as digits, YYYYMMDDhhmmss: a new seed every second, readable.
std::uint64_t RotatingSeed() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  std::uint64_t seed = static_cast<std::uint64_t>(utc.tm_year) + 1900;
  for (int part : {utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec})
    seed = seed * 100 + static_cast<std::uint64_t>(part);
  return seed;
}

template <class Number>
bool ParseNumber(std::string_view text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

int Usage() {
  std::fprintf(stderr,
               "usage: %s SECONDS\n"
               "       %s --seed N --actions K\n",
               programPath, programPath);
  return 2;
}

bool RunTimed(const FuzzerFactory& make, long long seconds) {
  const std::uint64_t rotating = RotatingSeed();
  std::printf("%s: %lld s, fixed seed %llu, rotating seed %llu, half the time each\n", programName,
              seconds, static_cast<unsigned long long>(kFixedSeed),
              static_cast<unsigned long long>(rotating));
  std::fflush(stdout);
  const auto start = Clock::now();
  const auto half = start + std::chrono::milliseconds(seconds * 500);
  const auto end = start + std::chrono::seconds(seconds);
  constexpr long long kNoLimit = INT64_MAX;
  return RunSeed(make, kFixedSeed, half, kNoLimit) && RunSeed(make, rotating, end, kNoLimit);
}

bool RunReplay(const FuzzerFactory& make, std::uint64_t seed, long long actions) {
  std::printf("%s: replay of %lld actions of seed %llu\n", programName, actions,
              static_cast<unsigned long long>(seed));
  std::fflush(stdout);
  return RunSeed(make, seed, Clock::time_point::max(), actions);
}

}  // namespace

int FuzzMain(int argc, char** argv, const FuzzerFactory& make) {
  programPath = argv[0];
  const char* slash = std::strrchr(programPath, '/');
  programName = slash != nullptr ? slash + 1 : programPath;
  long long seconds = 0;
  std::uint64_t seed = 0;
  long long actions = 0;
  const bool timed = argc == 2 && ParseNumber(argv[1], seconds) && seconds > 0;
  const bool replay = argc == 5 && std::string_view(argv[1]) == "--seed" &&
                      ParseNumber(argv[2], seed) && std::string_view(argv[3]) == "--actions" &&
                      ParseNumber(argv[4], actions) && actions > 0;
  if (!timed && !replay) return Usage();

  InstallCrashReports();
  std::thread watchdog(Watch);
  const bool passed = timed ? RunTimed(make, seconds) : RunReplay(make, seed, actions);
  done = true;
  watchdog.join();
  return passed ? 0 : 1;
}

}  // namespace fuzz
