// Time-response plot: texts, grid, reference lines, warning box, curves, button states and the
// stepping through several curves.
#include "bilder/plots/zeitverlauf.h"

#include <gtest/gtest.h>

#include <cmath>

#include "bilder/bildtafel/bildtafel.h"

namespace korvane {
namespace {

// Fixture owning the session, plot state, logging canvas, colour scheme and message log; every
// helper builds its context from these same members, so each call sees what the calls before it
// left behind.
class Zeitbild : public ::testing::Test {
 protected:
  // farben is set in the initialiser list before the body runs, so the canvas can be cleared to
  // its background; pixel checks against farben.hintergrund then hold wherever nothing was drawn.
  Zeitbild() : farben(Farbschema(true, true)) {
    Startwerte(s);
    lw.Leeren(farben.hintergrund);
    lw.ProtokollAn(true);
  }
  TBildKontext Kontext() { return {s, plot, lw, farben, meldungen}; }
  // One status-bar click through the table of pictures.
  TAuftrag Sbar() {
    TBildKontext k = Kontext();
    return Bildtafel().Sbar_klick(k);
  }
  // G(s) = 1 / (1 + s)
  void PT1() {
    // Only block 1 is changed; everything else keeps the start-up data set that Startwerte wrote
    // in the constructor.
    SetzeTyp(s.ds, 1, 13);
    s.ds.teilfkt(1).par(2) = 1.0L;
  }
  bool Sprungantwort() {
    // The signal kind is chosen before Erstellen, which reads it from the plot state; the result
    // is the success flag that the tests assert on.
    plot.Zeitverlauf_Art = static_cast<int>(Signalart::Sprung);
    TBildKontext k = Kontext();
    return korvane::Zeitbild().Erstellen(k);
  }
  void NeuZeichnen() {
    // Clearing the log first leaves Text and Linien with the steps of this redraw alone, not those
    // of the earlier Erstellen.
    lw.ProtokollLeeren();
    TBildKontext k = Kontext();
    korvane::Zeitbild().Zeichnen(k);
  }
  // Returns the first text step with exactly this string and anchor, or nullptr when there is
  // none.
  const Zeichenschritt* Text(const std::string& text, int x, int y) const {
    for (const auto& t : lw.Protokoll())
      if (t.art == Zeichenschritt::Art::Text && t.text == text && t.x1 == x && t.y1 == y) return &t;
    return nullptr;
  }
  // Only lines of width 1 are kept, which leaves the width-2 curve segments out of grid and
  // reference-line counts.
  std::vector<Zeichenschritt> Linien(StiftStil stil) const {
    std::vector<Zeichenschritt> r;
    for (const auto& z : lw.Protokoll())
      if (z.art == Zeichenschritt::Art::Linie && z.stil == stil && z.breite == 1) r.push_back(z);
    return r;
  }

  Sitzung s;
  TPlotZustand plot;
  Leinwand lw;
  TFarbschema farben;
  MeldungsProtokoll meldungen;
};

TEST_F(Zeitbild, SprungantwortPT1TexteGitterUndKurve) {
  PT1();
  ASSERT_TRUE(Sprungantwort());
  EXPECT_EQ(s.schirm.Ansicht, Ansicht::Zeit);
  EXPECT_EQ(plot.Markenabstand, 20);
  struct Erwartet {
    const char* text;
    int x, y;
  };
  // With 0..1 on y 550..70 and 14 pixels per second from x 280, the 0 to 50 s axis ends near x
  // 980; the labels sit next to these ends.
  const Erwartet texte[] = {
      {"1.00000E+000", 160, 63},
      {"0.00000E+000", 157, 543},
      {"0.00000E+000", 250, 560},
      {"5.00000E+001", 915, 560},
      {"ZEIT     t   in  sec", 530, 560},
      {"a ( t )", 200, 170},
      {"[+1]", 255, 63},
      {"[0]", 258, 543},
      {"EINHEITS - SPRUNG - ANTWORT    berechnet  an 701 ZEITPUNKTEN", 5, 586},
      {"IM AKTUELLEN BEISPIEL GIBT ES   K E I N E N   VARIABLEN PARAMETER", 5, 618},
  };
  for (const Erwartet& e : texte) {
    SCOPED_TRACE(e.text);
    const Zeichenschritt* t = Text(e.text, e.x, e.y);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->farbe, farben.vordergrund);
  }
  EXPECT_EQ(s.einstellungen.Bildueberschrift, "AUSGANGSSIGNAL IM ZEITBEREICH");
  EXPECT_TRUE(plot.Statustext.empty());

