/*
 * Draws the 3-D view, the magnitude of the transfer function over a σ–ω rectangle, as a net of
 * lines in oblique projection. DreiDDaten collects the roots, leading coefficients and ranges from
 * the session result and the picture state. TDreiDGitter evaluates Betrag_an_Punkt at every grid
 * point and maps each value through Normhoehe to a height, a Farbrampe colour and a screen row; it
 * also builds the hidden-line table. Zeichne3D sets the view state and buttons, then draws the
 * header, base plane, net, thick jω line, labels, scale, root marks and axes in that order, each
 * layer over the earlier ones.
 */
#include "bilder/anzeigen/dreid.h"

#include <algorithm>
#include <cmath>

#include "bilder/plots/plotrahmen.h"
#include "core/plattform/zahltext.h"

namespace korvane {

namespace {

constexpr int X0 = DREID_X0;
constexpr int Y0 = DREID_Y0;
constexpr int N = DREID_N;
// Only every third grid row and column becomes a net line: 240 / 3 gives the 80 strips the header
// reports.
constexpr int NETZSCHRITT = 3;

struct TBasispunkt {
  int x, y;
};
// Each step in j moves one pixel right and one pixel up, which gives the oblique projection; (240,
// 240) lands at (850, 310).
TBasispunkt Basis(long i, long j) {
  return {static_cast<int>(X0 + i + j), static_cast<int>(Y0 - j)};
}

// Grid index of value v on the span lo..hi, clamped far outside before it becomes an integer.
long GitterIndex(long double v, long double lo, long double hi) {
  if (!(hi > lo)) return PIXEL_GRENZE;
  // Example: v = −1 on the span −2..0 gives round(0.5 · 240) = 120.
  return Runde((v - lo) / (hi - lo) * N);
}

bool Enthaelt(long double lo, long double hi, long double v) {
  return lo <= v && v <= hi;
}

// An arrow from its tip: the shaft to (x2, y2), the two head lines to h1 and h2.
void Pfeil(Leinwand& lw, int xs, int ys, int x2, int y2, int h1x, int h1y, int h2x, int h2y) {
  lw.Linie(xs, ys, x2, y2);
  lw.Linie(xs, ys, h1x, h1y);
  lw.Linie(xs, ys, h2x, h2y);
}

std::string E4(long double x) {
  return Format("%.4e", x);
}

std::string JOmega(long double w) {
  // The sign is written apart, so the number is formatted from its absolute value: w = −1.5 gives
  // "j OMEGA = - j 1.5000e+00".
  return "j OMEGA = " + (w < 0.0L ? "- j " + E4(-w) : "+ j " + E4(w));
}

bool SchwarzWeiss(const TFarbschema& f) {
  // A light background without colour display counts as black and white; the ramp and the scale
  // switch on this.
  return f.hellerGrund && !f.farbanzeige;
}

void Kopf(TBildKontext& k) {
  Sitzung& s = k.s;
  Leinwand& lw = k.lw;
  const std::string streifen = std::to_string(N / NETZSCHRITT);
  ZeichneKopfleiste(lw, k.farben,
                    "BERECHNET UND DARGESTELLT IST DER BETRAG DER ÜBERTRAGUNGS- FUNKTION ENTLANG "
                    "VON    " +
                        streifen + " * " + streifen + "   STREIFEN ÜBER DER s- EBENE",
                    k.farben.vordergrund);
  // The title names the circuit and its formula when one is under study; otherwise it is
  // G(s)=A(s)/E(s) when ds.uefkt is set, and A(s) when it is not.
  s.einstellungen.Bildueberschrift =
      UntersuchterKreis(s) != Kreisverhalten::Offen
          ? "PSEUDO 3-D-BILD DES BETRAGES  " + KreisName(UntersuchterKreis(s)) + "  " +
                KreisFormel(UntersuchterKreis(s))
      : s.ds.uefkt ? "PSEUDO 3-D-BILD DES BETRAGES VON G(s)=A(s)/E(s)  ALS FUNKTION VON s = SIGMA "
                     "+ j OMEGA"
                   : "PSEUDO 3-D-BILD DES BETRAGES VON  A ( s )  ALS FUNKTION VON s = SIGMA + j "
                     "OMEGA";
  ZeichneZweiteLeiste(lw, k.farben);
  ZeigeVariationslegende(lw, k.farben, s, true);
  LoescheCursorzeile(lw, k.farben);
  k.plot.Statustext = "                     MIT EINEM MAUSKLICK IN DIESEM " + Farbwort(k.farben) +
                      " RECHTECK GELANGEN SIE WIEDER ZURÜCK ZUM LETZTEN PN-PLAN";
}

void Grundflaeche(TBildKontext& k, const TDreiDDaten& d, long i0, long j0) {
  Leinwand& lw = k.lw;
  const TPlotZustand& p = k.plot;
  lw.stift.farbe = kGrau;
  // The fifth corner repeats the first and closes the outline of the base plane.
  const TBasispunkt ecken[] = {Basis(0, 0), Basis(N, 0), Basis(N, N), Basis(0, N), Basis(0, 0)};
  lw.MoveTo(ecken[0].x, ecken[0].y);
  for (int e = 1; e < 5; ++e) lw.LineTo(ecken[e].x, ecken[e].y);

  lw.stift.farbe = k.farben.hellerGrund ? kSilber : kGrau;
  // A spacing that is not positive draws no grid lines (the range window refuses it).
  const auto linien = [](long double span, long double abstand) -> long {
    // Gives the number of grid steps that fit the span, rounded and held between 0 and 10·N; −1
    // makes the loop that follows draw nothing. A span of 2 with spacing 0.5 gives 4, so lines are
    // drawn for m = 0..4.
    if (!(abstand > 0.0L) || !(span > 0.0L)) return -1;
    return static_cast<long>(RundeBegrenzt(span / abstand, 0, 10 * N, 0));
  };
  const long nSigma = linien(d.sigma_max - d.sigma_min, p.Sigma_gitter);
  for (long m = 0; m <= nSigma; ++m) {
    const long i = GitterIndex(d.sigma_min + m * p.Sigma_gitter, d.sigma_min, d.sigma_max);
    // Lines that fall off the grid are skipped, and so is the σ = 0 line; Achsen draws that line
    // later.
    if (i < 0 || i > N || i == i0) continue;
    const TBasispunkt a = Basis(i, 0), b = Basis(i, N);
    lw.Linie(a.x, a.y, b.x, b.y);
  }
  const long nOmega = linien(d.omega_max - d.omega_min, p.Omega_gitter);
  for (long m = 0; m <= nOmega; ++m) {
    const long j = GitterIndex(d.omega_min + m * p.Omega_gitter, d.omega_min, d.omega_max);
    if (j < 0 || j > N || j == j0) continue;
    const TBasispunkt a = Basis(0, j), b = Basis(N, j);
    lw.Linie(a.x, a.y, b.x, b.y);
  }
}

void Netz(TBildKontext& k, const TDreiDGitter& g) {
  Leinwand& lw = k.lw;
  // With NurSichtbareLinien off, every segment is drawn. With it on, a hidden point only moves the
  // pen, so the segment that ends there is not drawn.
  const bool alle = !k.plot.NurSichtbareLinien;
  const auto schritt = [&](int i, int j) {
    const int y = g.Zeile(i, j);
    const int x = X0 + i + j;
    // Each segment takes the colour of its end point's height.
    lw.stift.farbe = g.Farbwert(i, j);
    if (alle || g.Sichtbar(i, j, y))
      lw.LineTo(x, y);
    else
      lw.MoveTo(x, y);
  };
  // Lines of constant j, running along σ, come first; lines of constant i, running along ω,
  // follow.
  for (int j = 0; j <= N; j += NETZSCHRITT) {
    lw.MoveTo(X0 + j, g.Zeile(0, j));
    for (int i = 1; i <= N; ++i) schritt(i, j);
  }
  for (int i = 0; i <= N; i += NETZSCHRITT) {
    lw.MoveTo(X0 + i, g.Zeile(i, 0));
    for (int j = 1; j <= N; ++j) schritt(i, j);
  }
}

void ImaginaereAchse(TBildKontext& k, const TDreiDGitter& g, int i0) {
  Leinwand& lw = k.lw;
  lw.stift.farbe = k.farben.vordergrund;
  lw.stift.breite = 2;
  // The jω line steps through every j, not only every third, and is drawn two pixels wide.
  lw.MoveTo(X0 + i0, g.Zeile(i0, 0));
  for (int j = 1; j <= N; ++j) {
    const int y = g.Zeile(i0, j);
    if (!k.plot.NurSichtbareLinien || g.Sichtbar(i0, j, y))
      lw.LineTo(X0 + i0 + j, y);
    else
      lw.MoveTo(X0 + i0 + j, y);
  }
  lw.stift.breite = 1;
}

void Beschriftung(TBildKontext& k, const TDreiDDaten& d) {
  Leinwand& lw = k.lw;
  lw.stift.farbe = k.farben.vordergrund;
  lw.schrift.farbe = k.farben.vordergrund;
  lw.Linie(X0, Y0, X0 - 5, Y0 + 5);
  lw.Linie(X0 + 240, Y0, X0 + 235, Y0 + 5);
  lw.TextOut(X0 - 36, Y0 + 10, "SIGMA = " + E4(d.sigma_min));
  lw.TextOut(X0 + 145, Y0 + 10, "SIGMA");
  Pfeil(lw, X0 + 130, Y0 + 18, X0 + 100, Y0 + 18, X0 + 124, Y0 + 12, X0 + 124, Y0 + 24);
  lw.Linie(X0 + 240, Y0, X0 + 245, Y0);
  lw.Linie(X0 + 480, Y0 - 240, X0 + 485, Y0 - 240);
  lw.TextOut(X0 + 204, Y0 + 10, "SIGMA = " + E4(d.sigma_max));
  lw.TextOut(X0 + 254, Y0 - 5, JOmega(d.omega_min));
  lw.TextOut(X0 + 390, Y0 - 130, " j OMEGA");
  Pfeil(lw, X0 + 370, Y0 - 90, X0 + 350, Y0 - 70, X0 + 364, Y0 - 90, X0 + 370, Y0 - 84);
  lw.TextOut(X0 + 494, Y0 - 245, JOmega(d.omega_max));
}

void Skala(TBildKontext& k, const TDreiDDaten& d) {
  Leinwand& lw = k.lw;
  const bool sw = SchwarzWeiss(k.farben);
  lw.stift.farbe = k.farben.vordergrund;
  lw.schrift.farbe = k.farben.vordergrund;
  if (!sw) {
    lw.TextOut(X0 - 200, Y0 - 355, "ZUORDNUNG BETRAG - HÖHE");
    lw.pinsel.stil = PinselStil::Leer;
    lw.Rectangle(X0 - 51, Y0 - 301, X0 - 1, Y0 + 2);
    for (int p = 0; p <= DREID_HOEHE; ++p) {
      lw.stift.farbe = Farbrampe(static_cast<long double>(p) / DREID_HOEHE, k.farben);
      lw.Linie(X0 - 50, Y0 - p, X0 - 2, Y0 - p);
    }
    lw.stift.farbe = k.farben.vordergrund;
  } else {
    lw.TextOut(X0 - 180, Y0 - 355, "ZUORDNUNG BETRAG - HÖHE");
    lw.Linie(X0, Y0, X0, Y0 - 301);
  }
  // Tick marks end at the left edge of the colour bar, or at the plain axis at X0 in black and
  // white.
  const int strichRechts = sw ? X0 : X0 - 50;
  const auto marke = [&](long double hoehe, int textX, const std::string& text) {
    const int y = Y0 - static_cast<int>(Runde(hoehe));
    lw.Linie(strichRechts - 10, y, strichRechts, y);
    lw.TextOut(textX, y - 7, text);
  };
  if (d.linear) {
    // Linear marks sit at 0, 75, 150, 225 and 300 pixels and label B_min plus quarters of the
    // range.
    for (int m = 0; m <= 4; ++m)
      marke(m * DREID_HOEHE / 4.0L, sw ? X0 - 100 : X0 - 150,
            E4(d.B_min + m * (d.B_max - d.B_min) / 4.0L));
  } else {
    for (const TSkalenmarke& m : LogSkala(d.B_min, d.B_max))
      marke(m.hoehe, sw ? X0 - 150 : X0 - 200,
            E4(m.wert) + " =" + FormatF(20.0L * std::log10(m.wert), 2, 7) + " dB");
  }
}

void Wurzelmarken(TBildKontext& k, const TDreiDDaten& d) {
  Leinwand& lw = k.lw;
  lw.stift.farbe = k.farben.vordergrund;
  lw.stift.breite = 2;
  lw.pinsel.stil = PinselStil::Leer;
  const auto marken = [&](const TWurzelliste& w, bool pol) {
    for (int r = 1; r <= w.n; ++r) {
      // Only roots inside the rectangle are marked, on the base plane: poles as crosses, zeros as
      // 9 × 9 squares.
      if (!Enthaelt(d.sigma_min, d.sigma_max, w.Re(r)) ||
          !Enthaelt(d.omega_min, d.omega_max, w.Im(r)))
        continue;
      const TBasispunkt b = Basis(GitterIndex(w.Re(r), d.sigma_min, d.sigma_max),
                                  GitterIndex(w.Im(r), d.omega_min, d.omega_max));
      if (pol) {
        lw.Linie(b.x - 4, b.y - 4, b.x + 4, b.y + 4);
        lw.Linie(b.x - 4, b.y + 4, b.x + 4, b.y - 4);
      } else {
        lw.Rectangle(b.x - 4, b.y - 4, b.x + 4, b.y + 4);
      }
    }
  };
  marken(d.pole, true);
  marken(d.nullstellen, false);
  lw.stift.breite = 1;
}

void Achsen(TBildKontext& k, const TDreiDDaten& d, long i0, long j0) {
  Leinwand& lw = k.lw;
  lw.stift.farbe = k.farben.vordergrund;
  lw.stift.breite = 1;
  // The vertical height line at the origin is 306 pixels long, just over the full height of 300,
  // and is drawn only when the origin lies inside the rectangle.
  if (Enthaelt(d.sigma_min, d.sigma_max, 0.0L) && Enthaelt(d.omega_min, d.omega_max, 0.0L)) {
    const TBasispunkt o = Basis(i0, j0);
    lw.Linie(o.x, o.y + 5, o.x, o.y - 301);
  }
  const TBasispunkt a = Basis(i0, 0), b = Basis(i0, N);
  lw.Linie(a.x - 5, a.y + 5, b.x + 6, b.y - 6);
  const TBasispunkt c = Basis(0, j0), e = Basis(N, j0);
  lw.Linie(c.x - 5, c.y, e.x + 6, e.y);
}

}  // namespace

long double TDreiDDaten::Sigma(int i) const {
  // Maps index 0..240 linearly onto sigma_min..sigma_max; i = 120 on −2..0 gives −1.
  return sigma_min + static_cast<long double>(i) / N * (sigma_max - sigma_min);
}

long double TDreiDDaten::Omega(int j) const {
  return omega_min + static_cast<long double>(j) / N * (omega_max - omega_min);
}

Farbe Farbrampe(long double h, const TFarbschema& farben) {
  if (SchwarzWeiss(farben)) return kSchwarz;
  static constexpr Farbe basis[] = {kBlau, kAqua, kHellgruen, kGelb, kRot, kFuchsie};
  Farbe rampe[7];
  std::copy(std::begin(basis), std::end(basis), rampe);
  // Six base colours plus an end colour give six segments of 43 steps each over v = 0..255.
  rampe[6] = farben.hellerGrund ? kSchwarz : kWeiss;
  const long v = static_cast<long>(RundeBegrenzt(255.0L * h, 0, 255, 0));
  constexpr int w = 43;  // round(256 / 6)
  // The segment is capped at 5, so seg + 1 stays inside the seven entries. Example: h = 0.6 gives
  // v = 153, seg = 3 and f = 24·6/256 = 0.5625, which lies 56 % of the way from yellow to red.
  const int seg = std::min(static_cast<int>(v / w), 5);
  const long double f = (v - seg * w) * 6.0L / 256.0L;
  const auto kanal = [f](int a, int b) { return static_cast<int>(Runde(a + (b - a) * f)); };
  const Farbe a = rampe[seg], b = rampe[seg + 1];
  return Rgb(kanal(RotAnteil(a), RotAnteil(b)), kanal(GruenAnteil(a), GruenAnteil(b)),
             kanal(BlauAnteil(a), BlauAnteil(b)));
}

long double Betrag_an_Punkt(const TDreiDDaten& d, int i, int j) {
  const long double s = d.Sigma(i), w = d.Omega(j);
  // Starts from the squared gain (K_Z/K_N)². A zero K_N, an overflow or NaN gives 1e20 instead.
  long double e = d.K_N != 0.0L ? (d.K_Z / d.K_N) * (d.K_Z / d.K_N) : 1e20L;
  if (!(e <= 1e20L)) e = 1e20L;
  for (int r = 1; r <= d.nullstellen.n; ++r) {
    const long double a = s - d.nullstellen.Re(r), b = w - d.nullstellen.Im(r);
    // Working with squared distances avoids a square root per factor; the one sqrt at the end
    // gives |G|.
    e *= a * a + b * b;
  }
  for (int r = 1; r <= d.pole.n; ++r) {
    const long double a = s - d.pole.Re(r), b = w - d.pole.Im(r);
    // The distance to a pole has a floor of 1e-100, so a grid point on a pole gives a huge but
    // finite value, which the clamp below then limits.
    e /= std::max(a * a + b * b, 1e-100L);
  }
  const long double lo = d.B_min * d.B_min, hi = d.B_max * d.B_max;
  // NaN falls to the lower bound. Taking min/max keeps the clamp bounds in order even when B_min >
  // B_max.
  if (std::isnan(e)) e = lo;
  return std::sqrt(std::clamp(e, std::min(lo, hi), std::max(lo, hi)));
}

long double Normhoehe(const TDreiDDaten& d, long double b) {
  // An empty or reversed range has no height to tell: everything lies on the base.
  if (!(d.B_max > d.B_min)) return 0.0L;
  long double h;
  if (d.linear) {
    // Example: b = 2.5 on the range 0..10 gives 0.25.
    h = (std::clamp(b, d.B_min, d.B_max) - d.B_min) / (d.B_max - d.B_min);
  } else {
    // B_min has a floor of 1e-100 so the logarithm is defined. Example: b = 1 on 1e-4..1e4 gives
    // log10(1e4) / log10(1e8) = 0.5.
    const long double lo = std::max(d.B_min, 1e-100L);
    if (!(d.B_max > lo)) return 0.0L;
    b = std::clamp(std::max(b, 1e-100L), lo, d.B_max);
    h = std::log10(b / lo) / std::log10(d.B_max / lo);
  }
  return std::isnan(h) ? 0.0L : std::clamp(h, 0.0L, 1.0L);
}

TDreiDGitter::TDreiDGitter(const TDreiDDaten& d, const TFarbschema& farben) {
  // 241 × 241 = 58081 points, each with one entry in all four arrays.
  constexpr int anzahl = (N + 1) * (N + 1);
  h_.resize(anzahl);
  farbe_.resize(anzahl);
  zeile_.resize(anzahl);
  hoechste_.resize(anzahl);
  for (int i = 0; i <= N; ++i)
    for (int j = 0; j <= N; ++j) {
      const long double h = Normhoehe(d, Betrag_an_Punkt(d, i, j));
      const int n = Index(i, j);
      h_[n] = static_cast<float>(h);
      farbe_[n] = Farbrampe(h, farben);
      // The base row Y0 − j is raised by 300·h; for j = 0 and h = 0.5 this gives row 400.
      zeile_[n] = static_cast<short>(Y0 - j - Runde(DREID_HOEHE * h));
    }
  // Along each screen column c = i + j the points nearer to the viewer have the smaller j; the
  // running minimum of their rows answers the hidden-line test in one look-up.
  for (int c = 0; c <= 2 * N; ++c) {
    // Y0 + 1 = 551 lies below every surface row, so the nearest point of each column always passes
    // the test.
    short hoechste = Y0 + 1;
    for (int j = std::max(0, c - N); j <= std::min(c, N); ++j) {
      const int n = Index(c - j, j);
      // Points before this one on the column, this one excluded: it does not hide itself.
      hoechste_[n] = hoechste;
      hoechste = std::min(hoechste, zeile_[n]);
    }
  }
}

std::vector<TSkalenmarke> LogSkala(long double B_min, long double B_max) {
  std::vector<TSkalenmarke> marken;
  // A lower bound that is not positive, or an empty range, gives one mark at height 0.
  if (!(B_min > 0.0L) || !(B_max > B_min)) return {{B_min, 0.0L}};
  const long double dekaden = std::log10(B_max / B_min);
  // At most 401 decades are tried. The 1e-9 margin keeps a B_max that is an exact decade despite
  // rounding.
  for (int m = 0; m <= 400; ++m) {
    const long double v = B_min * std::pow(10.0L, static_cast<long double>(m));
    if (v > B_max * (1.0L + 1e-9L)) break;
    // Example: on 1e-4..1e4 there are 8 decades, and 1e-2 sits at 300 · 2 / 8 = 75 pixels.
    marken.push_back({v, DREID_HOEHE * std::log10(v / B_min) / dekaden});
  }
  // With less than one decade only B_min fits, so B_max is added at full height.
  if (marken.size() < 2) marken.push_back({B_max, static_cast<long double>(DREID_HOEHE)});
  return marken;
}

TDreiDDaten DreiDDaten(const TBildKontext& k) {
  const Rechenergebnis& r = k.s.ergebnis;
  const TPlotZustand& p = k.plot;
  TDreiDDaten d;
  d.nullstellen = Wurzelliste(r.zaehler);
  d.pole = Wurzelliste(r.nenner);
  d.K_Z = r.zaehler.Leitkoeffizient;
  d.K_N = r.nenner.Leitkoeffizient;
  d.sigma_min = p.Sigma_min;
  d.sigma_max = p.Sigma_max;
  d.omega_min = p.Omega_min;
  d.omega_max = p.Omega_max;
  d.linear = p.Betrag_linear;
  // The linear and log scales keep separate range pairs, so switching scales keeps each pair's own
  // bounds.
  d.B_min = d.linear ? p.Betrag_lin_min : p.Betrag_log_min;
  d.B_max = d.linear ? p.Betrag_lin_max : p.Betrag_log_max;
  return d;
}

void DreiDKnoepfe(const Sitzung& s, const TPlotZustand& plot, TOptionsfeld& o) {
  o.Zeile({0, 0, 0, 0, 4, 4, 4, 4, 0, 0, 4});
  for (int b : {OK_BFKT1, OK_BFKT2, OK_BFKT3, OK_BFKT4}) o.Beschriftung(b) = "";
  // The caption names the scale the button switches to.
  o.Beschriftung(OK_BFKT5) = plot.Betrag_linear ? "BETRAG LOG." : "BETRAG LIN.";
  o.Beschriftung(OK_BYACHSE2) = "BEREICH SIGMA";
  o.Beschriftung(OK_BYACHSE1) = "BEREICH OMEGA";
  o.Beschriftung(OK_BXACHSE) = "|G min| , |G max|";
  StandardBeschriftungen(o, s.schirm.CursorAn);
}

void Zeichne3D(TBildKontext& k) {
  Sitzung& s = k.s;
  Leinwand& lw = k.lw;
  s.schirm.Ansicht = Ansicht::DreiD;
  s.schirm.CursorAn = false;
  s.schirm.KurvenGezeichnet = 1;
  k.plot.Max_geaendert = k.plot.Min_geaendert = false;
  DreiDKnoepfe(s, k.plot, k.plot.Optionen);

  const TDreiDDaten d = DreiDDaten(k);
  lw.KeinClip();
  LoescheZeichenflaeche(lw, k.farben);
  Grundzustand(lw, k.farben);
  Kopf(k);
  Grundzustand(lw, k.farben);

  const TDreiDGitter gitter(d, k.farben);
  const long i0 = GitterIndex(0.0L, d.sigma_min, d.sigma_max);
  const long j0 = GitterIndex(0.0L, d.omega_min, d.omega_max);
  // Only σ = 0 decides whether the jω line is drawn, since ω runs over the whole grid.
  const bool achseDrin = Enthaelt(d.sigma_min, d.sigma_max, 0.0L);
  if (achseDrin) {
    lw.TextOut(170, 80, "| G ( j OMEGA ) |    IST  DICK  MARKIERT");
    lw.Linie(170, 102, 387, 102);
    lw.Linie(170, 103, 387, 103);
  }
  Grundflaeche(k, d, i0, j0);
  Netz(k, gitter);
  // Here σ = 0 lies in the range, so i0 is within 0..240; the clamp also narrows the index to int
  // for the grid look-ups.
  if (achseDrin) ImaginaereAchse(k, gitter, static_cast<int>(std::clamp(i0, 0L, long{N})));
  Beschriftung(k, d);
  Skala(k, d);
  Wurzelmarken(k, d);
  Achsen(k, d, i0, j0);
  Grundzustand(lw, k.farben);
}

bool Dreidbild::Rechnen(TBildKontext& k) {
  return k.s.ergebnis.NullstellenOK || FrequenzRechnung(k.s, true, false, k.meldungen, k.optionen);
}

void Dreidbild::Zeichnen(TBildKontext& k) {
  Zeichne3D(k);
}

TAuftrag Dreidbild::Knopf(TBildKontext& k, int knopf) {
  switch (knopf) {
    case OK_BFKT5:
      // The view is redrawn, and DreiDDaten then takes the other range pair.
      k.plot.Betrag_linear = !k.plot.Betrag_linear;
      return TAuftrag::Neu(Ansicht::DreiD);
    case OK_BYACHSE1:
    case OK_BYACHSE2:
    case OK_BXACHSE:
      // The three range buttons open the range window, and the button number tells it which range
      // to edit.
      return TAuftrag::Bereichsfenster(Ansicht::DreiD, knopf);
    case OK_BBLOCKBILD:
      return TAuftrag::ZumBlockbild();
    default:
      return TAuftrag::Nichts();
  }
}

TAuftrag Dreidbild::Statusleiste(TBildKontext&) {
  return TAuftrag::Neu(Ansicht::PnPlan);
}

}  // namespace korvane
