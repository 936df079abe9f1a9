// A Monte-Carlo picture as the user waits for it after the click: 500 analyses of the PID·PT2 loop
// at +/- 5 %, computed and drawn with all curves and envelopes on the canvas (step response and
// Bode diagram).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>

#include "bilder/leinwand/leinwand.h"
#include "bilder/plots/bode.h"
#include "bilder/plots/zeitverlauf.h"
#include "core/plattform/meldungen.h"

using namespace korvane;

namespace {

std::unique_ptr<Sitzung> PidPt2() {
  auto s = std::make_unique<Sitzung>();
  Startwerte(*s);
  SetzeTyp(s->ds, 1, 10);  // PID a: Kp 1.5, Tn 3, Tv 0.4
  s->ds.teilfkt(1).par(1) = 1.5L;
  s->ds.teilfkt(1).par(2) = 3.0L;
  s->ds.teilfkt(1).par(3) = 0.4L;
  SetzeTyp(s->ds, 2, 16);  // PT2 c: Kp 0.8, Wo 2.5, D 0.25
  s->ds.teilfkt(2).par(1) = 0.8L;
  s->ds.teilfkt(2).par(2) = 2.5L;
  s->ds.teilfkt(2).par(3) = 0.25L;
  s->MonteCarloAktiv = true;
  s->einstellungen.MC_Anzahl = 500;
  s->einstellungen.MC_Toleranz = 0.05L;
  s->einstellungen.MC_mitToleranz = true;
  return s;
}

void MonteCarloBild(benchmark::State& state, Bild&& bild, int signal) {
  auto s = PidPt2();
  MeldungsProtokoll m;
  Leinwand lw;
  TPlotZustand plot;
  plot.Zeitverlauf_Art = signal;
  const TFarbschema farben = Farbschema(false, true);
  TBildKontext k{*s, plot, lw, farben, m};
  for (auto _ : state) benchmark::DoNotOptimize(bild.Erstellen(k));
}

void BM_MonteCarlo500_SprungBild_PidPt2(benchmark::State& state) {
  MonteCarloBild(state, Zeitbild(), 2);
}
BENCHMARK(BM_MonteCarlo500_SprungBild_PidPt2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MonteCarlo500_BodeBild_PidPt2(benchmark::State& state) {
  MonteCarloBild(state, Bodebild(), 2);
}
BENCHMARK(BM_MonteCarlo500_BodeBild_PidPt2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
