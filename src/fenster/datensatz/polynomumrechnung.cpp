/*
 * Builds the polynomial conversion's controls on a hidden layer over the borrowed data-set window:
 * five buttons, the Enter hint label and four two-column grids whose left column holds fixed
 * labels and whose right column holds values. Enter in a value cell reaches ZelleEnter, either
 * through EnterFilter when no editor is open or through the delegate's closeEditor. ZelleEnter
 * checks the text, stores the value in p_ and moves to the next cell. The Zeige methods then
 * refill every value cell from p_, and they draw on the canvas only in an entry mode. modus_
 * decides which grids the entry buttons show and which way PolyUmrechnen converts; Beenden and the
 * window's Geschlossen set it back to Keiner.
 */
#include "fenster/datensatz/polynomumrechnung.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

#include "bilder/leinwand/leinwand_schrift.h"
#include "bilder/leinwand/qfarbe.h"
#include "core/ablauf/sitzung.h"
#include "core/model/farbschema.h"
#include "core/plattform/meldungen.h"
#include "core/plattform/zufall.h"
#include "core/umrechnung/zelleneingabe.h"
#include "fenster/basis/festfenster.h"

namespace korvane {

namespace {

// Pads to two digits for the labels, e.g. 7 gives "07" and 12 gives "12".
QString Nr(int i) {
  return (i < 10 ? "0" : "") + QString::number(i);
}

// Cells of a new QTableWidget have no item, so one is created on first use before its text is set.
void Setze(QTableWidget* g, int r, int c, const QString& t) {
  if (!g->item(r, c)) g->setItem(r, c, new QTableWidgetItem);
  g->item(r, c)->setText(t);
}

// Needs the item to exist, so it is only called after Setze has filled the label cell.
void Fest(QTableWidget* g, int r) {
  QTableWidgetItem* it = g->item(r, 0);
  it->setFlags(it->flags() & ~Qt::ItemIsEditable);
  it->setBackground(AlsQColor(kSilber));
}

// Enter without an open editor; an open editor reports its Enter through the delegate.
class EnterFilter : public QObject {
 public:
  // The grid is the parent, so the filter is deleted together with its grid.
  EnterFilter(QTableWidget* g, TPolyUmrechnung* u) : QObject(g), g_(g), u_(u) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    const int k = static_cast<QKeyEvent*>(e)->key();
    // While an editor is open the editor holds the focus, so only an Enter on the grid itself is
    // handled here.
    if ((k != Qt::Key_Return && k != Qt::Key_Enter) || QApplication::focusWidget() != g_)
      return false;
    // Returning true swallows the key, so the grid does not also open an editor or move the
    // current cell.
    u_->ZelleEnter(g_, g_->currentRow());
    return true;
  }

 private:
  QTableWidget* g_;
  TPolyUmrechnung* u_;
};

const char* const SUMMENZEILE =
    "SUMMENFORM : POLY(s) = A[00] + A[01] * s + A[02] * s^2 + A[03] * s^3+ A[04] * s^4 + ...... + "
    "A[19] * s^19 + A[20] * s^20 ";
const char* const PRODUKTZEILE1 =
    "PRODUKTFORM : POLY(s) = Q *  ( s - so[01] ) ^ VIELFACH[01]  * ( s - so[02] ) ^ VIELFACH[02]  "
    "* .....                                BEI REELLEN NULLSTELLEN";
const char* const PRODUKTZEILE2 =
    "PRODUKTFORM : POLY(s) = Q *  [ ( s - RE{so[01]} - j IM{ so[01]} )* ( s - RE{so[01]} + j IM{ "
    "so[01]} ) ] ^ VIELFACH[01] * ........   BEI KONJ. KOMPL. NS-PAAREN";

}  // namespace

