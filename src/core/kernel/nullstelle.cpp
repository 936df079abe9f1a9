#include "core/kernel/nullstelle.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>

#include "core/plattform/meldungen.h"
#include "core/plattform/meldungszaehler.h"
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
constexpr TMPZahl EPS_24 = Zehnhoch8(-3);    // multiplicity test, |F^(m)|^2
constexpr TMPZahl EPS_32 = Zehnhoch8(-4);    // multiplicity test, |F^(m-1)|^2
constexpr TMPZahl EPS_48 = Zehnhoch8(-6);    // real versus complex
constexpr TMPZahl EPS_64 = Zehnhoch8(-8);    // convergence
constexpr TMPZahl EPS_144 = Zehnhoch8(-18);  // convergence of a search for simple roots only
constexpr TMPZahl MINUS_ZWEI{-1, 0, {2, 0, 0, 0, 0, 0, 0, 0, 0}};
constexpr long double AUFRAEUMGRENZE = 1e-20L;
constexpr long double X0_EXTENDED = -0.707L;  // the fixed start
constexpr long double Y0_EXTENDED = 0.705L;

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

// c[i] * f(i, m) for i = m..n: the coefficients of the m-th derivative, formed
// exactly as AbleitungAuswerten forms them inside its loop.
TPolynom Ableitungskoeffizienten(const TPolynom& c, int n, int m) {
  TPolynom k;
  for (int i = m; i <= n; ++i) k[i] = MalFaktor(c[i], Faktor(i, m));
  return k;
}

// sum k[i] z^(i-lo), i = lo..n, unclamped; false when a number left the range.
bool HornerFrei(const TPolynom& k, int n, int lo, const TMPZahl& X, const TMPZahl& Y,
                TAbleitungswert& w) {
  bool aus = false;
  TMPZahl re = k[n], im = MP_NULLZAHL;
  if (MP_IST_NULL(Y)) {
    // On the real axis the imaginary part stays 0 and every product with it or
    // with Y is 0: the step is re := X re + k.
    for (int i = n - 1; i >= lo; --i)
      re = MP_SUMME_UNBEGRENZT(MP_PRODUKT_UNBEGRENZT(X, re, aus), k[i], 1, aus);
  } else {
    const THornerpunkt z(X, Y);
    for (int i = n - 1; i >= lo; --i) MP_HORNERSCHRITT(re, im, z, k[i], aus);
  }
  w.Re = re;
  w.Im = im;
  w.Betrag2 = MP_PRODUKTSUMME(re, re, im, im, 1, aus);
  return !aus;
}

// Both derivatives of order m-1 (ka) and m (kb) in one pass over the coefficients.
bool HornerPaarFrei(const TPolynom& ka, const TPolynom& kb, int n, int m, const TMPZahl& X,
                    const TMPZahl& Y, TAbleitungswert& A, TAbleitungswert& B) {
  bool aus = false;
  const THornerpunkt z(X, Y);
  TMPZahl reA = ka[n], imA = MP_NULLZAHL, reB = kb[n], imB = MP_NULLZAHL;
  for (int i = n - 1; i >= m; --i) {
    MP_HORNERSCHRITT(reA, imA, z, ka[i], aus);
    MP_HORNERSCHRITT(reB, imB, z, kb[i], aus);
  }
  if (m - 1 <= n - 1) MP_HORNERSCHRITT(reA, imA, z, ka[m - 1], aus);
  A.Re = reA;
  A.Im = imA;
  A.Betrag2 = MP_PRODUKTSUMME(reA, reA, imA, imA, 1, aus);
  B.Re = reB;
  B.Im = imB;
  B.Betrag2 = MP_PRODUKTSUMME(reB, reB, imB, imB, 1, aus);
  return !aus;
}

// The derivatives F^(m-1) and F^(m) of one polynomial at the iterate. Fused:
// one Horner pass for both, the derivative coefficients formed once per order,
// and no clamp inside the pass; whenever a number of the pass leaves the
// exponent range, the pass is repeated with AbleitungAuswerten, so the values
// are those of the two separate clamped passes to the last limb.
class Auswertung {
 public:
  Auswertung(const TPolynom& c, bool fusioniert) : c_(c), fusioniert_(fusioniert) {}

  // Call whenever the polynomial, its degree or m changed.
  void Ordnung(int n, int m) {
    n_ = n;
    m_ = m;
    if (!fusioniert_ || n < 0 || n > MP_POLY_GRAD) return;
    // A simple root (m = 0) has no derivative of order m - 1: only F itself is evaluated.
    if (m >= 1) ka_ = Ableitungskoeffizienten(c_, n, m - 1);
    kb_ = Ableitungskoeffizienten(c_, n, m);
  }

  void Paar(const TMPZahl& X, const TMPZahl& Y, TAbleitungswert& A, TAbleitungswert& B) const {
    if (fusioniert_ && n_ >= 0 && n_ <= MP_POLY_GRAD && m_ >= 1 && m_ <= n_ &&
        HornerPaarFrei(ka_, kb_, n_, m_, X, Y, A, B))
      return;
    A = AbleitungAuswerten(c_, n_, X, Y, m_ - 1);
    B = AbleitungAuswerten(c_, n_, X, Y, m_);
  }

