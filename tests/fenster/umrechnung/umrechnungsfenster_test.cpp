/*
 * Tests the conversion window TForm6 through its grids, buttons and radio groups. Each test opens
 * one input page (sum form, product form, time function or partial fractions), types values with
 * Tippe, which writes a cell and calls the window's Enter handler, then checks the stored transfer
 * function, the reformatted cell text, where the cursor moved, the messages logged in
 * MeldungsProtokoll and which page is shown. The fixture builds a fresh session and window for
 * every test, so no entries carry over between tests.
 */
#include "fenster/umrechnung/umrechnungsfenster.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTest>
#include <memory>
#include <vector>

#include "core/ablauf/sitzung.h"
#include "core/plattform/meldungen.h"

namespace korvane {
namespace {

class Umrechnungsfenster : public ::testing::Test {
 protected:
  void SetUp() override {
    // Startwerte fills the session before TForm6 is built over it.
    Startwerte(s);
    fenster = std::make_unique<TForm6>(s, m);
  }
  // Only closes the window; the unique_ptr destroys it afterwards.
  void TearDown() override { fenster->close(); }

  // Types `text` into a cell and presses Enter, as the grid's key handler sees it.
  void Tippe(TRaster r, int zeile, int spalte, const QString& text) {
    QTableWidget* g = fenster->gitter(r);
    // item() returns null for a cell nobody has written, so one is created first; setText on null
    // would crash.
    if (!g->item(zeile, spalte)) g->setItem(zeile, spalte, new QTableWidgetItem);
    g->item(zeile, spalte)->setText(text);
    // The handler works on the current cell, and the tests then read currentRow to see where it
    // moved the cursor from here.
    g->setCurrentCell(zeile, spalte);
    fenster->ZelleEnter(g, zeile, spalte);
  }
  QString Zelle(TRaster r, int zeile, int spalte) {
    QTableWidgetItem* it = fenster->gitter(r)->item(zeile, spalte);
    // An untouched cell yields an empty string, so checks for "" hold both for cleared cells and
    // for cells that never had an item.
    return it ? it->text() : QString();
  }
  QPushButton* Knopf(const char* name) { return fenster->findChild<QPushButton*>(name); }
  bool HatText(const std::string& t) {
    // Searches the canvas's recorded text steps; the first test switches that record on with
    // ProtokollAn before anything is drawn.
    for (const Zeichenschritt& z : fenster->leinwand().Texte())
      if (z.text == t) return true;
    return false;
  }

