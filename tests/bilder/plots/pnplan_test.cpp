// Plan of poles and zeros: the section of the plane, the symbols, the figures of the field, the
// texts per plan, the outside warning and the stepping through four plans.
#include "bilder/plots/pnplan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "bilder/bildtafel/bildtafel.h"
#include "bilder/plots/bode.h"
#include "bilder/zeichenschritte.h"

namespace korvane {
namespace {

// One plan from distinct roots (re, im, multiplicity).
struct Wurzel {
  long double re, im;
  int m;
};
TPnPlanDaten Plan(const std::vector<Wurzel>& nullstellen, const std::vector<Wurzel>& pole) {
  TPnPlanDaten d;
  d.anzahl = 1;
  auto fuelle = [](TNullstellenGruppen& g, const std::vector<Wurzel>& w) {
    g.Anzahl = static_cast<int>(w.size());
    for (int i = 1; i <= g.Anzahl; ++i) {
      g.Re[i] = w[i - 1].re;
      g.Im[i] = w[i - 1].im;
      g.Vielfachheit[i] = static_cast<std::uint8_t>(w[i - 1].m);
    }
  };
  fuelle(d.Kurve(1).nullstellen, nullstellen);
  fuelle(d.Kurve(1).pole, pole);
  return d;
}

TEST(PnAusschnitt, Faelle) {
  struct Fall {
    const char* name;
    TPnPlanDaten daten;
    bool vorgegeben;
    long double raster;
    long double smin, smax, wmax, erwartetesRaster;
    bool benutztVorgabe;
  };
  const TPnPlanDaten pt1 = Plan({}, {{-1, 0, 1}});
  const Fall faelle[] = {
      {"1/(s+1)", pt1, false, 0, -1, 1.0L / 11, 6.0L / 11, 1.0L / 11, false},
      {"Pole -1 +- 3j", Plan({}, {{-1, 3, 1}, {-1, -3, 1}}), false, 0, -5.5L, 0.5L, 3, 0.5L, false},
      {"Doppelpol bei 0", Plan({}, {{0, 0, 2}}), false, 0, -1e-6L, 1e-6L, 1e-6L, 2e-6L / 12, false},
      {"keine Wurzeln", Plan({}, {}), false, 0, -1.1L, 0.1L, 0.6L, 0.1L, false},
      {"Nullstelle rechts bei 2", Plan({{2, 0, 1}}, {}), false, 0, 0, 2, 1, 2.0L / 12, false},
      {"zehnfaches Raster", pt1, true, 10.0L / 11, -10, 10.0L / 11, 60.0L / 11, 10.0L / 11, true},
      {"Raster 0 gilt nicht", pt1, true, 0, -1, 1.0L / 11, 6.0L / 11, 1.0L / 11, false},
      {"negatives Raster gilt nicht", pt1, true, -0.5L, -1, 1.0L / 11, 6.0L / 11, 1.0L / 11, false},
      {"NaN als Raster gilt nicht", pt1, true, NAN, -1, 1.0L / 11, 6.0L / 11, 1.0L / 11, false},
      {"überlaufendes Raster gilt nicht", pt1, true, 1e4932L, -1, 1.0L / 11, 6.0L / 11, 1.0L / 11,
       false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const TPnAusschnitt a = PnAusschnitt(f.daten, f.vorgegeben, f.raster);
    const long double eps = 1e-15L * std::fabs(f.smin);
    EXPECT_NEAR(a.sigmaMin, f.smin, eps);
    EXPECT_NEAR(a.sigmaMax, f.smax, eps);
    EXPECT_NEAR(a.omegaMax, f.wmax, eps);
    EXPECT_EQ(a.omegaMin, -a.omegaMax);
    EXPECT_NEAR(a.raster, f.erwartetesRaster, eps);
    EXPECT_EQ(a.vorgegeben, f.benutztVorgabe);
    // Twelve grid steps across the square field, whichever spacing was taken.
    EXPECT_NEAR(a.sigmaMax - a.sigmaMin, 12 * a.raster, eps);
  }
}

// ---- symbols --------------------------------------------------------------------

class Symbole : public ::testing::Test {
 protected:
  Symbole() {
    lw.Leeren(kSchwarz);
    lw.stift.farbe = kWeiss;
    lw.pinsel.stil = PinselStil::Leer;
  }
  bool Gesetzt(int x, int y) const { return lw.Pixel(x, y) == kWeiss; }
  Leinwand lw;
};

TEST_F(Symbole, NullstellenQuadrateJeVielfachheit) {
  const std::vector<std::set<int>> groessen = {{7}, {7, 5}, {7, 5, 3}, {7, 6, 4, 3}, {7, 6, 5}};
  for (int m = 1; m <= 6; ++m) {
    SCOPED_TRACE(m);
    lw.Leeren(kSchwarz);
    Nullstellenmarke(lw, 50, 50, m);
    const std::set<int>& soll = groessen[std::min(m, 5) - 1];
    for (int a = 1; a <= 8; ++a) {
      SCOPED_TRACE(a);
      // The corners of square a (its right and bottom edges are at +a).
      EXPECT_EQ(Gesetzt(50 - a, 50 - a), soll.count(a) == 1);
      EXPECT_EQ(Gesetzt(50 + a, 50 + a), soll.count(a) == 1);
    }
    EXPECT_FALSE(Gesetzt(50, 50));
  }
}

TEST_F(Symbole, PolKreuzeJeVielfachheit) {
  // Start pixels that only one line of all ten passes: C1 (-6,-6), A1 (-5,-6), A3 (-4,-6) and
  // B2 (-6,5).
  struct Fall {
    int m;
    bool mitte, a1, a3, b2;
  };
  const Fall faelle[] = {{1, true, false, false, false}, {2, false, true, false, true},
                         {3, true, true, false, true},   {4, false, true, true, true},
                         {5, true, true, true, true},    {7, true, true, true, true}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.m);
    lw.Leeren(kSchwarz);
    Polstellenmarke(lw, 50, 50, f.m);
    EXPECT_EQ(Gesetzt(50 - 6, 50 - 6), f.mitte) << "C1";
    EXPECT_EQ(Gesetzt(50 - 5, 50 - 6), f.a1) << "A1";
    EXPECT_EQ(Gesetzt(50 - 4, 50 - 6), f.a3) << "A3";
    EXPECT_EQ(Gesetzt(50 - 6, 50 + 5), f.b2) << "B2";
    // End points are not drawn.
    EXPECT_FALSE(Gesetzt(57, 57));
  }
}

// ---- the picture ------------------------------------------------------------------

enum : int { I_GLIED = 3, PT1 = 13, GRAD2 = 17, GRAD6 = 18 };

class PnPlan : public ::testing::Test {
 protected:
  PnPlan() : farben(Farbschema(true, true)) {
    Startwerte(s);
    lw.Leeren(farben.hintergrund);
    lw.ProtokollAn(true);
  }
  void Block(int n, int typ, std::vector<long double> par) {
    SetzeTyp(s.ds, n, typ);
    for (std::size_t j = 0; j < par.size(); ++j)
      s.ds.teilfkt(n).par(static_cast<int>(j) + 1) = par[j];
  }
  // G = 1 / (s + 1).
  void Pt1() { Block(1, PT1, {1, 1}); }
  // T1 variable over four values: poles at -10, -5, -2, -1.
  void VierPlaene() {
    Pt1();
    s.ds.varblock = 1;
    s.ds.varpar = 2;
    s.ds.varwert(1) = 0.1L;
    s.ds.varwert(2) = 0.2L;
    s.ds.varwert(3) = 0.5L;
    s.ds.varwert(4) = 1.0L;
  }
  TBildKontext Kontext() { return {s, plot, lw, farben, meldungen}; }
  bool Zeichnen() {
    TBildKontext k = Kontext();
    return Bildtafel().Fuer(Ansicht::PnPlan)->Erstellen(k);
  }
  // A status-bar click through the table, carried out as the window does.
  TAuftrag Klick() {
    TBildKontext k = Kontext();
    const TAuftrag a = Bildtafel().Sbar_klick(k);
    if (a.art == AuftragArt::Kurve) Bildtafel().Fuer(a.ansicht)->ZeichneKurve(k, a.kurve);
    return a;
  }
  const Zeichenschritt* Text(const std::string& text, int x, int y) const {
    for (const auto& t : lw.Protokoll())
      if (t.art == Zeichenschritt::Art::Text && t.text == text && t.x1 == x && t.y1 == y) return &t;
    return nullptr;
  }
  ::testing::AssertionResult Linie(int x1, int y1, int x2, int y2, Farbe farbe) const {
    return zeichenschritte::HatLinie(lw.Protokoll(), x1, y1, x2, y2, farbe);
  }
  int Anzahl(Zeichenschritt::Art art, int x1, int y1, int x2, int y2) const {
    int n = 0;
    for (const auto& z : lw.Protokoll())
      if (z.art == art && z.x1 == x1 && z.y1 == y1 && z.x2 == x2 && z.y2 == y2) ++n;
    return n;
  }

