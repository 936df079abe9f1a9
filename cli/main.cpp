// korvane-cli: the core and the pictures without a screen.
#include <QGuiApplication>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "befehl.h"

namespace korvane::cli {

std::vector<Eintrag>& Befehle() {
  static std::vector<Eintrag> befehle;
  return befehle;
}

Befehl::Befehl(const char* name, const char* hilfe, BefehlsFunktion f) {
  Befehle().push_back({name, hilfe, f});
}

int Falsch(const std::string& text) {
  std::fprintf(stderr, "korvane-cli: %s\n(korvane-cli --help zeigt die Befehle)\n", text.c_str());
  return 2;
}

}  // namespace korvane::cli

namespace {

void Hilfe() {
  std::printf("korvane-cli BEFEHL [ARGUMENTE]\n\nBefehle:\n");
  for (const auto& e : korvane::cli::Befehle()) std::printf("%s\n", e.hilfe.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  const std::string name = argc >= 2 ? argv[1] : "";
  // Pictures need fonts, which need a GUI application; there is no screen here. The calculating
  // commands need no Qt, and starting it would cost them more than a whole calculation.
  std::optional<QGuiApplication> app;
  if (name == "render") {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    app.emplace(argc, argv);
  }
  std::setlocale(LC_NUMERIC, "C");

  if (argc < 2) {
    Hilfe();
    return 2;
  }
  if (name == "--help" || name == "-h" || name == "help") {
    Hilfe();
    return 0;
  }
  std::vector<std::string> argumente(argv + 2, argv + argc);
  for (const auto& e : korvane::cli::Befehle())
    if (e.name == name) return e.funktion(argumente);
  return korvane::cli::Falsch("unbekannter Befehl '" + name + "'");
}
