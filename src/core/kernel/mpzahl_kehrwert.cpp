// Reciprocal, quotient and n-th root by Newton's iteration.

#include <cmath>
#include <string>

#include "core/kernel/mpzahl.h"
#include "core/kernel/mpzahl_intern.h"
#include "core/plattform/meldungen.h"

namespace korvane {

using namespace mpintern;

namespace {

bool IstEins(const TMPZahl& a) {
  if (a.Exponent != 0 || a.Ziffern[0] != 1) return false;
  for (int i = 1; i < L; ++i)
    if (a.Ziffern[i] != 0) return false;
  return true;
}

// The first 19 or so digits of 1 / x (x > 0, normalised) from extended
// arithmetic. Every truncation is a conversion to a 64-bit integer (the values
// are below 10^17): the same numbers as truncating in extended precision, and
// with the truncating conversion of SSE3 no switch of the x87 rounding mode,
// which stalls the floating-point unit.
[[gnu::always_inline]] inline TMPZahl KehrwertStartRumpf(const TMPZahl& x) {
  long double M = static_cast<long double>(x.Ziffern[0]) +
                  static_cast<long double>(x.Ziffern[1]) / 1e8L +
                  static_cast<long double>(x.Ziffern[2]) / 1e16L;
  long double h = 1e8L / M;
  TMPZahl y;
  y.Exponent = -x.Exponent - 1;
  const std::int64_t ganz = static_cast<std::int64_t>(h);
  if (ganz >= MP_BASIS) {
    // |a| is 1 to 20 digits but not exactly 1 (1E8, 1E-16, 1.000…01): start at
    // the power of 10^8, normalised, instead of an overfull first limb.
    y.Ziffern[0] = 1;
    y.Exponent += 1;
  } else {
    y.Ziffern[0] = ganz;
    y.Ziffern[1] = static_cast<std::int64_t>((h - static_cast<long double>(ganz)) * 1e8L);
    long double h8 = h * 1e8L;
    y.Ziffern[2] = static_cast<std::int64_t>(
        (h8 - static_cast<long double>(static_cast<std::int64_t>(h8))) * 1e8L);
  }
  return y;
}

#if KORVANE_MP_X86

[[gnu::target("sse3")]] TMPZahl KehrwertStartSSE3(const TMPZahl& x) {
  return KehrwertStartRumpf(x);
}

TMPZahl KehrwertStartX87(const TMPZahl& x) {
  return KehrwertStartRumpf(x);
}

TMPZahl KehrwertStart(const TMPZahl& x) {
  return Befehlssaetze().sse3 ? KehrwertStartSSE3(x) : KehrwertStartX87(x);
}

#else

TMPZahl KehrwertStart(const TMPZahl& x) {
  return KehrwertStartRumpf(x);
}

#endif

}  // namespace

TMPZahl MP_INV(const TMPZahl& a, Meldungen& meldungen) {
  auto anhang = [&a] { return "\r\r" + MP_TEXT(a) + "\r\r"; };
  if (MP_IST_NULL(a)) {
    Piepen(meldungen,
           "UNZULÄSSIGES ARGUMENT    0    beim Aufruf der Function   >MP_INV<   " + anhang());
    return MitVorzeichen(MP_MAX, a.Vorzeichen);
  }
  if (a.Exponent <= -MP_EXPONENT_GRENZE) {
    Piepen(meldungen,
           "BETRAG DES ARGUMENTS ZU KLEIN  beim Aufruf der Function   >MP_INV<   " + anhang());
    return MitVorzeichen(MP_MAX, a.Vorzeichen);
  }
  if (a.Exponent >= MP_EXPONENT_GRENZE) {
    Piepen(meldungen,
           "BETRAG DES ARGUMENTS ZU GROSS  beim Aufruf der Function   >MP_INV<   " + anhang());
    return MP_NULLZAHL;
  }
  if (IstEins(MP_BETRAG(a))) return MitVorzeichen(MP_EINS, a.Vorzeichen);

  // Start value good to about 19 digits from extended arithmetic; three Newton
  // passes then reach the 72 digits.
  const TMPZahl x = MP_BETRAG(a);
  TMPZahl y = KehrwertStart(x);

  // The iteration runs on |a| and positive y; the sign is the result's only.
  // Each pass is formed with the unclamped building blocks and repeated with
  // the clamped operations in the rare case that a number leaves the range.
  for (int k = 1;; ++k) {
    bool ausserhalb = false;
    // y x rather than x y (the same number): the product reads its second
    // factor as whole vectors, which the just written y could not yet supply.
    TMPZahl t = SummeFrei(MP_EINS, ProduktFrei(y, x, ausserhalb), -1, ausserhalb);
    TMPZahl y1 = SummeFrei(y, ProduktFrei(t, y, ausserhalb), 1, ausserhalb);
    if (ausserhalb) {
      t = MP_DIFFERENZ(MP_EINS, MP_PRODUKT(x, y));
      y1 = MP_SUMME(y, MP_PRODUKT(t, y));
    }
    if (k > 8) {
      meldungen.Fehler(
          "KEINE KONVERGENZ NACH  8  ITERATIONEN\rin der Function   >MP_INV<    beim Aufruf mit "
          "dem Wert" +
          anhang());
      return Begrenzt(MitVorzeichen(y1, a.Vorzeichen));
    }
    // |t| < 1E-63 (t is normalised or zero)
    if (MP_IST_NULL(t) || Betragsvergleich(t, MP_EPS_INV) < 0) {
      y1.Vorzeichen = a.Vorzeichen;
      Begrenze(y1);
      return y1;
    }
    y = y1;
  }
}

namespace {

// a / b with the reciprocal of b from `kehrwert`, which is asked only when the
// quotient is not one of the exact cases.
template <class Kehrwert>
TMPZahl Quotient(const TMPZahl& a, const TMPZahl& b, Kehrwert&& kehrwert) {
  if (MP_IST_NULL(b) || static_cast<std::int64_t>(a.Exponent) - b.Exponent > MP_EXPONENT_GRENZE)
    return MitVorzeichen(MP_MAX, a.Vorzeichen * b.Vorzeichen);
  if (MP_VERGLEICH(a, b) == 0) return MP_EINS;
  if (MP_VERGLEICH(MP_BETRAG(a), MP_BETRAG(b)) == 0) return MitVorzeichen(MP_EINS, -1);
  if (MP_IST_NULL(a)) return MP_NULLZAHL;
  // The reciprocal, just formed, as the first factor (see MP_INV).
  return MP_PRODUKT(kehrwert(), a);
}

}  // namespace

TMPZahl MP_QUOTIENT(const TMPZahl& a, const TMPZahl& b, Meldungen& meldungen) {
  return Quotient(a, b, [&] { return MP_INV(b, meldungen); });
}

TMPZahl MP_NTEWURZEL(const TMPZahl& a, int n, Meldungen& meldungen) {
  auto anhang = [&a] { return "\r\r" + MP_TEXT(a) + "\r\r"; };
  if (MP_IST_NULL(a)) {
    Piepen(meldungen,
           "UNZULÄSSIGES ARGUMENT    0    beim Aufruf der Function   >MP_NTEWURZEL<    für n = " +
               std::to_string(n) + anhang());
    return MP_NULLZAHL;
  }
  if (n == 0) {
    Piepen(meldungen,
           "DIE  0. WURZEL  KANN NICHT BERECHNET WERDEN !  >MP_NTEWURZEL<    " + anhang());
    return MitVorzeichen(MP_EINS, a.Vorzeichen);
  }
  const TMPZahl x = MP_BETRAG(a);
  const TMPZahl nZahl = MP_GANZ(n);
  TMPZahl y =
      MP_AUS_EXTENDED(1.0L / std::exp(std::log(MP_NACH_EXTENDED(x)) / static_cast<long double>(n)));

  // 1/n is the same in every pass; it is formed once, when first needed.
  TMPZahl eintel;
  bool eintelDa = false;
  auto kehrwertVonN = [&] {
    if (!eintelDa) {
      eintel = MP_INV(nZahl, meldungen);
      eintelDa = n >= 1;  // other n are not digits; their messages come every time
    }
    return eintel;
  };

  // Newton on y = |a|^(-1/n): y := y - y (x y^n - 1) / n. The stop test is
  // relative: for a root of 1E-8 the iterate y is 1E8, and its last limb
  // alone is far above any absolute bound of 1E-57.
  for (int k = 1;; ++k) {
    // x y^n unclamped, and clamped again should a power leave the range.
    bool ausserhalb = false;
    TMPZahl p = x;
    for (int i = 0; i < n; ++i) p = ProduktFrei(p, y, ausserhalb);
    if (ausserhalb) {
      p = x;
      for (int i = 0; i < n; ++i) p = MP_PRODUKT(p, y);
    }
    p = MP_DIFFERENZ(p, MP_EINS);
    p = MP_PRODUKT(p, y);
    TMPZahl delta = Quotient(p, nZahl, kehrwertVonN);
    y = MP_DIFFERENZ(y, delta);
    if (k > 8) {
      Piepen(meldungen,
             "KEINE KONVERGENZ NACH  8  ITERATIONEN\rin der Function  >MP_NTEWURZEL<  "
             "für   n = " +
                 std::to_string(n) + "   beim Aufruf mit dem Wert" + anhang());
      break;
    }
    if (MP_VERGLEICH(MP_BETRAG(delta), MP_PRODUKT(MP_EPS_WURZEL, MP_BETRAG(y))) <= 0) break;
  }
  return MP_BETRAG(MP_INV(y, meldungen));
}

}  // namespace korvane
