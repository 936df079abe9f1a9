// Whole processes of korvane-cli as a script starts them: `time` and `freq` on the example data
// set, the 500-analysis Monte-Carlo runs (step response and Bode) of the PID·PT2 loop with their
// CSV, the step-response characteristics of the degree-16 loop and one rendered picture, measured
// from outside (wall time as the benchmark's time, the child's CPU time from wait4 as counters).
//
// Every iteration starts the runs it compares one after the other, so a machine shared with
// other work loads them alike:
//   cpu_ms       korvane-cli's CPU time
//   python_ms    a bare Python start, `python3 -S -c pass` (the interpreter without the site
//                packages, whose number differs from machine to machine), and zu_python the
//                ratio of the two. The interpreter is the one `python3` on the PATH names, asked
//                for its own path once, so a wrapper script in front of it is not measured.
//   vergleich_ms with KORVANE_CLI_VERGLEICH=PFAD, the same run of another build of korvane-cli,
//                and vergleich_zu_jetzt the ratio (above 1: this build is faster)
// Without python3 the Python counters stay out.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Programm {
  std::string pfad;
};

class Start {
 public:
  Start(Programm p, std::vector<std::string> teile) : p_(std::move(p)), teile_(std::move(teile)) {
    teile_.insert(teile_.begin(), p_.pfad);
    for (auto& t : teile_) argv_.push_back(t.data());
    argv_.push_back(nullptr);
  }

  // Runs the program once; its CPU time in ms, its wall time in s, false when it could not start
  // or ended with a status other than 0.
  bool Einmal(double& cpuMs, double& wandS) const {
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int fehler =
        posix_spawn(&pid, p_.pfad.c_str(), &aktionen, nullptr, argv_.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    if (fehler != 0) return false;
    int status = 0;
    rusage r{};
    wait4(pid, &status, 0, &r);
    wandS = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cpuMs = static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 +
            static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) * 1e-3;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  const std::string& Name() const { return p_.pfad; }

 private:
  Programm p_;
  std::vector<std::string> teile_;
  std::vector<char*> argv_;
};

// The interpreter's own path, empty without python3.
const std::string& Python() {
  static const std::string pfad = [] {
    std::string p;
    if (FILE* f = ::popen("python3 -S -c 'import sys; print(sys.executable)' 2>/dev/null", "r")) {
      char zeile[4096];
      if (std::fgets(zeile, sizeof zeile, f)) p = zeile;
      ::pclose(f);
    }
    while (!p.empty() && (p.back() == '\n' || p.back() == '\r')) p.pop_back();
    return p;
  }();
  return pfad;
}

void Lauf(benchmark::State& state, std::vector<std::string> argumente) {
  const Start jetzt({KORVANE_CLI}, argumente);
  const char* v = std::getenv("KORVANE_CLI_VERGLEICH");
  const Start vergleich({v ? v : ""}, argumente);
  const Start python({Python()}, {"-S", "-c", "pass"});
  const bool mitPython = !Python().empty();
  double cpu = 0, cpuVergleich = 0, cpuPython = 0;
  for (auto _ : state) {
    double c = 0, w = 0;
    if (!jetzt.Einmal(c, w)) {
      state.SkipWithError(("nicht gelaufen: " + jetzt.Name()).c_str());
      break;
    }
    state.SetIterationTime(w);
    cpu += c;
    if (v) {
      double w2 = 0;
      if (!vergleich.Einmal(c, w2)) {
        state.SkipWithError(("nicht gelaufen: " + vergleich.Name()).c_str());
        break;
      }
      cpuVergleich += c;
    }
    if (mitPython) {
      double w3 = 0;
      python.Einmal(c, w3);
      cpuPython += c;
    }
  }
  const double n = static_cast<double>(state.iterations() > 0 ? state.iterations() : 1);
  state.counters["cpu_ms"] = cpu / n;
  if (mitPython && cpuPython > 0) {
    state.counters["python_ms"] = cpuPython / n;
    state.counters["zu_python"] = cpu / cpuPython;
  }
  if (v && cpu > 0) {
    state.counters["vergleich_ms"] = cpuVergleich / n;
    state.counters["vergleich_zu_jetzt"] = cpuVergleich / cpu;
  }
}

const bool registriert = [] {
  const std::vector<std::pair<std::string, std::vector<std::string>>> laeufe = {
      {"time", {"time", KORVANE_BEISPIEL}},
      {"freq", {"freq", KORVANE_BEISPIEL}},
      {"time_montecarlo500",
       {"time", KORVANE_PIDPT2, "--input", "step", "--montecarlo", "500,0.05"}},
      {"freq_montecarlo500", {"freq", KORVANE_PIDPT2, "--montecarlo", "500,0.05"}},
      {"kennwerte_grad16", {"kennwerte", KORVANE_GRAD16}},
      {"render_bode", {"render", "bode", KORVANE_PIDPT2, "-o", KORVANE_BILD}},
      {"render_zeit", {"render", "zeit", KORVANE_PIDPT2, "--input", "step", "-o", KORVANE_BILD}},
  };
  for (const auto& [lauf, argumente] : laeufe)
    benchmark::RegisterBenchmark(("BM_Prozess_" + lauf).c_str(), Lauf, argumente)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