  Sitzung s;
  TPlotZustand plot;
  Leinwand lw;
  TFarbschema farben;
  MeldungsProtokoll meldungen;
};

TEST_F(PnPlan, Pt1FeldAchsenGitterUndFiguren) {
  Pt1();
  ASSERT_TRUE(Zeichnen());
  const Farbe vg = farben.vordergrund, gitter = farben.gitter, k1 = farben.Kurvenfarbe(1);
  EXPECT_EQ(s.schirm.Ansicht, Ansicht::PnPlan);
  EXPECT_EQ(plot.Feld, PNFELD);
  EXPECT_DOUBLE_EQ(static_cast<double>(plot.Gitterraster), 1.0 / 11);
  EXPECT_EQ(plot.Gitterraster_alles, plot.Gitterraster);

  // Imaginary axis at x0 = 860, real axis at y0 = 315, with arrows and labels.
  EXPECT_TRUE(Linie(860, 525, 860, 84, vg));
  EXPECT_TRUE(Linie(860, 85, 854, 91, vg));
  EXPECT_TRUE(Linie(475, 315, 916, 315, vg));
  EXPECT_NE(Text("j OMEGA", 868, 87), nullptr);
  EXPECT_NE(Text("SIGMA", 900, 322), nullptr);
  EXPECT_NE(Text("S", 913, 120), nullptr);

  // The pole on the left border, eleven grid steps left of the axis.
  EXPECT_TRUE(Linie(469, 309, 482, 322, k1));
  EXPECT_TRUE(Linie(469, 321, 482, 308, k1));
  EXPECT_EQ(lw.Pixel(475, 315), k1);

  // Grid every 35 pixels from the axes out to the edges.
  std::set<int> spalten, zeilen;
  for (const auto& z : lw.Protokoll()) {
    if (z.art != Zeichenschritt::Art::Linie || z.farbe != gitter) continue;
    if (z.x1 == z.x2 && z.y1 == 105 && z.y2 == 525) spalten.insert(z.x1);
    if (z.y1 == z.y2 && z.x1 == 475 && z.x2 == 895) zeilen.insert(z.y1);
  }
  std::set<int> sollSpalten, sollZeilen;
  for (int x = 475; x <= 895; x += 35)
    if (x != 860) sollSpalten.insert(x);
  for (int y = 105; y <= 525; y += 35)
    if (y != 315) sollZeilen.insert(y);
  EXPECT_EQ(spalten, sollSpalten);
  EXPECT_EQ(zeilen, sollZeilen);

  // Damping rays, gamma rays and circles, with the labels outside the clipping.
  for (int x : {838, 816, 792, 766, 736, 699, 649, 573, 416})
    EXPECT_TRUE(Linie(860, 315, x, 100, gitter)) << x;
  for (int dx : {38, 78, 124, 180, 215, 256, 372, 591, 1219})
    EXPECT_TRUE(Linie(860, 315, 860 - dx, 530, gitter)) << dx;
  for (int j = 1; j <= 8; ++j)
    EXPECT_EQ(Anzahl(Zeichenschritt::Art::Ellipse, 860 - 35 * j, 315 - 35 * j, 861 + 35 * j,
                     316 + 35 * j),
              1)
        << j;
  EXPECT_NE(Text("D=0.8", 540, 88), nullptr);
  EXPECT_NE(Text("0.1", 860 - 23 - 10, 88), nullptr);
  EXPECT_NE(Text("0.7", 860 - 221 - 10, 88), nullptr);
  EXPECT_NE(Text("10°", 860 - 38 - 5, 530), nullptr);
  EXPECT_NE(Text("45°", 640, 530), nullptr);
  EXPECT_NE(Text("Gamma = 50°", 860 - 256 - 60, 530), nullptr);
  EXPECT_NE(Text("Gamma = 60°", 860 - 372 - 55, 530), nullptr);

  // Texts of the plan and the heading strips.
  EXPECT_NE(Text("GITTER-RASTER =  9.090909091E-002    1 / sec", 170, 540), nullptr);
  EXPECT_NE(Text("FÜR REAL- UND IMAGINÄRTEIL GILT", 170, 520), nullptr);
  EXPECT_NE(Text("BEI  S -> UNENDLICH :      1 - FACH", 258, 115), nullptr);
  EXPECT_NE(Text("ZÄHLER-GRAD  Nz = 0", 170, 130), nullptr);
  EXPECT_NE(Text("NENNER-GRAD  Nn = 1", 170, 147), nullptr);
  EXPECT_NE(Text("KONSTANTE  Q = 1.000000000E+000", 170, 164), nullptr);
  EXPECT_EQ(Anzahl(Zeichenschritt::Art::Rechteck, 421, 136, 436, 151), 1) << "zero beside arc";
  EXPECT_NE(Text("NULLSTELLE :", 5, 602), nullptr);
  EXPECT_NE(Text("5-FACH", 438, 602), nullptr);
  EXPECT_NE(Text("POLSTELLE :", 505, 602), nullptr);
  EXPECT_EQ(s.einstellungen.Bildueberschrift, "PLAN DER POL- UND NULLSTELLEN");
  EXPECT_EQ(plot.Statustext, "");
  EXPECT_FALSE(plot.Ausserhalb_gemeldet);
}

TEST_F(PnPlan, KnoepfeEinerKurve) {
  Pt1();
  ASSERT_TRUE(Zeichnen());
  const TOptionsfeld& o = plot.Optionen;
  const std::array<int, OPTIONSKNOEPFE> soll = {4, 4, 0, 0, 0, 0, 0, 4, 0, 0, 4};
  for (int knopf = 1; knopf <= OPTIONSKNOEPFE; ++knopf)
    EXPECT_EQ(o.Knopfzustand(knopf), soll[knopf - 1]) << KNOPFNAMEN[knopf];
  EXPECT_EQ(o.Beschriftung(OK_BFKT2), "3D-Bild  | G ( s ) |");
  EXPECT_EQ(o.Beschriftung(OK_BXACHSE), "Gitter-Raster");
  EXPECT_EQ(o.Beschriftung(OK_BYACHSE1), "");

  TBildKontext k = Kontext();
  Bildtafel tafel;
  EXPECT_EQ(tafel.Optionsknopf(k, OK_BFKT2), TAuftrag::Neu(Ansicht::DreiD));
  EXPECT_EQ(tafel.Optionsknopf(k, OK_BFKT1), TAuftrag::Zeige(Anzeige::Uebertragungsfunktion));
  EXPECT_EQ(tafel.Optionsknopf(k, OK_BXACHSE),
            TAuftrag::Bereichsfenster(Ansicht::PnPlan, OK_BXACHSE));
  EXPECT_EQ(tafel.Optionsknopf(k, OK_BBLOCKBILD), TAuftrag::ZumBlockbild());

  // Back from the 3-D view: the window draws the plan anew.
  s.schirm.Ansicht = Ansicht::DreiD;
  s.schirm.KurvenGezeichnet = 3;
  lw.ProtokollLeeren();
  ASSERT_TRUE(Zeichnen());
  EXPECT_EQ(s.schirm.Ansicht, Ansicht::PnPlan);
  EXPECT_EQ(s.schirm.KurvenGezeichnet, 1);
  EXPECT_NE(Text("NENNER-GRAD  Nn = 1", 170, 147), nullptr);
}

TEST_F(PnPlan, RasterfensterHinUndZurueck) {
  Pt1();
  plot.Gitterraster_vorgegeben = true;
  plot.Gitterraster = 0.5L;
  ASSERT_TRUE(Zeichnen());
  EXPECT_EQ(plot.Gitterraster, 0.5L);
  EXPECT_DOUBLE_EQ(static_cast<double>(plot.Gitterraster_alles), 1.0 / 11);
  EXPECT_NE(Text("GITTER-RASTER =  5.000000000E-001    1 / sec", 170, 540), nullptr);
  // Sigma -5.5 .. 0.5: the pole at -1 lies 35 px left of the axis at 790.
  EXPECT_TRUE(Linie(790 - 6, 309, 790 + 7, 322, farben.Kurvenfarbe(1)));

  // "BILDFÜLLEND": the program's spacing again.
  plot.Gitterraster_vorgegeben = false;
  plot.Gitterraster = plot.Gitterraster_alles;
  ASSERT_TRUE(Zeichnen());
  EXPECT_DOUBLE_EQ(static_cast<double>(plot.Gitterraster), 1.0 / 11);

  // An entered 0 is not taken: the program's spacing, and the window sees it was not used.
  plot.Gitterraster_vorgegeben = true;
  plot.Gitterraster = 0.0L;
  ASSERT_TRUE(Zeichnen());
  EXPECT_DOUBLE_EQ(static_cast<double>(plot.Gitterraster), 1.0 / 11);
  EXPECT_FALSE(plot.Gitterraster_vorgegeben);
}

TEST_F(PnPlan, ZehntelRasterMeldetWurzelnAusserhalb) {
  Block(1, GRAD2, {1, -1, 3});  // poles -1 +- 3j
  ASSERT_TRUE(Zeichnen());
  EXPECT_FALSE(plot.Ausserhalb_gemeldet) << "both poles on the border count as inside";
  EXPECT_TRUE(Linie(790 - 6, 105 - 6, 790 + 7, 105 + 7, farben.Kurvenfarbe(1)));
  EXPECT_TRUE(Linie(790 - 6, 525 - 6, 790 + 7, 525 + 7, farben.Kurvenfarbe(1)));

  plot.Gitterraster_vorgegeben = true;
  plot.Gitterraster = plot.Gitterraster_alles / 10;
  lw.ProtokollLeeren();
  ASSERT_TRUE(Zeichnen());
  EXPECT_TRUE(plot.Ausserhalb_gemeldet);
  const Zeichenschritt* warnung =
      Text("BEI DIESEM GITTER-RASTER LIEGEN SINGULARITÄTEN AUSSERHALB DES BILDES !", 460, 557);
  ASSERT_NE(warnung, nullptr);
  EXPECT_EQ(warnung->farbe, kRot);
  EXPECT_EQ(Anzahl(Zeichenschritt::Art::Rechteck, 455, 553, 950, 575), 1);
  EXPECT_EQ(lw.Pixel(455, 560), kRot);
}

TEST_F(PnPlan, DoppelpolImUrsprungUndHoheVielfachheit) {
  Block(1, I_GLIED, {1});
  Block(2, I_GLIED, {1});
  ASSERT_TRUE(Zeichnen());
  EXPECT_NE(Text("GITTER-RASTER =  1.666666667E-007    1 / sec", 170, 540), nullptr);
  EXPECT_NE(Text("BEI  S -> UNENDLICH :      2 - FACH", 258, 115), nullptr);
  EXPECT_EQ(Anzahl(Zeichenschritt::Art::Rechteck, 421, 136, 436, 151), 1);
  EXPECT_TRUE(Linie(685, 525, 685, 84, farben.vordergrund));
  // The double pole: A1 of the 2-fold cross at the origin.
  EXPECT_TRUE(Linie(680, 309, 692, 321, farben.Kurvenfarbe(1)));

  // 1/s^6: the 5-fold cross with its multiplicity written beside it.
  Startwerte(s);
  Block(1, GRAD6, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
  lw.ProtokollLeeren();
  ASSERT_TRUE(Zeichnen());
  EXPECT_FALSE(plot.Ausserhalb_gemeldet);
  EXPECT_TRUE(Linie(679, 311, 690, 322, farben.Kurvenfarbe(1))) << "A4 of the 5-fold cross";
  EXPECT_NE(Text("6", 695, 309), nullptr);
  EXPECT_NE(Text("BEI  S -> UNENDLICH :      6 - FACH", 258, 115), nullptr);
}

TEST_F(PnPlan, BeschriftungNurAnStrahlenImFeld) {
  // G = s - 1: the origin lies on the left edge of the field, so every damping and gamma ray,
  // drawn to the left, is clipped away; their labels would pile up on the texts left of it.
  Block(1, GRAD6, {1, -1, 1, 0, 0, 0, 0, 0, 1});
  ASSERT_TRUE(Zeichnen());
  const char* marken[] = {"D=0.8", "0.1", "0.5", "10°", "40°", "45°", "Gamma = 50°", "Gamma = 60°"};
  for (const char* m : marken)
    for (const auto& t : lw.Texte()) EXPECT_NE(t.text, m);
  // With the origin in the field (PT1) the labels stay, as the first picture shows them.
  Startwerte(s);
  Pt1();
  lw.ProtokollLeeren();
  ASSERT_TRUE(Zeichnen());
  for (const char* m : marken) {
    bool da = false;
    for (const auto& t : lw.Texte()) da |= t.text == m;
    EXPECT_TRUE(da) << m;
  }
}

TEST_F(PnPlan, FehlgeschlageneRechnungZeichnetNichts) {
  Block(1, GRAD6, {1, 0, 0, 0, 0, 0, 0, 0, 1});  // numerator 0
  const QImage vorher = lw.Bild().copy();
  EXPECT_FALSE(Zeichnen());
  EXPECT_FALSE(meldungen.meldungen.empty());
  EXPECT_TRUE(lw.Protokoll().empty());
  EXPECT_EQ(lw.Bild(), vorher);
}

TEST_F(PnPlan, VierPlaeneDurchKlicksUndNurVarParameterDanach) {
  VierPlaene();
  // A Bode picture before leaves cursor and "Stabilitäts-Tests" states that must not come back.
  {
    TBildKontext k = Kontext();
    ASSERT_TRUE(Bodebild().Erstellen(k));
  }
  ASSERT_TRUE(Zeichnen());
  EXPECT_EQ(s.KurvenAnzahl, 4);
  EXPECT_EQ(s.ds.teilfkt(1).par(2), 1.0L) << "the variable parameter keeps its value";
  const std::array<int, OPTIONSKNOEPFE> vorher = {2, 2, 0, 0, 0, 0, 0, 4, 2, 0, 4};
  for (int knopf = 1; knopf <= OPTIONSKNOEPFE; ++knopf)
    EXPECT_EQ(plot.Optionen.Knopfzustand(knopf), vorher[knopf - 1]) << KNOPFNAMEN[knopf];
  EXPECT_EQ(plot.Statustext,
            "                     UM DEN NÄCHSTEN PN-PLAN ZU ZEICHNEN KLICKEN SIE MIT DER MAUS IN "
            "DIESEM ROTEN RECHTECK");

  for (int k = 2; k <= 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Klick(), TAuftrag::NaechsteKurve(Ansicht::PnPlan, k));
    const Zeichenschritt* q = Text("NENNER-GRAD  Nn = 1", 170, 105 + 100 * (k - 1) + 42);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->farbe, farben.Kurvenfarbe(k));
    EXPECT_EQ(plot.Statustext.empty(), k == 4);
  }
  // Q = Kp / T1 per plan; plan 1's pole at -10 on the left border.
  EXPECT_NE(Text("KONSTANTE  Q = 5.000000000E+000", 170, 264), nullptr);
  EXPECT_TRUE(Linie(475 - 6, 309, 475 + 7, 322, farben.Kurvenfarbe(1)));

  EXPECT_EQ(Klick(), TAuftrag::KnoepfeUebernehmen());
  std::array<int, OPTIONSKNOEPFE> danach = vorher;
  danach[OK_BVARPAR - 1] = KZ_FREI;
  for (int knopf = 1; knopf <= OPTIONSKNOEPFE; ++knopf)
    EXPECT_EQ(plot.Optionen.Knopfzustand(knopf), danach[knopf - 1]) << KNOPFNAMEN[knopf];
  // Further clicks change nothing.
  EXPECT_EQ(Klick(), TAuftrag::KnoepfeUebernehmen());
  EXPECT_EQ(plot.Optionen.Knopfzustand(OK_BCURSOR), KZ_VERSTECKT);
}

}  // namespace
}  // namespace korvane
