// korvane-cli margins / reserven: the stability margins of the loop G(s) and the verdict on the
// closed loop, as the display "Stabilitäts-Tests" shows them.
#include <cstdio>
#include <memory>

#include "befehl.h"
#include "core/ablauf/analysetexte.h"
#include "core/ablauf/stabilitaetstest.h"
#include "rechenargumente.h"

namespace korvane::cli {

namespace {

// null stands for an infinite margin (JSON has no infinity).
std::string JsonWert(bool endlich, long double x) {
  return endlich ? Zahl(x) : "null";
}

// Writes each crossover as an object whose margin sits under the key given by reserve. faktor adds
// the margin converted by Faktor, which is used for the phase crossovers because their margin is
// in dB. An empty vector gives [].
std::string JsonDurchtritte(const std::vector<TDurchtritt>& d, const char* reserve, bool faktor) {
  std::string t = "[";
  for (std::size_t i = 0; i < d.size(); ++i)
    t += std::string(i ? ", " : "") + "{\"omega\": " + Zahl(d[i].omega) +
         ", \"mag_db\": " + Zahl(d[i].betragDb) + ", \"phase_deg\": " + Zahl(d[i].phaseGrad) +
         ", \"" + reserve + "\": " + Zahl(d[i].reserve) +
         (faktor ? ", \"gain_margin_factor\": " + Zahl(Faktor(d[i].reserve)) : std::string()) + "}";
  return t + "]";
}

// Loads the data set, runs StabilitaetsTest with a fixed seed and prints the margins and the
// closed-loop verdict, either as one JSON object or as the result lines built by
// StabilitaetsZeilen.
int Reserven(const std::vector<std::string>& argumente) {
  Rechenaufruf aufruf;
  const std::string fehler = ZerlegeAufruf(argumente, {"--json", "--loop", "--kreis"}, aufruf);
  if (!fehler.empty()) return Falsch("margins: " + fehler);

  MeldungenAufStrom meldungen(stderr);
  auto s = std::make_unique<Sitzung>();
  Startwerte(*s);
  if (!LiesDatensatz(aufruf.datei, *s, meldungen)) return 2;
  // The margins belong to the open loop by their definition, whatever function is chosen.
  if (!aufruf.kreis.empty()) {
    // The loop value is parsed only to reject bad input and to warn. It is never stored in the
    // session, so the test always runs on the data set as loaded.
    Kreisverhalten kreis = Kreisverhalten::Offen;
    if (const std::string k = LiesKreis(aufruf.kreis, kreis); !k.empty())
      return Falsch("margins: " + k);
    if (kreis != Kreisverhalten::Offen)
      std::fprintf(stderr,
                   "korvane-cli: margins: die Stabilitaets-Tests gelten stets fuer den offenen "
                   "Kreis G(s); --loop bleibt ohne Wirkung\n");
  }
  // Decided before the test so that a failure can be told apart. When uefkt is off or a variable
  // parameter is set, a failed test counts as a rejected call (status 2); otherwise it counts as a
  // failed search.
  const bool verboten = !s->ds.uefkt || s->ds.HatVariablenParameter();
  // Reseeding fixes the random start points, so two runs on the same file print the same numbers.
  s->zufall.Saat(RECHNUNG_SAAT);
  const TStabilitaetsTest t = StabilitaetsTest(s->ds, s->zufall, meldungen);
  if (!t.ok) return verboten ? 2 : STATUS_RECHNUNG;

  const TReserven& r = t.reserven;
  if (aufruf.json) {
    std::string pole = "[";
    for (int i = 1; i <= t.geschlossen.Gefunden; ++i)
      pole += std::string(i > 1 ? ", [" : "[") + Zahl(t.geschlossen.Re[i]) + ", " +
              Zahl(t.geschlossen.Im[i]) + "]";
    pole += "]";
    // An empty reason becomes JSON null. Any other text is placed between quotes as it stands.
    const std::string grund =
        t.totzeitGrund.empty() ? std::string("null") : "\"" + t.totzeitGrund + "\"";
    // Encirclements are written only when no closed-loop pole lies on the axis. With achsenPole =
    // 2, for example, the field is null.
    const std::string umlaeufe =
        t.achsenPole == 0 ? std::to_string(t.nyquistUmlaeufe) : std::string("null");
    std::printf(
        "{\"gain_crossovers\": %s, \"phase_crossovers\": %s, \"magnitude_one_everywhere\": %s, "
        "\"phase_margin_deg\": %s, \"phase_margin_omega\": %s, \"gain_margin_db\": %s, "
        "\"gain_margin_factor\": %s, \"gain_margin_omega\": %s, \"delay_margin\": %s, "
        "\"delay_margin_reason\": %s, \"open_loop\": {\"rhp_poles\": %d, "
        "\"nyquist_encirclements\": %s}, \"closed_loop\": {\"stable\": %s, \"rhp_poles\": %d, "
        "\"axis_poles\": %d, \"poles\": %s}}\n",
        JsonDurchtritte(r.amplitudendurchtritte, "phase_margin_deg", false).c_str(),
        JsonDurchtritte(r.phasendurchtritte, "gain_margin_db", true).c_str(),
        r.betragKonstantEins ? "true" : "false",
        JsonWert(r.phasenreserveEndlich, r.phasenreserve).c_str(),
        JsonWert(r.phasenreserveEndlich, r.omegaPhasenreserve).c_str(),
        JsonWert(r.amplitudenreserveEndlich, r.amplitudenreserveDb).c_str(),
        JsonWert(r.amplitudenreserveEndlich, Faktor(r.amplitudenreserveDb)).c_str(),
        JsonWert(r.amplitudenreserveEndlich, r.omegaAmplitudenreserve).c_str(),
        JsonWert(r.totzeitreserveEndlich, r.totzeitreserve).c_str(), grund.c_str(),
        t.offeneRechtePole, umlaeufe.c_str(), t.stabil ? "true" : "false", t.rechtePole,
        t.achsenPole, pole.c_str());
    // The exit status does not carry the verdict. An unstable closed loop still ends with 0, and
    // the answer is only in "stable".
    return 0;
  }
  // Text mode prints the same lines the display builds, one per result row, and also ends with 0.
  for (const TErgebniszeile& z : StabilitaetsZeilen(t)) std::printf("%s\n", z.text.c_str());
  return 0;
}

constexpr const char* HILFE_MARGINS =
    "  margins DATEI [--json] [--loop LOOP]\n"
    "      Stabilitaets-Tests des offenen Kreises G(s): alle Amplituden- und Phasendurchtritte\n"
    "      mit Phasen- und Amplitudenreserve, die Totzeitreserve und das Urteil ueber den\n"
    "      geschlossenen Kreis aus den Nullstellen von N(s) + Z(s) (JSON: null = unendlich;\n"
    "      delay_margin null mit delay_margin_reason: keine, da der Kreis instabil ist)\n"
    "      --loop bleibt ohne Wirkung (mit einem Hinweis): die Tests gelten stets fuer den\n"
    "      offenen Kreis\n"
    "      Status 2: Aufruf falsch, Datei fehlt oder beschaedigt, A(s) oder variabler\n"
    "      Parameter; 3: Nullstellensuche gescheitert; Meldungen auf stderr";

Befehl regMargins("margins", HILFE_MARGINS, &Reserven);
// Both names call Reserven with the same parsing, so reserven accepts the same switches as
// margins.
Befehl regReserven("reserven", "  reserven DATEI [--json]    wie margins", &Reserven);

}  // namespace

}  // namespace korvane::cli
