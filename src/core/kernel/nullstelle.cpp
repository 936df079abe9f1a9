#include "core/kernel/nullstelle.h"

#include <cmath>

#include "core/plattform/meldungen.h"
#include "core/plattform/zufall.h"

namespace korvane {

namespace {

constexpr int SCHRITTGRENZE = 500;  // Newton steps per start point
constexpr int NEUSTARTGRENZE = 3;   // the third exhausted start point ends the search
// An iterate beyond 10^800 has left every root of a polynomial with |c[0]| = 1
// far behind; going on would only feed MP_INV out-of-range arguments.
constexpr std::int32_t DIVERGENZ_EXPONENT = 100;

// 10^(8k) as a number.
constexpr TMPZahl Zehnhoch8(std::int32_t k) {
  return TMPZahl{1, k, {1, 0, 0, 0, 0, 0, 0, 0, 0}};
}
constexpr TMPZahl EPS_24 = Zehnhoch8(-3);  // multiplicity test, |F^(m)|^2
constexpr TMPZahl EPS_32 = Zehnhoch8(-4);  // multiplicity test, |F^(m-1)|^2
constexpr TMPZahl EPS_48 = Zehnhoch8(-6);  // real versus complex
constexpr TMPZahl EPS_64 = Zehnhoch8(-8);  // convergence
constexpr TMPZahl MINUS_ZWEI{-1, 0, {2, 0, 0, 0, 0, 0, 0, 0, 0}};
constexpr long double AUFRAEUMGRENZE = 1e-20L;

bool Kleiner(const TMPZahl& a, const TMPZahl& b) {
  return MP_VERGLEICH(a, b) < 0;
}
bool Groesser(const TMPZahl& a, const TMPZahl& b) {
  return MP_VERGLEICH(a, b) > 0;
}

// i (i-1) … (i-m+1): the factor of c[i] in the m-th derivative (0 when m > i).
std::int64_t Faktor(int i, int m) {
  std::int64_t f = 1;
  for (int t = 0; t < m; ++t) f *= (i - t);
  return f;
}

// c[i] * f; f = 1 is the common case and leaves c[i] exactly as the product would.
TMPZahl MalFaktor(const TMPZahl& c, std::int64_t f) {
  if (f == 1) return c;
  return MP_PRODUKT(c, MP_GANZ(f));
}

// The working state of one search: the deflated, rescaled polynomial and the roots so far.
struct Suche {
  TPolynom c;
  int n = 0;  // current degree
  TNullstellenErgebnis erg;
  Meldungen& meldungen;

  explicit Suche(Meldungen& m) : meldungen(m) {}

  void Abbruch(TNullstellenGrund grund) {
    erg.OK = false;
    erg.Grund = grund;
    meldungen.Fehler(NullstellenGrundText(grund));
  }

  // Root k+1 at the given values; false when the root arrays are full.
  bool Speichere(long double re, long double im) {
    if (erg.Gefunden >= MAX_NULLSTELLEN) return false;
    ++erg.Gefunden;
    erg.Re[erg.Gefunden] = re;
    erg.Im[erg.Gefunden] = im;
    return true;
  }