TPolyUmrechnung::TPolyUmrechnung(Festfenster& fenster, Sitzung& sitzung, Meldungen& meldungen)
    : QObject(&fenster), fenster_(fenster), sitzung_(sitzung), meldungen_(meldungen) {
  ebene_ = new QWidget(&fenster);
  ebene_->setObjectName("Polynomumrechnung");
  ebene_->setGeometry(0, 0, Leinwand::kBreite, Leinwand::kHoehe);
  ebene_->hide();
  const auto knopf = [this](const char* name, const char* text, QRect geo, auto slot) {
    auto* k = new QPushButton(QString::fromUtf8(text), ebene_);
    k->setObjectName(name);
    k->setGeometry(geo);
    connect(k, &QPushButton::clicked, this, slot);
    return k;
  };
  knopf("Bsumm_ein_poly", "EINGABE DER SUMMENFORM", {20, 10, 225, 25},
        &TPolyUmrechnung::SummenformEingeben);
  knopf("Bprod_ein_poly", "EINGABE DER PRODUKTFORM", {275, 10, 240, 25},
        &TPolyUmrechnung::ProduktformEingeben);
  Brechne_poly_ = knopf("Brechne_poly", "UMRECHNUNG STARTEN", {20, 500, 225, 25},
                        &TPolyUmrechnung::PolyUmrechnen);
  knopf("Breset_poly", "POLYNOM  AUF  1  RÜCKSETZEN", {20, 685, 225, 25},
        &TPolyUmrechnung::Ruecksetzen);
  knopf("Bende_poly", "POLYNOM-UMRECHNUNG  BEENDEN", {760, 685, 245, 25},
        &TPolyUmrechnung::Beenden);
  L_poly_enter_ = new QLabel(
      QString::fromUtf8("JEDE EINGABE MUSS MIT DER  ENTER-TASTE  ÜBERNOMMEN WERDEN !"), ebene_);
  L_poly_enter_->setObjectName("L_poly_enter");
  L_poly_enter_->setFont(SchriftFuer("Letter Gothic", -16));
  L_poly_enter_->move(540, 12);
  L_poly_enter_->adjustSize();

  // Every grid has rows 18 px high and no headers or scroll bars, so all of its rows must fit in
  // the given height.
  const auto gitter = [this](const char* name, QRect geo, int zeilen, int b0, int b1) {
    auto* g = new QTableWidget(zeilen, 2, ebene_);
    g->setObjectName(name);
    g->setGeometry(geo);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(18);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setColumnWidth(0, b0);
    g->setColumnWidth(1, b1);
    g->installEventFilter(new EnterFilter(g, this));
    connect(g->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this, g](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
              if (hint == QAbstractItemDelegate::SubmitModelCache) ZelleEnter(g, g->currentRow());
            });
    g->hide();
    return g;
  };
  // SG_Summ and SG_real have 21 rows: A[00]..A[20], and Q in row 0 followed by RE so[01]..so[20].
  // SG_imag and SG_viel have 20 rows, in which row r belongs to root r+1.
  SG_Summ_ = gitter("SG_Summ", {20, 45, 225, 403}, 21, 65, 160);
  SG_real_ = gitter("SG_real", {275, 45, 240, 403}, 21, 120, 120);
  SG_imag_ = gitter("SG_imag", {540, 65, 260, 383}, 20, 150, 110);
  SG_viel_ = gitter("SG_viel", {820, 65, 165, 383}, 20, 125, 40);
  for (int i = 0; i <= 20; ++i) {
    Setze(SG_Summ_, i, 0, " A[" + Nr(i) + "] = ");
    Fest(SG_Summ_, i);
    Setze(SG_real_, i, 0, i == 0 ? " KONSTANTE  Q  = " : " RE { so[" + Nr(i) + "] } = ");
    Fest(SG_real_, i);
  }
  for (int i = 1; i <= 20; ++i) {
    Setze(SG_imag_, i - 1, 0, " IM { so[" + Nr(i) + "] } =     ");
    Fest(SG_imag_, i - 1);
    Setze(SG_viel_, i - 1, 0, " VIELFACH [" + Nr(i) + "]  = ");
    Fest(SG_viel_, i - 1);
  }
  // The data-set window closed by its title bar ends the conversion as well.
  connect(&fenster_, &Festfenster::Geschlossen, this, [this] {
    ebene_->hide();
    modus_ = Modus::Keiner;
  });
}

QTableWidget* TPolyUmrechnung::gitter(const char* name) const {
  return ebene_->findChild<QTableWidget*>(name);
}

