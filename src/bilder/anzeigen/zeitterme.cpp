/*
 * Builds and draws the display of a(t) term by term. Termzeile turns one TZeitterm into a sign and
 * two texts, and ZeigeZeitterme writes one row per shown term under an optional Dirac term. Both
 * read the decomposition and time terms in `s.ergebnis`. ZeitanzeigeRechnen repeats the time
 * plot's calculation for the input chosen in `plot.Zeitverlauf_Art`.
 */
#include "bilder/anzeigen/zeitterme.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bilder/anzeigen/anzeigerahmen.h"
#include "bilder/plots/plotrahmen.h"
#include "core/plattform/zahltext.h"

namespace korvane {

namespace {

// X_TERM is the x of both the sign and the left text; X_RECHTS is the x of the exponential or sine
// part.
constexpr int X_TERM = 295;
constexpr int X_RECHTS = 421;
// Amplitudes below this magnitude count as absent.
constexpr long double KLEINSTE_AMPLITUDE = 1e-200L;

std::string E(long double x) {
  return Format("%11.4e", x);
}

// Product of 2..n, so 0 and 1 both give 1, and 4 gives 24.
long double Fakultaet(int n) {
  long double f = 1.0L;
  for (int i = 2; i <= n; ++i) f *= static_cast<long double>(i);
  return f;
}

}  // namespace

TTermzeile Termzeile(const TZeitterm& t, int m, const TPartialbruchzerlegung& pbz) {
  TTermzeile z;
  // Shown amplitude: t.K = 6 with N = 3 gives 6 / 3! = 1.
  const long double K = t.K / Fakultaet(t.N);
  const std::string n = std::to_string(t.N);
  // An oscillating term is shown when its partial-fraction coefficient is non-negligible, not
  // judged by K. Its sign is always "+", because the phase carries the rest.
  if (t.beta > 0.0L) {
    const long double re = pbz.KoeffRe(t.pol, t.potenz), im = pbz.KoeffIm(t.pol, t.potenz);
    z.sichtbar = std::fabs(re) >= KLEINSTE_AMPLITUDE || std::fabs(im) >= KLEINSTE_AMPLITUDE;
    z.vorzeichen = "+";
    // With a multiple pole the t^N factor is written even when N is 0.
    z.links = m > 1 ? " " + E(K) + " · t^" + n + " · " : " " + E(K) + "    ·    ";
    // Radians to degrees: φ = π/2 gives "+" and 90.
    const long double grad = t.phi * 180.0L / std::numbers::pi_v<long double>;
    z.rechts = "EXP ( " + E(t.alpha) + " · t ) · SIN (" + E(t.beta) + " · t " +
               (grad >= 0.0L ? "+" : "-") + FormatF(std::fabs(grad), 4, 9) + " ° )";
    return z;
  }
  // A vanishing amplitude is a term that is not there; exactly 0 is shown with "+".
  z.sichtbar = K == 0.0L || K >= KLEINSTE_AMPLITUDE;
  z.vorzeichen = t.sigma >= 0 ? "+" : "-";
  // A term with α = 0 (a pole at the origin) has no exponential, so its right text stays empty and
  // is not drawn.
  const bool exp = t.alpha != 0.0L;
  if (m == 1) {
    z.links = exp ? " " + E(K) + "    ·    " : " " + E(K);
  } else if (exp) {
    z.links = " " + E(K) + "  · t^" + n + "  · ";
  } else {
    z.links = t.N > 0 ? " " + E(K) + "  · t^" + n : " " + E(K);
  }
  if (exp) z.rechts = "EXP ( " + E(t.alpha) + "  · t )";
  return z;
}

void ZeigeZeitterme(TBildKontext& k) {
  const Rechenergebnis& r = k.s.ergebnis;
  Leinwand& lw = k.lw;
  ZeitanzeigeBeginnen(k, Ansicht::Zeitterme,
                      MitKreisFormel(UntersuchterKreis(k.s),
                                     "ANGEZEIGT  WERDEN  DIE    B E S T A N D T E I L E   DER  Z "
                                     "E I T - F U N K T I O N     DES  SIGNALS    a ( t )"));
  FesteTeilung(lw, true);
  lw.schrift.farbe = k.farben.Kurvenfarbe(1);
  lw.TextOut(205, 85, "a ( t )");
  lw.schrift.farbe = k.farben.vordergrund;
  lw.TextOut(255, 85, " = ");

  if (r.zaehler.Grad == r.nenner.Grad && r.nenner.Leitkoeffizient != 0.0L) {
    const long double q = r.zaehler.Leitkoeffizient / r.nenner.Leitkoeffizient;
    lw.TextOut(X_TERM, 85, (q >= 0.0L ? "+" : "-") + E(std::fabs(q)) + "  · DIRAC ( t )");
  }

  const TZeitfunktion& f = r.zeitterme;
  Polfarben polfarben(k.farben);
  int zeile = 0;
  // Row y = 20·(zeile + 1) + 85, so the first term sits at 105, one row below the a(t) line.
  for (int j = 1; j <= f.anzahl; ++j) {
    const TZeitterm& t = f.term(j);
    const TTermzeile z = Termzeile(t, r.pbz.Vielfachheit(t.pol), r.pbz);
    // A hidden term takes no row.
    if (!z.sichtbar) continue;
    const int y = 20 * (zeile + 1) + 85;
    // Keep a row free for the mark that says terms are missing.
    if (y + 2 * ANZEIGE_ZEILE > ANZEIGE_UNTEN && j < f.anzahl) {
      lw.schrift.farbe = k.farben.vordergrund;
      lw.TextOut(X_TERM, y, ABGESCHNITTEN);
      break;
    }
    ++zeile;
    // Each term takes the colour of its pole, matching its partial curve.
    lw.schrift.farbe = polfarben.Fuer(t.pol);
    lw.TextOut(X_TERM, y, z.vorzeichen);
    // The left text starts with a space, leaving the place where the sign was just written.
    lw.TextOut(X_TERM, y, z.links);
    if (!z.rechts.empty()) lw.TextOut(X_RECHTS, y, z.rechts);
  }
  FesteTeilung(lw, false);
  ZeitanzeigeAbschliessen(k);
}

bool ZeitanzeigeRechnen(TBildKontext& k) {
  // Clamps out-of-range values to 1 or 5 before the cast to Signalart.
  const auto art = static_cast<Signalart>(std::clamp(k.plot.Zeitverlauf_Art, 1, 5));
  return ZeitRechnung(k.s, Eingangsbild(art, k.s.einstellungen), k.meldungen, k.optionen);
}

bool Zeittermbild::Rechnen(TBildKontext& k) {
  return ZeitanzeigeRechnen(k);
}

void Zeittermbild::Zeichnen(TBildKontext& k) {
  ZeigeZeitterme(k);
}

}  // namespace korvane