  // Dotted grid: 11 rows from x 277, 11 columns down to y 553, 48 and 70 pixels apart.
  const auto gitter = Linien(StiftStil::Punktiert);
  ASSERT_EQ(gitter.size(), 22u);
  // Index 2 is a horizontal line and index 3 a vertical one, so the check also pins the order in
  // which the grid is logged.
  EXPECT_EQ((std::array{gitter[2].x1, gitter[2].y1, gitter[2].x2, gitter[2].y2}),
            (std::array{277, 118, 980, 118}));
  EXPECT_EQ((std::array{gitter[3].x1, gitter[3].y1, gitter[3].x2, gitter[3].y2}),
            (std::array{350, 70, 350, 553}));

  // The curve passes through the mapped points of a(t) = 1 - e^-t.
  for (const auto& [x, y] : {std::pair{294, 247}, std::pair{350, 73}, std::pair{630, 70}}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(lw.Pixel(x, y), kBlau);
  }
  // Column kurve + 1 holds curve kurve, as the Monte-Carlo test reads them, so this is the first
  // stored value of the only curve, exactly 0.
  EXPECT_EQ(s.kurven.Wert(2, 1), 0.0L);
}

TEST_F(Zeitbild, BezugslinienNachBereich) {
  PT1();
  ASSERT_TRUE(Sprungantwort());
  struct Linie {
    int y;
    const char* text;
    int x;
  };
  struct Fall {
    const char* name;
    long double min, max;
    std::vector<Linie> linien;
  };
  // Over −2..2 the 480 pixels give 120 per unit, so +1, 0 and −1 fall on y 190, 310 and 430; the
  // lines are expected in the order +1, −1, 0; lines outside the range, even in a very narrow one
  // far away, are not drawn.
  const Fall faelle[] = {
      {"-2..2 alle drei", -2, 2, {{190, "[+1]", 255}, {430, "[-1]", 255}, {310, "[0]", 258}}},
      {"2..5 keine", 2, 5, {}},
      {"0..1 an den Raendern", 0, 1, {{70, "[+1]", 255}, {550, "[0]", 258}}},
      {"sehr schmal weit weg", 1e6L, 1e6L + 1e-12L, {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // A fixed y range is set and only the drawing is repeated; the curves from Erstellen stay as
    // they are.
    plot.ZeitY = {true, f.min, f.max};
    NeuZeichnen();
    const auto linien = Linien(StiftStil::StrichPunktPunkt);
    ASSERT_EQ(linien.size(), f.linien.size());
    for (size_t i = 0; i < linien.size(); ++i) {
      EXPECT_EQ((std::array{linien[i].x1, linien[i].x2, linien[i].y1, linien[i].y2}),
                (std::array{275, 980, f.linien[i].y, f.linien[i].y}));
      // Each label sits 7 pixels above its line, [+1] and [−1] at x 255 and [0] at x 258.
      EXPECT_NE(Text(f.linien[i].text, f.linien[i].x, f.linien[i].y - 7), nullptr);
    }
  }
}

// No two labels of the y axis overlap: over 0..144 the lines of 0 and +1 lie 3 pixels apart,
// and only [0] is written; over 0..25 both stand apart.
TEST_F(Zeitbild, BezugslinienOhneUeberdeckteBeschriftung) {
  PT1();
  ASSERT_TRUE(Sprungantwort());
  struct Fall {
    const char* name;
    long double max;
    bool plusEins;
  };
  for (const Fall f : {Fall{"0..144", 144, false}, Fall{"0..25", 25, true}}) {
    SCOPED_TRACE(f.name);
    plot.ZeitY = {true, 0, f.max};
    NeuZeichnen();
    // Both reference lines are drawn in either case; only the label of +1 may be dropped.
    EXPECT_EQ(Linien(StiftStil::StrichPunktPunkt).size(), 2u);
    EXPECT_NE(Text("[0]", 258, 543), nullptr);
    bool plusEins = false;
    // Searches every logged text, whatever its position.
    for (const auto& t : lw.Texte()) plusEins = plusEins || t.text == "[+1]";
    EXPECT_EQ(plusEins, f.plusEins);
  }
}

TEST(ZeitYBereich, Aufweitung) {
  struct Fall {
    const char* name;
    TBereichsvorgabe vorgabe;
    long double emin, emax;
    long double min, max;
  };
  // A constant 1 widens to 0.999..1.001 and a constant 1e20 to 1e20 ± 1e14; a given range is used
  // as it stands, even when the curves cover less of it.
  const Fall faelle[] = {
      {"aus den Kurven", {}, -0.5L, 2.0L, -0.5L, 2.0L},
      {"Konstante", {}, 1.0L, 1.0L, 0.999L, 1.001L},
      {"riesige Konstante", {}, 1e20L, 1e20L, 1e20L - 1e14L, 1e20L + 1e14L},
      {"vorgegeben", {true, -2.0L, 2.0L}, 0.0L, 1.0L, -2.0L, 2.0L},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TExtremwerte e;
    e.Aufnehmen(f.emin);
    e.Aufnehmen(f.emax);
    const TYBereich b = ZeitYBereich(f.vorgabe, e);
    EXPECT_EQ(b.min, f.min);
    EXPECT_EQ(b.max, f.max);
    EXPECT_GT(b.max - b.min, 0.0L);
  }
  // With no values recorded at all, the range falls back to −0.001..0.001.
  const TYBereich leer = ZeitYBereich({}, TExtremwerte{});
  EXPECT_EQ(leer.min, -0.001L);
  EXPECT_EQ(leer.max, 0.001L);
}

TEST_F(Zeitbild, KonstanteLiegtInDerMitte) {
  // The start-up data set is G(s) = 1: its step response is the constant 1.
  ASSERT_TRUE(Sprungantwort());
  EXPECT_NEAR(static_cast<double>(plot.Bereich.ymin), 0.999, 1e-12);
  // The value 1 lies in the middle of 0.999..1.001, at y 310, halfway between 70 and 550; ten
  // pixels off the line the canvas stays background.
  EXPECT_EQ(lw.Pixel(630, 310), kBlau);
  EXPECT_EQ(lw.Pixel(640, 300), farben.hintergrund);
}

TEST_F(Zeitbild, WarnkastenBeiBiproperemA) {
  s.ds.uefkt = false;  // A(s) = 1: numerator degree equals denominator degree
  plot.Zeitverlauf_Art = static_cast<int>(Signalart::Impuls);
  TBildKontext k = Kontext();
  ASSERT_TRUE(korvane::Zeitbild().Erstellen(k));
  EXPECT_FALSE(s.ergebnis.Zeitfunktion_gueltig);
  // Two corners of the red box are red while a point inside it stays background, and the warning
  // text itself is drawn in red.
  EXPECT_EQ(lw.Pixel(761, 71), kRot);
  EXPECT_EQ(lw.Pixel(979, 165), kRot);
  EXPECT_EQ(lw.Pixel(770, 150), farben.hintergrund);
  const Zeichenschritt* t = Text("ZÄHLERGRAD >= NENNERGRAD", 773, 135);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->farbe, kRot);
  // An impulse input gets the output-signal line at the foot of the picture, not the step-response
  // wording.
  EXPECT_NE(Text("AUSGANGSSIGNAL    berechnet  an 701 ZEITPUNKTEN", 5, 586), nullptr);
}

TEST_F(Zeitbild, VierKurvenPerStatusleiste) {
  PT1();
  // Block 1 gets a variable parameter, which yields the four curves checked below.
  UmschaltenVariabel(s.ds, 1, 2);
  ASSERT_TRUE(Sprungantwort());
  ASSERT_EQ(s.KurvenAnzahl, 4);
  // While curves are still to come, the cursor button stays hidden and the status text asks for
  // the next click.
  EXPECT_EQ(plot.Optionen.Knopfzustand(OK_BVARPAR), KZ_FREI);
  EXPECT_EQ(plot.Optionen.Knopfzustand(OK_BCURSOR), KZ_VERSTECKT);
  EXPECT_NE(plot.Statustext.find("UM DEN NÄCHSTEN VERLAUF ZU ZEICHNEN"), std::string::npos);
  EXPECT_NE(plot.Statustext.find("ROTEN RECHTECK"), std::string::npos);

  for (int kurve = 2; kurve <= 4; ++kurve) {
    SCOPED_TRACE(kurve);
    lw.ProtokollLeeren();
    const TAuftrag schritt = Sbar();
    ASSERT_EQ(schritt.art, AuftragArt::Kurve);
    ASSERT_EQ(schritt.kurve, kurve);
    TBildKontext k = Kontext();
    // The log was cleared before the click, so front() is the first step this curve drew.
    NaechsterZeitverlauf(k, schritt.kurve);
    // Each curve in its own colour, with its own markers.
    const Zeichenschritt& erste = lw.Protokoll().front();
    EXPECT_EQ(erste.farbe, farben.Kurvenfarbe(kurve));
    EXPECT_EQ(plot.Optionen.Knopfzustand(OK_BCURSOR), kurve == 4 ? KZ_FREI : KZ_VERSTECKT);
  }
  // After the fourth curve the status text is empty and the next click goes to the buttons.
  EXPECT_TRUE(plot.Statustext.empty());
  EXPECT_EQ(Sbar().art, AuftragArt::Knoepfe);
}

TEST_F(Zeitbild, TeilverlaeufeEndenMitRueckkehrtext) {
  PT1();
  s.schirm.Teilverlaeufe = true;
  ASSERT_TRUE(Sprungantwort());  // 1/(s(s+1)): whole signal and two terms
  EXPECT_EQ(s.schirm.Ansicht, Ansicht::ZeitTeilkurven);
  ASSERT_EQ(s.KurvenAnzahl, 3);
  EXPECT_NE(Text("Dargestellt werden das GESAMTSIGNAL und ALLE BESTANDTEILE", 500, 586), nullptr);
  TBildKontext k = Kontext();
  // The loop stops right after curve 3: asking Sbar for one more step would use up the return
  // click that is checked below.
  for (TAuftrag schritt = Sbar(); schritt.art == AuftragArt::Kurve; schritt = Sbar()) {
    NaechsterZeitverlauf(k, schritt.kurve);
    if (schritt.kurve == 3) break;
  }
  EXPECT_EQ(plot.Statustext,
            "                     ZURÜCK ZUR LETZTEN GRAFIK :  KLICKEN SIE MIT DER MAUS IN DIESEM "
            "ROTEN RECHTECK");
  EXPECT_EQ(plot.Optionen.Knopfzustand(OK_BCURSOR), KZ_VERSTECKT);
  EXPECT_EQ(Sbar(), TAuftrag::Neu(Ansicht::Zeit));
  // The return click also switches the partial curves off again.
  EXPECT_FALSE(s.schirm.Teilverlaeufe);
}

TEST_F(Zeitbild, MonteCarloMitHuellkurvenUndNennkurveObenauf) {
  PT1();
  s.MonteCarloAktiv = true;
  s.einstellungen.MC_Anzahl = 20;
  // A tolerance of 0.01 appears as 1.0 % in the status text.
  s.einstellungen.MC_Toleranz = 0.01L;
  ASSERT_TRUE(Sprungantwort());
  ASSERT_EQ(s.KurvenAnzahl, 20);
  EXPECT_EQ(plot.Statustext,
            "  20 MC-ANALYSEN  MIT TOLERANZEN VON  + / - 1.0 %   BEI ALLEN TEILFUNKTIONEN, DIE "
            "NICHT VOM TYP  EINS  SIND");
  for (int i : {1, 15, 300}) {
    SCOPED_TRACE(i);
    // Start values beyond any curve, so the first curve sets both extremes.
    long double hoch = -1e30L, tief = 1e30L;
    for (int kurve = 1; kurve <= 20; ++kurve) {
      hoch = std::max(hoch, s.kurven.Wert(kurve + 1, i));
      tief = std::min(tief, s.kurven.Wert(kurve + 1, i));
    }
    // Columns 2..21 hold the 20 runs, 22 their pointwise maximum and 23 their minimum.
    EXPECT_EQ(s.kurven.Wert(22, i), hoch);
    EXPECT_EQ(s.kurven.Wert(23, i), tief);
  }
  // The last curve segment drawn belongs to the nominal curve.
  Farbe letzte = 0;
  // Keeps the colour of the last width-2 line in the log.
  for (const auto& z : lw.Protokoll())
    if (z.art == Zeichenschritt::Art::Linie && z.breite == 2) letzte = z.farbe;
  EXPECT_EQ(letzte, kBlau);
  EXPECT_EQ(plot.Optionen.Knopfzustand(OK_BFKT1), KZ_VERSTECKT);
  // In this state a status-bar click asks for no action.
  EXPECT_EQ(Sbar().art, AuftragArt::Nichts);
}

TEST(ZeitKnoepfe, ZustaendeNachLage) {
  struct Fall {
    const char* name;
    int anzahl;
    bool variabel, teil, mc;
    std::array<int, 11> zustaende;
  };
  // The eleven button states depend on the case; a negative count is the case named for several
  // data sets.
  const Fall faelle[] = {
      {"mehrere Datensaetze", -3, false, false, false, {0, 0, 0, 0, 0, 0, 4, 0, 0, 4, 4}},
      {"eine Kurve", 1, false, false, false, {4, 4, 4, 0, 0, 0, 4, 4, 0, 4, 4}},
      {"Teilverlaeufe", 3, false, true, false, {4, 4, 4, 0, 0, 0, 0, 4, 0, 0, 4}},
      {"variabler Parameter", 4, true, false, false, {4, 4, 4, 0, 0, 0, 4, 4, 4, 0, 4}},
      {"Monte-Carlo", 20, false, false, true, {0, 0, 0, 0, 0, 0, 4, 4, 0, 0, 4}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Sitzung s;
    s.KurvenAnzahl = f.anzahl;
    // Sets varblock and varpar both to 1.
    if (f.variabel) s.ds.varblock = s.ds.varpar = 1;
    s.schirm.Teilverlaeufe = f.teil;
    s.MonteCarloAktiv = f.mc;
    TOptionsfeld o;
    ZeitKnoepfe(s, o);
    EXPECT_EQ(o.zustand_, f.zustaende);
    // The labels are the same in every case.
    EXPECT_EQ(o.Beschriftung(OK_BFKT1), "Teil- Verläufe");
    EXPECT_EQ(o.Beschriftung(OK_BYACHSE1), "Bereich für  a ( t )");
  }
}

}  // namespace
}  // namespace korvane