void TPolyUmrechnung::PolyFensterOeffnen() {
  const TFarbschema s = Farbschema(sitzung_.HellerGrund, sitzung_.Farbanzeige);
  // Centres the window on its screen, with 28 px taken off the screen height before halving.
  if (QScreen* sc = fenster_.screen()) {
    const QRect g = sc->geometry();
    fenster_.move(g.x() + (g.width() - fenster_.width()) / 2,
                  g.y() + (g.height() - fenster_.height() - 28) / 2);
  }
  QPalette p = fenster_.palette();
  p.setColor(QPalette::Window, AlsQColor(s.hintergrund));
  p.setColor(QPalette::WindowText, AlsQColor(s.vordergrund));
  fenster_.setPalette(p);
  fenster_.setFont(SchriftFuer("Arial", -12));
  fenster_.setWindowTitle(QString::fromUtf8(
      "     UMRECHNUNG EINES  POLYNOMS  VOM GRAD  N <= 20   IM   PROGRAMM   K O R V A N E      "
      "VERSION   07.01   STAND 06.09.15"));
  // The slot list and its button belong to the data-set mode.
  for (const char* name : {"RGDatensaetze", "B_ausfuehren"})
    if (QWidget* w = fenster_.findChild<QWidget*>(name)) w->hide();
  QPalette lp = L_poly_enter_->palette();
  // Black without the colour display, fuchsia on the light background and yellow on the dark one.
  lp.setColor(QPalette::WindowText,
              AlsQColor(!s.farbanzeige ? kSchwarz : (s.hellerGrund ? kFuchsie : kGelb)));
  L_poly_enter_->setPalette(lp);
  for (QTableWidget* g : {SG_Summ_, SG_real_, SG_imag_, SG_viel_}) g->hide();
  // Stays disabled until ZelleEnter accepts a value; Beenden also asks for confirmation only when
  // it is enabled.
  Brechne_poly_->setEnabled(false);
  p_ = TPolyZustand{};
  // The Zeige calls fill the grids from the fresh state and draw only when modus_ is an entry
  // mode. The second Leeren then wipes whatever they drew.
  fenster_.leinwand().Leeren(s.hintergrund);
  ZeigeSummenformPoly();
  ZeigeProduktformPoly();
  fenster_.leinwand().Leeren(s.hintergrund);  // the grids are filled; the canvas starts empty
  ebene_->show();
  ebene_->raise();
  fenster_.Vorzeigen();
  fenster_.BildZeigen();
}

void TPolyUmrechnung::SummenformEingeben() {
  const TFarbschema s = Farbschema(sitzung_.HellerGrund, sitzung_.Farbanzeige);
  fenster_.leinwand().Leeren(s.hintergrund);
  for (QTableWidget* g : {SG_real_, SG_imag_, SG_viel_}) g->hide();
  SG_Summ_->show();
  // The value column is current (also on the first opening), so the first number typed counts.
  SG_Summ_->setCurrentCell(std::max(SG_Summ_->currentRow(), 0), 1);
  SG_Summ_->setFocus();
  modus_ = Modus::Summenform;
  ZeigeSummenformPoly();
}

void TPolyUmrechnung::ProduktNotizen() {
  Leinwand& lw = fenster_.leinwand();
  lw.stift = {kRot, 1};
  lw.pinsel.stil = PinselStil::Leer;
  // Two nested rectangles give the notes a double red frame.
  lw.Rectangle(275, 465, 985, 585);
  lw.Rectangle(278, 468, 982, 582);
  lw.schrift = {"Arial", -11, false, kRot};
  const char* notizen[] = {
      "WICHTIG !!!   BEI DER EINGABE DER PRODUKTFORM SIND FOLGENDE PUNKTE ZU BEACHTEN : ",
      "1. EINTRÄGE MIT   VIELFACH [ XX ] = 0    WERDEN IGNORIERT.",
      "2. ALS MAXIMALWERT FÜR JEDE VIELFACHHEIT IST   5   ZULÄSSIG.",
      "3. ALS MAXIMALWERT FÜR DEN GESAMTGRAD IST   20   ZULÄSSIG.",
      "4. REELLE NULLSTELLEN ZÄHLEN FÜR DEN GESAMTGRAD MIT 1 * VIELFACH, KONJ.-KOMPL.-PAARE MIT 2 "
      "* "
      "VIELFACH",
      "5. FÜR NULLSTELLEN IN DER LINKEN HALBEBENE IST EIN  >NEGATIVER< REALTEIL EINZUGEBEN"};
  const int y[] = {475, 495, 511, 527, 543, 559};
  for (int i = 0; i < 6; ++i) lw.TextOut(295, y[i], notizen[i]);
}

