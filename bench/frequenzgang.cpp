// Speed of one exact frequency curve, 701 points, without the root search: the per-point
// evaluation that serves as the reference against the prepared evaluation of the curves.
#include "core/kernel/frequenzgang.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace korvane;

namespace {

// The roots of PID a (Kp 1.5, Tn 3, Tv 0.4) · PT2 c (Kp 0.8, Wo 2.5, D 0.25):
// 0.6·(s² + 2.5 s + 0.8333)/s · 5/(s² + 1.25 s + 6.25).
TWurzelform PidPt2() {
  TWurzelform g;
  auto nimm = [](TWurzelliste& l, long double re, long double im) {
    ++l.n;
    l.Re(l.n) = re;
    l.Im(l.n) = im;
  };
  nimm(g.nullstellen, -0.4007066742L, 0);
  nimm(g.nullstellen, -2.0992933258L, 0);
  nimm(g.pole, 0, 0);
  nimm(g.pole, -0.625L, 2.4206145913796355L);
  nimm(g.pole, -0.625L, -2.4206145913796355L);
  g.K_Z = 3.0L;
  g.K_N = 1.0L;
  return g;
}

void BM_BodeKurve_Einzelpunkte(benchmark::State& state) {
  const TWurzelform g = PidPt2();
  const TFrequenzgitter gitter;
  auto speicher = std::make_unique<TKurvenSpeicher>();
  const long double h = std::pow(10.0L, 6.0L / 700.0L);
  for (auto _ : state) {
    long double w = gitter.omin;
    for (int i = 1; i <= gitter.anzahl; ++i) {
      if (i > 1) w *= h;
      const TBetragPhase bp = FrequenzgangExakt(g, w);
      speicher->Wert(2, i) = bp.M;
      speicher->Wert(3, i) = bp.phi;
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BodeKurve_Einzelpunkte)->Unit(benchmark::kMicrosecond);

void BM_BodeKurve(benchmark::State& state) {
  const TWurzelform g = PidPt2();
  auto speicher = std::make_unique<TKurvenSpeicher>();
  for (auto _ : state) {
    FrequenzgangKurve(g, TFrequenzgitter{}, 1, true, false, *speicher);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BodeKurve)->Unit(benchmark::kMicrosecond);

}  // namespace
