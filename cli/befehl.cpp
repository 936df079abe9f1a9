// The command table and the dispatch shared by korvane-cli and the picture program it hands
// `render` to.
#include "befehl.h"

#include <clocale>
#include <cstdio>

namespace korvane::cli {

// A function-local static is built on first use, so it exists before any static Befehl object in
// another file registers itself. The order of static initialization across files is not fixed, so
// the order of commands in --help follows it.
std::vector<Eintrag>& Befehle() {
  static std::vector<Eintrag> befehle;
  return befehle;
}

// Only appends. Two registrations with the same name both stay in the table, and Ausfuehren
// dispatches to whichever was registered first.
Befehl::Befehl(const char* name, const char* hilfe, BefehlsFunktion f) {
  Befehle().push_back({name, hilfe, f});
}

int Falsch(const std::string& text) {
  std::fprintf(stderr, "korvane-cli: %s\n(korvane-cli --help zeigt die Befehle)\n", text.c_str());
  return 2;
}

namespace {

void Hilfe() {
  std::printf("korvane-cli BEFEHL [ARGUMENTE]\n\nBefehle:\n");
  for (const auto& e : Befehle()) std::printf("%s\n", e.hilfe.c_str());
  std::printf(
      "\nStatus 0: Erfolg; 2: Aufruf falsch (Meldung auf stderr); weitere nennt der Befehl\n");
}

}  // namespace

int Ausfuehren(int argc, char** argv) {
  // Forces the decimal point for number printing and parsing, whatever locale the environment
  // sets.
  std::setlocale(LC_NUMERIC, "C");
  if (argc < 2) {
    Hilfe();
    return 2;
  }
  std::string name = argv[1];
  if (name == "--help" || name == "-h" || name == "help") {
    Hilfe();
    return 0;
  }
  // The command's own arguments start after argv[1]. They may be empty, and each command checks
  // them itself.
  std::vector<std::string> argumente(argv + 2, argv + argc);
  // Dispatch takes the first entry whose name matches.
  for (const auto& e : Befehle())
    if (e.name == name) return e.funktion(argumente);
  return Falsch("unbekannter Befehl '" + name + "'");
}

}  // namespace korvane::cli
