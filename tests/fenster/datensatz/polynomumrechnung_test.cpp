/*
 * Tests TPolyUmrechnung, which converts a polynomial between its sum form, the coefficients in
 * grid SG_Summ, and its product form, a constant Q and roots with real part, imaginary part and
 * multiplicity in SG_real, SG_imag and SG_viel, inside the data-set dialog. The fixture builds the
 * dialog on the test temp folder and opens the polynomial view. Tippe writes a value cell and
 * calls ZelleEnter as if Enter were pressed, so each entry is checked as it is made and the
 * current row moves on.
 */
#include "fenster/datensatz/polynomumrechnung.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <memory>
#include <utility>
#include <vector>

#include "core/ablauf/sitzung.h"
#include "core/plattform/meldungen.h"
#include "fenster/datensatz/datensatzfenster.h"

namespace korvane {
namespace {

class Polynomfenster : public ::testing::Test {
 protected:
  void SetUp() override {
    Startwerte(s);
    fenster = std::make_unique<TForm3>(s, m, std::string(::testing::TempDir()));
    poly = new TPolyUmrechnung(*fenster, s, m);
    poly->PolyFensterOeffnen();
  }
  void TearDown() override { fenster->close(); }

  void Tippe(const char* gitter, int zeile, const QString& text) {
    QTableWidget* g = poly->gitter(gitter);
    g->item(zeile, 1)->setText(text);
    g->setCurrentCell(zeile, 1);
    poly->ZelleEnter(g, zeile);
  }
  QString Zelle(const char* gitter, int zeile, int spalte = 1) {
    return poly->gitter(gitter)->item(zeile, spalte)->text();
  }
  QPushButton* Knopf(const char* name) { return fenster->findChild<QPushButton*>(name); }

  Sitzung s;
  MeldungsProtokoll m;
  std::unique_ptr<TForm3> fenster;
  TPolyUmrechnung* poly = nullptr;
};

// Row 0 holds the constant term: 5, 2, 1 is s^2 + 2s + 5 = (s+1)^2 + 4, so Q = 1 and there is one
// pair -1 ± 2j of multiplicity 1, which is what the product grids show.
TEST_F(Polynomfenster, SummeZuProdukt) {
  EXPECT_FALSE(fenster->findChild<QWidget*>("RGDatensaetze")->isVisible());
  EXPECT_FALSE(Knopf("Brechne_poly")->isEnabled());
  Knopf("Bsumm_ein_poly")->click();
  // The first number typed goes into the value column of row 0.
  EXPECT_EQ(poly->gitter("SG_Summ")->currentRow(), 0);
  EXPECT_EQ(poly->gitter("SG_Summ")->currentColumn(), 1);
  Tippe("SG_Summ", 0, "5");
  Tippe("SG_Summ", 1, "2");
  Tippe("SG_Summ", 2, "1");
  EXPECT_TRUE(Knopf("Brechne_poly")->isEnabled());
  EXPECT_EQ(poly->gitter("SG_Summ")->currentRow(), 3);
  fenster->leinwand().ProtokollAn(true);
  Knopf("Brechne_poly")->click();
  // The result is drawn with the two lines of the product form.
  std::vector<std::pair<int, int>> zeilen;
  for (const Zeichenschritt& z : fenster->leinwand().Texte())
    if (z.text.rfind("PRODUKTFORM : POLY(s) = Q *", 0) == 0) zeilen.emplace_back(z.x1, z.y1);
  EXPECT_EQ(zeilen, (std::vector<std::pair<int, int>>{{20, 625}, {20, 645}}));
  EXPECT_EQ(Zelle("SG_real", 0), " +1.0000000E+000");
  EXPECT_EQ(Zelle("SG_real", 1), " -1.0000000E+000");
  EXPECT_EQ(Zelle("SG_imag", 0), " 2.0000000E+000");
  EXPECT_EQ(Zelle("SG_imag", 0, 0), " IM { so[01] } = +/- ");
  EXPECT_EQ(Zelle("SG_viel", 0), " 1");
}

// Q = 2 with a triple root at -1 gives 2(s+1)^3 = 2s^3 + 6s^2 + 6s + 2, so rows 0 and 3 of the sum
// both read 2.
TEST_F(Polynomfenster, ProduktZuSummeUndGradgrenze) {
  Knopf("Bprod_ein_poly")->click();
  Tippe("SG_real", 0, "1E-101");  // |Q| must exceed 1E-100
  ASSERT_EQ(m.meldungen.size(), 1u);
  EXPECT_EQ(m.letzte().text, "DER BETRAG DER KONSTANTE | Q |  MUSS  > 1E-100  SEIN \r\r");
  Tippe("SG_real", 0, "2");
  Tippe("SG_real", 1, "-1");
  EXPECT_EQ(poly->gitter("SG_imag")->currentRow(), 0);
  Tippe("SG_imag", 0, "0");
  Tippe("SG_viel", 0, "7");  // refused
  EXPECT_EQ(m.letzte().text.rfind("IHRE LETZTE EINGABE IST FÜR EINE VIELFACHHEIT", 0), 0u);
  Tippe("SG_viel", 0, "3");
  EXPECT_EQ(poly->gitter("SG_real")->currentRow(), 2);
  Knopf("Brechne_poly")->click();
  EXPECT_EQ(Zelle("SG_Summ", 0), " +2.0000000000000E+000");
  EXPECT_EQ(Zelle("SG_Summ", 3), " +2.0000000000000E+000");

  // Five pairs of multiplicity 5: refused, the sum form stays.
  for (int i = 1; i <= 5; ++i) {
    Tippe("SG_real", i, "-1");
    Tippe("SG_imag", i - 1, "1");
    Tippe("SG_viel", i - 1, "5");
  }
  m.leeren();
  // Complex pairs count twice, so the total degree is 2 · 5 · 5 = 50, over the limit of 20.
  Knopf("Brechne_poly")->click();
  ASSERT_EQ(m.meldungen.size(), 1u);
  EXPECT_EQ(m.letzte().text, "DER GESAMTGRAD N = 50 IST GRÖSSER ALS 20 !\r\r");
  EXPECT_EQ(Zelle("SG_Summ", 3), " +2.0000000000000E+000");
}

// Ending with input present asks a question: No keeps the window open, and the second click, with
// no answer queued, closes it and resets the mode.
TEST_F(Polynomfenster, BeendenFragtNurNachEingaben) {
  QSignalSpy zu(fenster.get(), &Festfenster::Geschlossen);
  Knopf("Bsumm_ein_poly")->click();
  Tippe("SG_Summ", 0, "3");
  m.Antworten({false});
  Knopf("Bende_poly")->click();
  EXPECT_EQ(zu.size(), 0);
  ASSERT_EQ(m.meldungen.size(), 1u);
  EXPECT_EQ(m.letzte().art, MeldungsArt::Frage);
  Knopf("Bende_poly")->click();  // Yes by default
  EXPECT_EQ(zu.size(), 1);
  EXPECT_EQ(poly->modus(), TPolyUmrechnung::Modus::Keiner);
}

}  // namespace
}  // namespace korvane
