// The Monte-Carlo run as the user sees it in the main window: from the click on the start button
// of the panel until the window has painted all 500 curves of the PID·PT2 loop at +/- 5 % with
// their envelopes (step response and Bode diagram).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "core/plattform/meldungen.h"
#include "fenster/haupt/hauptfenster.h"

using namespace korvane;

namespace {

void MonteCarloFenster(benchmark::State& state, const char* knopf) {
  Sitzung s;
  Startwerte(s);
  SetzeTyp(s.ds, 1, 10);  // PID a: Kp 1.5, Tn 3, Tv 0.4
  s.ds.teilfkt(1).par(1) = 1.5L;
  s.ds.teilfkt(1).par(2) = 3.0L;
  s.ds.teilfkt(1).par(3) = 0.4L;
  SetzeTyp(s.ds, 2, 16);  // PT2 c: Kp 0.8, Wo 2.5, D 0.25
  s.ds.teilfkt(2).par(1) = 0.8L;
  s.ds.teilfkt(2).par(2) = 2.5L;
  s.ds.teilfkt(2).par(3) = 0.25L;
  s.einstellungen.MC_Anzahl = 500;
  s.einstellungen.MC_Toleranz = 0.05L;
  MeldungsProtokoll m;
  Hauptfenster haupt(s, m);
  haupt.show();
  QApplication::processEvents();
  for (auto _ : state) {
    state.PauseTiming();
    haupt.Ausfuehren(Befehl::MonteCarlo);
    haupt.findChild<QRadioButton*>("RG_mcteilfkt_1")->click();
    QApplication::processEvents();
    state.ResumeTiming();
    haupt.findChild<QPushButton*>(knopf)->click();
    haupt.repaint();
    if (s.KurvenAnzahl != 500) state.SkipWithError("the run did not draw 500 curves");
  }
}

void BM_MonteCarlo500_SprungFenster_PidPt2(benchmark::State& state) {
  MonteCarloFenster(state, "B_mcesa");
}
BENCHMARK(BM_MonteCarlo500_SprungFenster_PidPt2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MonteCarlo500_BodeFenster_PidPt2(benchmark::State& state) {
  MonteCarloFenster(state, "B_mcbode");
}
BENCHMARK(BM_MonteCarlo500_BodeFenster_PidPt2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
