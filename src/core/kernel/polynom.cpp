#include "core/kernel/polynom.h"

#include <string>

#include "core/model/datensatz.h"
#include "core/plattform/meldungen.h"
#include "core/plattform/meldungszaehler.h"

namespace korvane {

int MP_GRAD(const TPolynom& p) {
  int d = 0;
  for (int i = 0; i <= MP_POLY_GRAD; ++i)
    if (MP_VERGLEICH(MP_BETRAG(p[i]), MP_EPS_GRAD) == 1) d = i;
  return d;
}

bool MP_IST_NULL(const TPolynom& p) {
  for (const TMPZahl& k : p.k)
    if (!MP_IST_NULL(k)) return false;
  return true;
}

TPolynom AlsPolynom(const TBlockPolynom& b) {
  TPolynom p;
  for (int i = 0; i <= BLOCK_GRAD; ++i) p[i] = b[i];
  return p;
}

namespace {

template <class Mal, class Plus>
TPolynom Polyprodukt(const TMPZahl& kB, const TPolynom& B, const TMPZahl& kA, const TPolynom& A,
                     Mal mal, Plus plus) {
  TPolynom C;
  const TMPZahl k = mal(kB, kA);
  if (MP_IST_NULL(k)) return C;
  const int dA = MP_GRAD(A), dB = MP_GRAD(B);
  for (int i = dB; i >= 0; --i)
    for (int j = dA; j >= 0; --j)
      if (i + j <= MP_POLY_GRAD) C[i + j] = plus(C[i + j], mal(B[i], A[j]));
  for (int i = 0; i <= MP_POLY_GRAD; ++i) C[i] = mal(k, C[i]);
  return C;
}

}  // namespace

TPolynom MP_POLYPRODUKT(const TMPZahl& kB, const TPolynom& B, const TMPZahl& kA,
                        const TPolynom& A) {
  return Polyprodukt(
      kB, B, kA, A, [](const TMPZahl& a, const TMPZahl& b) { return MP_PRODUKT(a, b); },
      [](const TMPZahl& a, const TMPZahl& b) { return MP_SUMME(a, b); });
}

TPolynom MP_POLYPRODUKT(const TMPZahl& kB, const TPolynom& B, const TMPZahl& kA, const TPolynom& A,
                        Meldungen& meldungen) {
  return Polyprodukt(
      kB, B, kA, A, [&](const TMPZahl& a, const TMPZahl& b) { return MP_PRODUKT(a, b, meldungen); },
      [&](const TMPZahl& a, const TMPZahl& b) { return MP_SUMME(a, b, meldungen); });
}

namespace {

// The coefficient lists of the block types, lowest power first.
void Setze(TBlockPolynom& p, std::initializer_list<TMPZahl> koeff) {
  int i = 0;
  for (const TMPZahl& k : koeff) p[i++] = k;
}

}  // namespace

void BlockPolynomBilden(const TTeilfunktion& block, TBlockPolynom& z, TBlockPolynom& n,
                        Meldungen& meldungen) {
  z = TBlockPolynom{};
  n = TBlockPolynom{};
  // Each parameter enters once as the 18-digit decimal of its extended value;
  // a value beyond the kernel's range, and a product or sum that leaves it,
  // is reported.
  auto aus = [&](long double v) { return MP_AUS_EXTENDED(v, meldungen); };
  auto p = [&](int j) { return aus(block.par(j)); };
  auto Mal = [&](const TMPZahl& a, const TMPZahl& b) { return MP_PRODUKT(a, b, meldungen); };
  auto Plus = [&](const TMPZahl& a, const TMPZahl& b) { return MP_SUMME(a, b, meldungen); };
  auto istNull = [&](int j) { return block.par(j) == 0.0L; };
  const TMPZahl eins = MP_EINS, null = MP_NULLZAHL;

  switch (block.typnr) {
    case 1:  // E I N S
      Setze(z, {eins});
      Setze(n, {eins});
      break;
    case 2:  // P
      Setze(z, {p(1)});
      Setze(n, {eins});
      break;
    case 3:  // I
      Setze(z, {p(1)});
      Setze(n, {null, eins});
      break;
    case 4:  // PI a
      Setze(z, {p(1), Mal(p(1), p(2))});
      Setze(n, {null, p(2)});
      break;
    case 5:   // PI b
    case 19:  // PI c
      if (!istNull(3)) {
        Setze(z, {Mal(p(1), p(3)), Mal(p(1), p(2))});
        Setze(n, {null, eins});
      } else {
        Setze(z, {Mal(p(1), p(2))});
        Setze(n, {eins});
      }
      break;
    case 6:  // DT 1
      Setze(z, {null, p(1)});
      Setze(n, {eins, p(2)});
      break;
    case 7:  // GRAD 1
      Setze(z, {p(1), Mal(p(1), p(2))});
      Setze(n, {eins, p(3)});
      break;
    case 8:   // PDT1 b
    case 21:  // PDT1 c
      Setze(z, {Mal(p(1), p(2)), Mal(p(1), p(3))});
      Setze(n, {eins, p(4)});
      break;
    case 9:  // PID b
      if (!istNull(3)) {
        Setze(z, {Mal(p(1), p(3)), Mal(p(1), p(2)), Mal(p(1), p(4))});
        Setze(n, {null, eins});
      } else {
        Setze(z, {Mal(p(1), p(2)), Mal(p(1), p(4))});
        Setze(n, {eins});
      }
      break;
    case 10:  // PID a
      Setze(z, {p(1), Mal(p(1), Plus(p(2), p(3))), Mal(p(1), Mal(p(2), p(3)))});
      Setze(n, {null, p(2)});
      break;
    case 11:  // PIDT1 b
      if (!istNull(3)) {
        Setze(z, {Mal(p(1), p(3)), Mal(p(1), p(2)), Mal(p(1), p(4))});
        Setze(n, {null, eins, p(5)});
      } else {
        Setze(z, {Mal(p(1), p(2)), Mal(p(1), p(4))});
        Setze(n, {eins, p(5)});
      }
      break;
    case 12:  // PIDT1 a
      Setze(z, {p(1), Mal(p(1), Plus(p(2), p(3))), Mal(p(1), Mal(p(2), p(3)))});
      Setze(n, {null, p(2), Mal(p(2), p(4))});
      break;
    case 13:  // PT1
      Setze(z, {p(1)});
      Setze(n, {eins, p(2)});
      break;
    case 14:  // PT2 a
      Setze(z, {p(1)});
      Setze(n, {eins, Plus(p(2), p(3)), Mal(p(2), p(3))});
      break;
    case 15:  // PT2 b: the third parameter is T2² itself
      Setze(z, {p(1)});
      Setze(n, {eins, p(2), p(3)});
      break;
    case 16: {  // PT2 c
      const TMPZahl wo = p(2);
      Setze(z, {p(1)});
      Setze(n, {eins, MP_QUOTIENT(aus(2.0L * block.par(3)), wo, meldungen),
                MP_INV(Mal(wo, wo), meldungen)});
      break;
    }
    case 17: {  // GRAD 2
      const TMPZahl alpha = p(2), beta = p(3);
      const TMPZahl betrag2 = Plus(Mal(alpha, alpha), Mal(beta, beta));
      Setze(z, {Mal(p(1), betrag2)});
      Setze(n, {betrag2, aus(-2.0L * block.par(2)), eins});
      break;
    }
    case 18: {  // GRAD 6: K, b0..b6, a0..a6
      const TMPZahl K = p(1);
      for (int i = 0; i <= BLOCK_GRAD; ++i) {
        z[i] = Mal(K, p(2 + i));
        n[i] = p(9 + i);
      }
      break;
    }
    case 20:  // ALLPASS
      Setze(z, {eins, aus(-block.par(1)), p(2)});
      Setze(n, {eins, p(1), p(2)});
      break;
    case 22: {  // PIDT1 c: Kr, Kp, Ki, Kd, T1
      const TMPZahl Kr = p(1), Kp = p(2), Ki = p(3), Kd = p(4), T1 = p(5);
      const bool mitKi = !istNull(3), mitKd = !istNull(4);
      if (mitKi && mitKd) {
        Setze(z, {Mal(Kr, Ki), Mal(Kr, Plus(Mal(Ki, T1), Kp)), Mal(Kr, Plus(Mal(Kp, T1), Kd))});
        Setze(n, {null, eins, T1});
      } else if (mitKi) {
        Setze(z, {Mal(Kr, Ki), Mal(Kr, Kp)});
        Setze(n, {null, eins});
      } else if (mitKd) {
        Setze(z, {Mal(Kr, Kp), Mal(Kr, Plus(Mal(Kp, T1), Kd))});
        Setze(n, {eins, T1});
      } else {
        Setze(z, {Mal(Kr, Kp)});
        Setze(n, {eins});
      }
      break;
    }
    default:  // no valid type: 0/0, refused later as a zero polynomial
      break;
  }
}

TBlockPolynome BlockPolynomeBilden(const TDatensatz& ds, Meldungen& meldungen) {
  TBlockPolynome b;
  for (int k = 1; k <= KREISBLOECKE; ++k)
    BlockPolynomBilden(ds.teilfkt(k), b.Zaehler(k), b.Nenner(k), meldungen);
  return b;
}

TUebertragungsfunktion GesamtPolynomeBilden(const TBlockPolynome& bloecke) {
  MeldungsProtokoll still;
  return GesamtPolynomeBilden(bloecke, still);
}

TUebertragungsfunktion GesamtPolynomeBilden(const TBlockPolynome& bloecke, Meldungen& meldungen) {
  TUebertragungsfunktion g;
  g.Z = AlsPolynom(bloecke.Zaehler(1));
  g.N = AlsPolynom(bloecke.Nenner(1));
  for (int k = 2; k <= KREISBLOECKE; ++k) {
    g.Z = MP_POLYPRODUKT(MP_EINS, g.Z, MP_EINS, AlsPolynom(bloecke.Zaehler(k)), meldungen);
    g.N = MP_POLYPRODUKT(MP_EINS, g.N, MP_EINS, AlsPolynom(bloecke.Nenner(k)), meldungen);
  }
  return g;
}

TUebertragungsfunktion UebertragungsfunktionBilden(const TDatensatz& ds, Meldungen& meldungen) {
  // Any message of the kernel during the assembly means a number was capped, and the polynomials
  // would not be those of the data set.
  MeldungsZaehler zaehler(meldungen);
  const TUebertragungsfunktion g = GesamtPolynomeBilden(BlockPolynomeBilden(ds, zaehler), zaehler);
  // Capped or otherwise reported numbers give polynomials of another loop:
  // the zero polynomials make every calculation stop as for a failed search.
  if (zaehler.anzahl > 0) return TUebertragungsfunktion{};
  return g;
}

}  // namespace korvane
