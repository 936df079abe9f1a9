// The closed loop costs no more than the open one: the step response of T = G/(1 + G) for the
// PID·PT2 loop against that of G itself. The extra work is one 72-digit polynomial sum before
// the root search; the closed loop's poles are as many as the open loop's. The two are measured
// alternately within one run (the ratio benchmark), so that a busy machine slows both alike.
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

#include "core/ablauf/rechnung.h"
#include "core/ablauf/sitzung.h"
#include "core/plattform/meldungen.h"

using namespace korvane;

namespace {

void Block(TDatensatz& ds, int n, int typ, std::initializer_list<long double> par) {
  SetzeTyp(ds, n, typ);
  int j = 1;
  for (long double p : par) ds.teilfkt(n).par(j++) = p;
}

// PID a (Kp 1.5, Tn 3, Tv 0.4) · PT2 c (Kp 0.8, Wo 2.5, D 0.25), 701 points.
std::unique_ptr<Sitzung> PidPt2(Kreisverhalten k) {
  auto s = std::make_unique<Sitzung>();
  Startwerte(*s);
  Block(s->ds, 1, 10, {1.5L, 3, 0.4L});
  Block(s->ds, 2, 16, {0.8L, 2.5L, 0.25L});
  s->einstellungen.kreis = k;
  return s;
}

void Sprung(benchmark::State& state, Kreisverhalten k) {
  auto s = PidPt2(k);
  MeldungsProtokoll m;
  const TEingangsbild e = Eingangsbild(Signalart::Sprung, s->einstellungen);
  for (auto _ : state) benchmark::DoNotOptimize(ZeitRechnung(*s, e, m));
}

void BM_Sprung_Offen(benchmark::State& state) {
  Sprung(state, Kreisverhalten::Offen);
}
BENCHMARK(BM_Sprung_Offen)->Unit(benchmark::kMicrosecond);

void BM_Sprung_Fuehrung(benchmark::State& state) {
  Sprung(state, Kreisverhalten::Fuehrung);
}
BENCHMARK(BM_Sprung_Fuehrung)->Unit(benchmark::kMicrosecond);

// CPU time of this thread in seconds: on a shared machine the wall clock also counts the time
// other programs had the processor.
double Rechenzeit() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Closed and open step one after the other in every iteration; the counter "verhaeltnis" is
// the closed loop's CPU time over the open loop's (the house limit is 1.2).
void BM_Sprung_Verhaeltnis(benchmark::State& state) {
  auto offen = PidPt2(Kreisverhalten::Offen);
  auto zu = PidPt2(Kreisverhalten::Fuehrung);
  MeldungsProtokoll m;
  const TEingangsbild e = Eingangsbild(Signalart::Sprung, offen->einstellungen);
  double tOffen = 0.0, tZu = 0.0;
  for (auto _ : state) {
    const double a = Rechenzeit();
    benchmark::DoNotOptimize(ZeitRechnung(*offen, e, m));
    const double b = Rechenzeit();
    benchmark::DoNotOptimize(ZeitRechnung(*zu, e, m));
    const double c = Rechenzeit();
    tOffen += b - a;
    tZu += c - b;
  }
  state.counters["verhaeltnis"] = tZu / tOffen;
}
BENCHMARK(BM_Sprung_Verhaeltnis)->Unit(benchmark::kMicrosecond);

}  // namespace
