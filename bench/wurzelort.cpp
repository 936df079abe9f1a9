// Speed of the whole root locus over the gain: the roots of N and Z, the breakaway and crossing
// polynomials through the 72-digit root finder, and the branches followed to their ends.
#include "core/kernel/wurzelort.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/plattform/meldungen.h"
#include "core/plattform/zufall.h"

using namespace korvane;

namespace {

// The monic polynomial with the given roots (each complex one stands for its conjugate pair).
TPolynom AusWurzeln(const std::vector<TKomplex>& wurzeln) {
  TPolynom p;
  p[0] = MP_EINS;
  for (const TKomplex& w : wurzeln) {
    TPolynom f;
    if (w.imag() == 0.0L) {
      f[0] = MP_AUS_EXTENDED(-w.real());
      f[1] = MP_EINS;
    } else {
      f[0] = MP_AUS_EXTENDED(std::norm(w));
      f[1] = MP_AUS_EXTENDED(-2.0L * w.real());
      f[2] = MP_EINS;
    }
    p = MP_POLYPRODUKT(MP_EINS, p, MP_EINS, f);
  }
  return p;
}

void Ort(benchmark::State& state, const std::vector<TKomplex>& pole,
         const std::vector<TKomplex>& nullstellen) {
  const TPolynom N = AusWurzeln(pole), Z = AusWurzeln(nullstellen);
  auto ort = std::make_unique<TWurzelort>();
  for (auto _ : state) {
    Zufall zufall;
    MeldungsProtokoll meldungen;
    if (!VerstaerkungsOrtBerechnen(Z, N, zufall, meldungen, *ort)) state.SkipWithError("Ort");
    benchmark::DoNotOptimize(ort->verlauf.werte.data());
  }
  state.counters["Schritte"] = static_cast<double>(ort->verlauf.werte.size());
  state.counters["Sonderpunkte"] =
      static_cast<double>(ort->verzweigungen.size() + ort->achsenpunkte.size());
}

// Degree 12 over degree 3: four real poles and four pairs, a real zero and a pair.
void BM_Wurzelort_Grad12(benchmark::State& state) {
  Ort(state, {{0, 0}, {-1, 0}, {-2, 0}, {-3, 0}, {-0.5L, 2}, {-1, 4}, {-2, 1}, {-4, 3}},
      {{-1.5L, 0}, {-2.5L, 1}});
}
BENCHMARK(BM_Wurzelort_Grad12)->Unit(benchmark::kMillisecond);

// Degree 22 over degree 2: four real poles and nine pairs, two real zeros.
void BM_Wurzelort_Grad22(benchmark::State& state) {
  Ort(state,
      {{-0.5L, 0},
       {-1.5L, 0},
       {-2.5L, 0},
       {-3.5L, 0},
       {-0.2L, 1},
       {-0.4L, 2},
       {-0.6L, 3},
       {-1, 1.5L},
       {-1.5L, 2.5L},
       {-2, 0.7L},
       {-3, 4},
       {-4, 2},
       {-5, 5}},
      {{-1.2L, 0}, {-2.2L, 0}});
}
BENCHMARK(BM_Wurzelort_Grad22)->Unit(benchmark::kMillisecond);

}  // namespace
