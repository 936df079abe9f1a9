#pragma once
// Commands of korvane-cli. Each command lives in its own file and registers
// itself with a static `Befehl` object; main.cpp only dispatches.

#include <string>
#include <vector>

namespace korvane::cli {

// Returns the exit status: 0 success, 2 bad arguments, other values as the command documents.
using BefehlsFunktion = int (*)(const std::vector<std::string>& argumente);

struct Befehl {
  Befehl(const char* name, const char* hilfe, BefehlsFunktion f);
};

struct Eintrag {
  std::string name;
  std::string hilfe;  // usage lines shown by --help
  BefehlsFunktion funktion;
};

std::vector<Eintrag>& Befehle();

// Prints "korvane-cli: <text>" to stderr and returns 2.
int Falsch(const std::string& text);

// Help or the command named by argv[1]; the exit status of the program.
int Ausfuehren(int argc, char** argv);

}  // namespace korvane::cli
