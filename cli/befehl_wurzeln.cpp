// korvane-cli roots / wurzeln: zeros and poles of G(s) (or A(s)) of a data set.
#include <cstdio>
#include <memory>

#include "befehl.h"
#include "core/ablauf/rechnung.h"
#include "core/kernel/kreis.h"
#include "core/kernel/nullstelle.h"
#include "core/kernel/polynom.h"
#include "rechenargumente.h"

namespace korvane::cli {

namespace {

// Same layout as the poly-roots JSON: the found roots in search order, then the distinct roots
// with their multiplicity, grouped here for this result alone.
std::string JsonWurzeln(const TNullstellenErgebnis& e) {
  std::string t = "{\"degree\": " + std::to_string(e.Grad) +
                  ", \"lead\": " + Zahl(e.Leitkoeffizient) +
                  ", \"ok\": " + (e.OK ? "true" : "false") + ", \"roots\": [";
  for (int i = 1; i <= e.Gefunden; ++i)
    t += (i > 1 ? ", [" : "[") + Zahl(e.Re[i]) + ", " + Zahl(e.Im[i]) + "]";
  t += "], \"grouped\": [";
  const TNullstellenGruppen g = NullstellenZusammenfassen(e.Re, e.Im, e.Gefunden);
  for (int d = 1; d <= g.Anzahl; ++d)
    t += std::string(d > 1 ? ", " : "") + "{\"re\": " + Zahl(g.Re[d]) +
         ", \"im\": " + Zahl(g.Im[d]) + ", \"multiplicity\": " + std::to_string(g.Vielfachheit[d]) +
         "}";
  return t + "]}";
}

void TextWurzeln(const char* titel, const TNullstellenErgebnis& e) {
  std::printf("%s: Grad %d  Leitkoeffizient %s  OK %s\n", titel, e.Grad,
              Zahl(e.Leitkoeffizient).c_str(), e.OK ? "ja" : "nein");
  for (int i = 1; i <= e.Gefunden; ++i)
    std::printf("  %2d: (%s, %s)\n", i, Zahl(e.Re[i]).c_str(), Zahl(e.Im[i]).c_str());
}

// Builds the function chosen by the loop setting, searches the roots of tf.Z and tf.N and prints
// both. Status 0 needs both searches to be OK.
int Wurzeln(const std::vector<std::string>& argumente) {
  Rechenaufruf aufruf;
  const std::string fehler = ZerlegeAufruf(argumente, {"--json", "--loop", "--kreis"}, aufruf);
  if (!fehler.empty()) return Falsch("roots: " + fehler);

  MeldungenAufStrom meldungen(stderr);
  auto s = std::make_unique<Sitzung>();
  Startwerte(*s);
  if (!LiesDatensatz(aufruf.datei, *s, meldungen)) return 2;
  // Applies --loop/--kreis to the session before the function is built, so
  // UntersuchteFunktionBilden sees the chosen loop.
  if (const std::string k = KreisEinstellen(aufruf, *s); !k.empty()) return Falsch("roots: " + k);

  s->zufall.Saat(RECHNUNG_SAAT);
  TUebertragungsfunktion tf;
  if (!UntersuchteFunktionBilden(s->ds, s->einstellungen.kreis, tf, meldungen))
    return STATUS_RECHNUNG;
  // An all-zero numerator or denominator has no roots to look for.
  TNullstellenErgebnis zaehler, nenner;
  // If either polynomial is all zero, both searches are skipped, not only the one for the zero
  // polynomial.
  const bool nullpolynom = MP_IST_NULL(tf.Z) || MP_IST_NULL(tf.N);
  if (!nullpolynom) {
    // Both calls use s->zufall, which is seeded once above. The second search starts from whatever
    // state the first one leaves, so swapping the two calls may change its start points.
    zaehler = MP_NULLSTELLE(tf.Z, s->zufall, meldungen);
    nenner = MP_NULLSTELLE(tf.N, s->zufall, meldungen);
  }
  const bool ok = zaehler.OK && nenner.OK;
  // One report covers both searches.
  if (!ok) MeldeNullstellenFehler(meldungen);

  // Both JSON objects go into one line, in the same order as the two text blocks.
  if (aufruf.json) {
    std::printf("{\"numerator\": %s, \"denominator\": %s}\n", JsonWurzeln(zaehler).c_str(),
                JsonWurzeln(nenner).c_str());
  } else {
    TextWurzeln("Zaehler (Nullstellen)", zaehler);
    TextWurzeln("Nenner (Pole)", nenner);
  }
  return ok ? 0 : STATUS_RECHNUNG;
}

// Defined before regRoots on purpose. Namespace-scope objects in one file are initialized in the
// order they are defined, and regRoots takes HILFE_ROOTS.c_str(), which needs the string already
// built.
const std::string HILFE_ROOTS =
    std::string(
        "  roots DATEI [--loop LOOP] [--json]\n"
        "      Null- und Polstellen von G(s) bzw. A(s): Grad, Leitkoeffizient, OK und die\n"
        "      Wurzeln in der Reihenfolge der Nullstellensuche\n") +
    KREIS_HILFE +
    "\n      Status 2: Aufruf falsch, Datei fehlt oder beschaedigt; 3: Nullstellensuche\n"
    "      gescheitert; Meldungen auf stderr";

Befehl regRoots("roots", HILFE_ROOTS.c_str(), &Wurzeln);
Befehl regWurzeln("wurzeln", "  wurzeln DATEI [--kreis KREIS] [--json]    wie roots", &Wurzeln);

}  // namespace

}  // namespace korvane::cli