  // Roots at s = 0 leave the polynomial by a shift. Needed at the start and
  // again whenever a deflation cancels the constant term exactly: its n-th
  // root would be 0 and every later rescaling would divide by it.
  bool NullwurzelnAbspalten() {
    while (n >= 1 && MP_IST_NULL(c[0])) {
      if (!Speichere(0.0L, 0.0L)) return false;
      --n;
      for (int i = 1; i <= MP_POLY_GRAD; ++i) c[i - 1] = c[i];
      c[MP_POLY_GRAD] = MP_NULLZAHL;
    }
    return true;
  }
};

}  // namespace

std::string NullstellenGrundText(TNullstellenGrund grund) {
  const char* grundtext = "";
  switch (grund) {
    case TNullstellenGrund::GradZuGross:
      grundtext = "        DER GRAD DES POLYNOMS IST ZU GROSS";
      break;
    case TNullstellenGrund::VielfachheitZuGross:
      grundtext = "     DIE VIELFACHHEIT EINER NULLSTELLE IST ZU GROSS";
      break;
    case TNullstellenGrund::KeineKonvergenz:
      grundtext = "           KEINE KONVERGENZ ERREICHBAR";
      break;
    case TNullstellenGrund::IdentischNull:
      grundtext = "        DAS POLYNOM IST IDENTISCH NULL";
      break;
    case TNullstellenGrund::Keiner:
      break;
  }
  return std::string("DIE ITERATIVE NULLSTELLEN-SUCHE WURDE ABGEBROCHEN.\r\r") + grundtext + "\r\r";
}

TAbleitungswert AbleitungAuswerten(const TPolynom& c, int n, const TMPZahl& X, const TMPZahl& Y,
                                   int m) {
  TAbleitungswert w;
  if (n < 0 || n > MP_POLY_GRAD) return w;
  TMPZahl re = MalFaktor(c[n], Faktor(n, m));
  TMPZahl im = MP_NULLZAHL;
  for (int i = n - 1; i >= m; --i) {
    TMPZahl re1 =
        MP_SUMME(MP_DIFFERENZ(MP_PRODUKT(X, re), MP_PRODUKT(Y, im)), MalFaktor(c[i], Faktor(i, m)));
    im = MP_SUMME(MP_PRODUKT(Y, re), MP_PRODUKT(X, im));
    re = re1;
  }
  w.Re = re;
  w.Im = im;
  w.Betrag2 = MP_SUMME(MP_PRODUKT(re, re), MP_PRODUKT(im, im));
  return w;
}

TNullstellenErgebnis MP_NULLSTELLE(const TPolynom& eingabe, Zufall& zufall, Meldungen& meldungen) {
  Suche s(meldungen);
  TPolynom& c = s.c;
  TNullstellenErgebnis& erg = s.erg;
  c = eingabe;
  int& n = s.n;
  n = MP_GRAD(c);
  erg.Grad = n;
  erg.Leitkoeffizient = MP_NACH_EXTENDED(c[n]);

  // Every coefficient at or below 10^-1000: nothing to find, and the zero-root
  // split below would never end.
  if (MP_IST_NULL(c[n])) {
    s.Abbruch(TNullstellenGrund::IdentischNull);
    return erg;
  }
  if (n > MAX_NULLSTELLEN) {
    s.Abbruch(TNullstellenGrund::GradZuGross);
    return erg;
  }

  const TMPZahl q = MP_INV(c[n], meldungen);
  for (int i = 0; i <= n; ++i) c[i] = MP_PRODUKT(c[i], q);
  if (!s.NullwurzelnAbspalten()) {
    s.Abbruch(TNullstellenGrund::KeineKonvergenz);
    return erg;
  }

  TMPZahl scale = MP_EINS;
  int neustarts = 0;
  const TMPZahl X0 = MP_AUS_EXTENDED(-0.707L), Y0 = MP_AUS_EXTENDED(0.705L);

  while (n >= 1) {
    if (MP_IST_NULL(c[0])) {
      if (!s.NullwurzelnAbspalten()) {
        s.Abbruch(TNullstellenGrund::KeineKonvergenz);
        return erg;
      }
      continue;
    }

    // Rescale so that |c[0]| = 1 and c[n] = 1: the roots then cluster around
    // the unit circle, where the fixed start point and thresholds make sense.
    const TMPZahl r = MP_NTEWURZEL(c[0], n, meldungen);
    TMPZahl t = MP_INV(r, meldungen);
    for (int i = n; i >= 0; --i) {
      t = MP_PRODUKT(t, r);
      c[i] = MP_QUOTIENT(c[i], t, meldungen);
    }
    scale = MP_PRODUKT(r, scale);

    TMPZahl X = X0, Y = Y0;
    int m = 1;
    int schritte = 0;
    TAbleitungswert A = AbleitungAuswerten(c, n, X, Y, m - 1);
    TAbleitungswert B = AbleitungAuswerten(c, n, X, Y, m);
    TMPZahl D, Z;
    for (;;) {
      // Multiplicity: at an m-fold root F … F^(m-1) vanish together, and
      // Newton on F^(m-1) converges quadratically again. Two simple roots
      // closer than about 1e-8 (relative) look the same to this test.
      while (Kleiner(A.Betrag2, EPS_32) && Kleiner(B.Betrag2, EPS_24)) {
        ++m;
        A = B;
        B = AbleitungAuswerten(c, n, X, Y, m);
        if (m > MAX_VIELFACHHEIT) {
          s.Abbruch(TNullstellenGrund::VielfachheitZuGross);
          return erg;
        }
      }

      // A vanishing derivative or a run-away iterate cannot converge from
      // here; it uses up the start point instead of raising MP_INV messages.
      bool erschoepft = MP_IST_NULL(B.Betrag2);
      if (!erschoepft) {
        const TMPZahl inv = MP_INV(B.Betrag2, meldungen);
        const TMPZahl dX =
            MP_PRODUKT(MP_SUMME(MP_PRODUKT(A.Re, B.Re), MP_PRODUKT(A.Im, B.Im)), inv);
        const TMPZahl dY =
            MP_PRODUKT(MP_DIFFERENZ(MP_PRODUKT(A.Im, B.Re), MP_PRODUKT(A.Re, B.Im)), inv);
        D = MP_SUMME(MP_PRODUKT(dX, dX), MP_PRODUKT(dY, dY));
        X = MP_DIFFERENZ(X, dX);
        Y = MP_DIFFERENZ(Y, dY);
        Z = MP_SUMME(MP_PRODUKT(X, X), MP_PRODUKT(Y, Y));
        erschoepft = X.Exponent > DIVERGENZ_EXPONENT || Y.Exponent > DIVERGENZ_EXPONENT;
        if (!erschoepft) {
          A = AbleitungAuswerten(c, n, X, Y, m - 1);
          B = AbleitungAuswerten(c, n, X, Y, m);
          ++schritte;
        }
      }

      if (erschoepft || schritte > SCHRITTGRENZE) {
        ++neustarts;
        if (neustarts >= NEUSTARTGRENZE) {
          s.Abbruch(TNullstellenGrund::KeineKonvergenz);
          return erg;
        }
        schritte = 0;
        const long double u1 = zufall.Wert();
        const long double u2 = zufall.Wert();
        X = MP_AUS_EXTENDED(-u1);
        Y = MP_AUS_EXTENDED(u2);
        A = AbleitungAuswerten(c, n, X, Y, m - 1);
        B = AbleitungAuswerten(c, n, X, Y, m);
        continue;
      }

      if (Groesser(A.Betrag2, EPS_64) && Groesser(D, MP_PRODUKT(EPS_64, Z))) continue;
      break;
    }

    const bool reell = Kleiner(MP_PRODUKT(Y, Y), MP_PRODUKT(EPS_48, Z));
    // A wrongly detected multiplicity on a near-cluster must not step the
    // degree below 0 or the root index past the arrays.
    const int verbrauch = reell ? m : 2 * m;
    if (n - verbrauch < 0 || erg.Gefunden + verbrauch > MAX_NULLSTELLEN) {
      s.Abbruch(TNullstellenGrund::KeineKonvergenz);
      return erg;
    }

    if (reell) {
      const long double x = MP_NACH_EXTENDED(MP_PRODUKT(X, scale));
      for (int mal = 0; mal < m; ++mal) {
        for (int i = n - 1; i >= 0; --i) c[i] = MP_SUMME(c[i], MP_PRODUKT(X, c[i + 1]));
        for (int i = 1; i <= n; ++i) c[i - 1] = c[i];
        c[n] = MP_NULLZAHL;
        s.Speichere(x, 0.0L);
        --n;
      }
    } else {
      const TMPZahl P = MP_PRODUKT(MINUS_ZWEI, X);
      const TMPZahl Q = MP_SUMME(MP_PRODUKT(X, X), MP_PRODUKT(Y, Y));
      const long double x = MP_NACH_EXTENDED(MP_PRODUKT(X, scale));
      const long double y = std::fabs(MP_NACH_EXTENDED(MP_PRODUKT(Y, scale)));
      for (int mal = 0; mal < m; ++mal) {
        c[n - 1] = MP_DIFFERENZ(c[n - 1], MP_PRODUKT(P, c[n]));
        for (int i = n - 2; i >= 0; --i)
          c[i] = MP_DIFFERENZ(MP_DIFFERENZ(c[i], MP_PRODUKT(Q, c[i + 2])), MP_PRODUKT(P, c[i + 1]));
        for (int i = 2; i <= n; ++i) c[i - 2] = c[i];
        c[n] = MP_NULLZAHL;
        c[n - 1] = MP_NULLZAHL;
        s.Speichere(x, y);
        s.Speichere(x, -y);
        n -= 2;
      }
    }
  }

  erg.OK = true;
  for (int i = 1; i <= erg.Grad; ++i) {
    if (std::fabs(erg.Re[i]) < AUFRAEUMGRENZE) erg.Re[i] = 0.0L;
    if (std::fabs(erg.Im[i]) < AUFRAEUMGRENZE) erg.Im[i] = 0.0L;
  }
  return erg;
}

void MeldeNullstellenFehler(Meldungen& meldungen) {
  meldungen.Fehler(
      "FEHLER BEI DER ITERATIVEN NULLSTELLEN-BERECHNUNG\rDIE RECHNUNG WURDE ABGEBROCHEN !",
      "PROBLEM");
}

TNullstellenGruppen NullstellenZusammenfassen(const TWurzelFeld& Re, const TWurzelFeld& Im, int n) {
  TNullstellenGruppen g;
  if (n < 0 || n > MAX_NULLSTELLEN) {
    g.OK = false;
    return g;
  }
  // Relative below magnitude 1: the poles of a slow system (-1E-6 and -5E-7)
  // must stay two poles; from magnitude 1 up this is the plain 1E-12 bound.
  auto gleich = [&](int i, int j) {
    if (Re[i] == Re[j] && Im[i] == Im[j]) return true;
    const long double dr = Re[i] - Re[j], di = Im[i] - Im[j];
    const long double a2 = Re[i] * Re[i] + Im[i] * Im[i];
    const long double b2 = Re[j] * Re[j] + Im[j] * Im[j];
    const long double massstab = std::fmin(1.0L, std::fmax(a2, b2));
    return dr * dr + di * di < 1e-12L * massstab;
  };
  std::array<bool, MAX_NULLSTELLEN + 1> markiert{};
  int d = 0;
  for (int i = 1; i <= n; ++i) {
    if (markiert[i]) continue;
    ++d;
    g.Re[d] = Re[i];
    g.Im[d] = Im[i];
    g.Vielfachheit[d] = 1;
    for (int j = i + 1; j <= n; ++j) {
      if (!markiert[j] && gleich(i, j)) {
        ++g.Vielfachheit[d];
        markiert[j] = true;
      }
    }
  }
  g.Anzahl = d;
  return g;
}

}  // namespace korvane
