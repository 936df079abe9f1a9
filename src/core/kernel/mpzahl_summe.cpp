// Sums and differences of numbers, and their comparison.

#include "core/kernel/mpzahl.h"
#include "core/kernel/mpzahl_intern.h"

namespace korvane {

using namespace mpintern;

TMPZahl MP_BETRAG(const TMPZahl& a) {
  return MitVorzeichen(a, 1);
}

int MP_VERGLEICH(const TMPZahl& a, const TMPZahl& b) {
  bool a0 = MP_IST_NULL(a), b0 = MP_IST_NULL(b);
  if (a0 && b0) return 0;
  if (a0) return b.Vorzeichen > 0 ? -1 : 1;
  if (b0) return a.Vorzeichen > 0 ? 1 : -1;
  if (a.Vorzeichen > 0 && b.Vorzeichen < 0) return 1;
  if (a.Vorzeichen < 0 && b.Vorzeichen > 0) return -1;
  int s = a.Vorzeichen > 0 ? 1 : -1;
  if (a.Exponent < b.Exponent) return -s;
  if (a.Exponent > b.Exponent) return s;
  for (int i = 0; i < L; ++i) {
    if (a.Ziffern[i] < b.Ziffern[i]) return -s;
    if (a.Ziffern[i] > b.Ziffern[i]) return s;
  }
  return 0;
}

TMPZahl MP_BETRAGSSUMME(const TMPZahl& a, const TMPZahl& b) {
  TMPZahl c = Betragssumme(a, b);
  Begrenze(c);
  return c;
}

TMPZahl MP_BETRAGSDIFFERENZ(const TMPZahl& a, const TMPZahl& b, int s) {
  TMPZahl c = Betragsdifferenz(a, b, s);
  Begrenze(c);
  return c;
}

TMPZahl MP_SUMME(const TMPZahl& a, const TMPZahl& b) {
  if (MP_IST_NULL(a)) return Begrenzt(b);
  if (MP_IST_NULL(b)) return Begrenzt(a);
  if (a.Vorzeichen < 0 && b.Vorzeichen > 0) return MP_DIFFERENZ(b, MP_BETRAG(a));
  if (b.Vorzeichen < 0 && a.Vorzeichen > 0) return MP_DIFFERENZ(a, MP_BETRAG(b));
  if (a.Exponent >= b.Exponent) return MP_BETRAGSSUMME(a, b);
  return MP_BETRAGSSUMME(b, a);
}

TMPZahl MP_DIFFERENZ(const TMPZahl& a, const TMPZahl& b) {
  if (MP_IST_NULL(a)) {
    if (MP_IST_NULL(b)) return MP_NULLZAHL;  // 0 - 0 is +0, not a negative zero
    return Begrenzt(MitVorzeichen(b, -b.Vorzeichen));
  }
  if (MP_IST_NULL(b)) return Begrenzt(a);
  if (a.Vorzeichen < 0 && b.Vorzeichen > 0)
    return Begrenzt(MitVorzeichen(MP_SUMME(MP_BETRAG(a), b), -1));
  if (a.Vorzeichen > 0 && b.Vorzeichen < 0) return MP_SUMME(a, MP_BETRAG(b));
  if (a.Vorzeichen < 0 && b.Vorzeichen < 0) return MP_DIFFERENZ(MP_BETRAG(b), MP_BETRAG(a));
  int c = MP_VERGLEICH(a, b);
  if (c == 0) return MP_NULLZAHL;
  if (c < 0) return MP_BETRAGSDIFFERENZ(b, a, -1);
  return MP_BETRAGSDIFFERENZ(a, b, 1);
}

TMPZahl MP_SUMME_UNBEGRENZT(const TMPZahl& a, const TMPZahl& b, int s, bool& ausserhalb) {
  return SummeFrei(a, b, s, ausserhalb);
}

TMPZahl MP_SUMME(const TMPZahl& a, const TMPZahl& b, Meldungen& meldungen) {
  const TMPZahl s = MP_SUMME(a, b);
  if (MP_VERGLEICH(MP_BETRAG(s), MP_MAX) >= 0)
    BereichMelden(meldungen, true, "MP_SUMME", MP_TEXT(a) + "\r\r" + MP_TEXT(b));
  return s;
}

}  // namespace korvane
