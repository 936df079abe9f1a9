// The one status-bar protocol and the option buttons as the table of pictures answers them.
#include "bilder/bildtafel/bildtafel.h"

#include <gtest/gtest.h>

#include "core/model/katalog.h"

namespace korvane {
namespace {

// A picture that draws nothing and answers clicks as the base does: it stands in for the
// pictures of the table that are still to come.
class Stellvertreter : public Bild {
 public:
  // Calculation reports success, so the table goes on to its own status-bar and button logic.
  bool Rechnen(TBildKontext&) override { return true; }
  void Zeichnen(TBildKontext&) override {}
  void ZeichneKurve(TBildKontext&, int) override {}
};

class Protokoll : public ::testing::Test {
 protected:
  Protokoll() {
    Startwerte(s);
    for (Ansicht a : {Ansicht::Ortskurve, Ansicht::Nichols, Ansicht::PnPlan})
      tafel.Setze(a, &stellvertreter);
  }
  TAuftrag Klick() {
    TBildKontext k{s, plot, lw, farben, meldungen};
    return tafel.Sbar_klick(k);
  }

  Sitzung s;
  TPlotZustand plot;
  Leinwand lw;
  TFarbschema farben = Farbschema(false, true);
  MeldungsProtokoll meldungen;
  Stellvertreter stellvertreter;
  Bildtafel tafel;
};

// In the time view each click advances the curve counter by one, and the first click switches the
// cursor off. Once all four curves are drawn the next click asks for the buttons and frees the
// cursor button.
TEST_F(Protokoll, SchrittprotokollUeberVierKurven) {
  s.schirm.Ansicht = Ansicht::Zeit;
  s.KurvenAnzahl = 4;
  s.schirm.KurvenGezeichnet = 1;
  s.schirm.CursorAn = true;
  for (int k = 2; k <= 4; ++k) EXPECT_EQ(Klick(), TAuftrag::NaechsteKurve(Ansicht::Zeit, k));
  EXPECT_FALSE(s.schirm.CursorAn);
  EXPECT_EQ(Klick().art, AuftragArt::Knoepfe);
  EXPECT_EQ(plot.Optionen.Knopfzustand(OK_BCURSOR), KZ_FREI);

  // Several data sets count negative; the Bode picture steps through all of them.
  s.schirm.Ansicht = Ansicht::Bode;
  // -3 means three data sets; after 2 and 3 the next click ends at the buttons.
  s.KurvenAnzahl = -3;
  s.schirm.KurvenGezeichnet = 1;
  EXPECT_EQ(Klick().kurve, 2);
  EXPECT_EQ(Klick().kurve, 3);
  EXPECT_EQ(Klick().art, AuftragArt::Knoepfe);
}

// Each row starts from fresh values. Whatever the answer, a click must clear the
// redraw-after-display, sub-functions-shown and cursor flags.
TEST_F(Protokoll, SchrittprotokollSonderfaelle) {
  struct Fall {
    const char* name;
    Ansicht ansicht;
    int anzahl, gezeichnet;
    bool mc, teil, neu, teilfunktionen;
    TAuftrag auftrag;
    int gezeichnetDanach;
    Ansicht ansichtDanach;
  };
  const Fall faelle[] = {
      {"Monte-Carlo Zeit: kein Schritt", Ansicht::Zeit, 20, 1, true, false, false, false,
       TAuftrag::Nichts(), 1, Ansicht::Zeit},
      {"Monte-Carlo Bode: kein Schritt", Ansicht::Bode, 20, 1, true, false, false, false,
       TAuftrag::Nichts(), 1, Ansicht::Bode},
      {"300 Teilkurven laufen nicht ueber", Ansicht::ZeitTeilkurven, 300, 299, false, true, false,
       false, TAuftrag::NaechsteKurve(Ansicht::ZeitTeilkurven, 300), 300, Ansicht::ZeitTeilkurven},
      {"nach der letzten Teilkurve zurueck", Ansicht::ZeitTeilkurven, 3, 3, false, true, false,
       false, TAuftrag::Neu(Ansicht::Zeit), 1, Ansicht::Zeit},
      {"Ortskurve mehrerer Datensaetze", Ansicht::Ortskurve, -3, 1, false, false, false, false,
       TAuftrag::NaechsteKurve(Ansicht::Ortskurve, 2), 2, Ansicht::Ortskurve},
      {"Nichols, alle gezeichnet", Ansicht::Nichols, -3, 3, false, false, false, false,
       TAuftrag::KnoepfeUebernehmen(), 3, Ansicht::Nichols},
      {"nach der Textanzeige neu", Ansicht::Bode, 4, 2, false, false, true, false,
       TAuftrag::Neu(Ansicht::Bode), 2, Ansicht::Bode},
      {"aus den aktuellen Teilfunktionen zum Blockbild", Ansicht::Blockbild, 1, 1, false, false,
       false, true, TAuftrag::ZumBlockbild(), 1, Ansicht::Blockbild},
      {"Blockbild: nichts", Ansicht::Blockbild, 1, 1, false, false, false, false,
       TAuftrag::Nichts(), 1, Ansicht::Blockbild},
  };
  // Startwerte runs for every row, so a row inherits nothing from the one before.
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Startwerte(s);
    s.schirm.Ansicht = f.ansicht;
    s.KurvenAnzahl = f.anzahl;
    s.schirm.KurvenGezeichnet = f.gezeichnet;
    s.MonteCarloAktiv = f.mc;
    s.schirm.Teilverlaeufe = f.teil;
    s.schirm.Neuzeichnen_nach_Anzeige = f.neu;
    s.schirm.TeilfunktionenAngezeigt = f.teilfunktionen;
    s.schirm.CursorAn = true;
    EXPECT_EQ(Klick(), f.auftrag);
    EXPECT_EQ(s.schirm.KurvenGezeichnet, f.gezeichnetDanach);
    EXPECT_EQ(s.schirm.Ansicht, f.ansichtDanach);
    EXPECT_FALSE(s.schirm.Neuzeichnen_nach_Anzeige);
    EXPECT_FALSE(s.schirm.TeilfunktionenAngezeigt);
    EXPECT_FALSE(s.schirm.CursorAn);
  }
}

// Block 1 gets type 13 with parameter 2 variable. After the last of four curves the
// variable-parameter button is free without partial curves and hidden with them; the cursor button
// is free either way.
TEST_F(Protokoll, NachDenKurvenVarParameterNurOhneTeilverlaeufe) {
  SetzeTyp(s.ds, 1, 13);
  UmschaltenVariabel(s.ds, 1, 2);
  for (bool teil : {false, true}) {
    SCOPED_TRACE(teil);
    // The options are reset each round, so the second round does not see the button states of the
    // first.
    plot.Optionen = {};
    s.schirm.Ansicht = Ansicht::Zeit;
    s.schirm.Teilverlaeufe = teil;
    s.KurvenAnzahl = 4;
    s.schirm.KurvenGezeichnet = 4;
    EXPECT_EQ(Klick().art, AuftragArt::Knoepfe);
    EXPECT_EQ(plot.Optionen.Knopfzustand(OK_BVARPAR), teil ? KZ_VERSTECKT : KZ_FREI);
    EXPECT_EQ(plot.Optionen.Knopfzustand(OK_BCURSOR), KZ_FREI);
  }
}

// With a variable parameter most function buttons answer with Variationsverbot, but the stability
// tests answer Nichts. Zeitterme turns partial curves on from the plain time view but not from
// ZeitTeilkurven, and the second Y axis has a range window only in the Bode view.
TEST_F(Protokoll, OptionsknoepfeDerZeitUndFrequenzbilder) {
  struct Fall {
    const char* name;
    Ansicht ansicht;
    bool variabel;
    int knopf;
    TAuftrag auftrag;
    bool teilverlaeufeDanach;
  };
  const Fall faelle[] = {
      {"Teil-Verlaeufe", Ansicht::Zeit, false, OK_BFKT1, TAuftrag::Neu(Ansicht::Zeit), true},
      {"Teil-Verlaeufe variabel", Ansicht::Zeit, true, OK_BFKT1, TAuftrag::Variationsverbot(),
       false},
      {"Zeitterme", Ansicht::Zeit, false, OK_BFKT2, TAuftrag::Neu(Ansicht::Zeitterme), true},
      {"Zeitterme aus den Teilkurven", Ansicht::ZeitTeilkurven, false, OK_BFKT2,
       TAuftrag::Neu(Ansicht::Zeitterme), false},
      {"Partialbrueche variabel", Ansicht::ZeitTeilkurven, true, OK_BFKT3,
       TAuftrag::Variationsverbot(), false},
      {"Kennwerte", Ansicht::Zeit, false, OK_BFKT5, TAuftrag::Zeige(Anzeige::Kennwerte), false},
      {"Kennwerte variabel", Ansicht::Zeit, true, OK_BFKT5, TAuftrag::Variationsverbot(), false},
      {"Stabilitaets-Tests", Ansicht::Bode, false, OK_BFKT2, TAuftrag::Zeige(Anzeige::Stabilitaet),
       false},
      {"Stabilitaets-Tests variabel", Ansicht::Bode, true, OK_BFKT2, TAuftrag::Nichts(), false},
      {"X-Achse", Ansicht::Zeit, false, OK_BXACHSE,
       TAuftrag::Bereichsfenster(Ansicht::Zeit, OK_BXACHSE), false},
      {"Y-Achse 2 im Zeitplot", Ansicht::Zeit, false, OK_BYACHSE2, TAuftrag::Nichts(), false},
      {"Var. Parameter", Ansicht::Zeit, true, OK_BVARPAR,
       TAuftrag::Bereichsfenster(Ansicht::Zeit, OK_BVARPAR), false},
      {"Cursor", Ansicht::Bode, false, OK_BCURSOR, TAuftrag::CursorSchalten(), false},
      {"Zum Blockbild", Ansicht::Zeit, false, OK_BBLOCKBILD, TAuftrag::ZumBlockbild(), false},
      {"Ue.-Fkt.", Ansicht::Bode, false, OK_BFKT1, TAuftrag::Zeige(Anzeige::Uebertragungsfunktion),
       false},
      {"Ue.-Fkt. variabel", Ansicht::Bode, true, OK_BFKT1, TAuftrag::Variationsverbot(), false},
      {"Y-Achse 2 im Bode-Diagramm", Ansicht::Bode, false, OK_BYACHSE2,
       TAuftrag::Bereichsfenster(Ansicht::Bode, OK_BYACHSE2), false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Startwerte(s);
    // Setting varblock and varpar to 1 marks parameter 1 of block 1 as variable.
    if (f.variabel) {
      s.ds.varblock = 1;
      s.ds.varpar = 1;
    }
    s.schirm.Ansicht = f.ansicht;
    s.schirm.KurvenGezeichnet = 3;
    TBildKontext k{s, plot, lw, farben, meldungen};
    EXPECT_EQ(tafel.Optionsknopf(k, f.knopf), f.auftrag);
    EXPECT_EQ(s.schirm.Teilverlaeufe, f.teilverlaeufeDanach);
  }
}

}  // namespace
}  // namespace korvane
