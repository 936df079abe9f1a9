// Products of numbers: clamped, unclamped for tight loops, and the reference
// that sums partial product by partial product. The column sums come from
// mpzahl_sse2.h, mpzahl_portabel.h or mpzahl_avx2.cpp (see Produktziffern).

#include "core/kernel/mpzahl.h"
#include "core/kernel/mpzahl_intern.h"

namespace korvane {

using namespace mpintern;

TMPZahl MP_PRODUKT(const TMPZahl& a, const TMPZahl& b) {
  if (MP_IST_NULL(a) || MP_IST_NULL(b)) return MP_NULLZAHL;
  std::int64_t e = static_cast<std::int64_t>(a.Exponent) + b.Exponent;
  if (e > MP_EXPONENT_GRENZE) return MitVorzeichen(MP_MAX, a.Vorzeichen * b.Vorzeichen);
  if (e < -MP_EXPONENT_GRENZE) return MP_NULLZAHL;
  // The product of non-zero limbs is not zero, and its exponent is e or e + 1:
  // only the upper end of the range can be crossed.
  TMPZahl c = Produktziffern(a, b, e);
  if (c.Exponent > MP_EXPONENT_GRENZE) return MitVorzeichen(MP_MAX, c.Vorzeichen);
  return c;
}

TMPZahl MP_PRODUKT_UNBEGRENZT(const TMPZahl& a, const TMPZahl& b, bool& ausserhalb) {
  return ProduktFrei(a, b, ausserhalb);
}

TMPZahl MP_PRODUKTSUMME(const TMPZahl& a, const TMPZahl& b, const TMPZahl& c, const TMPZahl& d,
                        int s, bool& ausserhalb) {
  return SummeFrei(ProduktFrei(a, b, ausserhalb), ProduktFrei(c, d, ausserhalb), s, ausserhalb);
}

TMPZahl MP_PRODUKT(const TMPZahl& a, const TMPZahl& b, Meldungen& meldungen) {
  const TMPZahl p = MP_PRODUKT(a, b);
  // MP_PRODUKT gives MP_MAX when the product left the range; a product that
  // stays at the top exponent may still exceed MP_MAX. Either is no number of
  // the range (nor is a factor of MP_MAX, what an earlier overflow left).
  if (!MP_IST_NULL(p) && (static_cast<std::int64_t>(a.Exponent) + b.Exponent > MP_EXPONENT_GRENZE ||
                          MP_VERGLEICH(MP_BETRAG(p), MP_MAX) >= 0))
    BereichMelden(meldungen, true, "MP_PRODUKT", MP_TEXT(a) + "\r\r" + MP_TEXT(b));
  return p;
}

TMPZahl MP_PRODUKT_TEILPRODUKTE(const TMPZahl& a, const TMPZahl& b) {
  if (MP_IST_NULL(a) || MP_IST_NULL(b)) return MP_NULLZAHL;
  int vorzeichen = a.Vorzeichen * b.Vorzeichen;
  std::int64_t e = static_cast<std::int64_t>(a.Exponent) + b.Exponent;
  if (e > MP_EXPONENT_GRENZE) return MitVorzeichen(MP_MAX, vorzeichen);
  if (e < -MP_EXPONENT_GRENZE) return MP_NULLZAHL;
  TMPZahl c;
  for (int i = L - 1; i >= 0; --i) {
    for (int j = L - 1; j >= 0; --j) {
      if (i + j > L - 1) continue;
      std::int64_t p = a.Ziffern[i] * b.Ziffern[j];
      if (p == 0) continue;
      TMPZahl t;
      std::int64_t q = p / MP_BASIS;
      if (q >= 1) {
        t.Ziffern[0] = q;
        t.Ziffern[1] = p % MP_BASIS;
        t.Exponent = 1 - i - j;
      } else {
        t.Ziffern[0] = p;
        t.Exponent = -i - j;
      }
      c = MP_SUMME(c, t);
    }
  }
  c.Exponent = static_cast<std::int32_t>(c.Exponent + e);
  c.Vorzeichen = static_cast<std::int8_t>(vorzeichen);
  return Begrenzt(c);
}

}  // namespace korvane
