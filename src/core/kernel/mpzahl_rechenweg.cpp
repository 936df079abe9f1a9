// Which processor path the kernel takes: the one place that asks the processor
// and the switch the tests and benchmarks turn.

#include <atomic>

#include "core/kernel/mpzahl.h"
#include "core/kernel/mpzahl_intern.h"

namespace korvane {

namespace mpintern {

TBefehlssaetze BefehlssaetzeErfragen() {
  TBefehlssaetze b;
#if KORVANE_MP_X86
  __builtin_cpu_init();
  b.avx2 = __builtin_cpu_supports("avx2");
  b.sse3 = __builtin_cpu_supports("sse3");
#endif
  return b;
}

// Set before main. A product formed while other files set up their constants
// may still find it unset (false) and take the other path: the same numbers.
std::atomic<bool> breiteVektoren{Befehlssaetze().avx2};

}  // namespace mpintern

bool MP_BREITE_VEKTOREN(bool erlaubt) {
  const bool breit = erlaubt && mpintern::Befehlssaetze().avx2;
  mpintern::breiteVektoren.store(breit, std::memory_order_relaxed);
  return breit;
}

}  // namespace korvane
