// Feeds the expression fuzz target with seeded pseudo-random texts for a given time, for
// builds without libFuzzer (g++, the sanitizer build of CI).
//   expr_fuzz_loop SECONDS [SEED]
// A watchdog aborts with the current input, in hex, when one input takes too long, so that a
// hang is reported with its reproducer; the test's own timeout is the last resort.

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds kStallLimit{30};  // one input, sanitizers included

constexpr std::string_view kAlphabet = "0123456789.+-*/^\\%()sinmodcostaSINMOD ,";

// Texts beyond ASCII: common characters, full-width signs, the full-width blank, characters
// whose GBK second byte is ASCII ("乗" 0x81 0x5C, "乼" 0x81 0x74, "乻" 0x81 0x73, "乧" 0x81
// 0x63, "乛" 0x81 0x5E), the euro sign, a character GBK lacks, line breaks and broken UTF-8.
constexpr std::array<std::string_view, 24> kPieces = {
    "中",   "文", "（", "）",   "×",    "÷",        "，",   "。",
    "　",   "乗", "乼", "乻",   "乧",   "乛",       "€",    "😀",
    "\r\n", "\r", "\n", "\xff", "\xe4", "\xe4\xb9", "\x80", std::string_view("\0", 1),
};

constexpr std::array<std::string_view, 16> kSeeds = {
    "2^3^2",           "2*-3^2",    "7%4\\2",   "2(3+4)",       "(1)(2)",       "27^(1/3)", "2s30",
    "sin(30)+cos(60)", "27 mod 6",  "5\\0+1/0", "(1/0)+(5\\0)", "1/0.00000011", "1+2))",    "5.+3",
    "2 * SIN(30)",     "（1+2）*3",
};

std::mutex currentMutex;
std::string currentInput;
std::atomic<std::uint64_t> finishedInputs{0};
std::atomic<bool> done{false};

class TextMaker {
 public:
  explicit TextMaker(std::uint64_t seed) : rng_(seed) {}

  std::string Next() {
    const std::size_t kind = Below(40);
    if (kind < 5) return RandomBytes(Length());
    if (kind < 15) return AlphabetMix(Length());
    if (kind < 22) return WithPieces(Length());
    if (kind < 31) return Expression(0);
    if (kind < 39) return Mutate(Expression(0));
    return Long();  // slow under the sanitizers, so rarer
  }

