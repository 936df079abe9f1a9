// korvane-cli freq / frequenz: the frequency responses of a data set as CSV or JSON.
#include <cstdio>
#include <memory>

#include "befehl.h"
#include "core/ablauf/rechnung.h"
#include "core/datei/datensatzdatei.h"
#include "rechenargumente.h"

namespace korvane::cli {

namespace {

int Frequenz(const std::vector<std::string>& argumente) {
  Rechenaufruf aufruf;
  const std::string fehler =
      ZerlegeAufruf(argumente, {"--nyquist", "--polygon", "--hz", "--csv", "--json"}, aufruf);
  if (!fehler.empty()) return Falsch("freq: " + fehler);
  const bool nyquist = aufruf.Hat("--nyquist");
  const bool hz = aufruf.Hat("--hz");

  MeldungenAufStrom meldungen(stderr);
  auto s = std::make_unique<Sitzung>();
  Startwerte(*s);
  s->slotLeser = SlotLeser({});
  if (!LiesDatensatz(aufruf.datei, *s, meldungen)) return 2;
  s->FrequenzAchse = hz ? 1 : 0;
  if (!FrequenzRechnung(*s, !nyquist, aufruf.Hat("--polygon"), meldungen)) return STATUS_RECHNUNG;

  const int n = s->ergebnis.frequenzgitter.anzahl;
  const int kurven = s->KurvenAnzahl;
  const TKurvenSpeicher& k = s->kurven;
  const char* achse = hz ? "f" : "w";
  const char* erste = nyquist ? "re" : "mag_db";
  const char* zweite = nyquist ? "im" : "phase_deg";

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

constexpr const char* HILFE_FREQ =
    "  freq DATEI [--nyquist] [--polygon] [--hz] [--csv|--json]\n"
    "      Frequenzgaenge des Datensatzes: CSV w,mag_db_1,phase_deg_1,... mit nfreq Zeilen\n"
    "      (--nyquist: w,re_1,im_1,...; --hz: f statt w, ausgewertet bei 2 pi f;\n"
    "      --polygon: Polygonzug-Naeherung)\n"
    "      Status 2: Datei fehlt oder beschaedigt; 3: Nullstellensuche gescheitert";
constexpr const char* HILFE_FREQUENZ =
    "  frequenz DATEI [--nyquist] [--polygon] [--hz] [--csv|--json]    wie freq";

Befehl regFreq("freq", HILFE_FREQ, &Frequenz);
Befehl regFrequenz("frequenz", HILFE_FREQUENZ, &Frequenz);

}  // namespace

}  // namespace korvane::cli
