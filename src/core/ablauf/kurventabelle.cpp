#include "core/ablauf/kurventabelle.h"

#include <cstdio>
#include <cstdlib>

#include "core/ablauf/sitzung.h"

namespace korvane {

std::string CsvZahl(long double x) {
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, "%.20Lg", x);
  return puffer;
}

std::string KurvenCsv(const Sitzung& s) {
  const TKurvenSpeicher& k = s.kurven;
  const int kurven = std::abs(s.KurvenAnzahl);
  std::string t;
  switch (s.Ansicht) {
    case Ansicht::Zeit:
    case Ansicht::ZeitTeilkurven: {
      t = "t";
      for (int c = 1; c <= kurven; ++c) t += ",a" + std::to_string(c);
      t += "\n";
      for (int i = 1; i <= s.ergebnis.zeitgitter.n; ++i) {
        t += CsvZahl(k.Wert(1, i));
        for (int c = 1; c <= kurven; ++c)
          t += "," + CsvZahl(k.Wert(TKurvenSpeicher::ZeitZeile(c), i));
        t += "\n";
      }
      return t;
    }
    case Ansicht::Bode:
    case Ansicht::Nichols:
    case Ansicht::Ortskurve: {
      const bool ortskurve = s.Ansicht == Ansicht::Ortskurve;
      const std::string erste = ortskurve ? "re" : "mag_db",
                        zweite = ortskurve ? "im" : "phase_deg";
      t = s.ergebnis.frequenzgitter.inHertz ? "f" : "w";
      for (int c = 1; c <= kurven; ++c)
        t += "," + erste + "_" + std::to_string(c) + "," + zweite + "_" + std::to_string(c);
      t += "\n";
      for (int i = 1; i <= s.ergebnis.frequenzgitter.anzahl; ++i) {
        t += CsvZahl(k.Wert(1, i));
        for (int c = 1; c <= kurven; ++c)
          t += "," + CsvZahl(k.Wert(TKurvenSpeicher::BetragZeile(c), i)) + "," +
               CsvZahl(k.Wert(TKurvenSpeicher::PhasenZeile(c), i));
        t += "\n";
      }
      return t;
    }
    default:
      return {};
  }
}

}  // namespace korvane
