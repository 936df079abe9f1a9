#pragma once
// Runs korvane-cli as a script would and collects its exit status, stdout and stderr.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

struct CliLauf {
  int status = -1;
  std::string aus, fehler;
};

// `vorsatz` goes before the program (an environment for it: "env -u NAME").
inline CliLauf StarteCli(const std::string& argumente, const std::string& vorsatz = {}) {
  const std::string fehlerdatei =
      std::string(::testing::TempDir()) + "korvane_cli_" + std::to_string(::getpid()) + ".err";
  const std::string befehl = (vorsatz.empty() ? "" : vorsatz + " ") + std::string(KORVANE_CLI) +
                             " " + argumente + " 2>" + fehlerdatei;
  CliLauf l;
  FILE* p = popen(befehl.c_str(), "r");
  if (!p) return l;
  char puffer[4096];
  std::size_t n;
  while ((n = fread(puffer, 1, sizeof puffer, p)) > 0) l.aus.append(puffer, n);
  const int st = pclose(p);
  l.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  if (FILE* f = std::fopen(fehlerdatei.c_str(), "r")) {
    while ((n = fread(puffer, 1, sizeof puffer, f)) > 0) l.fehler.append(puffer, n);
    std::fclose(f);
    std::remove(fehlerdatei.c_str());
  }
  return l;
}
