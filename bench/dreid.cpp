// Speed of the 3-D view: what the user waits for after the click on "3D-Bild" in the pole-zero
// plan (the roots are there already): 58 081 magnitudes and the net of about 39 000 segments.
#include "bilder/anzeigen/dreid.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "core/model/datensatz.h"

using namespace korvane;

namespace {

// Fonts need an application object; the benchmark draws off screen.
void Anwendung() {
  static int argc = 1;
  static char name[] = "bench_dreid";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(argc, argv);
}

// Degree 6 over degree 2: (s + 0.5)(s + 3) / ((s + 1)(s² + 0.4s + 1.04)(s² + 2s + 2)(s + 0.2)),
// poles and zeros inside the default rectangle.
void Zeichne3DGrad6(benchmark::State& state) {
  Anwendung();
  Sitzung s;
  Startwerte(s);
  SetzeTyp(s.ds, 1, 18);
  const long double b[7] = {1.5L, 3.5L, 1, 0, 0, 0, 0};
  // (s+1)(s+0.2)(s²+0.4s+1.04)(s²+2s+2)
  const long double a[7] = {0.416L, 3.2L, 8.656L, 11.776L, 10.68L, 3.6L, 1};
  s.ds.teilfkt(1).par(1) = 1;
  for (int i = 0; i < 7; ++i) {
    s.ds.teilfkt(1).par(2 + i) = b[i];
    s.ds.teilfkt(1).par(9 + i) = a[i];
  }
  MeldungsProtokoll meldungen;
  if (!FrequenzRechnung(s, true, false, meldungen)) {
    state.SkipWithError("Frequenzrechnung gescheitert");
    return;
  }
  TPlotZustand plot;
  plot.NurSichtbareLinien = state.range(0) != 0;
  Leinwand lw;
  const TFarbschema farben = Farbschema(true, true);
  Dreidbild bild;
  for (auto _ : state) {
    TBildKontext k{s, plot, lw, farben, meldungen};
    benchmark::DoNotOptimize(bild.Erstellen(k));
  }
}
BENCHMARK(Zeichne3DGrad6)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
