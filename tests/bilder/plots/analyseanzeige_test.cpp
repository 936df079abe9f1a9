// The displays "Stabilitäts-Tests", "Frequenz- Kennwerte" and "Kennwerte": what they write, how
// they refuse, and the marks they leave in the Bode diagram and the time plot.
#include "bilder/plots/analyseanzeige.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bilder/bildtafel/bildtafel.h"
#include "bilder/plots/bode.h"
#include "bilder/plots/nichols.h"
#include "bilder/plots/ortskurve.h"
#include "bilder/plots/zeitverlauf.h"
#include "core/ablauf/sprungkennwerte.h"
#include "core/ablauf/stabilitaetstest.h"

namespace korvane {
namespace {

class Analyseanzeige : public ::testing::Test {
 protected:
  Analyseanzeige() : farben(Farbschema(true, true)) {
    Startwerte(s);
    lw.Leeren(farben.hintergrund);
    lw.ProtokollAn(true);
  }
  TBildKontext Kontext() { return {s, plot, lw, farben, meldungen}; }
  void Block(int n, int typ, std::initializer_list<long double> par) {
    SetzeTyp(s.ds, n, typ);
    int j = 1;
    for (long double p : par) s.ds.teilfkt(n).par(j++) = p;
  }
  // The recorded text starting with `anfang`, or nullptr.
  const Zeichenschritt* Text(const std::string& anfang) const {
    for (const auto& t : lw.Protokoll())
      if (t.art == Zeichenschritt::Art::Text && t.text.rfind(anfang, 0) == 0) return &t;
    return nullptr;
  }

  // Every recorded text starting with one of `anfaenge` overlaps none of the others.
  void KeineUeberdeckung(std::initializer_list<std::string> anfaenge) {
    std::vector<const Zeichenschritt*> texte;
    for (const auto& t : lw.Protokoll())
      for (const std::string& a : anfaenge)
        if (t.art == Zeichenschritt::Art::Text && t.text.rfind(a, 0) == 0) texte.push_back(&t);
    ASSERT_GE(texte.size(), anfaenge.size());
    for (std::size_t i = 0; i < texte.size(); ++i)
      for (std::size_t j = i + 1; j < texte.size(); ++j) {
        const Zeichenschritt& a = *texte[i];
        const Zeichenschritt& b = *texte[j];
        lw.schrift.hoehe = a.schrifthoehe;
        const int ba = lw.TextWidth(a.text), bb = lw.TextWidth(b.text);
        const bool ueber =
            a.x1 < b.x1 + bb && b.x1 < a.x1 + ba && a.y1 < b.y1 + 13 && b.y1 < a.y1 + 13;
        EXPECT_FALSE(ueber) << a.text << " / " << b.text;
      }
  }

