/*
 * Times a single value drawn from one Zufall seeded with 160548.
 */
#include <benchmark/benchmark.h>

#include "platform/zufall.h"

static void BM_Zufall(benchmark::State& state) {
  korvane::Zufall z(160548);
  // DoNotOptimize keeps each result, so the call is not dropped.
  for (auto _ : state) benchmark::DoNotOptimize(z.Wert());
}
BENCHMARK(BM_Zufall);
