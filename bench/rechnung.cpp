// Speed of the calculation pipelines: what a user waits for behind the hourglass.
#include "core/ablauf/rechnung.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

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
std::unique_ptr<Sitzung> PidPt2(bool monteCarlo) {
  auto s = std::make_unique<Sitzung>();
  Startwerte(*s);
  Block(s->ds, 1, 10, {1.5L, 3, 0.4L});
  Block(s->ds, 2, 16, {0.8L, 2.5L, 0.25L});
  s->MonteCarloAktiv = monteCarlo;
  s->einstellungen.MC_Anzahl = 500;
  s->einstellungen.MC_Toleranz = 0.05L;
  return s;
}

// Four PT2 c blocks: a denominator of degree 8 (and 9 with the step).
std::unique_ptr<Sitzung> Grad8() {
  auto s = std::make_unique<Sitzung>();
  Startwerte(*s);
  Block(s->ds, 1, 16, {2, 1, 0.3L});
  Block(s->ds, 2, 16, {1, 2, 0.5L});
  Block(s->ds, 3, 16, {1, 3, 0.7L});
  Block(s->ds, 4, 16, {1, 0.5L, 0.2L});
  return s;
}

void BM_Sprungantwort_PidPt2(benchmark::State& state) {
  auto s = PidPt2(false);
  MeldungsProtokoll m;
  const TEingangsbild e = Eingangsbild(Signalart::Sprung, s->einstellungen);
  for (auto _ : state) benchmark::DoNotOptimize(ZeitRechnung(*s, e, m));
}
BENCHMARK(BM_Sprungantwort_PidPt2)->Unit(benchmark::kMillisecond);

void BM_Bode_PidPt2(benchmark::State& state) {
  auto s = PidPt2(false);
  MeldungsProtokoll m;
  for (auto _ : state) benchmark::DoNotOptimize(FrequenzRechnung(*s, true, false, m));
}
BENCHMARK(BM_Bode_PidPt2)->Unit(benchmark::kMillisecond);

void BM_Sprungantwort_Grad8(benchmark::State& state) {
  auto s = Grad8();
  MeldungsProtokoll m;
  const TEingangsbild e = Eingangsbild(Signalart::Sprung, s->einstellungen);
  for (auto _ : state) benchmark::DoNotOptimize(ZeitRechnung(*s, e, m));
}
BENCHMARK(BM_Sprungantwort_Grad8)->Unit(benchmark::kMillisecond);

void BM_MonteCarlo500_Sprung_PidPt2(benchmark::State& state) {
  auto s = PidPt2(true);
  MeldungsProtokoll m;
  const TEingangsbild e = Eingangsbild(Signalart::Sprung, s->einstellungen);
  for (auto _ : state) benchmark::DoNotOptimize(ZeitRechnung(*s, e, m));
}
BENCHMARK(BM_MonteCarlo500_Sprung_PidPt2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MonteCarlo500_Sprung_PidPt2)
    ->Name("BM_MonteCarlo500_Sprung_PidPt2_ProzessCPU")
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

void BM_MonteCarlo500_Bode_PidPt2(benchmark::State& state) {
  auto s = PidPt2(true);
  MeldungsProtokoll m;
  for (auto _ : state) benchmark::DoNotOptimize(FrequenzRechnung(*s, true, false, m));
}
BENCHMARK(BM_MonteCarlo500_Bode_PidPt2)->Unit(benchmark::kMillisecond)->UseRealTime();
// The same with the CPU time of both threads (the curves are evaluated two at a time): the
// figure to set against a single-threaded peer.
BENCHMARK(BM_MonteCarlo500_Bode_PidPt2)
    ->Name("BM_MonteCarlo500_Bode_PidPt2_ProzessCPU")
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

// The floor of the step picture: one double exp and one double sin per point of 500 curves of
// 701 points, the least a time function of such a loop asks for. The Monte-Carlo step is
// measured against it.
void BM_Boden_ExpSin_500x701(benchmark::State& state) {
  std::vector<double> x(701);
  for (int i = 0; i < 701; ++i) x[i] = -0.625 * 50.0 * i / 700.0;
  for (auto _ : state) {
    double summe = 0.0;
    for (int k = 0; k < 500; ++k) {
      const double b = 2.4 + 1e-3 * k;
      for (int i = 0; i < 701; ++i) summe += std::exp(x[i]) * std::sin(b * x[i]);
    }
    benchmark::DoNotOptimize(summe);
  }
}
BENCHMARK(BM_Boden_ExpSin_500x701)->Unit(benchmark::kMillisecond);

}  // namespace
