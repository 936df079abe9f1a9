// korvane-cli time / zeit: the time responses of a data set as CSV or JSON.
#include <cstdio>
#include <memory>

#include "befehl.h"
#include "core/ablauf/rechnung.h"
#include "core/datei/datensatzdatei.h"
#include "rechenargumente.h"

namespace korvane::cli {

namespace {

int Zeit(const std::vector<std::string>& argumente) {
  Rechenaufruf aufruf;
  const std::string fehler =
      ZerlegeAufruf(argumente, {"--input", "--partial", "--csv", "--json"}, aufruf);
  if (!fehler.empty()) return Falsch("time: " + fehler);
  Signalart art = Signalart::Impuls;
  TEingangsbild bild;
  const std::string signalFehler = LiesSignal(aufruf.signal, art, bild);
  if (!signalFehler.empty()) return Falsch("time: " + signalFehler);

  MeldungenAufStrom meldungen(stderr);
  auto s = std::make_unique<Sitzung>();
  Startwerte(*s);
  s->slotLeser = SlotLeser({});
  if (!LiesDatensatz(aufruf.datei, *s, meldungen)) return 2;
  if (!ZeitRechnung(*s, bild, meldungen)) return STATUS_RECHNUNG;
  if (!s->ergebnis.Zeitfunktion_gueltig) WarnungUnvollstaendig();

  const TZeitgitter& gitter = s->ergebnis.zeitgitter;
  int kurven = s->KurvenAnzahl;
  if (aufruf.Hat("--partial")) {
    // The whole signal and its terms, all of the (last) decomposition.
    s->kurven.ExtremwerteZuruecksetzen();
    kurven = TeilverlaeufeBerechnen(*s);
  }
  const TKurvenSpeicher& k = s->kurven;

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

constexpr const char* HILFE_TIME =
    "  time DATEI [--input SIGNAL] [--partial] [--csv|--json]\n"
    "      Zeitverlaeufe des Datensatzes: CSV t,a1[,a2,a3,a4] mit nzeit Zeilen\n"
    "      (--partial: Gesamtsignal und alle Teilverlaeufe)\n"
    "      SIGNAL: impulse (Vorgabe), step, ramp, sine:A,OMEGA,PHI (PHI in Grad),\n"
    "      general:z2,z1,z0,n2,n1,n0\n"
    "      Status 2: Datei fehlt oder beschaedigt; 3: Nullstellensuche gescheitert";
constexpr const char* HILFE_ZEIT =
    "  zeit DATEI [--input impuls|sprung|rampe|sinus:A,OMEGA,PHI|allgemein:...] [--partial]\n"
    "       [--csv|--json]    wie time";

Befehl regTime("time", HILFE_TIME, &Zeit);
Befehl regZeit("zeit", HILFE_ZEIT, &Zeit);

}  // namespace

}  // namespace korvane::cli
