#include "rechenargumente.h"

#include <algorithm>
#include <cmath>

#include "core/datei/datensatzdatei.h"
#include "core/plattform/zahltext.h"

namespace korvane::cli {

namespace {

// Comma-separated numbers; false when one does not convert or the count is wrong.
bool Zahlenliste(const std::string& text, std::size_t anzahl, std::vector<long double>& werte) {
  werte.clear();
  std::size_t anfang = 0;
  while (true) {
    const std::size_t komma = text.find(',', anfang);
    const ZahlErgebnis z = TextZuZahl(text.substr(anfang, komma - anfang));
    if (!z.ok()) return false;
    werte.push_back(z.wert);
    if (komma == std::string::npos) break;
    anfang = komma + 1;
  }
  return werte.size() == anzahl;
}

bool Praefix(const std::string& text, const std::string& p, std::string& rest) {
  if (text.rfind(p, 0) != 0) return false;
  rest = text.substr(p.size());
  return true;
}

}  // namespace

bool Rechenaufruf::Hat(const std::string& name) const {
  return std::find(schalter.begin(), schalter.end(), name) != schalter.end();
}

std::string ZerlegeAufruf(const std::vector<std::string>& argumente,
                          const std::vector<std::string>& erlaubt, Rechenaufruf& aufruf) {
  for (std::size_t i = 0; i < argumente.size(); ++i) {
    const std::string& a = argumente[i];
    if (a.rfind("--", 0) != 0) {
      if (!aufruf.datei.empty()) return "mehr als eine Datei: '" + a + "'";
      aufruf.datei = a;
      continue;
    }
    if (std::find(erlaubt.begin(), erlaubt.end(), a) == erlaubt.end())
      return "unbekannte Option '" + a + "'";
    if (a == "--input") {
      if (i + 1 >= argumente.size()) return "--input braucht ein Signal";
      aufruf.signal = argumente[++i];
      continue;
    }
    if (a == "--json") aufruf.json = true;
    aufruf.schalter.push_back(a);
  }
  if (aufruf.datei.empty()) return "welche Datensatz-Datei?";
  return {};
}

std::string LiesSignal(const std::string& text, Signalart& art, TEingangsbild& bild) {
  std::string rest;
  std::vector<long double> w;
  if (text == "impulse" || text == "impuls") {
    art = Signalart::Impuls;
  } else if (text == "step" || text == "sprung") {
    art = Signalart::Sprung;
  } else if (text == "ramp" || text == "rampe") {
    art = Signalart::Rampe;
  } else if (Praefix(text, "sine:", rest) || Praefix(text, "sinus:", rest)) {
    if (!Zahlenliste(rest, 3, w)) return "sine:A,OMEGA,PHI erwartet drei Zahlen";
    if (w[0] < 1e-10L) return "Die Amplitude muss  > 1E-10  sein!";
    art = Signalart::Sinus;
    bild = SinusBild(w[0], w[1], w[2]);
    return {};
  } else if (Praefix(text, "general:", rest) || Praefix(text, "allgemein:", rest)) {
    if (!Zahlenliste(rest, 6, w)) return "general:z2,z1,z0,n2,n1,n0 erwartet sechs Zahlen";
    // As the input window takes them: tiny coefficients are zero, and E(s) must be proper.
    for (long double& c : w)
      if (std::fabs(c) <= 1e-10L) c = 0.0L;
    auto grad = [](long double c2, long double c1) { return c2 != 0 ? 2 : (c1 != 0 ? 1 : 0); };
    if (grad(w[0], w[1]) > grad(w[3], w[4]))
      return "Der Zähler- Grad darf nicht größer sein, als der Nenner- Grad!";
    art = Signalart::Allgemein;
    AllgemeinerEingang a;
    a.z2 = w[0], a.z1 = w[1], a.z0 = w[2], a.n2 = w[3], a.n1 = w[4], a.n0 = w[5];
    bild = AllgemeinesBild(a);
    return {};
  } else {
    return "unbekanntes Signal '" + text + "'";
  }
  bild = Eingangsbild(art, Einstellungen{});
  return {};
}

bool LiesDatensatz(const std::string& datei, Sitzung& s, Meldungen& m) {
  return LiesDatensatzDatei(datei, datei, s.ds, m).ok();
}

std::string Zahl(long double x) {
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, "%.20Lg", x);
  return puffer;
}

void WarnungUnvollstaendig() {
  std::fprintf(stderr,
               "  Die dargestellte Zeitfunktion ist\nnicht richtig oder nicht vollständig !\n"
               "Bei der zugehörigen Bildfunktion ist\nZÄHLERGRAD >= NENNERGRAD\n");
}

}  // namespace korvane::cli
