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

// Builds one JSON object: degree, lead and ok from the search, then the found roots as [re, im]
// pairs in search order, then the grouped distinct roots with their multiplicity. The separator
// depends on the index, so no roots gives "roots": [] and one root gives [[re, im]] with no
// leading comma.
std::string JsonErgebnis(const TNullstellenErgebnis& e, const TNullstellenGruppen& g) {
  std::string t = "{\"degree\": " + std::to_string(e.Grad) +
                  ", \"lead\": " + Zahl(e.Leitkoeffizient) +
                  ", \"ok\": " + (e.OK ? "true" : "false") + ", \"roots\": [";
  // Roots sit at indices 1 to Gefunden, so Gefunden = 0 writes an empty list.
  for (int i = 1; i <= e.Gefunden; ++i)
    t += (i > 1 ? ", [" : "[") + Zahl(e.Re[i]) + ", " + Zahl(e.Im[i]) + "]";
  t += "], \"grouped\": [";
  for (int d = 1; d <= g.Anzahl; ++d)
    t += std::string(d > 1 ? ", " : "") + "{\"re\": " + Zahl(g.Re[d]) +
         ", \"im\": " + Zahl(g.Im[d]) + ", \"multiplicity\": " + std::to_string(g.Vielfachheit[d]) +
         "}";
  return t + "]}";
}

// Plain-text form of the same result. The grouped block is printed only when gruppiert is set,
// while the JSON form always carries it.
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

// Splits switches from coefficients, reads each coefficient as a multiprecision number, runs the
// root search with a fixed seed and prints the result. The exit status is 0 only when the search
// reports OK.
int PolyRoots(const std::vector<std::string>& argumente) {
  bool json = false, gruppiert = false;
  std::vector<std::string> texte;
  for (const std::string& a : argumente) {
    if (a == "--json") {
      json = true;
    } else if (a == "--grouped") {
      gruppiert = true;
    } else if (a.size() > 1 && a[0] == '-' && a[1] == '-') {
      return Falsch("poly-roots: unbekannter Schalter '" + a + "'");
    } else {
      texte.push_back(a);
    }
  }
  // Text i is the factor of s^i, so N+1 texts describe a polynomial of degree at most N. More than
  // MP_POLY_GRAD + 1 texts would not fit the polynomial.
  if (texte.empty()) return Falsch("poly-roots: keine Koeffizienten angegeben");
  if (static_cast<int>(texte.size()) > MP_POLY_GRAD + 1)
    return Falsch("poly-roots: höchstens " + std::to_string(MP_POLY_GRAD + 1) + " Koeffizienten");

  // The typed decimals go straight into the 72-digit numbers: an integer
  // coefficient of 27 digits stays exact, where extended would keep 19.
  MeldungsProtokoll bereich;
  TPolynom p;
  // Each text has its decimal comma turned into a point before parsing, so 1,5 and 1.5 give the
  // same coefficient. The first text that does not parse stops the command through Falsch, before
  // any search runs.
  for (std::size_t i = 0; i < texte.size(); ++i)
    if (!MP_AUS_TEXT(KommaZuPunkt(texte[i]), p[static_cast<int>(i)], bereich))
      return Falsch("poly-roots: '" + texte[i] + "' ist keine Zahl");

  MeldungenAufStrom meldungen(stderr);
  // Messages gathered while parsing are written out only here, after every coefficient has been
  // read.
  for (const Meldung& m : bereich.meldungen) meldungen.Fehler(m.text, m.titel);
  // The degree comes from the parsed polynomial, not from the number of texts. With the inputs 1 2
  // 0 the zero top coefficient does not count.
  const int grad = MP_GRAD(p);
  // An index above the degree that still holds a nonzero value is a coefficient that MP_GRAD left
  // out. It is only announced here and stays in p for the search.
  for (int i = grad + 1; i < static_cast<int>(texte.size()); ++i)
    if (!MP_IST_NULL(p[i]))
      std::fprintf(stderr,
                   "poly-roots: der Koeffizient von s^%d (%s) liegt bei oder unter 1E-1000 und "
                   "zählt nicht für den Grad\n",
                   i, texte[static_cast<std::size_t>(i)].c_str());

  TNullstellenErgebnis e;
  // The search runs only when parsing left no message at all.
  if (bereich.leer()) {
    // A fresh generator with the fixed seed on each call, so the same coefficients give the same
    // roots on every run.
    Zufall zufall(SAAT);
    e = MP_NULLSTELLE(p, zufall, meldungen);
  } else {
    // A coefficient beyond the kernel's range was capped: the search would
    // run on another polynomial, so it does not start.
    e.Grad = grad;
    // Degree and lead still describe the parsed polynomial, so the output shows what was read even
    // though no roots were searched for.
    e.Leitkoeffizient = MP_NACH_EXTENDED(p[grad]);
    e.Grund = TNullstellenGrund::ArithmetikGemeldet;
    meldungen.Fehler(NullstellenGrundText(e.Grund));
  }
  if (!e.OK) MeldeNullstellenFehler(meldungen);
  // Grouping is computed in every case from whatever roots e holds, even when the text output will
  // not show it.
  const TNullstellenGruppen g = NullstellenZusammenfassen(e.Re, e.Im, e.Gefunden);

  if (json)
    std::printf("%s\n", JsonErgebnis(e, g).c_str());
  else
    TextErgebnis(e, g, gruppiert);
  // A failed search or a rejected coefficient range ends with STATUS_RECHNUNG after the result has
  // been printed.
  return e.OK ? 0 : STATUS_RECHNUNG;
}

constexpr const char* HILFE =
    "  poly-roots C0 C1 ... CN [--json] [--grouped]\n"
    "      Nullstellen von C0 + C1 s + ... + CN s^N (Dezimalkomma oder -punkt, auf 72\n"
    "      Stellen gelesen): Grad, Leitkoeffizient, OK und die Wurzeln in der Reihenfolge\n"
    "      der Suche; --grouped zeigt auch die verschiedenen Nullstellen mit\n"
    "      Vielfachheit. Koeffizienten mit Betrag bis 1E-1000 zaehlen nicht fuer den Grad\n"
    "      (ein solcher hoechster Koeffizient wird gemeldet). Jede Wurzel wird am Polynom\n"
    "      geprueft, das Produkt aller Wurzeln mit ihren Vielfachheiten ebenso; danach\n"
    "      werden Real- und Imaginaerteile unter 1E-20 auf 0 gesetzt (eine Wurzel nahe\n"
    "      1E-20 verliert dabei ihre relative Genauigkeit). Zahlen ueber etwa 1E4489\n"
    "      oder unter 1E-4488 liegen ausserhalb des Zahlenbereichs: Meldung, die Suche\n"
    "      unterbleibt.\n"
    "      Status 2: Aufruf falsch; 3: Suche gescheitert oder Zahl ausserhalb des\n"
    "      Zahlenbereichs; Meldungen auf stderr";

// Constructed at static initialization with the command name, help text and handler. Nothing else
// in this file calls PolyRoots.
Befehl reg("poly-roots", HILFE, &PolyRoots);

}  // namespace

}  // namespace korvane::cli