  Sitzung s;
  MeldungsProtokoll m;
  std::unique_ptr<TForm6> fenster;
};

TEST_F(Umrechnungsfenster, SummenformBisZurErgebnisseite) {
  // Opening an input page emits false (main menu off); going back emits true, which is checked
  // last.
  QSignalSpy menue(fenster.get(), &TForm6::HauptmenueAktiv);
  fenster->leinwand().ProtokollAn(true);
  fenster->EingabeSummenform();
  ASSERT_EQ(menue.size(), 1);
  EXPECT_FALSE(menue.takeFirst().at(0).toBool());
  EXPECT_TRUE(fenster->findChild<QWidget*>("P_Summe")->isVisible());

  Tippe(TRaster::SG_Summe_Z, 0, 1, "1");
  // The input "1" comes back as sign, mantissa with 13 decimals and a three-digit exponent, and
  // the cursor moves from row 0 to row 1.
  EXPECT_EQ(Zelle(TRaster::SG_Summe_Z, 0, 1), " +1.0000000000000E+000");
  EXPECT_EQ(fenster->gitter(TRaster::SG_Summe_Z)->currentRow(), 1);
  Tippe(TRaster::SG_Summe_N, 0, 1, "1");
  Tippe(TRaster::SG_Summe_N, 1, 1, "1,5");  // comma read as point
  EXPECT_EQ(Zelle(TRaster::SG_Summe_N, 1, 1), " +1.5000000000000E+000");
  // 1E+100 is refused: exactly one message, Nenner[2] stays 0 and the cursor stays on row 2.
  Tippe(TRaster::SG_Summe_N, 2, 1, "1E+100");  // refused, nothing changes
  ASSERT_EQ(m.meldungen.size(), 1u);
  EXPECT_EQ(fenster->bildfunktion().Nenner[2], 0);
  EXPECT_EQ(fenster->gitter(TRaster::SG_Summe_N)->currentRow(), 2);

  Knopf("B_summe_rechnen")->click();
  EXPECT_EQ(fenster->seite(), TForm6::Seite::Ergebnis);
  EXPECT_EQ(fenster->windowTitle(),
            QString::fromUtf8("UMRECHNUNGEN IM PROGRAMM    K O R V A N E "));
  // The denominator 1 + 1.5 s shows coefficient 1 as +1.50000E+000 on the result page.
  EXPECT_TRUE(HatText(" 1 :   +1.50000E+000"));
  EXPECT_TRUE(Knopf("B_zurueck")->isVisible());

  QSignalSpy zu(fenster.get(), &Festfenster::Geschlossen);
  Knopf("B_zurueck")->click();
  EXPECT_EQ(zu.size(), 1);
  ASSERT_FALSE(menue.isEmpty());
  EXPECT_TRUE(menue.last().at(0).toBool());
}

TEST_F(Umrechnungsfenster, AblehnungSetztDenCursor) {
  fenster->EingabeSummenform();
  // Nothing typed leaves a zero numerator over the default denominator 1, so the run is refused
  // and the cursor returns to numerator row 0.
  Knopf("B_summe_rechnen")->click();  // F(s) = 0 / 1
  ASSERT_EQ(m.meldungen.size(), 1u);
  EXPECT_EQ(m.letzte().text.rfind("Wenigstens einer der   Z Ä H L E R", 0), 0u);
  EXPECT_EQ(fenster->seite(), TForm6::Seite::Summe);
  EXPECT_EQ(fenster->gitter(TRaster::SG_Summe_Z)->currentRow(), 0);
}

TEST_F(Umrechnungsfenster, EnterTasteImEditor) {
  fenster->EingabeSummenform();
  QTableWidget* g = fenster->gitter(TRaster::SG_Summe_Z);
  QApplication::setActiveWindow(fenster.get());
  g->setFocus();
  g->setCurrentCell(0, 1);
  // Opening a real cell editor tests the Enter path through the editor widget rather than through
  // ZelleEnter directly.
  g->editItem(g->item(0, 1));
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(editor, nullptr);
  ASSERT_NE(editor, g);
  QTest::keyClicks(editor, "2,5");
  QTest::keyClick(editor, Qt::Key_Return);
  // Lets the committed edit reach the window before its stored coefficient is read.
  QApplication::processEvents();
  EXPECT_EQ(fenster->bildfunktion().Zaehler[0], 2.5L);
  EXPECT_EQ(Zelle(TRaster::SG_Summe_Z, 0, 1), " +2.5000000000000E+000");
  EXPECT_EQ(g->currentRow(), 1);
  EXPECT_TRUE(m.leer());
}

TEST_F(Umrechnungsfenster, ProduktformNavigation) {
  fenster->EingabeProduktform();
  Tippe(TRaster::SG_zre, 0, 1, "2");
  EXPECT_EQ(fenster->gitter(TRaster::SG_zre)->currentRow(), 1);
  Tippe(TRaster::SG_nre, 1, 1, "-1");
  // The imaginary and multiplicity grids' row 0 belongs to the pole in row 1 of the real grid, so
  // each pole is entered as real, imaginary, multiplicity.
  EXPECT_EQ(fenster->gitter(TRaster::SG_nim)->currentRow(), 0);
  Tippe(TRaster::SG_nim, 0, 1, "-2");  // stored as its magnitude
  EXPECT_EQ(fenster->bildfunktion().Polstellen.Im[1], 2);
  EXPECT_EQ(Zelle(TRaster::SG_nim, 0, 1), " 2.0000000000000E+000");
  Tippe(TRaster::SG_nviel, 0, 1, "-3");
  // -3 is stored as 3, and after the multiplicity the cursor moves to the next pole's real row, 2.
  EXPECT_EQ(fenster->bildfunktion().Polstellen.Vielfachheit[1], 3);
  EXPECT_EQ(fenster->gitter(TRaster::SG_nre)->currentRow(), 2);
  EXPECT_EQ(Zelle(TRaster::SG_nre, 1, 1), "-1.0000000000000E+000");
  Tippe(TRaster::SG_nviel, 19, 1, "1");  // the last row: the focus stays
  EXPECT_EQ(fenster->gitter(TRaster::SG_nviel)->currentRow(), 19);
}

TEST_F(Umrechnungsfenster, ZeitfunktionTypwahlUndUmrechnung) {
  fenster->EingabeZeitfunktion();
  Tippe(TRaster::SG_Zeit, 1, 1, "2");  // no type yet
  ASSERT_EQ(m.meldungen.size(), 1u);
  EXPECT_EQ(m.letzte().text.rfind("Sie können erst dann einen Wert eingeben", 0), 0u);
  // A value typed before a type is chosen is refused and the cell stays empty.
  EXPECT_EQ(Zelle(TRaster::SG_Zeit, 1, 1), "");

  fenster->findChild<QRadioButton*>("RG1_2")->click();
  Tippe(TRaster::SG_Zeit, 1, 1, "1");
  Tippe(TRaster::SG_Zeit, 1, 2, "2");
  Tippe(TRaster::SG_Zeit, 1, 3, "-1");
  // Type 2 uses columns 1 to 3, so Enter in column 3 moves on to row 2.
  EXPECT_EQ(fenster->gitter(TRaster::SG_Zeit)->currentRow(), 2);  // type 2 ends at column 3
  // Switched to type 4: the hidden N = 2 and ALPHA = -1 must not survive.
  fenster->findChild<QRadioButton*>("RG1_4")->click();
  EXPECT_EQ(fenster->zeitTabelle().Zeile[1].N, 0);
  // Choosing type 4 resets the row, so N drops to 0 and column 5 shows its initial value.
  EXPECT_EQ(Zelle(TRaster::SG_Zeit, 1, 5), "    90.000");
  Tippe(TRaster::SG_Zeit, 1, 1, "1");
  Knopf("B_zeit_rechnen")->click();
  EXPECT_EQ(fenster->seite(), TForm6::Seite::Ergebnis);
  EXPECT_EQ(fenster->bildfunktion().Nenner[1], 1);
  EXPECT_EQ(PolyGrad(fenster->bildfunktion().Nenner), 1);
}

TEST_F(Umrechnungsfenster, PartialbruchNavigationUndZeile20) {
  fenster->EingabePartialbrueche();
  fenster->findChild<QRadioButton*>("RG_20_1")->click();
  Tippe(TRaster::SG_pbz, 20, 1, "1");
  Tippe(TRaster::SG_pbz, 20, 2, "-1");
  Tippe(TRaster::SG_pbz, 20, 3, "1");
  // Row 20 is the last row, so Enter in column 3 wraps back to column 1 of the same row instead of
  // moving down.
  EXPECT_EQ(fenster->gitter(TRaster::SG_pbz)->currentRow(), 20);
  EXPECT_EQ(fenster->gitter(TRaster::SG_pbz)->currentColumn(), 1);
  EXPECT_EQ(Zelle(TRaster::SG_pbz, 20, 1), " 1.00000000000E+000");
  // Column 1 shows 11 decimals, while column 3 shows an integer in a four-character field.
  EXPECT_EQ(Zelle(TRaster::SG_pbz, 20, 3), "   1");
  Knopf("B_pbz_rechnen")->click();
  EXPECT_EQ(fenster->seite(), TForm6::Seite::Ergebnis);
}

TEST_F(Umrechnungsfenster, GitterZeigenJedeZelleGanzUndDieTypwahlLesbar) {
  // The dark scheme is chosen so that the label colours checked below have to be set explicitly.
  s.HellerGrund = false;  // the black scheme
  // Long values in every grid: negative numbers with their exponents, row numbers, labels.
  fenster->EingabeProduktform();
  Tippe(TRaster::SG_zre, 0, 1, "-1.23456789E-10");
  Tippe(TRaster::SG_nre, 1, 1, "-6.7E-1");
  Tippe(TRaster::SG_nim, 0, 1, "2.5E+5");
  fenster->EingabePartialbrueche();
  fenster->findChild<QRadioButton*>("RG_1_2")->click();
  Tippe(TRaster::SG_pbz, 1, 1, "-6.7E-1");
  Tippe(TRaster::SG_pbz, 1, 2, "-1.5E-12");
  fenster->EingabeZeitfunktion();
  fenster->findChild<QRadioButton*>("RG1_1")->click();
  Tippe(TRaster::SG_Zeit, 1, 1, "-6.7E-1");
  Tippe(TRaster::SG_Zeit, 1, 3, "-1.5E+3");
  fenster->EingabeSummenform();
  Tippe(TRaster::SG_Summe_N, 0, 1, "-6.7E-1");

  for (TRaster r : {TRaster::SG_Summe_Z, TRaster::SG_Summe_N, TRaster::SG_zre, TRaster::SG_zim,
                    TRaster::SG_zviel, TRaster::SG_nre, TRaster::SG_nim, TRaster::SG_nviel,
                    TRaster::SG_pbz, TRaster::SG_Zeit}) {
    QTableWidget* g = fenster->gitter(r);
    ASSERT_NE(g, nullptr);
    // With eliding off, text that is too wide would be cut rather than shown with dots, so the
    // width check below has to catch it.
    EXPECT_EQ(g->textElideMode(), Qt::ElideNone);
    for (int z = 0; z < g->rowCount(); ++z)
      for (int c = 0; c < g->columnCount(); ++c) {
        const QTableWidgetItem* it = g->item(z, c);
        if (!it || it->text().trimmed().isEmpty()) continue;
        // The cell as the grid's delegate lays it out: the text it draws fits the cell.
        QStyleOptionViewItem o;
        o.initFrom(g);
        o.widget = g;
        o.font = g->font();
        o.rect = g->visualRect(g->model()->index(z, c));
        const QModelIndex i = g->model()->index(z, c);
        // The delegate's preferred width must not exceed the visible cell rectangle, otherwise
        // part of the value is hidden.
        EXPECT_LE(g->itemDelegate()->sizeHint(o, i).width(), o.rect.width())
            << g->objectName().toStdString() << " " << z << "," << c << " "
            << it->text().toStdString();
        // ... in a face still large enough to read (the narrowest case: "Lfd. Nr." in its
        // 40-pixel column).
        const QFont f = ZellenSchrift(g->font(), it->text(), o.rect.width() - 6);
        EXPECT_GE(QFontMetrics(f).height(), 8) << it->text().toStdString();
      }
  }
  // The type selector stands on the white grid: its caption and item numbers in black.
  for (const char* name : {"P_wahltyp", "P_typwahl"}) {
    auto* l = fenster->findChild<QLabel*>(name);
    ASSERT_NE(l, nullptr) << name;
    EXPECT_EQ(l->text(), "WAHL DES TYPS");
    EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(Qt::black)) << name;
  }
  for (const char* name : {"RG_1_3", "RG20_4"}) {
    auto* b = fenster->findChild<QRadioButton*>(name);
    ASSERT_NE(b, nullptr) << name;
    EXPECT_EQ(b->palette().color(QPalette::WindowText), QColor(Qt::black)) << name;
    // Each radio button shows only the last character of its object name, e.g. RG_1_3 shows "3".
    EXPECT_EQ(b->text(), QString(name).right(1));
  }
}

}  // namespace
}  // namespace korvane

