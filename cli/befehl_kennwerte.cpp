// korvane-cli kennwerte / stepinfo: the characteristic values of the step response of G(s), as
// the display "Kennwerte" of the time plot shows them.
#include <cstdio>
#include <memory>

#include "befehl.h"
#include "core/ablauf/analysetexte.h"
#include "core/ablauf/sprungkennwerte.h"
#include "rechenargumente.h"

namespace korvane::cli {

namespace {

int Kennwerte(const std::vector<std::string>& argumente) {
  Rechenaufruf aufruf;
  const std::string fehler = ZerlegeAufruf(argumente, {"--json", "--loop", "--kreis"}, aufruf);
  if (!fehler.empty()) return Falsch("kennwerte: " + fehler);

  MeldungenAufStrom meldungen(stderr);
  auto s = std::make_unique<Sitzung>();
  Startwerte(*s);
  if (!LiesDatensatz(aufruf.datei, *s, meldungen)) return 2;
  if (const std::string k = KreisEinstellen(aufruf, *s); !k.empty())
    return Falsch("kennwerte: " + k);
  // Decided before the calculation. When uefkt is unset or a variable parameter exists, a failure
  // counts as a wrong call (status 2) instead of a failed root search (3).
  const bool verboten = !s->ds.uefkt || s->ds.HatVariablenParameter();
  // A fixed seed keeps the root finder's start points, and so the results, the same across runs.
  s->zufall.Saat(RECHNUNG_SAAT);
  const TKennwertRechnung k =
      SprungKennwerteRechnung(s->ds, s->zufall, meldungen, s->einstellungen.kreis);
  if (!k.ok) return verboten ? 2 : STATUS_RECHNUNG;

  if (aufruf.json) {
    const TSprungKennwerte& w = k.werte;
    // Prints null wherever the flag says the value does not exist.
    auto wert = [](bool da, long double x) { return da ? Zahl(x) : std::string("null"); };
    const bool g = w.gueltig;
    // Peak, undershoot and dip times and values need both a valid result and that event. For
    // example, without overshoot, peak_time and peak_value are null while overshoot_percent is
    // still printed.
    std::printf(
        "{\"final_value\": %s, \"valid\": %s, \"reason\": \"%s\", \"rise_time\": %s, "
        "\"t10\": %s, \"t90\": %s, \"overshoot_percent\": %s, \"peak_time\": %s, "
        "\"peak_value\": %s, \"settling_time\": %s, \"undershoot_percent\": %s, "
        "\"undershoot_time\": %s, \"undershoot_value\": %s, \"dip_below_zero_percent\": %s, "
        "\"dip_below_zero_time\": %s, \"dip_below_zero_value\": %s}\n",
        wert(k.endwertVorhanden, w.endwert).c_str(), g ? "true" : "false", k.grund.c_str(),
        wert(g, w.anstiegszeit).c_str(), wert(g, w.t10).c_str(), wert(g, w.t90).c_str(),
        wert(g, w.ueberschwingenProzent).c_str(),
        wert(g && w.ueberschwingen, w.spitzenzeit).c_str(),
        wert(g && w.ueberschwingen, w.spitzenwert).c_str(), wert(g, w.einschwingzeit).c_str(),
        wert(g, w.unterschwingenProzent).c_str(),
        wert(g && w.unterschwingen, w.unterschwingzeit).c_str(),
        wert(g && w.unterschwingen, w.unterschwingwert).c_str(),
        wert(g, w.unterNullProzent).c_str(), wert(g && w.unterNull, w.unterNullZeit).c_str(),
        wert(g && w.unterNull, w.unterNullWert).c_str());
    return 0;
  }
  // The text form prints the same lines the time plot's "Kennwerte" display builds.
  for (const TErgebniszeile& z : KennwertZeilen(k)) std::printf("%s\n", z.text.c_str());
  return 0;
}

const std::string HILFE_KENNWERTE =
    std::string(
        "  kennwerte DATEI [--loop LOOP] [--json]\n"
        "      Kennwerte der Sprungantwort von G(s) (bzw. T(s), S(s)): Endwert G(0), Anstiegszeit "
        "10-90 %,\n"
        "      Ueberschwingweite mit Spitzenwert und -zeit, Einschwingzeit (Band +/- 2 %),\n"
        "      Unterschwingen (Beginn in Gegenrichtung), Rueckschwingen unter Null nach Beginn\n"
        "      in Sollrichtung; exakt auf der Zeitfunktion, unabhaengig vom Zeitgitter\n"
        "      (JSON: null = nicht vorhanden)\n") +
    KREIS_HILFE +
    "\n      Status 2: Aufruf falsch, Datei fehlt oder beschaedigt, A(s) oder variabler\n"
    "      Parameter; 3: Nullstellensuche gescheitert; Meldungen auf stderr";

Befehl regKennwerte("kennwerte", HILFE_KENNWERTE.c_str(), &Kennwerte);
// Same function under a second name.
Befehl regStepinfo("stepinfo", "  stepinfo DATEI [--kreis KREIS] [--json]    wie kennwerte",
                   &Kennwerte);

}  // namespace

}  // namespace korvane::cli
