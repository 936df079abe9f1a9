// korvane-cli freqinfo / frequenzkennwerte: resonance peak, bandwidth and sensitivity peak of the
// function under study, exact from its polynomials.
#include <cmath>
#include <cstdio>
#include <memory>

#include "befehl.h"
#include "core/ablauf/frequenzkennwerte_rechnung.h"
#include "rechenargumente.h"

namespace korvane::cli {

namespace {

// Gives null when the value was not requested (da false) or no peak exists. A peak at infinity
// prints omega as the string "inf", since JSON has no infinity.
std::string JsonSpitze(const TSpitze& s, bool da) {
  if (!da || !s.vorhanden) return "null";
  return "{\"factor\": " + Zahl(s.betrag) + ", \"db\": " + Zahl(s.dezibel) +
         ", \"omega\": " + (s.beiUnendlich ? std::string("\"inf\"") : Zahl(s.omega)) + "}";
}

int Frequenzkennwerte(const std::vector<std::string>& argumente) {
  Rechenaufruf aufruf;
  const std::string fehler = ZerlegeAufruf(argumente, {"--json", "--loop", "--kreis"}, aufruf);
  if (!fehler.empty()) return Falsch("freqinfo: " + fehler);

  MeldungenAufStrom meldungen(stderr);
  auto s = std::make_unique<Sitzung>();
  Startwerte(*s);
  if (!LiesDatensatz(aufruf.datei, *s, meldungen)) return 2;
  if (const std::string k = KreisEinstellen(aufruf, *s); !k.empty())
    return Falsch("freqinfo: " + k);
  // A fixed seed makes the root finder draw the same start points on every run, so repeated calls
  // give identical numbers.
  s->zufall.Saat(RECHNUNG_SAAT);
  const TFrequenzkennwerte k =
      FrequenzkennwerteRechnung(s->ds, s->einstellungen.kreis, s->zufall, meldungen);
  if (!k.ok) return STATUS_RECHNUNG;

  if (aufruf.json) {
    // The bandwidth is null when none exists. The sensitivity peak is null unless the calculation
    // covered S(s) (mitS).
    std::printf("{\"resonance\": %s, \"bandwidth\": %s, \"sensitivity_peak\": %s}\n",
                JsonSpitze(k.resonanz, true).c_str(),
                k.bandbreiteVorhanden ? Zahl(k.bandbreite).c_str() : "null",
                JsonSpitze(k.empfindlichkeit, k.mitS).c_str());
    return 0;
  }
  // The text form uses the same lines as the program, worded for the chosen loop setting and
  // transfer function.
  for (const std::string& z : FrequenzkennwerteZeilen(k, s->einstellungen.kreis, s->ds.uefkt))
    std::printf("%s\n", z.c_str());
  return 0;
}

const std::string HILFE =
    std::string(
        "  freqinfo DATEI [--loop LOOP] [--json]\n"
        "      Frequenzkennwerte von G(s), T(s) oder S(s), exakt aus den Polynomen:\n"
        "      Resonanzueberhoehung M_r (dB und Faktor) mit omega_r, Bandbreite omega_b\n"
        "      (|F| 3 dB unter |F(0)|) und die Empfindlichkeitsspitze M_s = max |S(j omega)|\n"
        "      des Kreises mit ihrer Frequenz (JSON: null = nicht vorhanden)\n"
        "      Status 2: Datei fehlt oder beschaedigt; 3: Rechnung abgelehnt oder\n"
        "      Nullstellensuche gescheitert\n") +
    KREIS_HILFE;

// Both names run the same function.
Befehl regFreqinfo("freqinfo", HILFE.c_str(), &Frequenzkennwerte);
Befehl regFrequenzkennwerte("frequenzkennwerte",
                            "  frequenzkennwerte DATEI [--kreis KREIS] [--json]    wie freqinfo",
                            &Frequenzkennwerte);

}  // namespace

}  // namespace korvane::cli
