// Whole processes of korvane-cli as a script starts them: `time` and `freq` on the example data
// set, and the 500-analysis Monte-Carlo runs (step response and Bode) of the PID·PT2 loop with
// their CSV, measured from outside (wall time as the benchmark's time, the child's CPU time from
// wait4 as the counter cpu_ms). KORVANE_CLI_VERGLEICH=PFAD adds the same runs of another build
// of korvane-cli, for a before/after comparison in one run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

void Lauf(benchmark::State& state, std::string programm, std::vector<std::string> teile) {
  teile.insert(teile.begin(), programm);
  std::vector<char*> argv;
  for (auto& t : teile) argv.push_back(t.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t aktionen;
  posix_spawn_file_actions_init(&aktionen);
  posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&aktionen, 2, "/dev/null", O_WRONLY, 0);
  double cpu = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, programm.c_str(), &aktionen, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError(("nicht startbar: " + programm).c_str());
      break;
    }
    int status = 0;
    rusage r{};
    wait4(pid, &status, 0, &r);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError(("Status ungleich 0: " + programm).c_str());
      break;
    }
    cpu += static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 +
           static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) * 1e-3;
  }
  posix_spawn_file_actions_destroy(&aktionen);
  state.counters["cpu_ms"] = benchmark::Counter(
      cpu / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1)));
}

const bool registriert = [] {
  std::vector<std::pair<std::string, std::string>> programme = {{"jetzt", KORVANE_CLI}};
  if (const char* v = std::getenv("KORVANE_CLI_VERGLEICH")) programme.push_back({"vergleich", v});
  const std::vector<std::pair<std::string, std::vector<std::string>>> laeufe = {
      {"time", {"time", KORVANE_BEISPIEL}},
      {"freq", {"freq", KORVANE_BEISPIEL}},
      {"time_montecarlo500",
       {"time", KORVANE_PIDPT2, "--input", "step", "--montecarlo", "500,0.05"}},
      {"freq_montecarlo500", {"freq", KORVANE_PIDPT2, "--montecarlo", "500,0.05"}},
  };
  for (const auto& [name, pfad] : programme)
    for (const auto& [lauf, argumente] : laeufe)
      benchmark::RegisterBenchmark(("BM_Prozess_" + lauf + "/" + name).c_str(), Lauf, pfad,
                                   argumente)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