  // F^(m) alone (order m as set by Ordnung).
  TAbleitungswert Hoehere(const TMPZahl& X, const TMPZahl& Y) const {
    TAbleitungswert w;
    if (fusioniert_ && n_ >= 0 && n_ <= MP_POLY_GRAD && m_ <= n_ &&
        HornerFrei(kb_, n_, m_, X, Y, w))
      return w;
    return AbleitungAuswerten(c_, n_, X, Y, m_);
  }

 private:
  const TPolynom& c_;
  bool fusioniert_;
  int n_ = 0, m_ = 1;
  TPolynom ka_, kb_;
};

// The Newton step z := z - F^(m-1) / F^(m) with 1 / |F^(m)|^2 = inv, z = X + jY;
// D = |dz|^2 and Z = |z|^2 of the new iterate. Formed with the unclamped
// building blocks, and again with the clamped operations should a number
// leave the range: the numbers are those of the clamped formulation.
void Newtonschritt(const TAbleitungswert& A, const TAbleitungswert& B, const TMPZahl& inv,
                   TMPZahl& X, TMPZahl& Y, TMPZahl& D, TMPZahl& Z) {
  bool aus = false;
  const TMPZahl dX =
      MP_PRODUKT_UNBEGRENZT(MP_PRODUKTSUMME(A.Re, B.Re, A.Im, B.Im, 1, aus), inv, aus);
  const TMPZahl dY =
      MP_PRODUKT_UNBEGRENZT(MP_PRODUKTSUMME(A.Im, B.Re, A.Re, B.Im, -1, aus), inv, aus);
  const TMPZahl X1 = MP_SUMME_UNBEGRENZT(X, dX, -1, aus);
  const TMPZahl Y1 = MP_SUMME_UNBEGRENZT(Y, dY, -1, aus);
  if (!aus) {
    D = MP_PRODUKTSUMME(dX, dX, dY, dY, 1, aus);
    Z = MP_PRODUKTSUMME(X1, X1, Y1, Y1, 1, aus);
  }
  if (!aus) {
    X = X1;
    Y = Y1;
    return;
  }
  const TMPZahl dXb = MP_PRODUKT(MP_SUMME(MP_PRODUKT(A.Re, B.Re), MP_PRODUKT(A.Im, B.Im)), inv);
  const TMPZahl dYb = MP_PRODUKT(MP_DIFFERENZ(MP_PRODUKT(A.Im, B.Re), MP_PRODUKT(A.Re, B.Im)), inv);
  D = MP_SUMME(MP_PRODUKT(dXb, dXb), MP_PRODUKT(dYb, dYb));
  X = MP_DIFFERENZ(X, dXb);
  Y = MP_DIFFERENZ(Y, dYb);
  Z = MP_SUMME(MP_PRODUKT(X, X), MP_PRODUKT(Y, Y));
}

// A root as the search found it: in the kernel's numbers, on the scale of the input.
struct TFund {
  TMPZahl X, Y;  // Y = 0 for a real root
  int m = 1;     // multiplicity the search assigned
  bool reell = true;
  int erster = 0;  // index of its first entry in Re/Im
};

// The working state of one search: the deflated, rescaled polynomial and the roots so far.
struct Suche {
  TPolynom c;
  int n = 0;  // current degree
  TNullstellenErgebnis erg;
  Meldungen& meldungen;
  std::array<TFund, MAX_NULLSTELLEN + 1> funde{};
  int anzahlFunde = 0;
  int anfangsNullen = 0;  // roots at 0 split off before the iteration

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

  void MerkeFund(const TMPZahl& X, const TMPZahl& Y, int m, bool reell) {
    funde[anzahlFunde++] = TFund{X, Y, m, reell, erg.Gefunden + 1};
  }

  // Roots at s = 0 leave the polynomial by a shift. Needed at the start and
  // again whenever a deflation cancels the constant term exactly: its n-th
  // root would be 0 and every later rescaling would divide by it.
  bool NullwurzelnAbspalten() {
    while (n >= 1 && MP_IST_NULL(c[0])) {
      if (erg.Gefunden >= MAX_NULLSTELLEN) return false;
      MerkeFund(MP_NULLZAHL, MP_NULLZAHL, 1, true);
      Speichere(0.0L, 0.0L);
      --n;
      for (int i = 1; i <= MP_POLY_GRAD; ++i) c[i - 1] = c[i];
      c[MP_POLY_GRAD] = MP_NULLZAHL;
    }
    return true;
  }
};

