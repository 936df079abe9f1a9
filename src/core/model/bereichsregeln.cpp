/*
 * Checks and corrects what the range, input-signal, ordinate and 3-D panels hand over. Each check
 * returns an empty TBereichsbefund on success, or the message, the edit to focus and, for counts
 * and exponents, the limit that edit is to show. Reference parameters are corrected in place
 * (swapped, widened, zeroed, shortened), and the range exponents are written back even when a
 * later check fails.
 */
#include "core/model/bereichsregeln.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/plattform/zahltext.h"

namespace korvane {

namespace {

constexpr long double KLEINST = 1e-10L;  // below this a typed input counts as zero

TBereichsbefund Fehler(std::string meldung, Bereichsfeld fokus, std::string feldtext = {}) {
  return {std::move(meldung), fokus, std::move(feldtext)};
}

// The degree of c2·s² + c1·s + c0 (0 also for the zero polynomial).
int Grad(long double c2, long double c1) {
  // Only c2 and c1 decide: 0·s² + 3·s + 7 has degree 1, and a lone constant has degree 0.
  return c2 != 0.0L ? 2 : (c1 != 0.0L ? 1 : 0);
}

std::string Zeitpunktmeldung() {
  return "Die Anzahl der Zeitpunkte sind muss innerhalb\r" + std::to_string(MIN_PUNKTE) +
         " <= ZEITPUNKTE <= " + std::to_string(MAX_PUNKTE) + "\rliegen!";
}

std::string Exponentmeldung(bool oben) {
  return std::string("ZULÄSSIGER WERTEBEREICH : \r\r") + std::to_string(MIN_FREQ_EXP) +
         (oben ? " <= EXPONENT <= +" : " <= EXPONENT <= ") + std::to_string(MAX_FREQ_EXP) + "\r\r";
}

std::string Frequenzpunktmeldung() {
  return "ZULÄSSIGER WERTEBEREICH : \r\r" + std::to_string(MIN_PUNKTE) +
         " <= ANZAHL DER FREQUENZPUNKTE <= " + std::to_string(MAX_PUNKTE) + "\r\r";
}

// A typed count in 51..701, tested before it becomes an int; NaN never passes.
bool PunktzahlZulaessig(long double r) {
  // The caller passes an already rounded value, so this accepts exactly 51..701: 702 fails, and a
  // typed −60 arrives as 60 and passes.
  return r > MIN_PUNKTE - 1 && r <= MAX_PUNKTE;
}

constexpr const char* GITTERMELDUNG = "Der Gitterabstand muss  > 0  sein!";

}  // namespace

TBereichsbefund SinusPruefen(const SinusEingang& e) {
  // The negated comparisons also send NaN to the error box.
  if (!(e.amplitude >= KLEINST))
    return Fehler("Die Amplitude muss  > 1E-10  sein!", Bereichsfeld::E_ampl);
  if (!(e.omega >= KLEINST))
    return Fehler("Die Kreisfrequenz OMEGA muss  > 0  sein!", Bereichsfeld::E_omeg);
  return {};
}

TBereichsbefund AllgemeinPruefen(AllgemeinerEingang& e) {
  // Zeroing comes first, so a coefficient of 1E-11 counts as absent both for the zero-polynomial
  // rules and for the degree comparison (z1 = 1 over n0 = 5 alone gives degree 1 > 0 and is
  // refused).
  for (long double* c : {&e.z2, &e.z1, &e.z0, &e.n2, &e.n1, &e.n0})
    if (std::fabs(*c) <= KLEINST) *c = 0.0L;
  const std::string kopf = "Bei der Eingabe der Koeffizienten ist zu beachten:\r\r";
  if (e.z2 == 0.0L && e.z1 == 0.0L && e.z0 == 0.0L)
    return Fehler(kopf + ALLG_REGEL_ZAEHLER, Bereichsfeld::E_z0);
  if (e.n2 == 0.0L && e.n1 == 0.0L && e.n0 == 0.0L)
    return Fehler(kopf + ALLG_REGEL_NENNER, Bereichsfeld::E_n0);
  if (Grad(e.z2, e.z1) > Grad(e.n2, e.n1))
    return Fehler("Der Zähler- Grad darf nicht größer sein, als der Nenner- Grad!",
                  Bereichsfeld::E_z2);
  return {};
}

TBereichsbefund ZeitbereichPruefen(long double& tmin, long double& tmax, long double punkte,
                                   int& nzeit) {
  if (tmin > tmax) std::swap(tmin, tmax);
  // Equal bounds are widened: 10 and 10 become 9.99..10.01, and 0 and 0 become 0..1E-6.
  if (tmin == tmax) {
    if (tmin != 0.0L) {
      tmin *= 0.999L;
      tmax *= 1.001L;
    } else {
      tmax = 1e-6L;
    }
  }
  // The offered field text is the nearer limit: a typed 800 shows "701", a typed 20 shows "51".
  const long double r = std::round(std::fabs(punkte));
  if (!PunktzahlZulaessig(r))
    return Fehler(Zeitpunktmeldung(), Bereichsfeld::E_nzeit,
                  std::to_string(r > MAX_PUNKTE ? MAX_PUNKTE : MIN_PUNKTE));
  nzeit = static_cast<int>(r);
  return {};
}

TBereichsbefund FrequenzbereichPruefen(long double& ominExp, long double& omaxExp,
                                       long double punkte, int& emin, int& emax, int& nfreq) {
  ominExp = std::round(ominExp);
  omaxExp = std::round(omaxExp);
  // Rounding comes before the equality test, so 2.6 and 3.4 both become 3 and then widen to 2..4.
  if (ominExp == omaxExp) {
    ominExp -= 1.0L;
    omaxExp += 1.0L;
  }
  if (omaxExp < ominExp) std::swap(ominExp, omaxExp);
  if (!(ominExp >= MIN_FREQ_EXP))
    return Fehler(Exponentmeldung(false), Bereichsfeld::E_ominexp, std::to_string(MIN_FREQ_EXP));
  if (!(omaxExp <= MAX_FREQ_EXP))
    return Fehler(Exponentmeldung(true), Bereichsfeld::E_omaxexp, std::to_string(MAX_FREQ_EXP));
  const long double r = std::round(std::fabs(punkte));
  if (!PunktzahlZulaessig(r))
    return Fehler(Frequenzpunktmeldung(), Bereichsfeld::E_nfreq,
                  " " + std::to_string(r > MAX_PUNKTE ? MAX_PUNKTE : MIN_PUNKTE));
  emin = static_cast<int>(ominExp);
  emax = static_cast<int>(omaxExp);
  nfreq = static_cast<int>(r);
  return {};
}

bool OrdinateGeaendert(long double neu, long double gezeigt, const char* format) {
  // Both values go through the text the panel shows and back, so "unchanged" means "shows the
  // same number", whatever the edit's text looked like (" +0.0…E+000" or "   0.0000").
  const long double a = std::strtold(Format(format, neu).c_str(), nullptr);
  const long double b = std::strtold(Format(format, gezeigt).c_str(), nullptr);
  return a != b;
}

TOrdinatenbereich OrdinateAbschliessen(const TOrdinate& o, Ordinatenart art) {
  TOrdinatenbereich b{false, o.min, o.max};
  // When only one bound was edited, the other comes from the computed extremes: with max set to 5
  // and min untouched, min becomes rechMin.
  if (o.maxGeaendert && !o.minGeaendert) b.min = o.rechMin;
  if (o.minGeaendert && !o.maxGeaendert) b.max = o.rechMax;
  // Frequency plots always store the range; the other kinds store it only when a bound was edited.
  b.vorgeben = art == Ordinatenart::Frequenz || o.maxGeaendert || o.minGeaendert;
  if (b.min > b.max) std::swap(b.min, b.max);
  if (b.min == b.max) {
    const long double w = b.min;
    // Time plots widen by 0.1 %: 200 gives 199.8..200.2. The other kinds widen by 1, and 0 gives
    // −1..1.
    if (art == Ordinatenart::Zeit) {
      if (w != 0.0L) {
        b.min = w - 0.001L * std::fabs(w);
        b.max = w + 0.001L * std::fabs(w);
      } else {
        b.max = 1e-6L;
      }
    } else if (w != 0.0L) {
      b.min -= 1.0L;
      b.max += 1.0L;
    } else {
      b.min = -1.0L;
      b.max = 1.0L;
    }
  }
  return b;
}

TBereichsbefund GitterPruefen(long double abstand) {
  if (!(abstand > 0.0L)) return Fehler(GITTERMELDUNG, Bereichsfeld::E_gitter);
  return {};
}

TBereichsbefund DreiDBereichPruefen(long double& min, long double& max, long double& abstand) {
  if (!(abstand > 0.0L)) return Fehler(GITTERMELDUNG, Bereichsfeld::E_3dgitt);
  if (min > max) std::swap(min, max);
  if (min == max) {
    min -= 1.0L;
    max += 1.0L;
  }
  // At most 20 cells: 0..100 with a spacing of 2 would give 50 cells, so the spacing becomes 5.
  if (std::round((max - min) / abstand) > 20.0L) abstand = (max - min) / 20.0L;
  return {};
}

void BetragsbereichAbschliessen(long double& min, long double& max, bool linear) {
  if (min > max) std::swap(min, max);
  if (linear) {
    if (min == max) max = min + 1.0L;
    return;
  }
  // A logarithmic scale cannot take 0, so a zero bound becomes 1E-6, and an empty range becomes a
  // decade: 0..0 gives 1E-6..1E-5.
  if (min == 0.0L) min = 1e-6L;
  if (max == 0.0L) max = 1e-6L;
  if (max == min) max = min * 10.0L;
}

}  // namespace korvane