  Sitzung s;
  TPlotZustand plot;
  Leinwand lw;
  TFarbschema farben;
  MeldungsProtokoll meldungen;
};

TEST_F(Analyseanzeige, StabilitaetsTestsUndMarkenImBodeDiagramm) {
  // 1/(s(s+1)(s+2)): gain margin 15.56 dB at ω = √2, phase margin 53.4°.
  Block(1, 3, {1});
  Block(2, 13, {1, 1});
  Block(3, 13, {0.5L, 0.5L});
  s.schirm.Ansicht = Ansicht::Bode;
  TBildKontext k = Kontext();
  ASSERT_TRUE(Bodebild().Erstellen(k));
  EXPECT_EQ(plot.Optionen.Beschriftung(OK_BFKT2), "Stabilitäts-Tests");
  EXPECT_EQ(plot.Optionen.Knopfzustand(OK_BFKT2), KZ_FREI);
  const TAuftrag auftrag = Bildtafel().Optionsknopf(k, OK_BFKT2);
  ASSERT_EQ(auftrag, TAuftrag::Zeige(Anzeige::Stabilitaet));

  Bild* anzeige = Bildtafel().Fuer(Anzeige::Stabilitaet);
  ASSERT_NE(anzeige, nullptr);
  ASSERT_TRUE(anzeige->Erstellen(k));
  ASSERT_NE(Text(STABILITAETS_TITEL), nullptr);
  const Zeichenschritt* ar = Text("   AMPLITUDENRESERVE   = +15.563025 dB");
  ASSERT_NE(ar, nullptr);
  EXPECT_EQ(ar->farbe, farben.stabilText);
  EXPECT_NE(Text("   PHASENRESERVE       = +53.4"), nullptr);
  EXPECT_NE(Text("   STABIL"), nullptr);
  EXPECT_EQ(s.schirm.Ansicht, Ansicht::Bode);
  EXPECT_TRUE(s.schirm.Neuzeichnen_nach_Anzeige);
  EXPECT_EQ(plot.Statustext, AnzeigeZuruecktext(Farbwort(farben)));
  for (int knopf = 1; knopf <= OPTIONSKNOEPFE; ++knopf)
    EXPECT_EQ(plot.Optionen.Knopfzustand(knopf), KZ_VERSTECKT) << knopf;

  // The status-bar click redraws the Bode diagram, now with the crossovers marked.
  ASSERT_EQ(Bildtafel().Sbar_klick(k), TAuftrag::Neu(Ansicht::Bode));
  lw.ProtokollLeeren();
  ASSERT_TRUE(Bodebild().Erstellen(k));
  EXPECT_NE(Text("AR = 15.56 dB"), nullptr);
  EXPECT_NE(Text("PR = 53.4"), nullptr);
  // A menu start of the picture drops them.
  Bildtafel().Fuer(Ansicht::Bode)->Vorbereiten(k, 0);
  lw.ProtokollLeeren();
  ASSERT_TRUE(Bodebild().Erstellen(k));
  EXPECT_EQ(Text("AR = "), nullptr);
}

TEST_F(Analyseanzeige, FrequenzkennwerteAusDemBodeDiagramm) {
  // G = 1/(s(s+1)(s+2)), T = 1/(s³+3s²+2s+1), S = s(s+1)(s+2)/(s³+3s²+2s+1). With x = ω²:
  // |T|² = 1/(x³+5x²−2x+1); the peak at x = (√124 − 10)/6, the 3 dB point at x³+5x²−2x−1 = 0;
  // M_s from the positive root of the derivative of |S|² (sympy to 25 digits). G has no peak and,
  // being infinite at 0, no bandwidth; S has no bandwidth (S(0) = 0) and its peak is M_s.
  Block(1, 3, {1});
  Block(2, 13, {1, 1});
  Block(3, 13, {0.5L, 0.5L});
  const std::string ms = "   M s  = +3.909030 dB   ( Faktor +1.568380747E+000 )";
  const std::string omegaS = "   OMEGA s = +7.263093223E-001";
  const std::string fehlt = "   nicht vorhanden";
  struct Fall {
    Kreisverhalten kreis;
    std::string ueberschrift;
    std::vector<std::string> resonanz;
    std::string bandbreite;
  };
  const Fall faelle[] = {
      {Kreisverhalten::Offen, "FREQUENZKENNWERTE VON  G(s)", {fehlt}, fehlt},
      {Kreisverhalten::Fuehrung,
       "FREQUENZKENNWERTE VON  T(s) = G(s) / ( 1 + G(s) )",
       {"   M r  = +0.929350 dB   ( Faktor +1.112929070E+000 )", "   OMEGA r = +4.350342373E-001"},
       "   OMEGA b = +7.966234885E-001"},
      {Kreisverhalten::Stoerung,
       "FREQUENZKENNWERTE VON  S(s) = 1 / ( 1 + G(s) )",
       {"   M r  = +3.909030 dB   ( Faktor +1.568380747E+000 )", "   OMEGA r = +7.263093223E-001"},
       fehlt},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.ueberschrift);
    s.einstellungen.kreis = f.kreis;
    s.schirm.Ansicht = Ansicht::Bode;
    TBildKontext k = Kontext();
    Bildtafel().Fuer(Ansicht::Bode)->Vorbereiten(k, 0);
    ASSERT_TRUE(Bodebild().Erstellen(k));
    EXPECT_EQ(plot.Optionen.Beschriftung(OK_BFKT3), "Frequenz- Kennwerte");
    EXPECT_EQ(plot.Optionen.Knopfzustand(OK_BFKT3), KZ_FREI);
    ASSERT_EQ(Bildtafel().Optionsknopf(k, OK_BFKT3), TAuftrag::Zeige(Anzeige::Frequenzkennwerte));

    lw.ProtokollLeeren();
    ASSERT_TRUE(Bildtafel().Fuer(Anzeige::Frequenzkennwerte)->Erstellen(k));
    EXPECT_NE(Text(FREQUENZKENNWERTE_TITEL), nullptr);
    // Every line of the column once, in the order of the quantities.
    std::vector<std::string> zeilen;
    for (const auto& t : lw.Protokoll())
      if (t.art == Zeichenschritt::Art::Text && t.x1 == 10 && t.y1 >= 110) zeilen.push_back(t.text);
    std::vector<std::string> erwartet = {f.ueberschrift, "RESONANZÜBERHÖHUNG  M r"};
    erwartet.insert(erwartet.end(), f.resonanz.begin(), f.resonanz.end());
    erwartet.insert(
        erwartet.end(),
        {"BANDBREITE  OMEGA b  ( | F | 3 dB unter | F( 0 ) | )", f.bandbreite,
         "EMPFINDLICHKEIT  M s = max | S( j OMEGA ) |,  S(s) = 1 / ( 1 + G(s) )", ms, omegaS});
    EXPECT_EQ(zeilen, erwartet);
    EXPECT_EQ(s.schirm.Ansicht, Ansicht::Bode);
    EXPECT_EQ(plot.Statustext, AnzeigeZuruecktext(Farbwort(farben)));
    ASSERT_EQ(Bildtafel().Sbar_klick(k), TAuftrag::Neu(Ansicht::Bode));
  }

