// Speed of the multi-precision kernel and of the root finder, which runs up to
// 1000 times per Monte-Carlo picture.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/kernel/mpzahl.h"
#include "core/kernel/nullstelle.h"
#include "core/kernel/polynom.h"
#include "core/plattform/meldungen.h"
#include "core/plattform/zufall.h"

using namespace korvane;

namespace {

// Messages of the kernel are not expected here; they would only be recorded.
MeldungsProtokoll& Protokoll() {
  static MeldungsProtokoll m;
  return m;
}

// Full-length operands: every limb in use, so no partial product is skipped.
const TMPZahl A = MP_QUOTIENT(MP_EINS, MP_AUS_EXTENDED(3.0L), Protokoll());
const TMPZahl B = MP_NTEWURZEL(MP_AUS_EXTENDED(2.0L), 2, Protokoll());

struct Wurzel {
  long double re, im;  // im != 0: the conjugate pair
};

// The denominators "Regelkreis Grad 3/6/16/22" of the test corpus.
TPolynom AusWurzeln(const std::vector<Wurzel>& wurzeln) {
  TPolynom p;
  p[0] = MP_EINS;
  for (const Wurzel& w : wurzeln) {
    TPolynom f;
    const TMPZahl re = MP_AUS_EXTENDED(w.re);
    if (w.im == 0) {
      f[0] = MP_DIFFERENZ(MP_NULLZAHL, re);
      f[1] = MP_EINS;
    } else {
      const TMPZahl im = MP_AUS_EXTENDED(w.im);
      f[0] = MP_SUMME(MP_PRODUKT(re, re), MP_PRODUKT(im, im));
      f[1] = MP_PRODUKT(MP_AUS_EXTENDED(-2.0L), re);
      f[2] = MP_EINS;
    }
    p = MP_POLYPRODUKT(MP_EINS, p, MP_EINS, f);
  }
  return p;
}

TPolynom Nenner(int grad) {
  switch (grad) {
    case 3:
      return AusWurzeln({{-1, 0}, {-0.5L, 0.8L}});
    case 6:
      return AusWurzeln({{-1, 0}, {-2, 0}, {-0.5L, 0.8L}, {-0.1L, 3}});
    case 16:
      return AusWurzeln({{-1, 0},
                         {-2, 0},
                         {-3, 0},
                         {-4, 0},
                         {-0.5L, 0.8L},
                         {-0.1L, 3},
                         {-0.02L, 0},
                         {-10, 0},
                         {-1, 1},
                         {-2, 5},
                         {-0.3L, 0.1L}});
    default:
      return AusWurzeln({{-0.5L, 1},
                         {-1, 2},
                         {-0.2L, 5},
                         {-3, 0.5L},
                         {-0.05L, 0.3L},
                         {-1, 0},
                         {-2, 0},
                         {-3, 0},
                         {-4, 0},
                         {-5, 0},
                         {-6, 0},
                         {-7, 0},
                         {-8, 0},
                         {-0.1L, 0},
                         {-0.01L, 0},
                         {-20, 0},
                         {-50, 0}});
  }
}

void BM_MP_SUMME(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(MP_SUMME(A, B));
}
BENCHMARK(BM_MP_SUMME);

void BM_MP_PRODUKT(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(MP_PRODUKT(A, B));
}
BENCHMARK(BM_MP_PRODUKT);

// The same product as 45 additions of partial products, for comparison.
void BM_MP_PRODUKT_TEILPRODUKTE(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(MP_PRODUKT_TEILPRODUKTE(A, B));
}
BENCHMARK(BM_MP_PRODUKT_TEILPRODUKTE);

void BM_MP_INV(benchmark::State& state) {
  MeldungsProtokoll m;
  for (auto _ : state) benchmark::DoNotOptimize(MP_INV(B, m));
}
BENCHMARK(BM_MP_INV);

void BM_MP_QUOTIENT(benchmark::State& state) {
  MeldungsProtokoll m;
  for (auto _ : state) benchmark::DoNotOptimize(MP_QUOTIENT(A, B, m));
}
BENCHMARK(BM_MP_QUOTIENT);

void BM_MP_NTEWURZEL(benchmark::State& state) {
  MeldungsProtokoll m;
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(MP_NTEWURZEL(A, n, m));
}
BENCHMARK(BM_MP_NTEWURZEL)->Arg(2)->Arg(6)->Arg(22);

// Values as the root finder converts them: start points, bounds and results of a
// few digits or full length, around 1, a few decades away and negative.
const std::vector<long double>& Extendedwerte() {
  static const std::vector<long double> werte = {
      -0.707L,  0.705L,     1.0L / 3.0L, 2.0L, -1.5e-10L, 123456.789L, 3.14159265358979L, 1e-30L,
      -2.5e12L, 1.4142135L, -0.001234L,  7.0L, -9.9e5L,   0.1L,        4.2e-4L,           -1e20L};
  return werte;
}

void BM_MP_AUS_EXTENDED(benchmark::State& state) {
  const std::vector<long double>& werte = Extendedwerte();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(MP_AUS_EXTENDED(werte[i]));
    i = (i + 1) % werte.size();
  }
}
BENCHMARK(BM_MP_AUS_EXTENDED);