// Start of Newton's iteration on a rest of degree 3 or 4 (before its rescaling): there the root
// the iteration from the fixed start reaches is not known in advance, so that iteration is
// followed in extended arithmetic on the rest rescaled as below. Its path and the 72-digit one
// part by the roundings of each step, carried on by the factor |N'(z)| = |F F''| / |F'|^2 of
// the Newton map; while their bound stays below 1e-8 the two paths end at the same root. It
// returns false, and the rest is iterated from the fixed start in the kernel's arithmetic, where
// that bound is exceeded, where |F'|^2 comes below 1e-16 (a critical point on the way, or a root
// close enough to another for the multiplicity test to have a say), or after 100 steps.
bool NaheStartVerfolgt(const TPolynom& c, int n, long double x0, long double y0, TMPZahl& X,
                       TMPZahl& Y) {
  using Komplex = std::complex<long double>;
  const long double a = MP_NACH_EXTENDED(c[n]), c0 = MP_NACH_EXTENDED(c[0]);
  if (!std::isfinite(a) || a == 0.0L || !std::isfinite(c0) || c0 == 0.0L) return false;
  const long double r = std::pow(std::fabs(c0 / a), 1.0L / static_cast<long double>(n));
  if (!(r > 1e-3000L && r < 1e3000L)) return false;
  std::array<long double, 5> k{};
  for (int i = 0; i <= n; ++i) {
    k[i] = MP_NACH_EXTENDED(c[i]) / a / std::pow(r, static_cast<long double>(n - i));
    if (!std::isfinite(k[i])) return false;
  }
  Komplex z(x0, y0);
  long double abweichung = 1e-18L;  // the two starts differ in the 19th digit
  bool fertig = false;
  for (int schritt = 0;; ++schritt) {
    Komplex F = k[n], F1 = 0.0L, F2 = 0.0L;
    long double summe = std::fabs(k[n]);
    const long double betrag = std::abs(z);
    for (int i = n - 1; i >= 0; --i) {
      F2 = F2 * z + F1;
      F1 = F1 * z + F;
      F = F * z + k[i];
      summe = summe * betrag + std::fabs(k[i]);
    }
    const long double F1quadrat = std::norm(F1);
    if (!(F1quadrat > 1e-16L)) return false;
    // |F| with its rounding, times |F''| / |F'|^2: the Newton map's factor of contraction.
    const long double kontraktion =
        (std::abs(F) + 1e-18L * summe) * 2.0L * std::abs(F2) / F1quadrat;
    if (fertig) {
      // The last point: a simple root lies within |F| / |F'| of it, where F' differs from its
      // value here by less than 1e-6 (Kantorovich), and no other.
      if (!(kontraktion <= 1e-6L)) return false;
      break;
    }
    if (schritt >= 100) return false;
    const Komplex dz = F / F1;
    // Both paths round this step by a few units of the 19th digit of z and of the Horner sum.
    abweichung = abweichung * kontraktion + 1e-18L * (betrag + 8.0L * summe / std::sqrt(F1quadrat));
    if (!(abweichung < 1e-8L)) return false;
    z -= dz;
    if (!(std::abs(z) < 1e10L)) return false;
    fertig = std::abs(dz) <= 1e-17L * std::abs(z);
  }
  // A real root comes with an imaginary part at the level of the roundings.
  const long double re = z.real() * r;
  const long double im = std::fabs(z.imag()) <= 1e-15L * std::abs(z) ? 0.0L : z.imag() * r;
  X = MP_AUS_EXTENDED(re);
  Y = MP_AUS_EXTENDED(im);
  return true;
}

// Start of Newton's iteration on a rest of degree 1 or 2 (before its rescaling): the root the
// iteration from the fixed start (-0.707, 0.705) on the rescaled rest converges to, found in
// extended arithmetic. For a quadratic that root is known in advance: the iteration never leaves
// the half-plane of the start bounded by the perpendicular bisector of the two roots (the real
// axis for a complex pair, whose upper member it finds; the vertical line through their mean for
// two real roots). Where that is not clear-cut, a start near the bisector or two roots within
// 1e-2 of each other (relative), where the multiplicity test may have a say, it returns false,
// and the rest is rescaled and iterated from the fixed start.
bool NaheStart(const TPolynom& c, int n, const long double x0, TMPZahl& X, TMPZahl& Y) {
  if (n == 3 || n == 4) return NaheStartVerfolgt(c, n, x0, Y0_EXTENDED, X, Y);
  if (n < 1 || n > 2) return false;
  // Far inside the kernel's range, where the extended values convert both ways.
  auto darstellbar = [](long double v) {
    return v == 0.0L || (std::fabs(v) > 1e-4000L && std::fabs(v) < 1e4000L);
  };
  const long double a = MP_NACH_EXTENDED(c[n]);
  if (!std::isfinite(a) || a == 0.0L) return false;
  if (n == 1) {
    const long double r = -MP_NACH_EXTENDED(c[0]) / a;
    if (!darstellbar(r)) return false;
    X = MP_AUS_EXTENDED(r);
    Y = MP_NULLZAHL;
    return true;
  }
  const long double p = MP_NACH_EXTENDED(c[1]) / a, q = MP_NACH_EXTENDED(c[0]) / a;
  const long double h = p / 2.0L;
  // The fixed start on the scale of this rest: the rescaling divides the roots by |q|^(1/2).
  const long double x0s = x0 * std::sqrt(std::fabs(q));
  const long double diskriminante = h * h - q;
  const long double massstab = h * h + std::fabs(q);
  if (!std::isfinite(diskriminante) || !std::isfinite(massstab)) return false;
  // Roots within about 2e-2 of each other (relative): the multiplicity test may decide.
  if (!(std::fabs(diskriminante) > 1e-4L * massstab)) return false;
  const long double w = std::sqrt(std::fabs(diskriminante));
  if (!darstellbar(h) || !darstellbar(w) || !darstellbar(q / (-h - std::copysign(w, h))))
    return false;
  if (diskriminante < 0.0L) {
    X = MP_AUS_EXTENDED(-h);
    Y = MP_AUS_EXTENDED(w);
    return true;
  }
  // Two real roots, the larger one in magnitude first (no cancellation), and the bisector -h.
  const long double gross = -h - std::copysign(w, h);
  const long double klein = q / gross;
  const long double links = std::min(gross, klein), rechts = std::max(gross, klein);
  if (!(std::fabs(x0s + h) > 1e-3L * (rechts - links))) return false;
  X = MP_AUS_EXTENDED(x0s < -h ? links : rechts);
  Y = MP_NULLZAHL;
  return true;
}

