// korvane-cli freq / frequenz: the frequency responses of a data set as CSV or JSON.
#include <cstdio>
#include <memory>

#include "befehl.h"
#include "core/ablauf/rechnung.h"
#include "core/datei/datensatzdatei.h"
#include "rechenargumente.h"

namespace korvane::cli {

namespace {

// A Monte-Carlo run: curve 1 nominal, the samples, then the upper and the lower envelope of
// magnitude and phase.
int MonteCarloFrequenzAusgabe(const TKurvenSpeicher& k, int punkte, int kurven, const char* achse,
                              bool json) {
  // The whole output is built in one string and written once with fwrite. Each number goes through
  // HaengeKurzeZahlAnUndGibAus.
  std::string text;
  text.reserve(kAusgabeStueck + 64);
  auto zahl = [&text](long double x) { HaengeKurzeZahlAnUndGibAus(text, x); };
  // For point i, computes the envelope over all kurven curves for both the magnitude rows and the
  // phase rows, and returns the upper or the lower (magnitude, phase) pair.
  auto huelle = [&](int i, bool oben) {
    const THuelle b = Huelle(k, kurven, i, &TKurvenSpeicher::BetragZeile);
    const THuelle p = Huelle(k, kurven, i, &TKurvenSpeicher::PhasenZeile);
    return std::pair{oben ? b.oben : b.unten, oben ? p.oben : p.unten};
  };
  // Row 1 holds the axis values. After the curves, the upper and lower envelopes follow in the
  // same {mag_db, phase_deg} shape as a curve.
  if (json) {
    text += std::string("{\"") + achse + "\": [";
    for (int i = 1; i <= punkte; ++i) {
      if (i > 1) text += ", ";
      zahl(k.Wert(1, i));
    }
    text += "], \"curves\": [";
    auto kurve = [&](auto betrag, auto phase) {
      text += "{\"mag_db\": [";
      for (int i = 1; i <= punkte; ++i) {
        if (i > 1) text += ", ";
        zahl(betrag(i));
      }
      text += "], \"phase_deg\": [";
      for (int i = 1; i <= punkte; ++i) {
        if (i > 1) text += ", ";
        zahl(phase(i));
      }
      text += "]}";
    };
    for (int c = 1; c <= kurven; ++c) {
      if (c > 1) text += ", ";
      kurve([&](int i) { return k.Wert(TKurvenSpeicher::BetragZeile(c), i); },
            [&](int i) { return k.Wert(TKurvenSpeicher::PhasenZeile(c), i); });
    }
    text += "], \"upper\": ";
    kurve([&](int i) { return huelle(i, true).first; },
          [&](int i) { return huelle(i, true).second; });
    text += ", \"lower\": ";
    kurve([&](int i) { return huelle(i, false).first; },
          [&](int i) { return huelle(i, false).second; });
    text += "}\n";
  } else {
    // One CSV row per point: the axis, magnitude and phase per curve, then the max pair and the
    // min pair, matching the header.
    text += achse;
    for (int c = 1; c <= kurven; ++c)
      text += ",mag_db_" + std::to_string(c) + ",phase_deg_" + std::to_string(c);
    text += ",mag_db_max,phase_deg_max,mag_db_min,phase_deg_min\n";
    for (int i = 1; i <= punkte; ++i) {
      zahl(k.Wert(1, i));
      for (int c = 1; c <= kurven; ++c) {
        text += ',';
        zahl(k.Wert(TKurvenSpeicher::BetragZeile(c), i));
        text += ',';
        zahl(k.Wert(TKurvenSpeicher::PhasenZeile(c), i));
      }
      for (bool oben : {true, false}) {
        const auto [b, p] = huelle(i, oben);
        text += ',';
        zahl(b);
        text += ',';
        zahl(p);
      }
      text += '\n';
    }
  }
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}

int Frequenz(const std::vector<std::string>& argumente) {
  Rechenaufruf aufruf;
  // Only these flags are accepted for freq and frequenz; the parser reports anything else.
  const std::string fehler = ZerlegeAufruf(
      argumente,
      {"--nyquist", "--polygon", "--hz", "--montecarlo", "--csv", "--json", "--loop", "--kreis"},
      aufruf);
  if (!fehler.empty()) return Falsch("freq: " + fehler);
  const bool nyquist = aufruf.Hat("--nyquist");
  const bool hz = aufruf.Hat("--hz");
  int mcAnzahl = 0;
  long double mcToleranz = 0.0L;
  // Monte-Carlo is on only when --montecarlo carried a value. It is checked before the file is
  // read, so call errors give status 2 early.
  const bool monteCarlo = !aufruf.montecarlo.empty();
  if (monteCarlo) {
    const std::string mcFehler = LiesMonteCarlo(aufruf.montecarlo, mcAnzahl, mcToleranz);
    if (!mcFehler.empty()) return Falsch("freq: " + mcFehler);
    if (nyquist || aufruf.Hat("--polygon"))
      return Falsch("freq: --montecarlo nur fuer das Bode-Diagramm (ohne --nyquist, --polygon)");
  }

  MeldungenAufStrom meldungen(stderr);
  auto s = std::make_unique<Sitzung>();
  Startwerte(*s);
  s->slotLeser = SlotLeser({});
  // The reader has already reported why on stderr; status 2 means the file is missing or damaged.
  if (!LiesDatensatz(aufruf.datei, *s, meldungen)) return 2;
  if (const std::string k = KreisEinstellen(aufruf, *s); !k.empty()) return Falsch("freq: " + k);
  // 1 makes the axis Hz; help says the response is evaluated at 2 pi f.
  s->FrequenzAchse = hz ? 1 : 0;
  if (monteCarlo) {
    // Variable parameters can be checked only after the data set is loaded, which is why this test
    // sits here and not with the other flag checks.
    if (s->ds.HatVariablenParameter())
      return Falsch("freq: --montecarlo nur ohne variablen Parameter");
    MonteCarloEinstellen(*s, mcAnzahl, mcToleranz);
  }
  // !nyquist selects the Bode form. The curve rows then hold magnitude/phase, or real/imaginary
  // part for Nyquist.
  if (!FrequenzRechnung(*s, !nyquist, aufruf.Hat("--polygon"), meldungen)) return STATUS_RECHNUNG;

  const int n = s->ergebnis.frequenzgitter.anzahl;
  const int kurven = s->KurvenAnzahl;
  const TKurvenSpeicher& k = s->kurven;
  const char* achse = hz ? "f" : "w";
  // The Nyquist plot reuses the magnitude and phase rows for real and imaginary part, so only the
  // column names change.
  const char* erste = nyquist ? "re" : "mag_db";
  const char* zweite = nyquist ? "im" : "phase_deg";
  if (monteCarlo) return MonteCarloFrequenzAusgabe(k, n, kurven, achse, aufruf.json);

  // Unlike the Monte-Carlo path, this output is printed number by number with printf.
  if (aufruf.json) {
    std::printf("{\"%s\": [", achse);
    for (int i = 1; i <= n; ++i) std::printf("%s%s", i > 1 ? ", " : "", Zahl(k.Wert(1, i)).c_str());
    std::printf("], \"curves\": [");
    for (int c = 1; c <= kurven; ++c) {
      std::printf("%s{\"%s\": [", c > 1 ? ", " : "", erste);
      for (int i = 1; i <= n; ++i)
        std::printf("%s%s", i > 1 ? ", " : "",
                    Zahl(k.Wert(TKurvenSpeicher::BetragZeile(c), i)).c_str());
      std::printf("], \"%s\": [", zweite);
      for (int i = 1; i <= n; ++i)
        std::printf("%s%s", i > 1 ? ", " : "",
                    Zahl(k.Wert(TKurvenSpeicher::PhasenZeile(c), i)).c_str());
      std::printf("]}");
    }
    std::printf("]}\n");
    return 0;
  }
  std::printf("%s", achse);
  for (int c = 1; c <= kurven; ++c) std::printf(",%s_%d,%s_%d", erste, c, zweite, c);
  std::printf("\n");
  for (int i = 1; i <= n; ++i) {
    std::printf("%s", Zahl(k.Wert(1, i)).c_str());
    for (int c = 1; c <= kurven; ++c)
      std::printf(",%s,%s", Zahl(k.Wert(TKurvenSpeicher::BetragZeile(c), i)).c_str(),
                  Zahl(k.Wert(TKurvenSpeicher::PhasenZeile(c), i)).c_str());
    std::printf("\n");
  }
  return 0;
}

// Built at static initialization. It is defined before regFreq in this file, so it is ready when
// regFreq reads c_str().
const std::string HILFE_FREQ =
    std::string(
        "  freq DATEI [--nyquist] [--polygon] [--hz] [--montecarlo N,TOL] [--loop LOOP]\n"
        "       [--csv|--json]\n"
        "      Frequenzgaenge des Datensatzes: CSV w,mag_db_1,phase_deg_1,... mit nfreq Zeilen\n"
        "      (--nyquist: w,re_1,im_1,...; --hz: f statt w, ausgewertet bei 2 pi f;\n"
        "      --polygon: Polygonzug-Naeherung)\n"
        "      --montecarlo N,TOL: Monte-Carlo-Analyse des Bode-Diagramms mit N Laeufen und\n"
        "      Toleranz TOL; nach Kurve 1 (Nennwerte) und den Stichproben die obere und die\n"
        "      untere Huellkurve (mag_db_max,phase_deg_max,mag_db_min,phase_deg_min)\n") +
    KREIS_HILFE +
    "\n      Status 2: Aufruf falsch, Datei fehlt oder beschaedigt, A(s) mit --loop;\n"
    "      3: Nullstellensuche gescheitert; Meldungen auf stderr";
constexpr const char* HILFE_FREQUENZ =
    "  frequenz DATEI [--nyquist] [--polygon] [--hz] [--montecarlo N,TOL] [--kreis KREIS]\n"
    "      [--csv|--json]    wie freq";

// Both names dispatch to the same function; frequenz only has its own short help.
Befehl regFreq("freq", HILFE_FREQ.c_str(), &Frequenz);
Befehl regFrequenz("frequenz", HILFE_FREQUENZ, &Frequenz);

}  // namespace

}  // namespace korvane::cli
