// Speed of the step-response characteristics ("Kennwerte"): the user waits for them after a
// click, so they belong in milliseconds even for a long, lightly damped response.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/ablauf/sitzung.h"
#include "core/ablauf/sprungkennwerte.h"
#include "core/plattform/meldungen.h"

using namespace korvane;

namespace {

void Block(TDatensatz& ds, int n, int typ, std::vector<long double> par) {
  SetzeTyp(ds, n, typ);
  int j = 1;
  for (long double p : par) ds.teilfkt(n).par(j++) = p;
}

// Two GRAD 6 blocks and two PT2 c: degree 16, modes damped 0.02–0.08, settling at 216 s.
std::unique_ptr<Sitzung> Grad16() {
  auto s = std::make_unique<Sitzung>();
  Startwerte(*s);
  Block(s->ds, 1, 18,
        {1, 100, 0, 0, 0, 0, 0, 0, 100, 8.2L, 129.204L, 5.78144L, 30.0528L, 0.46L, 1});
  Block(s->ds, 2, 18,
        {7.2L, 20, 4.4L, 5.08L, 1, 0, 0, 0, 144, 31.62L, 594.826L, 15.0624L, 73.324L, 0.57L, 1});
  Block(s->ds, 3, 16, {1, 10, 0.05L});
  Block(s->ds, 4, 16, {1, 0.25L, 0.08L});
  return s;
}

// Two PT2 c with damping 1e-4 and 1e-2: the response settles after ten thousand periods.
std::unique_ptr<Sitzung> LeichtGedaempft() {
  auto s = std::make_unique<Sitzung>();
  Startwerte(*s);
  Block(s->ds, 1, 16, {0.2736L, 0.5025L, 0.000107L});
  Block(s->ds, 2, 16, {1, 0.1809L, 0.009738L});
  return s;
}

void Lauf(benchmark::State& state, Sitzung& s) {
  MeldungsProtokoll m;
  for (auto _ : state) benchmark::DoNotOptimize(SprungKennwerteRechnung(s.ds, s.zufall, m));
}

void BM_Kennwerte_Grad16(benchmark::State& state) {
  Lauf(state, *Grad16());
}
BENCHMARK(BM_Kennwerte_Grad16)->Unit(benchmark::kMillisecond);

void BM_Kennwerte_LeichtGedaempft(benchmark::State& state) {
  Lauf(state, *LeichtGedaempft());
}
BENCHMARK(BM_Kennwerte_LeichtGedaempft)->Unit(benchmark::kMillisecond);

}  // namespace