void TPolyUmrechnung::ProduktformEingeben() {
  const TFarbschema s = Farbschema(sitzung_.HellerGrund, sitzung_.Farbanzeige);
  fenster_.leinwand().Leeren(s.hintergrund);
  SG_Summ_->hide();
  for (QTableWidget* g : {SG_real_, SG_imag_, SG_viel_}) g->show();
  SG_real_->setCurrentCell(0, 1);
  SG_real_->setFocus();
  modus_ = Modus::Produktform;
  ZeigeProduktformPoly();
}

void TPolyUmrechnung::Grad(int n) {
  const TFarbschema s = Farbschema(sitzung_.HellerGrund, sitzung_.Farbanzeige);
  Leinwand& lw = fenster_.leinwand();
  lw.stift = {s.hintergrund, 1};
  lw.pinsel = {s.hintergrund, PinselStil::Voll};
  // The old degree text is painted over with the background first, so a shorter new text leaves no
  // remnant.
  lw.Rectangle(10, 560, 200, 580);
  lw.pinsel.stil = PinselStil::Leer;
  lw.schrift = {"Arial", -13, false, s.vordergrund};
  lw.TextOut(20, 560, PolynomgradText(n));
}

void TPolyUmrechnung::ZeigeSummenformPoly() {
  for (int r = 0; r <= 20; ++r)
    Setze(SG_Summ_, r, 1, QString::fromStdString(SummenzellePoly(p_.SumForm[r])));
  // The grids are filled in every mode, but the degree and the sum formula are drawn only during
  // sum-form entry.
  if (modus_ != Modus::Summenform) return;
  Grad(PolySummenGrad(p_));
  fenster_.leinwand().TextOut(20, 600, SUMMENZEILE);
  fenster_.BildZeigen();
}

void TPolyUmrechnung::ZeigeProduktformPoly() {
  Setze(SG_real_, 0, 1, QString::fromStdString(ProduktzellePoly(p_.Q)));
  for (int i = 1; i <= 20; ++i) {
    Setze(SG_real_, i, 1, QString::fromStdString(ProduktzellePoly(p_.WurzelRe[i])));
    Setze(SG_imag_, i - 1, 1, QString::fromStdString(ImagzellePoly(p_.WurzelIm[i])));
    // The label shows "+/- " once the imaginary part is non-zero, marking that root as a conjugate
    // pair.
    Setze(SG_imag_, i - 1, 0,
          " IM { so[" + Nr(i) + "] } = " + (p_.WurzelIm[i] != 0 ? "+/- " : "    "));
    Setze(SG_viel_, i - 1, 1, " " + QString::number(p_.Vielfach[i]));
  }
  // Also as the result of a conversion from the sum form; the notes belong to the entry.
  if (modus_ == Modus::Keiner) return;
  Grad(PolyProduktGrad(p_));
  fenster_.leinwand().TextOut(20, 625, PRODUKTZEILE1);
  fenster_.leinwand().TextOut(20, 645, PRODUKTZEILE2);
  // After a conversion from the sum form, modus_ is Summenform, so the product grids and degree
  // are shown without the entry notes.
  if (modus_ == Modus::Produktform) ProduktNotizen();
  fenster_.BildZeigen();
}