void BM_MP_NACH_EXTENDED(benchmark::State& state) {
  std::vector<TMPZahl> zahlen = {A, B, MP_PRODUKT(A, B), MP_DIFFERENZ(MP_NULLZAHL, B)};
  for (long double v : Extendedwerte()) zahlen.push_back(MP_AUS_EXTENDED(v));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(MP_NACH_EXTENDED(zahlen[i]));
    i = (i + 1) % zahlen.size();
  }
}
BENCHMARK(BM_MP_NACH_EXTENDED);

// One root search of the denominator of degree state.range(0) per iteration, by `suche`.
template <class Suche>
void Nullstellensuche(benchmark::State& state, Suche suche) {
  const TPolynom p = Nenner(static_cast<int>(state.range(0)));
  MeldungsProtokoll m;
  Zufall z(160548);
  for (auto _ : state) {
    TNullstellenErgebnis e = suche(p, z, m);
    if (!e.OK) state.SkipWithError("root search failed");
    benchmark::DoNotOptimize(e);
  }
}

void BM_MP_NULLSTELLE(benchmark::State& state) {
  Nullstellensuche(state, MP_NULLSTELLE);
}
BENCHMARK(BM_MP_NULLSTELLE)->Arg(3)->Arg(6)->Arg(16)->Arg(22)->Unit(benchmark::kMicrosecond);

// The same search with two clamped Horner passes per step instead of the fused
// one (identical results): the ratio to BM_MP_NULLSTELLE is what fusing gains.
void BM_MP_NULLSTELLE_REFERENZ(benchmark::State& state) {
  Nullstellensuche(state, MP_NULLSTELLE_REFERENZ);
}
BENCHMARK(BM_MP_NULLSTELLE_REFERENZ)->Arg(16)->Arg(22)->Unit(benchmark::kMicrosecond);

// The same search with every root iterated from the fixed start: the ratio to BM_MP_NULLSTELLE
// is what the start from extended roots gains once the rest is of degree 4 or less.
void BM_MP_NULLSTELLE_FESTER_START(benchmark::State& state) {
  Nullstellensuche(state, MP_NULLSTELLE_FESTER_START);
}
BENCHMARK(BM_MP_NULLSTELLE_FESTER_START)->Arg(3)->Arg(6)->Unit(benchmark::kMicrosecond);

// F and F' of the degree-22 denominator at a point near its roots: one fused
// pass against two clamped passes.
void BM_Ableitungen(benchmark::State& state) {
  const TPolynom p = Nenner(22);
  const TMPZahl X = MP_AUS_EXTENDED(-0.5L), Y = MP_AUS_EXTENDED(1.01L);
  const bool fusioniert = state.range(0) != 0;
  for (auto _ : state) {
    if (fusioniert) {
      benchmark::DoNotOptimize(AbleitungenAuswerten(p, 22, X, Y, 1));
    } else {
      benchmark::DoNotOptimize(AbleitungAuswerten(p, 22, X, Y, 0));
      benchmark::DoNotOptimize(AbleitungAuswerten(p, 22, X, Y, 1));
    }
  }
}
BENCHMARK(BM_Ableitungen)->ArgName("fusioniert")->Arg(0)->Arg(1);

}  // namespace