namespace korvane {
namespace {

TEST_F(Umrechnungsfenster, AbgelehnteTabelleZeigtDieUmgeschriebenenZeilen) {
  // Two rows of one pole merge into row 1; six pairs of order 2 then exceed degree 20. The grid
  // and the radio groups show the merged table the refusal leaves behind.
  fenster->EingabePartialbrueche();
  // Selects the type of row r and types the values into columns 1, 2, ... of that row.
  const auto zeile = [&](int r, int typ, std::vector<QString> werte) {
    fenster->findChild<QRadioButton*>(QString("RG_%1_%2").arg(r).arg(typ))->click();
    for (std::size_t c = 0; c < werte.size(); ++c)
      Tippe(TRaster::SG_pbz, r, static_cast<int>(c) + 1, werte[c]);
  };
  zeile(1, 1, {"1", "-1", "1"});
  // Rows 1 and 2 share the pole -1 with order 1, so they merge into row 1 with coefficient 1 + 2 =
  // 3.
  zeile(2, 1, {"2", "-1", "1"});
  // Six type-2 rows of order 2 count 4 each, 24 in all; with the merged row's 1 that gives nn =
  // 25, above the limit of 20.
  for (int r = 3; r <= 8; ++r) zeile(r, 2, {"1", "0", QString::number(-r), "1", "2"});
  Knopf("B_pbz_rechnen")->click();
  ASSERT_FALSE(m.leer());
  EXPECT_NE(m.letzte().text.find("[ hier nn = 25 ]"), std::string::npos) << m.letzte().text;
  EXPECT_EQ(fenster->seite(), TForm6::Seite::Pbz);
  EXPECT_EQ(Zelle(TRaster::SG_pbz, 1, 1), " 3.00000000000E+000");
  // After the merge the former row 3 moves up to row 2, and row 8 is left empty.
  EXPECT_TRUE(fenster->findChild<QRadioButton*>("RG_2_2")->isChecked());
  EXPECT_FALSE(fenster->findChild<QRadioButton*>("RG_8_2")->isChecked());
  EXPECT_EQ(Zelle(TRaster::SG_pbz, 8, 1), "");
}

}  // namespace
}  // namespace korvane