 private:
  std::size_t Below(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_);
  }
  bool OneIn(std::size_t n) { return Below(n) == 0; }

  // Mostly short texts, now and then a long one.
  std::size_t Length() { return OneIn(50) ? Below(20000) : Below(80); }

  std::string RandomBytes(std::size_t length) {
    std::string text(length, '\0');
    for (char& c : text)
      c = static_cast<char>(Below(256));
    return text;
  }

  std::string AlphabetMix(std::size_t length) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i)
      text.push_back(kAlphabet[Below(kAlphabet.size())]);
    return text;
  }

  std::string WithPieces(std::size_t length) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
      if (OneIn(3)) {
        text += kPieces[Below(kPieces.size())];
      } else {
        text.push_back(kAlphabet[Below(kAlphabet.size())]);
      }
    }
    return text;
  }

  std::string Number() {
    std::string text;
    if (OneIn(6)) text.push_back('-');
    const std::size_t digits = OneIn(20) ? 1 + Below(400) : 1 + Below(4);
    for (std::size_t i = 0; i < digits; ++i)
      text.push_back(static_cast<char>('0' + Below(10)));
    if (OneIn(3)) {
      text.push_back('.');
      const std::size_t decimals = OneIn(10) ? Below(30) : Below(4);
      for (std::size_t i = 0; i < decimals; ++i) {
        text.push_back(static_cast<char>('0' + Below(10)));
      }
    }
    return text;
  }

  // A mostly well-formed expression with blanks, words and the odd stray byte.
  std::string Expression(int depth) {
    static constexpr std::array<std::string_view, 10> kOperators = {"+", "-", "*",     "/",  "\\",
                                                                    "%", "^", " mod ", "--", "*-"};
    static constexpr std::array<std::string_view, 6> kFunctions = {"sin", "cos", "tan",
                                                                   "s",   "c",   "t"};
    if (depth > 6 || OneIn(3)) return Number();
    switch (Below(5)) {
      case 0:
        return "(" + Expression(depth + 1) + ")";
      case 1:
        return std::string(kFunctions[Below(kFunctions.size())]) + (OneIn(2) ? "(" : "") +
               Expression(depth + 1) + (OneIn(2) ? ")" : "");
      case 2:
        return Number() + "(" + Expression(depth + 1) + ")";
      default: {
        std::string text = Expression(depth + 1);
        text += kOperators[Below(kOperators.size())];
        if (OneIn(8)) text += ' ';
        return text + Expression(depth + 1);
      }
    }
  }

  std::string Mutate(std::string text) {
    const std::size_t edits = 1 + Below(4);
    for (std::size_t i = 0; i < edits; ++i) {
      const std::size_t at = text.empty() ? 0 : Below(text.size() + 1);
      switch (Below(3)) {
        case 0:
          text.insert(at, kPieces[Below(kPieces.size())]);
          break;
        case 1:
          text.insert(at, 1, kAlphabet[Below(kAlphabet.size())]);
          break;
        default:
          if (at < text.size()) text.erase(at, 1);
          break;
      }
    }
    return text;
  }

  // Deep nesting, long chains and long numbers.
  std::string Long() {
    const std::size_t n = 1 + (OneIn(10) ? Below(30000) : Below(3000));
    switch (Below(5)) {
      case 0:
        // Up to two closing parentheses short, never fewer than none.
        return std::string(n, '(') + Expression(0) + std::string(n - std::min(n, Below(3)), ')');
      case 1: {
        std::string text;
        for (std::size_t i = 0; i < n; ++i)
          text += OneIn(2) ? "1(" : "s(";
        return text + "30" + std::string(n, ')');
      }
      case 2: {
        std::string text = Number();
        for (std::size_t i = 0; i < n / 4; ++i) {
          text += kAlphabet[10 + Below(10)];  // an operator, a point or a parenthesis
          text += Number();
        }
        return text;
      }
      case 3:
        return std::string(n, static_cast<char>("0.-("[Below(4)]));
      default:
        return "0." + std::string(n, '0') + "1^-" + Number();
    }
  }

  std::mt19937_64 rng_;
};

void Run(const std::string& text) {
  {
    std::lock_guard<std::mutex> lock(currentMutex);
    currentInput = text;
  }
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  ++finishedInputs;
}

void Watch() {
  std::uint64_t seen = finishedInputs;
  auto since = Clock::now();
  while (!done) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const std::uint64_t now = finishedInputs;
    if (now != seen) {
      seen = now;
      since = Clock::now();
    } else if (Clock::now() - since > kStallLimit) {
      std::lock_guard<std::mutex> lock(currentMutex);
      std::fprintf(stderr, "expr_fuzz_loop: one input ran for over %lld s; its bytes in hex:\n",
                   static_cast<long long>(kStallLimit.count()));
      for (unsigned char c : currentInput)
        std::fprintf(stderr, "%02x", c);
      std::fprintf(stderr, "\n");
      std::abort();
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s SECONDS [SEED]\n", argv[0]);
    return 2;
  }
  const long seconds = std::strtol(argv[1], nullptr, 10);
  const std::uint64_t seed = argc == 3 ? std::strtoull(argv[2], nullptr, 10) : 20240601;
  std::printf("expr_fuzz_loop: %ld s, seed %llu\n", seconds, static_cast<unsigned long long>(seed));

  std::thread watchdog(Watch);
  for (std::string_view text : kSeeds)
    Run(std::string(text));
  TextMaker maker(seed);
  const auto end = Clock::now() + std::chrono::seconds(seconds);
  while (Clock::now() < end)
    Run(maker.Next());
  done = true;
  watchdog.join();

  std::printf("expr_fuzz_loop: %llu inputs, no fault\n",
              static_cast<unsigned long long>(finishedInputs.load()));
  return 0;
}