  // With a variable parameter there are several curves: the button is not offered.
  s.einstellungen.kreis = Kreisverhalten::Offen;
  s.ds.varblock = 1;
  s.ds.varpar = 1;
  TBildKontext k = Kontext();
  EXPECT_EQ(Bildtafel().Fuer(Ansicht::Bode)->Knopf(k, OK_BFKT3), TAuftrag::Variationsverbot());
}

TEST_F(Analyseanzeige, ReservenmarkenInOrtskurveUndNichols) {
  // 0.3/(s(s² + 0.02s + 1)): three gain crossovers close together around ω = 1, one with a
  // negative margin; their labels must not run into each other.
  Block(1, 3, {0.3L});
  Block(2, 16, {1, 1, 0.01L});
  for (Ansicht a : {Ansicht::Bode, Ansicht::Ortskurve, Ansicht::Nichols}) {
    SCOPED_TRACE(static_cast<int>(a));
    s.schirm.Ansicht = a;
    TBildKontext k = Kontext();
    Bildtafel().Fuer(a)->Vorbereiten(k, 0);
    ASSERT_TRUE(Bildtafel().Fuer(a)->Erstellen(k));
    ASSERT_TRUE(Bildtafel().Fuer(Anzeige::Stabilitaet)->Erstellen(k));
    s.schirm.Neuzeichnen_nach_Anzeige = false;
    lw.ProtokollLeeren();
    ASSERT_TRUE(Bildtafel().Fuer(a)->Erstellen(k));
    EXPECT_NE(Text("AR = "), nullptr);
    ASSERT_NE(Text("PR = "), nullptr);
    KeineUeberdeckung({"PR = ", "AR = "});
    // All four labels are drawn, each on a cleared cell of the field.
    int texte = 0, felder = 0;
    for (const auto& t : lw.Protokoll()) {
      if (t.art == Zeichenschritt::Art::Text &&
          (t.text.rfind("PR = ", 0) == 0 || t.text.rfind("AR = ", 0) == 0))
        ++texte;
      if (t.art == Zeichenschritt::Art::Fuellen && t.farbe == farben.hintergrund &&
          t.x1 >= plot.Feld.Links && t.x2 <= plot.Feld.Rechts)
        ++felder;
    }
    EXPECT_EQ(texte, 4);
    EXPECT_GE(felder, texte);
    // The closed loop is unstable: no mark is green, though two phase margins are positive.
    for (const auto& t : lw.Protokoll())
      if (t.art == Zeichenschritt::Art::Text && t.text.rfind("PR = ", 0) == 0) {
        EXPECT_EQ(t.farbe, Rot(farben)) << t.text;
      }
  }
}

TEST_F(Analyseanzeige, StabilitaetsTestsVerweigert) {
  Block(1, 13, {1, 1});
  s.schirm.Ansicht = Ansicht::Bode;
  s.ds.uefkt = false;
  TBildKontext k = Kontext();
  EXPECT_EQ(FrequenzfamilieKnopf(k, OK_BFKT2), TAuftrag::Nichts());
  ASSERT_EQ(meldungen.meldungen.size(), 1u);
  EXPECT_EQ(meldungen.letzte().text, StabilitaetsVerbotAs());
  s.ds.uefkt = true;
  s.KurvenAnzahl = 4;
  EXPECT_EQ(FrequenzfamilieKnopf(k, OK_BFKT2), TAuftrag::Nichts());
  EXPECT_EQ(meldungen.letzte().text, StabilitaetsVerbotVariation());
}

TEST_F(Analyseanzeige, KennwerteDerSprungantwortUndMarkenImZeitplot) {
  Block(1, 16, {1, 1, 0.5L});  // PT2, ω0 = 1, D = 0.5
  s.ds.tmax = 15;
  TBildKontext k = Kontext();
  Zeitbild zeit;
  zeit.Vorbereiten(k, static_cast<int>(Signalart::Sprung));
  ASSERT_TRUE(zeit.Erstellen(k));
  EXPECT_EQ(plot.Optionen.Beschriftung(OK_BFKT5), "Kennwerte");
  EXPECT_EQ(plot.Optionen.Knopfzustand(OK_BFKT5), KZ_FREI);
  ASSERT_EQ(zeit.Knopf(k, OK_BFKT5), TAuftrag::Zeige(Anzeige::Kennwerte));

  ASSERT_TRUE(Bildtafel().Fuer(Anzeige::Kennwerte)->Erstellen(k));
  EXPECT_NE(Text(KENNWERTE_TITEL), nullptr);
  EXPECT_NE(Text("   Überschwingweite    = +16.303353 %"), nullptr);
  EXPECT_NE(Text("   Spitzenzeit  T max  = +3.627598728E+000"), nullptr);

  lw.ProtokollLeeren();
  ASSERT_TRUE(zeit.Erstellen(k));
  const Zeichenschritt* tmax = Text("T max");
  ASSERT_NE(tmax, nullptr);
  // The mark stands at t = 3.6276 of 0..15 in the field 280..980.
  EXPECT_NEAR(tmax->x1, 280 + 3.6276 / 15 * 700 + 3, 1);
  // t10 and t90 lie 12 px apart: their labels stack instead of overlapping, and their lines are
  // not in the grid's dotted style.
  KeineUeberdeckung({"t10", "t90", "T max", "T ein"});
  for (const auto& t : lw.Protokoll())
    if (t.art == Zeichenschritt::Art::Linie && t.x1 == t.x2 && t.y1 == plot.Feld.Oben &&
        t.farbe == farben.Kurvenfarbe(3)) {
      EXPECT_EQ(t.stil, StiftStil::StrichPunktPunkt);
    }

  // The impulse response has no "Kennwerte".
  zeit.Vorbereiten(k, static_cast<int>(Signalart::Impuls));
  lw.ProtokollLeeren();
  ASSERT_TRUE(zeit.Erstellen(k));
  EXPECT_EQ(plot.Optionen.Knopfzustand(OK_BFKT5), KZ_VERSTECKT);
  EXPECT_EQ(Text("T max"), nullptr);
}

TEST_F(Analyseanzeige, KennwerteOhneEndwert) {
  Block(1, 3, {1});  // integrator
  TBildKontext k = Kontext();
  ASSERT_TRUE(Bildtafel().Fuer(Anzeige::Kennwerte)->Erstellen(k));
  EXPECT_NE(Text("   kein Endwert"), nullptr);
  EXPECT_FALSE(plot.Kennwertmarken);
  s.ds.uefkt = false;
  EXPECT_FALSE(Bildtafel().Fuer(Anzeige::Kennwerte)->Erstellen(k));
  EXPECT_EQ(meldungen.letzte().text, KennwerteVerbotAs());
}

}  // namespace
}  // namespace korvane
