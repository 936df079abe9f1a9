// Sums and differences of numbers, and their comparison.

#include "core/kernel/mpzahl.h"
#include "core/kernel/mpzahl_intern.h"

namespace korvane {

using namespace mpintern;

namespace mpintern {

void Begrenze(TMPZahl& a) {
  if (MP_IST_NULL(a) || a.Exponent < -MP_EXPONENT_GRENZE)
    a = MP_NULLZAHL;
  else if (a.Exponent > MP_EXPONENT_GRENZE)
    a = MitVorzeichen(MP_MAX, a.Vorzeichen);
}

// The limbs of b shifted d = a.Exponent - b.Exponent >= 0 places to the right:
// a copy of b behind nine zero limbs, read from d places before it.
struct Ausgerichtet {
  std::int64_t z[2 * L];
  const std::int64_t* b;
  Ausgerichtet(const TMPZahl& zahl, std::int64_t d) {
    for (int r = 0; r < L; ++r) z[r] = 0;
    LimbsKopieren(z + L, zahl.Ziffern);
    b = z + L - (d < L ? d : L);
  }
  std::int64_t operator[](int r) const { return b[r]; }
};

// The digits of |a| + |b| (a.Exponent >= b.Exponent) with the sign of a, not yet clamped.
TMPZahl Betragssumme(const TMPZahl& a, const TMPZahl& b) {
  const std::int64_t d = static_cast<std::int64_t>(a.Exponent) - b.Exponent;
  const Ausgerichtet bd(b, d);
  std::int64_t z[L];
  std::int64_t uebertrag = 0;
#pragma GCC unroll 8
  for (int r = L - 1; r >= 1; --r) {
    const std::int64_t v = a.Ziffern[r] + bd[r] + uebertrag;
    uebertrag = v >= MP_BASIS;
    z[r] = v - (uebertrag ? MP_BASIS : 0);
  }
  const std::int64_t z0 = a.Ziffern[0] + bd[0] + uebertrag;
  // A carry out of the leading limb moves every limb one place down; the last
  // one drops. w holds the carry, the leading limb and the rest: the digits
  // start at w[0] with a carry and at w[1] (the carry being 0) without.
  const int voll = z0 >= MP_BASIS;
  z[0] = voll ? z0 - MP_BASIS : z0;
  TMPZahl c;
  c.Vorzeichen = a.Vorzeichen;
  c.Exponent = a.Exponent + voll;
  std::int64_t w[L + 1];
  w[0] = voll;
  LimbsKopieren(w + 1, z);
  LimbsKopieren(c.Ziffern, w + 1 - voll);
  return c;
}

// The digits of |a| - |b| (|a| > |b|, a.Exponent >= b.Exponent) with sign s, not yet clamped.
TMPZahl Betragsdifferenz(const TMPZahl& a, const TMPZahl& b, int s) {
  const std::int64_t d = static_cast<std::int64_t>(a.Exponent) - b.Exponent;
  const Ausgerichtet bd(b, d);
  // Zeros behind the digits for the normalising shift; the digits overwrite the rest.
  std::int64_t z[2 * L - 1];
  for (int r = L; r < 2 * L - 1; ++r) z[r] = 0;
  // The borrow as 0 or -1 (as in DifferenzAnsicht, mpzahl_horner.h).
  std::int64_t borgen = 0;
#pragma GCC unroll 8
  for (int r = L - 1; r >= 1; --r) {
    const std::int64_t v = a.Ziffern[r] - bd[r] + borgen;
    borgen = v >> 63;
    z[r] = v + (borgen & MP_BASIS);
  }
  z[0] = a.Ziffern[0] - bd[0] + borgen;
  // Leading zero limbs leave, at most eight of them.
  int k = 0;
  bool nullen = true;
#pragma GCC unroll 8
  for (int r = 0; r < L - 1; ++r) {
    nullen = nullen && z[r] == 0;
    k += nullen;
  }
  TMPZahl c;
  c.Vorzeichen = static_cast<std::int8_t>(s < 0 ? -1 : 1);
  c.Exponent = a.Exponent - k;
  LimbsKopieren(c.Ziffern, z + k);
  return c;
}

}  // namespace mpintern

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
