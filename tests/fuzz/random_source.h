#pragma once
// The fuzzer's one source of chance: a seeded engine whose draws are the same with every
// compiler and standard library, so that a seed and an action count replay a run exactly.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>

namespace fuzz {

class Random {
 public:
  explicit Random(std::uint64_t seed) : m_engine(seed) {}

  // A whole draw, to seed another source from.
  std::uint64_t Next() { return m_engine(); }
  // 0 to n - 1, for n > 0. The modulo bias is far below anything a run could notice.
  std::size_t Below(std::size_t n) { return static_cast<std::size_t>(m_engine() % n); }
  bool OneIn(std::size_t n) { return Below(n) == 0; }
  // low to high, both included.
  int Between(int low, int high) {
    return low + static_cast<int>(Below(static_cast<std::size_t>(high - low) + 1));
  }
  // One element of an array or vector that is not empty.
  template <class Items>
  const auto& Pick(const Items& items) {
    return items[Below(std::size(items))];
  }

 private:
  std::mt19937_64 m_engine;  // its output sequence is fixed by the standard
};

}  // namespace fuzz
