// korvane-cli time / zeit: the time responses of a data set as CSV or JSON.
#include <cstdio>
#include <memory>

#include "befehl.h"
#include "core/ablauf/rechnung.h"
#include "core/datei/datensatzdatei.h"
#include "rechenargumente.h"

namespace korvane::cli {

namespace {

// A Monte-Carlo run: curve 1 nominal, the samples, then the upper and the lower envelope.
int MonteCarloZeitAusgabe(const TKurvenSpeicher& k, int punkte, int kurven, bool json) {
  // The whole output is built in one string and written with a single fwrite at the end.
  std::string text;
  text.reserve(kAusgabeStueck + 64);
  auto zahl = [&text](long double x) { HaengeKurzeZahlAnUndGibAus(text, x); };
  // JSON: t from row 1, then one array per curve, then the two envelope arrays, upper before
  // lower.
  if (json) {
    text += "{\"valid\": true, \"t\": [";
    for (int i = 1; i <= punkte; ++i) {
      if (i > 1) text += ", ";
      zahl(k.Wert(1, i));
    }
    text += "], \"curves\": [";
    for (int c = 1; c <= kurven; ++c) {
      text += c > 1 ? ", [" : "[";
      for (int i = 1; i <= punkte; ++i) {
        if (i > 1) text += ", ";
        zahl(k.Wert(TKurvenSpeicher::ZeitZeile(c), i));
      }
      text += "]";
    }
    // Each pass opens with "]", which closes the array before it: the curves list before upper,
    // and upper before lower. The final "]}" closes lower and the object.
    for (const char* name : {"upper", "lower"}) {
      text += std::string("], \"") + name + "\": [";
      for (int i = 1; i <= punkte; ++i) {
        if (i > 1) text += ", ";
        // The envelope at point i is recomputed over all kurven curves, at each point and in each
        // pass.
        const THuelle h = Huelle(k, kurven, i, &TKurvenSpeicher::ZeitZeile);
        zahl(name[0] == 'u' ? h.oben : h.unten);
      }
    }
    text += "]}\n";
  } else {
    text += "t";
    // With kurven = 3 the header reads t,a1,a2,a3,a_max,a_min, and each row follows that order.
    for (int c = 1; c <= kurven; ++c) text += ",a" + std::to_string(c);
    text += ",a_max,a_min\n";
    for (int i = 1; i <= punkte; ++i) {
      zahl(k.Wert(1, i));
      for (int c = 1; c <= kurven; ++c) {
        text += ',';
        zahl(k.Wert(TKurvenSpeicher::ZeitZeile(c), i));
      }
      const THuelle h = Huelle(k, kurven, i, &TKurvenSpeicher::ZeitZeile);
      text += ',';
      zahl(h.oben);
      text += ',';
      zahl(h.unten);
      text += '\n';
    }
  }
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}

// Reads the options and the input signal, checks the Monte-Carlo settings, loads the data set,
// runs ZeitRechnung and prints the curves as CSV or JSON.
int Zeit(const std::vector<std::string>& argumente) {
  Rechenaufruf aufruf;
  const std::string fehler = ZerlegeAufruf(
      argumente, {"--input", "--partial", "--montecarlo", "--csv", "--json", "--loop", "--kreis"},
      aufruf);
  if (!fehler.empty()) return Falsch("time: " + fehler);
  // Impulse is the default when --input is absent, and LiesSignal may replace it.
  Signalart art = Signalart::Impuls;
  TEingangsbild bild;
  const std::string signalFehler = LiesSignal(aufruf.signal, art, bild);
  if (!signalFehler.empty()) return Falsch("time: " + signalFehler);
  int mcAnzahl = 0;
  long double mcToleranz = 0.0L;
  const bool monteCarlo = !aufruf.montecarlo.empty();
  // These checks need only the arguments, so a bad combination fails before the file is read.
  if (monteCarlo) {
    const std::string mcFehler = LiesMonteCarlo(aufruf.montecarlo, mcAnzahl, mcToleranz);
    if (!mcFehler.empty()) return Falsch("time: " + mcFehler);
    if (art != Signalart::Sprung) return Falsch("time: --montecarlo nur mit --input step");
    if (aufruf.Hat("--partial")) return Falsch("time: --montecarlo nicht mit --partial");
  }

  MeldungenAufStrom meldungen(stderr);
  auto s = std::make_unique<Sitzung>();
  Startwerte(*s);
  s->slotLeser = SlotLeser({});
  if (!LiesDatensatz(aufruf.datei, *s, meldungen)) return 2;
  if (const std::string k = KreisEinstellen(aufruf, *s); !k.empty()) return Falsch("time: " + k);
  if (monteCarlo) {
    // A variable parameter belongs to the data set, so this check can only come after the load.
    if (s->ds.HatVariablenParameter())
      return Falsch("time: --montecarlo nur ohne variablen Parameter");
    MonteCarloEinstellen(*s, mcAnzahl, mcToleranz);
  }
  // A failed computation returns STATUS_RECHNUNG and prints nothing on stdout.
  if (!ZeitRechnung(*s, bild, meldungen)) return STATUS_RECHNUNG;
  // An invalid time function is still printed after the warning, and the plain JSON carries
  // "valid": false.
  if (!s->ergebnis.Zeitfunktion_gueltig) WarnungUnvollstaendig();

  const TZeitgitter& gitter = s->ergebnis.zeitgitter;
  int kurven = s->KurvenAnzahl;
  if (aufruf.Hat("--partial")) {
    // The whole signal and its terms, all of the (last) decomposition.
    s->kurven.ExtremwerteZuruecksetzen();
    kurven = TeilverlaeufeBerechnen(*s);
  }
  const TKurvenSpeicher& k = s->kurven;
  // --partial was already refused together with --montecarlo, so this branch always prints the
  // session's own curve count, over gitter.n points.
  if (monteCarlo) return MonteCarloZeitAusgabe(k, gitter.n, kurven, aufruf.json);

  // Plain JSON: t from row 1 and each curve from its ZeitZeile row, the same rows the CSV uses.
  if (aufruf.json) {
    std::printf("{\"valid\": %s, \"t\": [", s->ergebnis.Zeitfunktion_gueltig ? "true" : "false");
    for (int i = 1; i <= gitter.n; ++i)
      std::printf("%s%s", i > 1 ? ", " : "", Zahl(k.Wert(1, i)).c_str());
    std::printf("], \"curves\": [");
    for (int c = 1; c <= kurven; ++c) {
      std::printf("%s[", c > 1 ? ", " : "");
      for (int i = 1; i <= gitter.n; ++i)
        std::printf("%s%s", i > 1 ? ", " : "",
                    Zahl(k.Wert(TKurvenSpeicher::ZeitZeile(c), i)).c_str());
      std::printf("]");
    }
    std::printf("]}\n");
    return 0;
  }
  // CSV: a header of t,a1 to aN, then one row per grid point with t first.
  std::printf("t");
  for (int c = 1; c <= kurven; ++c) std::printf(",a%d", c);
  std::printf("\n");
  for (int i = 1; i <= gitter.n; ++i) {
    std::printf("%s", Zahl(k.Wert(1, i)).c_str());
    for (int c = 1; c <= kurven; ++c)
      std::printf(",%s", Zahl(k.Wert(TKurvenSpeicher::ZeitZeile(c), i)).c_str());
    std::printf("\n");
  }
  return 0;
}

// Defined before regTime so that HILFE_TIME is already built when regTime takes its c_str().
const std::string HILFE_TIME =
    std::string(
        "  time DATEI [--input SIGNAL] [--partial] [--montecarlo N,TOL] [--loop LOOP]\n"
        "       [--csv|--json]\n"
        "      Zeitverlaeufe des Datensatzes: CSV t,a1[,a2,a3,a4] mit nzeit Zeilen\n"
        "      (--partial: Gesamtsignal und alle Teilverlaeufe)\n"
        "      --montecarlo N,TOL (nur mit --input step): Monte-Carlo-Analyse mit N Laeufen\n"
        "      (10, 20, 30, 40, 50, 60, 80, 100, 200, 500) und Toleranz TOL (0.05 = +/- 5 %),\n"
        "      CSV t,a1 (Nennwerte),a2..aN (Stichproben),a_max,a_min (Huellkurven),\n"
        "      Zahlen in doppelter Genauigkeit\n"
        "      SIGNAL: impulse (Vorgabe), step, ramp, sine:A,OMEGA,PHI (PHI in Grad),\n"
        "      general:z2,z1,z0,n2,n1,n0\n"
        "      (jeder Wert wie im Eingabefeld zwischen -1E+10 und +1E+10)\n") +
    KREIS_HILFE +
    "\n      Status 2: Aufruf falsch oder Signal abgelehnt, Datei fehlt oder beschaedigt;\n"
    "      3: Nullstellensuche gescheitert; Meldungen auf stderr";
constexpr const char* HILFE_ZEIT =
    "  zeit DATEI [--input impuls|sprung|rampe|sinus:A,OMEGA,PHI|allgemein:...] [--partial]\n"
    "       [--montecarlo N,TOL] [--kreis KREIS] [--csv|--json]    wie time";

Befehl regTime("time", HILFE_TIME.c_str(), &Zeit);
// Both names run Zeit with the same parsing; only the help line differs.
Befehl regZeit("zeit", HILFE_ZEIT, &Zeit);

}  // namespace

}  // namespace korvane::cli
