#pragma once
// The clock for date stamps and the title line. Tests set a fixed time.

#include <ctime>
#include <optional>

namespace korvane {

struct Zeitpunkt {
  int jahr = 2015, monat = 9, tag = 6;
  int stunde = 0, minute = 0, sekunde = 0;
};

class Uhr {
 public:
  // Local time of the system clock, or the time a test has set.
  Zeitpunkt Jetzt() const {
    if (fest_) return *fest_;
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
  }
  void Setze(const Zeitpunkt& z) { fest_ = z; }
  void Frei() { fest_.reset(); }

 private:
  std::optional<Zeitpunkt> fest_;
};

}  // namespace korvane
