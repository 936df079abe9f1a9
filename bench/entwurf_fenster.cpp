// The design window as the user drives it: one update is a new slider position until the window
// has painted the new view (every number, the step, the Bode curves, the pole marks). The loop
// is of degree 12 (PIDT1 a · GRAD 6 · PT2 a · PT2 a); the slider is walked through 200 positions,
// and the median and the worst update are reported beside the mean. Separately: taking a
// parameter slider in hand, which computes its locus once.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSlider>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "bilder/plots/entwurfsbild.h"
#include "core/ablauf/sitzung.h"
#include "core/plattform/meldungen.h"
#include "fenster/entwurf/entwurfsfenster.h"

using namespace korvane;

namespace {

double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec * 1e-6;
}

void Grad12(Sitzung& s) {
  Startwerte(s);
  SetzeTyp(s.ds, 1, 12);  // PIDT1 a: Kp, Tn, Tv, T1
  s.ds.teilfkt(1).par(1) = 0.8L;
  s.ds.teilfkt(1).par(2) = 4.0L;
  s.ds.teilfkt(1).par(3) = 0.5L;
  s.ds.teilfkt(1).par(4) = 0.05L;
  SetzeTyp(s.ds, 2, 18);  // GRAD 6: 720 / ((s + 1)(s + 2) ... (s + 6))
  TTeilfunktion& g = s.ds.teilfkt(2);
  g.par(1) = 1.0L;
  g.par(2) = 720.0L;
  const long double a[7] = {720, 1764, 1624, 735, 175, 21, 1};
  for (int i = 0; i <= 6; ++i) g.par(9 + i) = a[i];
  for (int i = 1; i <= 6; ++i) g.par(2 + i) = 0.0L;
  SetzeTyp(s.ds, 3, 14);  // PT2 a
  s.ds.teilfkt(3).par(1) = 1.0L;
  s.ds.teilfkt(3).par(2) = 0.3L;
  s.ds.teilfkt(3).par(3) = 0.2L;
  SetzeTyp(s.ds, 4, 14);
  s.ds.teilfkt(4).par(1) = 1.0L;
  s.ds.teilfkt(4).par(2) = 0.1L;
  s.ds.teilfkt(4).par(3) = 0.05L;
}

// Slider 1 (the loop gain K) through 200 positions over its range.
void BM_Entwurf_Schieber200_Grad12(benchmark::State& state) {
  Sitzung s;
  Grad12(s);
  MeldungsProtokoll m;
  Entwurfsfenster f(s, m);
  f.Oeffnen();
  QApplication::processEvents();
  QSlider* schieber = f.Schieber(1);
  // Wall-clock time and the thread's own CPU time: on a machine shared with other work the first
  // counts the waiting for a core as well.
  std::vector<double> zeiten, rechenzeiten;
  for (auto _ : state) {
    zeiten.clear();
    rechenzeiten.clear();
    for (int i = 0; i < 200; ++i) {
      const int stufe = (i * 1000) / 199;
      const auto t0 = std::chrono::steady_clock::now();
      const double c0 = CpuMs();
      schieber->setValue(stufe);
      QApplication::processEvents();
      rechenzeiten.push_back(CpuMs() - c0);
      const auto t1 = std::chrono::steady_clock::now();
      zeiten.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
  }
  std::sort(zeiten.begin(), zeiten.end());
  std::sort(rechenzeiten.begin(), rechenzeiten.end());
  state.counters["median_ms"] = zeiten[zeiten.size() / 2];
  state.counters["schlechteste_ms"] = zeiten.back();
  state.counters["cpu_median_ms"] = rechenzeiten[rechenzeiten.size() / 2];
  state.counters["cpu_schlechteste_ms"] = rechenzeiten.back();
  // Updates that took the locus part from the last draw (per walk of 200).
  state.counters["ort_wiederverwendet"] =
      static_cast<double>(f.ortPuffer().wiederverwendet) / static_cast<double>(state.iterations());
  if (!f.rechner().ergebnis().ok) state.SkipWithError(f.rechner().ergebnis().fehler.c_str());
}
BENCHMARK(BM_Entwurf_Schieber200_Grad12)->Unit(benchmark::kMillisecond)->Iterations(3);

// Taking a parameter slider in hand: the locus over Tv of the PIDT1 a block, 0.05 ... 5.
void BM_Entwurf_GreifenParameterort_Grad12(benchmark::State& state) {
  Sitzung s;
  Grad12(s);
  Entwurfsrechner r(s.ds);
  TSchieber& sch = r.entwurf().schieber(2);
  sch = SchieberVorgabe(r.entwurf(), 1, 3);
  for (auto _ : state) r.Greifen(2);
  if (!r.ortFehler().empty()) state.SkipWithError(r.ortFehler().c_str());
}
BENCHMARK(BM_Entwurf_GreifenParameterort_Grad12)->Unit(benchmark::kMillisecond);

// The two halves of one update: the numbers and curves, and the drawing of the view.
void BM_Entwurf_Auswerten_Grad12(benchmark::State& state) {
  Sitzung s;
  Grad12(s);
  Entwurfsrechner r(s.ds);
  for (auto _ : state) r.Auswerten();
  if (!r.ergebnis().ok) state.SkipWithError(r.ergebnis().fehler.c_str());
}
BENCHMARK(BM_Entwurf_Auswerten_Grad12)->Unit(benchmark::kMillisecond);

void BM_Entwurf_Zeichnen_Grad12(benchmark::State& state) {
  Sitzung s;
  Grad12(s);
  Entwurfsrechner r(s.ds);
  r.Greifen(1);
  r.Auswerten();
  Leinwand lw;
  const TFarbschema farben = Farbschema(false, true);
  for (auto _ : state) ZeichneEntwurf(lw, farben, r, "");
}
BENCHMARK(BM_Entwurf_Zeichnen_Grad12)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
