#pragma once
// The one seedable uniform generator on [0, 1), shared by the root finder's
// restarts and the Monte-Carlo samples. Fixed, portable algorithm: mt19937 with
// u = next() / 2^32, so every platform draws the same numbers for a seed.

#include <cstdint>
#include <random>

namespace korvane {

class Zufall {
 public:
  explicit Zufall(std::uint32_t saat = 5489u) : gen_(saat) {}
  void Saat(std::uint32_t saat) { gen_.seed(saat); }
  // Next value, uniform in [0, 1).
  long double Wert() { return static_cast<long double>(gen_()) / 4294967296.0L; }

 private:
  std::mt19937 gen_;
};

}  // namespace korvane
