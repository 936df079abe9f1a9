// korvane-cli render: runs korvane-cli-render from the folder of korvane-cli itself (not from
// PATH, so that a build folder and an installed copy never mix), with the same arguments,
// standard streams and exit status.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "befehl.h"
#include "render.h"

namespace korvane::cli {

namespace {

std::string EigenerOrdner() {
  std::vector<char> puffer(4096);
  const ssize_t n = ::readlink("/proc/self/exe", puffer.data(), puffer.size() - 1);
  if (n <= 0) return ".";
  const std::string pfad(puffer.data(), static_cast<std::size_t>(n));
  const auto schnitt = pfad.rfind('/');
  return schnitt == std::string::npos ? "." : pfad.substr(0, schnitt);
}

int Render(const std::vector<std::string>& argumente) {
  const std::string programm = EigenerOrdner() + "/" + RENDER_PROGRAMM;
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(programm.c_str()));
  argv.push_back(const_cast<char*>("render"));
  for (const std::string& a : argumente) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::fflush(nullptr);
  ::execv(programm.c_str(), argv.data());
  std::fprintf(stderr, "korvane-cli: render braucht das Programm %s neben korvane-cli (%s: %s)\n",
               RENDER_PROGRAMM, programm.c_str(), std::strerror(errno));
  return 1;
}

Befehl reg("render", RENDER_HILFE, &Render);

}  // namespace

}  // namespace korvane::cli
