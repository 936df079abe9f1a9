#pragma once
// A Meldungen that forwards every box to another and counts them. The kernel reports trouble only
// through its boxes, so a routine that must not go on after any of them (an assembly whose number
// was capped, a search whose iterate left the range) counts what went through.

#include <string>

#include "core/plattform/meldungen.h"

namespace korvane {

class MeldungsZaehler : public Meldungen {
 public:
  explicit MeldungsZaehler(Meldungen& ziel) : ziel_(ziel) {}
  void Fehler(const std::string& text, const std::string& titel) override {
    ++anzahl;
    ziel_.Fehler(text, titel);
  }
  void Information(const std::string& text, const std::string& titel) override {
    ++anzahl;
    ziel_.Information(text, titel);
  }
  bool Frage(const std::string& text, const std::string& titel, bool neinVorgabe,
             bool warnung) override {
    ++anzahl;
    return ziel_.Frage(text, titel, neinVorgabe, warnung);
  }
  void Schlicht(const std::string& titel, const std::string& text) override {
    ++anzahl;
    ziel_.Schlicht(titel, text);
  }
  void Piep() override { ziel_.Piep(); }

  int anzahl = 0;

 private:
  Meldungen& ziel_;
};

}  // namespace korvane
