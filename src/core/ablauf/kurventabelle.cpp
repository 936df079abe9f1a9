/*
 * Builds the CSV text for the values of the picture on screen from the session's curve store and
 * results. WerteCsv picks the table by view: the Kennwerte text display is recomputed, partial
 * fractions and time terms come from the result tables, a Monte-Carlo time or Bode picture gets
 * every curve named, and everything else goes to KurvenCsv. In the curve store, row 1 holds the
 * abscissa (time or frequency) and ZeitZeile, BetragZeile and PhasenZeile give the rows of curve
 * c. Every number is written through CsvZahl, so all tables share one number format.
 */
#include "core/ablauf/kurventabelle.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/ablauf/sitzung.h"
#include "core/ablauf/sprungkennwerte.h"
#include "core/plattform/meldungen.h"
#include "core/plattform/zufall.h"

namespace korvane {

std::string CsvZahl(long double x) {
  char puffer[64];
  // Gives 20 significant digits in the shorter of fixed or exponent form, e.g. 0.5 gives "0.5"; 64
  // bytes hold that with sign and exponent.
  std::snprintf(puffer, sizeof puffer, "%.20Lg", x);
  return puffer;
}

std::string KurvenCsv(const Sitzung& s) {
  const TKurvenSpeicher& k = s.kurven;
  // The count is negative when the curves come from a list of data sets, so only its magnitude
  // counts columns.
  const int kurven = std::abs(s.KurvenAnzahl);
  std::string t;
  switch (s.schirm.Ansicht) {
    case Ansicht::Zeit:
    case Ansicht::ZeitTeilkurven: {
      t = "t";
      // With two curves the header is "t,a1,a2".
      for (int c = 1; c <= kurven; ++c) t += ",a" + std::to_string(c);
      t += "\n";
      for (int i = 1; i <= s.ergebnis.zeitgitter.n; ++i) {
        // Row 1 holds the grid abscissa, written as the first column of every line.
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
      const bool ortskurve = s.schirm.Ansicht == Ansicht::Ortskurve;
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
      // Other views have no curves of their own, so the text is empty, without a header.
      return {};
  }
}

namespace {

// A Monte-Carlo run: curve 1 nominal, curves 2..n the samples, n + 1 and n + 2 the upper and the
// lower envelope, as the picture draws them.
std::string MonteCarloCsv(const Sitzung& s) {
  const TKurvenSpeicher& k = s.kurven;
  const int n = std::abs(s.KurvenAnzahl);
  std::vector<std::string> namen{"nominal"};
  // Curves 2..n become sample_1..sample_(n-1). For n = 3 the names are nominal, sample_1,
  // sample_2, upper, lower: five names for curves 1..n+2.
  for (int c = 2; c <= n; ++c) namen.push_back("sample_" + std::to_string(c - 1));
  namen.push_back("upper");
  namen.push_back("lower");
  std::string t;
  if (s.schirm.Ansicht == Ansicht::Zeit) {
    t = "t";
    for (const std::string& name : namen) t += "," + name;
    t += "\n";
    for (int i = 1; i <= s.ergebnis.zeitgitter.n; ++i) {
      t += CsvZahl(k.Wert(1, i));
      // The loop runs to n + 2 so that the two envelope rows match the last two names.
      for (int c = 1; c <= n + 2; ++c) t += "," + CsvZahl(k.Wert(TKurvenSpeicher::ZeitZeile(c), i));
      t += "\n";
    }
    return t;
  }
  // WerteCsv sends only time and Bode pictures here, so every other case is written as magnitude
  // and phase.
  t = s.ergebnis.frequenzgitter.inHertz ? "f" : "w";
  for (const std::string& name : namen) t += ",mag_db_" + name + ",phase_deg_" + name;
  t += "\n";
  for (int i = 1; i <= s.ergebnis.frequenzgitter.anzahl; ++i) {
    t += CsvZahl(k.Wert(1, i));
    for (int c = 1; c <= n + 2; ++c)
      t += "," + CsvZahl(k.Wert(TKurvenSpeicher::BetragZeile(c), i)) + "," +
           CsvZahl(k.Wert(TKurvenSpeicher::PhasenZeile(c), i));
    t += "\n";
  }
  return t;
}

std::string Zeile(const std::string& name, long double wert, const std::string& einheit) {
  return name + "," + CsvZahl(wert) + "," + einheit + "\n";
}

// The characteristics as the Kennwerte display lists them, computed again from the data set
// (with a copy of the random source, so the session's sequence stays as it was).
std::string KennwerteCsv(const Sitzung& s) {
  Zufall zufall = s.zufall;
  // Messages of the recomputation go to this local protocol and are dropped with it.
  MeldungsProtokoll still;
  const TKennwertRechnung r = SprungKennwerteRechnung(s.ds, zufall, still);
  // A failed recomputation gives empty text, not even a header.
  if (!r.ok) return {};
  const std::string zeit = s.einstellungen.zeiteinheit;
  std::string t = "name,value,unit\n";
  // Without an end value only the Endwert name is written, with empty value and unit.
  if (!r.endwertVorhanden) return t + "Endwert,,\n";
  const TSprungKennwerte& w = r.werte;
  t += Zeile("Endwert", w.endwert, "");
  // Characteristics that are not valid stop the table after the end value.
  if (!w.gueltig) return t;
  t +=
      Zeile("T an", w.anstiegszeit, zeit) + Zeile("t 10", w.t10, zeit) + Zeile("t 90", w.t90, zeit);
  if (w.ueberschwingen)
    t += Zeile("Überschwingweite", w.ueberschwingenProzent, "%") +
         Zeile("Spitzenwert y max", w.spitzenwert, "") +
         Zeile("Spitzenzeit T max", w.spitzenzeit, zeit);
  t += Zeile("T ein", w.einschwingzeit, zeit);
  if (w.unterschwingen)
    t += Zeile("Unterschwingweite", w.unterschwingenProzent, "%") +
         Zeile("tiefster Wert", w.unterschwingwert, "") + Zeile("bei t", w.unterschwingzeit, zeit);
  return t;
}

// Whether the degrees are equal, so that A(s) has a constant part (the display's first term).
bool Konstante(const Rechenergebnis& r, long double& q) {
  // The check for a nonzero leading denominator coefficient comes first, so the division below
  // never divides by zero. For (2s+1)/(4s+3), q = 0.5.
  if (r.zaehler.Grad != r.nenner.Grad || r.nenner.Leitkoeffizient == 0.0L) return false;
  q = r.zaehler.Leitkoeffizient / r.nenner.Leitkoeffizient;
  return true;
}

// The partial fractions c / (s - p)^power in the order of the display, both members of a pair.
std::string PartialbruchCsv(const Sitzung& s) {
  const Rechenergebnis& r = s.ergebnis;
  const TPartialbruchzerlegung& pbz = r.pbz;
  std::string t = "pole_re,pole_im,power,coeff_re,coeff_im\n";
  long double q = 0.0L;
  // The constant row leaves the pole columns empty and has power 0.
  if (Konstante(r, q)) t += ",,0," + CsvZahl(q) + ",0\n";
  auto bruch = [&](long double re, long double im, int n, long double cre, long double cim) {
    t += CsvZahl(re) + "," + CsvZahl(im) + "," + std::to_string(n) + "," + CsvZahl(cre) + "," +
         CsvZahl(cim) + "\n";
  };
  // The rows follow this order: simple real poles, then multiple real poles from their highest
  // power down to 1, then complex pairs.
  for (int p = 1; p <= pbz.d; ++p)
    if (pbz.Im(p) == 0.0L && pbz.Vielfachheit(p) == 1)
      bruch(pbz.Re(p), 0.0L, 1, pbz.KoeffRe(p, 1), 0.0L);
  for (int p = 1; p <= pbz.d; ++p)
    if (pbz.Im(p) == 0.0L && pbz.Vielfachheit(p) > 1)
      for (int n = pbz.Vielfachheit(p); n >= 1; --n)
        bruch(pbz.Re(p), 0.0L, n, pbz.KoeffRe(p, n), 0.0L);
  // Only the member with positive imaginary part is stored; its conjugate row negates the
  // imaginary parts of both the pole and the coefficient.
  for (int p = 1; p <= pbz.d; ++p)
    if (pbz.Im(p) > 0.0L)
      for (int n = pbz.Vielfachheit(p); n >= 1; --n) {
        bruch(pbz.Re(p), pbz.Im(p), n, pbz.KoeffRe(p, n), pbz.KoeffIm(p, n));
        bruch(pbz.Re(p), -pbz.Im(p), n, pbz.KoeffRe(p, n), -pbz.KoeffIm(p, n));
      }
  return t;
}

// The time terms: amplitude · t^power · e^(alpha·t), times sin(beta·t + phase) for beta > 0;
// the Dirac pulse of equal degrees first.
std::string ZeittermCsv(const Sitzung& s) {
  const Rechenergebnis& r = s.ergebnis;
  std::string t = "form,amplitude,t_power,alpha,beta,phase_deg\n";
  long double q = 0.0L;
  if (Konstante(r, q)) t += "dirac," + CsvZahl(q) + ",0,0,0,0\n";
  const TZeitfunktion& f = r.zeitterme;
  for (int j = 1; j <= f.anzahl; ++j) {
    const TZeitterm& z = f.term(j);
    long double fakultaet = 1.0L;
    // N! for the power of t, e.g. N = 3 gives 6.
    for (int i = 2; i <= z.N; ++i) fakultaet *= i;
    const bool schwingend = z.beta > 0.0L;
    // The amplitude is K / N!, negated only for a non-oscillating term with negative sigma. For K
    // = 6, N = 2 and sigma < 0 this gives -3.
    const long double a = (schwingend || z.sigma >= 0 ? 1.0L : -1.0L) * z.K / fakultaet;
    t += std::string(schwingend ? "exp_sin" : "exp") + "," + CsvZahl(a) + "," +
         std::to_string(z.N) + "," + CsvZahl(z.alpha) + "," + CsvZahl(z.beta) + "," +
         CsvZahl(schwingend ? z.phi * 180.0L / 3.14159265358979323846264338327950288L : 0.0L) +
         "\n";
  }
  return t;
}

}  // namespace

// While a text display covers the picture, only the Kennwerte display, told apart by its heading,
// gives values; every other text display gives empty text.
std::string WerteCsv(const Sitzung& s) {
  // A text display stands over the picture whose curves are stored.
  if (s.schirm.Neuzeichnen_nach_Anzeige)
    return s.einstellungen.Bildueberschrift == KENNWERTE_BILDUEBERSCHRIFT ? KennwerteCsv(s)
                                                                          : std::string{};
  switch (s.schirm.Ansicht) {
    case Ansicht::Partialbrueche:
      return PartialbruchCsv(s);
    case Ansicht::Zeitterme:
      return ZeittermCsv(s);
    case Ansicht::Zeit:
    case Ansicht::Bode:
      // Only time and Bode pictures have the Monte-Carlo layout; other views of a Monte-Carlo run
      // go through KurvenCsv.
      if (s.MonteCarloAktiv) return MonteCarloCsv(s);
      return KurvenCsv(s);
    default:
      return KurvenCsv(s);
  }
}

}  // namespace korvane
