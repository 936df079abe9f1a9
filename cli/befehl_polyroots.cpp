// korvane-cli poly-roots: the roots of a polynomial typed as its coefficients.
#include <cstdio>
#include <string>
#include <vector>

#include "befehl.h"
#include "core/kernel/mpzahl.h"
#include "core/kernel/nullstelle.h"
#include "core/kernel/polynom.h"
#include "core/plattform/meldungen.h"
#include "core/plattform/zahltext.h"
#include "core/plattform/zufall.h"
#include "rechenargumente.h"

namespace korvane::cli {

namespace {

// The seed the calculations use, so a restart draws the same start points as in the program.
constexpr std::uint32_t SAAT = 160548;

std::string JsonErgebnis(const TNullstellenErgebnis& e, const TNullstellenGruppen& g) {
  std::string t = "{\"degree\": " + std::to_string(e.Grad) +
                  ", \"lead\": " + Zahl(e.Leitkoeffizient) +
                  ", \"ok\": " + (e.OK ? "true" : "false") + ", \"roots\": [";
  for (int i = 1; i <= e.Gefunden; ++i)
    t += (i > 1 ? ", [" : "[") + Zahl(e.Re[i]) + ", " + Zahl(e.Im[i]) + "]";
  t += "], \"grouped\": [";
  for (int d = 1; d <= g.Anzahl; ++d)
    t += std::string(d > 1 ? ", " : "") + "{\"re\": " + Zahl(g.Re[d]) +
         ", \"im\": " + Zahl(g.Im[d]) + ", \"multiplicity\": " + std::to_string(g.Vielfachheit[d]) +
         "}";
  return t + "]}";
}

void TextErgebnis(const TNullstellenErgebnis& e, const TNullstellenGruppen& g, bool gruppiert) {
  std::printf("Grad %d\nLeitkoeffizient %s\nOK %s\n", e.Grad, Zahl(e.Leitkoeffizient).c_str(),
              e.OK ? "ja" : "nein");
  for (int i = 1; i <= e.Gefunden; ++i)
    std::printf("  %2d: (%s, %s)\n", i, Zahl(e.Re[i]).c_str(), Zahl(e.Im[i]).c_str());
  if (!gruppiert) return;
  std::printf("Verschiedene Nullstellen %d\n", g.Anzahl);
  for (int d = 1; d <= g.Anzahl; ++d)
    std::printf("  %2d: (%s, %s)  Vielfachheit %d\n", d, Zahl(g.Re[d]).c_str(),
                Zahl(g.Im[d]).c_str(), g.Vielfachheit[d]);
}

int PolyRoots(const std::vector<std::string>& argumente) {
  bool json = false, gruppiert = false;
  std::vector<long double> koeffizienten;
  for (const std::string& a : argumente) {
    if (a == "--json") {
      json = true;
    } else if (a == "--grouped") {
      gruppiert = true;
    } else if (a.size() > 1 && a[0] == '-' && a[1] == '-') {
      return Falsch("poly-roots: unbekannter Schalter '" + a + "'");
    } else {
      // As a typed number: decimal comma allowed, then extended.
      const ZahlErgebnis z = EingabeZuZahl(a);
      if (!z.ok()) return Falsch("poly-roots: '" + a + "' ist keine Zahl");
      koeffizienten.push_back(z.wert);
    }
  }
  if (koeffizienten.empty()) return Falsch("poly-roots: keine Koeffizienten angegeben");
  if (static_cast<int>(koeffizienten.size()) > MP_POLY_GRAD + 1)
    return Falsch("poly-roots: höchstens " + std::to_string(MP_POLY_GRAD + 1) + " Koeffizienten");

  TPolynom p;
  for (std::size_t i = 0; i < koeffizienten.size(); ++i)
    p[static_cast<int>(i)] = MP_AUS_EXTENDED(koeffizienten[i]);

  MeldungenAufStrom meldungen(stderr);
  Zufall zufall(SAAT);
  const TNullstellenErgebnis e = MP_NULLSTELLE(p, zufall, meldungen);
  if (!e.OK) MeldeNullstellenFehler(meldungen);
  const TNullstellenGruppen g = NullstellenZusammenfassen(e.Re, e.Im, e.Gefunden);

  if (json)
    std::printf("%s\n", JsonErgebnis(e, g).c_str());
  else
    TextErgebnis(e, g, gruppiert);
  return e.OK ? 0 : STATUS_RECHNUNG;
}

constexpr const char* HILFE =
    "  poly-roots C0 C1 ... CN [--json] [--grouped]\n"
    "      Nullstellen von C0 + C1 s + ... + CN s^N (Dezimalkomma oder -punkt): Grad,\n"
    "      Leitkoeffizient, OK und die Wurzeln in der Reihenfolge der Suche; --grouped\n"
    "      zeigt auch die verschiedenen Nullstellen mit Vielfachheit.\n"
    "      Status 2: Aufruf falsch; 3: Suche gescheitert; Meldungen auf stderr";

Befehl reg("poly-roots", HILFE, &PolyRoots);

}  // namespace

}  // namespace korvane::cli