// ---------------------------------------------------------------------------
// The check of every root against the input polynomial.

// 10^(-2b) for the squared comparisons, b the backward-error bound in decades.
TMPZahl Quadratgrenze(long double dekaden) {
  return MP_AUS_EXTENDED(std::pow(10.0L, -2.0L * dekaden));
}

// The input polynomial q (roots at 0 removed) seen from one root r: with
// s = 10^(8e) t, where 10^(8e) is the leading power of r, the coefficients
// g[i] = q[i] 10^(8ei) / 10^(8G) are exact shifts of q's (G makes the largest
// of them about 1). Then t has a leading limb of exponent 0, no term of the
// evaluation can overflow, and terms that underflow are below 10^-4480 of the
// largest. The backward error |q(r)| / sum |q[i]| |r|^i is the same for g at t.
struct Blickwinkel {
  TPolynom g, betrag;
  int n = 0;
  std::int32_t e = 0;

  Blickwinkel(const TPolynom& q, int grad, const TMPZahl& X, const TMPZahl& Y) : n(grad) {
    e = MP_IST_NULL(X) ? Y.Exponent
                       : (MP_IST_NULL(Y) ? X.Exponent : std::max(X.Exponent, Y.Exponent));
    std::int64_t G = INT64_MIN;
    for (int i = 0; i <= n; ++i)
      if (!MP_IST_NULL(q[i])) G = std::max(G, q[i].Exponent + static_cast<std::int64_t>(e) * i);
    for (int i = 0; i <= n; ++i) {
      if (MP_IST_NULL(q[i])) continue;
      const std::int64_t ei = q[i].Exponent + static_cast<std::int64_t>(e) * i - G;
      if (ei < -MP_EXPONENT_GRENZE) continue;
      g[i] = q[i];
      g[i].Exponent = static_cast<std::int32_t>(ei);
      betrag[i] = MP_BETRAG(g[i]);
    }
  }

  // x 10^(-8e) and back, exactly (a shifted exponent below the range is 0).
  TMPZahl Hin(TMPZahl x) const { return Verschoben(x, -e); }
  TMPZahl Zurueck(TMPZahl x) const { return Verschoben(x, e); }

  static TMPZahl Verschoben(TMPZahl x, std::int64_t um) {
    if (MP_IST_NULL(x)) return MP_NULLZAHL;
    const std::int64_t neu = x.Exponent + um;
    if (neu < -MP_EXPONENT_GRENZE) return MP_NULLZAHL;
    if (neu > MP_EXPONENT_GRENZE)
      return MP_VERGLEICH(x, MP_NULLZAHL) > 0 ? MP_MAX : MitMinus(MP_MAX);
    x.Exponent = static_cast<std::int32_t>(neu);
    return x;
  }
  static TMPZahl MitMinus(TMPZahl x) {
    x.Vorzeichen = -1;
    return x;
  }
};

// Squared backward error of t as a root of the k-th derivative of g; `schranke`
// evaluates that derivative of |g| (b.betrag, order k).
TMPZahl Rueckwaertsfehler2(const Auswertung& schranke, const TAbleitungswert& wert,
                           const TMPZahl& X, const TMPZahl& Y, Meldungen& still) {
  const long double tau = std::sqrt(MP_NACH_EXTENDED(MP_SUMME(MP_PRODUKT(X, X), MP_PRODUKT(Y, Y))));
  const TAbleitungswert S = schranke.Hoehere(MP_AUS_EXTENDED(tau), MP_NULLZAHL);
  if (MP_IST_NULL(S.Betrag2)) return MP_IST_NULL(wert.Betrag2) ? MP_NULLZAHL : MP_MAX;
  return MP_QUOTIENT(wert.Betrag2, S.Betrag2, still);
}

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
    case TNullstellenGrund::ArithmetikGemeldet:
      grundtext = "   DIE MEHRSTELLIGE ARITHMETIK MELDETE EINEN FEHLER";
      break;
    case TNullstellenGrund::ProbeFehlgeschlagen:
      grundtext = "    DIE PROBE EINER NULLSTELLE IST FEHLGESCHLAGEN";
      break;
    case TNullstellenGrund::BereichUeberschritten:
      grundtext = "  EIN KOEFFIZIENT LIEGT AN DER GRENZE DES ZAHLENBEREICHS";
      break;
    case TNullstellenGrund::ProduktFehlgeschlagen:
      grundtext = "  DAS PRODUKT DER NULLSTELLEN ERGIBT NICHT DAS POLYNOM";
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