void TPolyUmrechnung::ZelleEnter(QTableWidget* g, int r) {
  // Row -1 means no current cell; nothing is read.
  if (r < 0) return;
  const bool viel = g == SG_viel_;
  QTableWidgetItem* it = g->item(r, 1);
  // A cell without an item is read as empty text; the multiplicity grid uses its own cell kind,
  // the others plain floating point.
  const TZellenwert e = Zellenwert(it ? it->text().toStdString() : std::string(),
                                   viel ? TZellenart::PolyVielfachheit : TZellenart::Gleitkomma);
  // The normalised cell text is written back before the check result is looked at, so it also
  // replaces a refused entry.
  Setze(g, r, 1, QString::fromStdString(e.zelltext));
  if (!e.ok) {
    meldungen_.Fehler(e.meldung);
    return;
  }
  // Written as a negation so that a NaN, which fails every comparison, is refused as well.
  if (g == SG_real_ && r == 0 && !(std::fabs(e.wert) > EPS_KOEFF)) {
    meldungen_.Fehler("DER BETRAG DER KONSTANTE | Q |  MUSS  > 1E-100  SEIN \r\r");
    return;
  }
  Brechne_poly_->setEnabled(true);
  if (g == SG_Summ_) {
    p_.SumForm[r] = e.wert;
    // The last coefficient row, A[20], keeps the cursor on itself.
    g->setCurrentCell(std::min(r + 1, 20), 1);
    ZeigeSummenformPoly();
    return;
  }
  // The cursor walks root by root: Q goes to RE row 1, RE row r to IM row r-1, IM row r to VIEL
  // row r, and VIEL row r to RE row r+2. For example, VIELFACH[03] (row 2) leads to RE so[04] (row
  // 4).
  if (g == SG_real_) {
    if (r == 0) {
      p_.Q = e.wert;
      g->setCurrentCell(1, 1);
    } else {
      p_.WurzelRe[r] = e.wert;
      SG_imag_->setCurrentCell(r - 1, 1);
      SG_imag_->setFocus();
    }
  } else if (g == SG_imag_) {
    p_.WurzelIm[r + 1] = e.wert;
    SG_viel_->setCurrentCell(r, 1);
    SG_viel_->setFocus();
  } else if (viel) {
    p_.Vielfach[r + 1] = static_cast<std::uint8_t>(e.wert);
    // After VIELFACH[20] (row 19) the cursor stays where it is.
    if (r + 2 < 21) {
      SG_real_->setCurrentCell(r + 2, 1);
      SG_real_->setFocus();
    }
  }
  ZeigeProduktformPoly();
}

void TPolyUmrechnung::PolyUmrechnen() {
  if (modus_ == Modus::Summenform) {
    for (QTableWidget* g : {SG_real_, SG_imag_, SG_viel_}) g->show();
    // Each conversion gets a new generator with the fixed seed 160548.
    Zufall zufall(160548);
    // The wait cursor covers the conversion and is restored before any grid is redrawn.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PolySummeZuProdukt(p_, zufall, meldungen_);
    QApplication::restoreOverrideCursor();
    // Also after a failure: the grids then show Q = 1 without roots, never a stale form.
    ZeigeSummenformPoly();
    ZeigeProduktformPoly();
  } else if (modus_ == Modus::Produktform) {
    // On failure, the focus goes to the multiplicity grid and the sum grid stays as it was.
    if (!PolyProduktZuSumme(p_, meldungen_)) {
      SG_viel_->setFocus();
      return;
    }
    SG_Summ_->show();
    ZeigeSummenformPoly();
  }
}

void TPolyUmrechnung::Ruecksetzen() {
  if (!meldungen_.Frage(
          "      MÖCHTEN SIE DAS POLYNOM  AUF    1    RÜCKSETZEN ? \r\rALLE EINGEGEBEN "
          "POLYNOM-DATEN WERDEN DABEI ENDGÜLTIG GELÖSCHT\r\r"))
    return;
  // The entry mode is carried across the restart of the window, which resets p_, clears the canvas
  // and hides all grids.
  const Modus m = modus_;
  PolyFensterOeffnen();
  modus_ = m;
  // Both entry grids start again at their first value cell.
  SG_Summ_->setCurrentCell(0, 1);
  SG_real_->setCurrentCell(0, 1);
}

void TPolyUmrechnung::Beenden() {
  // The confirmation is asked only once some value has been accepted; otherwise the conversion
  // closes at once.
  if (Brechne_poly_->isEnabled() &&
      !meldungen_.Frage("            Möchten Sie die Polynom-Umrechnung beenden ? \r\rAlle "
                        "eingegebenen  POLYNOM-DATEN WERDEN DANN ENDGÜLTIG GELÖSCHT !\r\r"))
    return;
  modus_ = Modus::Keiner;
  ebene_->hide();
  fenster_.close();  // its Geschlossen brings the block diagram back
}

}  // namespace korvane
