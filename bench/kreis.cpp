// The closed loop costs no more than the open one: the step response of T = G/(1 + G) for the
// PID·PT2 loop against that of G itself. The extra work is one 72-digit polynomial sum before
// the root search; the closed loop's poles are as many as the open loop's. The two are measured
// alternately within one run (the ratio benchmark), so that a busy machine slows both alike.
#include <benchmark/benchmark.h>

#include <chrono>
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

// Closed and open step one after the other in every iteration; the counter "verhaeltnis" is
// the closed loop's time over the open loop's (the house limit is 1.2).
void BM_Sprung_Verhaeltnis(benchmark::State& state) {
  auto offen = PidPt2(Kreisverhalten::Offen);
  auto zu = PidPt2(Kreisverhalten::Fuehrung);
  MeldungsProtokoll m;
  const TEingangsbild e = Eingangsbild(Signalart::Sprung, offen->einstellungen);
  using Uhr = std::chrono::steady_clock;
  Uhr::duration tOffen{}, tZu{};
  for (auto _ : state) {
    const auto a = Uhr::now();
    benchmark::DoNotOptimize(ZeitRechnung(*offen, e, m));
    const auto b = Uhr::now();
    benchmark::DoNotOptimize(ZeitRechnung(*zu, e, m));
    const auto c = Uhr::now();
    tOffen += b - a;
    tZu += c - b;
  }
  state.counters["verhaeltnis"] =
      std::chrono::duration<double>(tZu).count() / std::chrono::duration<double>(tOffen).count();
}
BENCHMARK(BM_Sprung_Verhaeltnis)->Unit(benchmark::kMicrosecond);

}  // namespace