TAbleitungspaar AbleitungenAuswerten(const TPolynom& c, int n, const TMPZahl& X, const TMPZahl& Y,
                                     int m) {
  Auswertung a(c, true);
  a.Ordnung(n, m);
  TAbleitungspaar p;
  a.Paar(X, Y, p.A, p.B);
  return p;
}

namespace {

// Polishes one found root on the input polynomial and checks it. Newton's
// iteration runs on the (m-1)-th derivative, as the search did: at an m-fold
// root that is the derivative with a simple root, and for a cluster taken as
// m-fold it is the point the search claimed. A step is kept only while it
// lowers the backward error and the root stays within 1e-3 of itself and
// within half the distance to any other root found: polishing refines a root,
// it must not turn a wrong root into a copy of another one.
//
// Passed when the backward error for the (m-1)-th derivative is at most
// NULLSTELLEN_RUECKWAERTSFEHLER and, for m > 1, the one for the polynomial
// itself at most NULLSTELLEN_RUECKWAERTSFEHLER_MEHRFACH.
bool PoliereUndPruefe(TFund& f, const TPolynom& q, int grad, long double abstand, bool fusioniert) {
  if (MP_IST_NULL(f.X) && MP_IST_NULL(f.Y)) return false;  // q(0) = q[0] != 0
  MeldungsProtokoll still;  // polishing stops at trouble instead of reporting it
  const Blickwinkel b(q, grad, f.X, f.Y);
  const int k = f.m - 1;
  if (k > grad) return false;
  const TMPZahl X0 = b.Hin(f.X), Y0 = b.Hin(f.Y);
  TMPZahl X = X0, Y = Y0;
  Auswertung auswertung(b.g, fusioniert);
  auswertung.Ordnung(grad, k);
  TAbleitungswert A = auswertung.Hoehere(X, Y), B;
  Auswertung schranke(b.betrag, fusioniert);
  schranke.Ordnung(grad, k);
  TMPZahl eta2 = Rueckwaertsfehler2(schranke, A, X, Y, still);

  // 20 decades below the bound a root is already exact in its extended value
  // unless its condition exceeds 1e20; the common case pays one evaluation.
  static const TMPZahl FERTIG = Quadratgrenze(40);
  if (MP_VERGLEICH(eta2, FERTIG) > 0) {
    // A, the derivative of order k, is known here; only the next one is new.
    auswertung.Ordnung(grad, k + 1);
    B = auswertung.Hoehere(X, Y);
  }
  const long double betrag0 =
      std::sqrt(MP_NACH_EXTENDED(MP_SUMME(MP_PRODUKT(X0, X0), MP_PRODUKT(Y0, Y0))));
  const long double schrittgrenze =
      std::min(1e-3L * betrag0, 0.5L * abstand / std::pow(1e8L, static_cast<long double>(b.e)));
  for (int schritt = 0; schritt < 6 && MP_VERGLEICH(eta2, FERTIG) > 0; ++schritt) {
    if (MP_IST_NULL(B.Betrag2)) break;
    const TMPZahl inv = MP_INV(B.Betrag2, still);
    if (!still.leer()) break;
    const TMPZahl dX = MP_PRODUKT(MP_SUMME(MP_PRODUKT(A.Re, B.Re), MP_PRODUKT(A.Im, B.Im)), inv);
    const TMPZahl dY =
        MP_PRODUKT(MP_DIFFERENZ(MP_PRODUKT(A.Im, B.Re), MP_PRODUKT(A.Re, B.Im)), inv);
    const TMPZahl X1 = MP_DIFFERENZ(X, dX);
    const TMPZahl Y1 = f.reell ? MP_NULLZAHL : MP_DIFFERENZ(Y, dY);
    const TMPZahl wegX = MP_DIFFERENZ(X1, X0), wegY = MP_DIFFERENZ(Y1, Y0);
    const long double weg =
        std::sqrt(MP_NACH_EXTENDED(MP_SUMME(MP_PRODUKT(wegX, wegX), MP_PRODUKT(wegY, wegY))));
    if (!(weg <= schrittgrenze)) break;
    TAbleitungswert A1, B1;
    auswertung.Paar(X1, Y1, A1, B1);
    const TMPZahl eta2neu = Rueckwaertsfehler2(schranke, A1, X1, Y1, still);
    if (!still.leer() || MP_VERGLEICH(eta2neu, eta2) >= 0) break;
    X = X1, Y = Y1, A = A1, B = B1, eta2 = eta2neu;
  }
  if (X != X0 || Y != Y0) {
    f.X = b.Zurueck(X);
    f.Y = b.Zurueck(Y);
  }

  static const TMPZahl GRENZE2 = Quadratgrenze(-std::log10(NULLSTELLEN_RUECKWAERTSFEHLER));
  if (!still.leer() || MP_VERGLEICH(eta2, GRENZE2) > 0) return false;
  if (k == 0) return true;
  auswertung.Ordnung(grad, 0);
  schranke.Ordnung(grad, 0);
  const TAbleitungswert F = auswertung.Hoehere(X, Y);
  const TMPZahl eta2p = Rueckwaertsfehler2(schranke, F, X, Y, still);
  static const TMPZahl GRENZE2P =
      Quadratgrenze(-std::log10(NULLSTELLEN_RUECKWAERTSFEHLER_MEHRFACH));
  return still.leer() && MP_VERGLEICH(eta2p, GRENZE2P) <= 0;
}

// Roots the clean-up at the end turns into 0 (both parts below 1e-20, and
// roots at 0 that a deflation produced) have no useful backward error: at 0
// it is |q(0)| / |q(0)| = 1 whatever the tiny true roots are. They pass
// together when the input has that many roots in the disc |s| < 1e-20, which
// Rouché's theorem guarantees when the term q[k] s^k dominates all others on
// its rim.
bool NullartigeWurzelnPruefen(const TPolynom& q, int grad, int k) {
  if (k > grad) return false;
  const TMPZahl rho = MP_AUS_EXTENDED(AUFRAEUMGRENZE);
  TMPZahl potenz = MP_EINS, rest = MP_NULLZAHL, fuehrend = MP_NULLZAHL;
  for (int j = 0; j <= grad; ++j) {
    const TMPZahl term = MP_PRODUKT(MP_BETRAG(q[j]), potenz);
    if (j == k)
      fuehrend = term;
    else
      rest = MP_SUMME(rest, term);
    potenz = MP_PRODUKT(potenz, rho);
  }
  return MP_VERGLEICH(fuehrend, rest) > 0;
}

// Every root found against the input polynomial (roots at 0 split off at the
// start removed); the entries of a polished root are rewritten. False when one
// fails.
bool WurzelnPruefen(Suche& s, const TPolynom& eingabe, bool fusioniert) {
  TPolynom q;
  const int grad = s.erg.Grad - s.anfangsNullen;
  for (int i = 0; i <= grad; ++i) q[i] = eingabe[i + s.anfangsNullen];

  int nullartig = 0;
  for (int j = s.anfangsNullen; j < s.anzahlFunde; ++j) {
    TFund& f = s.funde[j];
    const int eintraege = f.reell ? f.m : 2 * f.m;
    const long double x = s.erg.Re[f.erster], y = std::fabs(s.erg.Im[f.erster]);
    if (std::fabs(x) < AUFRAEUMGRENZE && y < AUFRAEUMGRENZE) {
      nullartig += eintraege;
      continue;
    }
    // Distance to the nearest other root found (a complex root's conjugate included).
    long double abstand = f.reell ? INFINITY : 2 * y;
    for (int i = 1; i <= s.erg.Gefunden; ++i) {
      if (i >= f.erster && i < f.erster + eintraege) continue;
      abstand = std::min(abstand, std::hypot(s.erg.Re[i] - x, s.erg.Im[i] - y));
    }
    if (!PoliereUndPruefe(f, q, grad, abstand, fusioniert)) return false;
    const long double xn = MP_NACH_EXTENDED(f.X);
    const long double yn = std::fabs(MP_NACH_EXTENDED(f.Y));
    for (int mal = 0; mal < f.m; ++mal) {
      if (f.reell) {
        s.erg.Re[f.erster + mal] = xn;
      } else {
        s.erg.Re[f.erster + 2 * mal] = xn;
        s.erg.Im[f.erster + 2 * mal] = yn;
        s.erg.Re[f.erster + 2 * mal + 1] = xn;
        s.erg.Im[f.erster + 2 * mal + 1] = -yn;
      }
    }
  }
  return nullartig == 0 || NullartigeWurzelnPruefen(q, grad, nullartig);
}

// The roots as a whole. Each root passing its own check does not yet mean the
// roots belong together: next to a split multiple root the search can take a
// cluster of m roots for an (m+1)-fold root (every copy is then close to a
// root) and leave out a simple root elsewhere. So the roots with their
// multiplicities are multiplied out and compared with the input coefficient by
// coefficient: |(prod (s - r))_k - c_k / c_n| <= PRODUKT_TOLERANZ (prod (s + |r|))_k,
// the componentwise backward error of the whole factorisation. A root at 0 that a
// deflation produced stands for a root below the clean-up bound and is
// counted with that magnitude in the bound.
bool ProduktPruefen(const Suche& s, const TPolynom& eingabe) {
  const int n = s.erg.Grad;
  if (n < 1) return true;
  MeldungsProtokoll still;
  const TMPZahl inv = MP_INV(eingabe[n], still);
  static const TMPZahl TOL = MP_AUS_EXTENDED(NULLSTELLEN_PRODUKTFEHLER);
  static const TMPZahl NULLARTIG = MP_AUS_EXTENDED(AUFRAEUMGRENZE / NULLSTELLEN_PRODUKTFEHLER);
  TPolynom p, b;  // the product and its bound, both monic
  p[0] = MP_EINS;
  b[0] = MP_EINS;
  int g = 0;
  for (int j = 0; j < s.anzahlFunde; ++j) {
    const TFund& f = s.funde[j];
    for (int mal = 0; mal < f.m; ++mal) {
      if (f.reell) {
        // times (s - X), and the bound times (s + |X|)
        TMPZahl betrag = MP_BETRAG(f.X);
        if (j >= s.anfangsNullen && MP_IST_NULL(f.X)) betrag = NULLARTIG;
        for (int i = g + 1; i >= 1; --i) {
          p[i] = MP_DIFFERENZ(p[i - 1], MP_PRODUKT(f.X, p[i]));
          b[i] = MP_SUMME(b[i - 1], MP_PRODUKT(betrag, b[i]));
        }
        p[0] = MP_DIFFERENZ(MP_NULLZAHL, MP_PRODUKT(f.X, p[0]));
        b[0] = MP_PRODUKT(betrag, b[0]);
        g += 1;
      } else {
        // times (s^2 - 2X s + X^2 + Y^2), the bound times (s^2 + 2(|X| + |Y|) s + X^2 + Y^2)
        const TMPZahl P = MP_PRODUKT(MINUS_ZWEI, f.X);
        const TMPZahl Q = MP_SUMME(MP_PRODUKT(f.X, f.X), MP_PRODUKT(f.Y, f.Y));
        const TMPZahl PB = MP_PRODUKT(MP_GANZ(2), MP_SUMME(MP_BETRAG(f.X), MP_BETRAG(f.Y)));
        for (int i = g + 2; i >= 0; --i) {
          TMPZahl pi = MP_PRODUKT(Q, p[i]), bi = MP_PRODUKT(Q, b[i]);
          if (i >= 1) {
            pi = MP_SUMME(pi, MP_PRODUKT(P, p[i - 1]));
            bi = MP_SUMME(bi, MP_PRODUKT(PB, b[i - 1]));
          }
          if (i >= 2) {
            pi = MP_SUMME(pi, p[i - 2]);
            bi = MP_SUMME(bi, b[i - 2]);
          }
          p[i] = pi;
          b[i] = bi;
        }
        g += 2;
      }
    }
  }
  if (g != n) return false;
  for (int k = 0; k < n; ++k) {
    const TMPZahl d = MP_BETRAG(MP_DIFFERENZ(p[k], MP_PRODUKT(eingabe[k], inv)));
    if (MP_VERGLEICH(d, MP_PRODUKT(TOL, b[k])) > 0) return false;
  }
  return true;
}

// One search. `vielfachheit` is the highest multiplicity the search may
// assign; with 1 every root is found and deflated as a simple root. A result
// that fails a check (WurzelnPruefen, ProduktPruefen) is returned without its
// message when `stillBeiProbe`, so that the caller can search again.
TNullstellenErgebnis Suchen(const TPolynom& eingabe, Zufall& zufall, Meldungen& aussen,
                            bool fusioniert, bool naheStarts, int vielfachheit,
                            bool stillBeiProbe) {
  Suche s(aussen);
  // Any message of the kernel during a search means a number left the kernel's range or an inner
  // iteration failed; the iterate computed from it is garbage (a reciprocal of 10^4489 comes back
  // as 0 and stops Newton's iteration at its start point), so the search ends.
  MeldungsZaehler meldungen(aussen);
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
  // A message of the kernel leaves a garbage number behind (see MeldungsZaehler).
  auto kernelGemeldet = [&] {
    if (meldungen.anzahl == 0) return false;
    s.Abbruch(TNullstellenGrund::ArithmetikGemeldet);
    return true;
  };

  // The largest number is what a capped number leaves behind (an overflow,
  // a division by 0): the polynomial is then not the one meant.
  for (int i = 0; i <= n; ++i) {
    if (MP_VERGLEICH(MP_BETRAG(c[i]), MP_MAX) >= 0) {
      s.Abbruch(TNullstellenGrund::BereichUeberschritten);
      return erg;
    }
  }
  const TMPZahl q = MP_INV(c[n], meldungen);
  if (kernelGemeldet()) return erg;
  for (int i = 0; i <= n; ++i) c[i] = MP_PRODUKT(c[i], q, meldungen);
  if (kernelGemeldet()) return erg;
  if (!s.NullwurzelnAbspalten()) {
    s.Abbruch(TNullstellenGrund::KeineKonvergenz);
    return erg;
  }
  s.anfangsNullen = s.anzahlFunde;

  TMPZahl scale = MP_EINS;
  int neustarts = 0;
  const TMPZahl X0 = MP_AUS_EXTENDED(X0_EXTENDED), Y0 = MP_AUS_EXTENDED(Y0_EXTENDED);
  // Taking every root as simple, a small |F| is no sign of convergence: next
  // to a close neighbour |F| is small a long way off the root (a point 1e-22
  // off the real axis would pass for a complex pair). There only the step
  // decides, or |F| at the level of the evaluation's rounding.
  const TMPZahl konvergenz = vielfachheit > 1 ? EPS_64 : EPS_144;
  Auswertung auswertung(c, fusioniert);

  while (n >= 1) {
    if (MP_IST_NULL(c[0])) {
      if (!s.NullwurzelnAbspalten()) {
        s.Abbruch(TNullstellenGrund::KeineKonvergenz);
        return erg;
      }
      continue;
    }

    // A linear or quadratic rest with clearly distinct roots starts at its root found in
    // extended arithmetic, which two steps take to the 72 digits (1e-19, 1e-38, 1e-72); the
    // second step is taken even where the first already meets the convergence bound, so that
    // the root leaves the search as exact as from the fixed start. That needs neither the
    // rescaling below nor the multiplicity test, which is no question at such roots.
    TMPZahl X = X0, Y = Y0;
    const bool nahe = naheStarts && NaheStart(c, n, X0_EXTENDED, X, Y);
    if (!nahe) {
      // Rescale so that |c[0]| = 1 and c[n] = 1: the roots then cluster around
      // the unit circle, where the fixed start point and thresholds make sense.
      const TMPZahl r = MP_NTEWURZEL(c[0], n, meldungen);
      if (kernelGemeldet()) return erg;
      TMPZahl t = MP_INV(r, meldungen);
      if (kernelGemeldet()) return erg;
      for (int i = n; i >= 0; --i) {
        t = MP_PRODUKT(t, r);
        c[i] = MP_QUOTIENT(c[i], t, meldungen);
        if (kernelGemeldet()) return erg;
      }
      scale = MP_PRODUKT(r, scale);
    }
    int m = 1;
    int schritte = 0;
    auswertung.Ordnung(n, m);
    TAbleitungswert A, B;
    auswertung.Paar(X, Y, A, B);
    TMPZahl D, Z;
    for (;;) {
      // Multiplicity: at an m-fold root F … F^(m-1) vanish together, and
      // Newton on F^(m-1) converges quadratically again. Two simple roots
      // closer than about 1e-8 (relative) look the same to this test.
      while (!nahe && vielfachheit > 1 && Kleiner(A.Betrag2, EPS_32) &&
             Kleiner(B.Betrag2, EPS_24)) {
        ++m;
        A = B;
        auswertung.Ordnung(n, m);
        B = auswertung.Hoehere(X, Y);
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
        if (kernelGemeldet()) return erg;
        Newtonschritt(A, B, inv, X, Y, D, Z);
        erschoepft = X.Exponent > DIVERGENZ_EXPONENT || Y.Exponent > DIVERGENZ_EXPONENT;
        if (!erschoepft) {
          auswertung.Paar(X, Y, A, B);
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
        auswertung.Paar(X, Y, A, B);
        continue;
      }

      if (Groesser(A.Betrag2, konvergenz) && Groesser(D, MP_PRODUKT(EPS_64, Z))) continue;
      if (nahe && neustarts == 0 && m == 1 && schritte < 2 && !MP_IST_NULL(A.Betrag2)) continue;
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
      const TMPZahl Xs = MP_PRODUKT(X, scale);
      s.MerkeFund(Xs, MP_NULLZAHL, m, true);
      const long double x = MP_NACH_EXTENDED(Xs);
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
      const TMPZahl Xs = MP_PRODUKT(X, scale), Ys = MP_BETRAG(MP_PRODUKT(Y, scale));
      s.MerkeFund(Xs, Ys, m, false);
      const long double x = MP_NACH_EXTENDED(Xs);
      const long double y = MP_NACH_EXTENDED(Ys);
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

  const TNullstellenGrund probe =
      !WurzelnPruefen(s, eingabe, fusioniert) ? TNullstellenGrund::ProbeFehlgeschlagen
      : !ProduktPruefen(s, eingabe)           ? TNullstellenGrund::ProduktFehlgeschlagen
                                              : TNullstellenGrund::Keiner;
  if (probe != TNullstellenGrund::Keiner) {
    if (stillBeiProbe) {
      erg.OK = false;
      erg.Grund = probe;
    } else {
      s.Abbruch(probe);
    }
    return erg;
  }
  erg.OK = true;
  for (int i = 1; i <= erg.Grad; ++i) {
    if (std::fabs(erg.Re[i]) < AUFRAEUMGRENZE) erg.Re[i] = 0.0L;
    if (std::fabs(erg.Im[i]) < AUFRAEUMGRENZE) erg.Im[i] = 0.0L;
  }
  return erg;
}

// The search as described above; should its roots fail their check, one by
// one or as a whole, a second search takes every root as simple. A cluster
// the first search took for a multiple root is then resolved into its members,
// which the 72 digits separate far below the width at which such clusters
// arise (a multiple root split in the 17th digit spreads to 1e-17^(1/m)).
TNullstellenErgebnis SuchenUndPruefen(const TPolynom& c, Zufall& zufall, Meldungen& meldungen,
                                      bool fusioniert, bool naheStarts = true) {
  const TNullstellenErgebnis e =
      Suchen(c, zufall, meldungen, fusioniert, naheStarts, MAX_VIELFACHHEIT, true);
  if (e.OK || (e.Grund != TNullstellenGrund::ProduktFehlgeschlagen &&
               e.Grund != TNullstellenGrund::ProbeFehlgeschlagen))
    return e;
  return Suchen(c, zufall, meldungen, fusioniert, naheStarts, 1, false);
}

}  // namespace

TNullstellenErgebnis MP_NULLSTELLE(const TPolynom& c, Zufall& zufall, Meldungen& meldungen) {
  return SuchenUndPruefen(c, zufall, meldungen, true);
}

TNullstellenErgebnis MP_NULLSTELLE_REFERENZ(const TPolynom& c, Zufall& zufall,
                                            Meldungen& meldungen) {
  return SuchenUndPruefen(c, zufall, meldungen, false);
}

TNullstellenErgebnis MP_NULLSTELLE_FESTER_START(const TPolynom& c, Zufall& zufall,
                                                Meldungen& meldungen) {
  return SuchenUndPruefen(c, zufall, meldungen, true, false);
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
