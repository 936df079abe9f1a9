/*
 * Builds the conversion window `TForm6` with four hidden input pages (sum form, product form,
 * partial fractions, time function), each made of fixed grids, labels and buttons, and registers
 * every grid in `gitter_` by its raster. Each `Eingabe…` call prepares the window, shows one page,
 * resets its data and places the cursor. An Enter in a cell reaches `ZelleEnter`, which parses the
 * text, stores the value in `f_`, `pbz_` or `zeit_`, moves the cursor and redraws the grid from
 * that data. `Umrechnen` converts by `seite_` and then shows either the result page or the
 * rewritten table with the cursor on the cell it reports.
 */
#include "fenster/umrechnung/umrechnungsfenster.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

#include "bilder/leinwand/leinwand_schrift.h"
#include "bilder/leinwand/qfarbe.h"
#include "bilder/umrechnung/ergebnisseite.h"
#include "core/ablauf/sitzung.h"
#include "core/model/farbschema.h"
#include "core/plattform/meldungen.h"
#include "core/plattform/zahltext.h"
#include "core/plattform/zufall.h"
#include "core/umrechnung/zelleneingabe.h"

namespace korvane {

namespace {

// Converts a UTF-8 `std::string` for the grids.
QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

// Index with a leading 0 below 10, as the grid labels write it.
QString Nr(int i) {
  // For example `Nr(7)` gives "07" and `Nr(12)` gives "12".
  return (i < 10 ? "0" : "") + QString::number(i);
}

constexpr const char* ENTER_HINWEIS =
    "JEDE EINGABE MUSS MIT DER  E N T E R - TASTE ÜBERNOMMEN WERDEN !";

// Draws every cell whole: no "…", the font made smaller where the text is wider than the cell.
class GanzeZelle : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  // The margin `rand` is twice the focus frame margin plus one per side; the font is shrunk to fit
  // the cell width minus this.
  void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(o, index);
    o->textElideMode = Qt::ElideNone;
    const QStyle* stil = o->widget ? o->widget->style() : QApplication::style();
    const int rand = 2 * (stil->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, o->widget) + 1);
    o->font = ZellenSchrift(o->font, o->text, o->rect.width() - rand);
    o->fontMetrics = QFontMetrics(o->font);
  }
};

// Takes the Enter key: with an open editor through the delegate's "commit and close" (queued
// by Qt after the editor has seen the key), without one through the grid's own key events.
class EnterFilter : public QObject {
 public:
  // The grid owns the filter, so it goes away with the grid.
  EnterFilter(QTableWidget* g, TForm6* f) : QObject(g), g_(g), f_(f) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k != Qt::Key_Return && k != Qt::Key_Enter) return false;
    // With an editor open, focus is on the editor and not the grid; that Enter arrives through
    // `closeEditor` in `NeuesGitter` instead, so each Enter is handled once.
    if (QApplication::focusWidget() != g_) return false;  // an open editor has the key
    f_->ZelleEnter(g_, g_->currentRow(), g_->currentColumn());
    // The key is consumed, so the grid does not also act on it.
    return true;
  }

 private:
  QTableWidget* g_;
  TForm6* f_;
};

// The cell becomes read-only with a silver background, as used for every caption cell.
void Fest(QTableWidgetItem* it) {
  it->setFlags(it->flags() & ~Qt::ItemIsEditable);
  it->setBackground(AlsQColor(kSilber));
}

// Creates the item when the cell has none, so writing works on cells never filled before.
void Setze(QTableWidget* g, int r, int c, const QString& t) {
  QTableWidgetItem* it = g->item(r, c);
  if (!it) {
    it = new QTableWidgetItem;
    g->setItem(r, c, it);
  }
  it->setText(t);
}

// A cell without an item reads as empty.
QString Text(QTableWidget* g, int r, int c) {
  const QTableWidgetItem* it = g->item(r, c);
  return it ? it->text() : QString();
}

// The label is sized to its text; `hoehe` goes unchanged to `SchriftFuer`.
QLabel* Label(QWidget* eltern, const char* name, int x, int y, const char* text, int hoehe) {
  auto* l = new QLabel(QString::fromUtf8(text), eltern);
  l->setObjectName(name);
  l->setFont(SchriftFuer("Letter Gothic", hoehe));
  l->move(x, y);
  l->adjustSize();
  return l;
}

QPushButton* Knopf(QWidget* eltern, const char* name, const char* text, int x, int y, int b) {
  auto* k = new QPushButton(QString::fromUtf8(text), eltern);
  k->setObjectName(name);
  k->setGeometry(x, y, b, 25);
  return k;
}

}  // namespace

// Shrinks the font until `text` fits `breite`, for at most 40 steps. A pixel-sized font goes down
// one pixel at a time to no less than 6; a point-sized one (pixel size ≤ 0) goes down 0.5 points
// to no less than 5; otherwise the loop stops and the text may still be wider. For example, a
// 13-pixel font whose text stays too wide stops at 6 pixels after 7 steps.
QFont ZellenSchrift(const QFont& schrift, const QString& text, int breite) {
  QFont f = schrift;
  for (int schritt = 0; schritt < 40 && QFontMetrics(f).horizontalAdvance(text) > breite;
       ++schritt) {
    if (f.pixelSize() > 6)
      f.setPixelSize(f.pixelSize() - 1);
    else if (f.pixelSize() <= 0 && f.pointSizeF() > 5.0)
      f.setPointSizeF(f.pointSizeF() - 0.5);
    else
      break;
  }
  return f;
}

// All four pages are built once here, hidden; the `Eingabe…` methods only show and reset them.
TForm6::TForm6(Sitzung& sitzung, Meldungen& meldungen, QWidget* parent)
    : Festfenster(parent), sitzung_(sitzung), meldungen_(meldungen) {
  setObjectName("TForm6");
  setFixedSize(Leinwand::kBreite, Leinwand::kHoehe);
  BaueSumme();
  BaueProdukt();
  BaueTabelle(false);
  BaueTabelle(true);
  B_zurueck_ = Knopf(this, "B_zurueck", "Zum Block- Bild", 234, 670, 225);
  B_zurueck_->hide();
  // The back button is shown only on the result page and closes the window.
  connect(B_zurueck_, &QPushButton::clicked, this, [this] { close(); });
}

TForm6::~TForm6() = default;

TFarbschema TForm6::Schema() const {
  return Farbschema(sitzung_.HellerGrund, sitzung_.Farbanzeige);
}

// Null for a raster with no grid built.
QTableWidget* TForm6::gitter(TRaster r) const {
  const auto it = gitter_.find(r);
  return it == gitter_.end() ? nullptr : it->second;
}

// Every grid gets both Enter paths: the key filter for Enter without an editor and the
// `closeEditor` hook for Enter inside an editor.
QTableWidget* TForm6::NeuesGitter(QWidget* panel, TRaster r, const char* name, QRect geo,
                                  int zeilen, int spalten) {
  auto* g = new QTableWidget(zeilen, spalten, panel);
  g->setObjectName(name);
  g->setGeometry(geo);
  g->horizontalHeader()->hide();
  g->verticalHeader()->hide();
  g->verticalHeader()->setDefaultSectionSize(18);
  g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  g->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                     QAbstractItemView::EditKeyPressed);
  QPalette p = g->palette();
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::Text, Qt::black);
  g->setPalette(p);
  g->setTextElideMode(Qt::ElideNone);
  g->setItemDelegate(new GanzeZelle(g));
  g->installEventFilter(new EnterFilter(g, this));
  // `SubmitModelCache` is the hint the delegate gives when an editor is closed with Enter; Escape
  // or Tab close it with other hints and store nothing.
  connect(g->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
          [this, g](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
            if (hint == QAbstractItemDelegate::SubmitModelCache)
              ZelleEnter(g, g->currentRow(), g->currentColumn());
          });
  // The map lets `ZelleEnter` find the raster of a grid widget.
  gitter_[r] = g;
  return g;
}

void TForm6::BaueSumme() {
  P_Summe_ = new QWidget(this);
  P_Summe_->setObjectName("P_Summe");
  P_Summe_->hide();
  Label(P_Summe_, "L_sueber", 245, 30, "EINGABE DER BILDFUNKTION  F ( s )  IN DER SUMMEN - FORM",
        -16);
  Label(P_Summe_, "L_szaehler", 210, 60, "ZÄHLER - POLYNOM  Z ( s )", -16);
  Label(P_Summe_, "L_snenner", 530, 60, "NENNER - POLYNOM  N ( s )", -16);
  // Grid k = 0 holds the numerator and k = 1 the denominator, rows 0 to 20 for the coefficients of
  // s^0 to s^20.
  for (int k = 0; k < 2; ++k) {
    QTableWidget* g =
        NeuesGitter(P_Summe_, k ? TRaster::SG_Summe_N : TRaster::SG_Summe_Z,
                    k ? "SG_Summe_N" : "SG_Summe_Z", {k ? 520 : 200, 105, 225, 403}, 21, 2);
    g->setColumnWidth(0, 65);
    g->setColumnWidth(1, 160);
    for (int i = 0; i <= 20; ++i) {
      Setze(g, i, 0, QString(k ? " N[" : " Z[") + Nr(i) + "] = ");
      Fest(g->item(i, 0));
    }
  }
  Label(P_Summe_, "L_s_enter", 220, 535, ENTER_HINWEIS, -16);
  Label(P_Summe_, "L_sfkt1", 130, 580,
        "          Z ( s )    Z[00] + Z[01] · s + Z[02] · s^2 + .... + Z[19] · s^19 + Z[20] · "
        "s^20",
        -16);
  Label(P_Summe_, "L_sfkt2", 130, 600,
        "F ( s ) = ------- = "
        "----------------------------------------------------------------------",
        -16);
  Label(P_Summe_, "L_sfkt3", 130, 620,
        "          N ( s )    N[00] + N[01] · s + N[02] · s^2 + .... + N[19] · s^19 + N[20] · "
        "s^20",
        -16);
  connect(Knopf(P_Summe_, "B_summe_abbrechen", "EINGABE ABBRECHEN", 200, 665, 225),
          &QPushButton::clicked, this, &TForm6::Abbrechen);
  connect(Knopf(P_Summe_, "B_summe_rechnen", "UMRECHNEN UND ANZEIGEN", 520, 665, 225),
          &QPushButton::clicked, this, &TForm6::Umrechnen);
}

void TForm6::BaueProdukt() {
  P_Produkt_ = new QWidget(this);
  P_Produkt_->setObjectName("P_Produkt");
  P_Produkt_->hide();
  Label(P_Produkt_, "L_pueber", 245, 30, "EINGABE DER BILDFUNKTION  F ( s )  IN DER PRODUKT - FORM",
        -16);
  Label(P_Produkt_, "L_pzaehler", 30, 65, "ZÄHLER - POLYNOM  Z ( s ) : NULLSTELLEN IM ENDLICHEN",
        -16);
  Label(P_Produkt_, "L_pnenner", 530, 65, "NENNER - POLYNOM  N ( s ) : POLSTELLEN IM ENDLICHEN",
        -16);
  struct Spalte {
    TRaster re, im, viel;
    int x;
    const char *nameRe, *nameIm, *nameViel, *q, *w, *v;
  };
  const Spalte spalten[] = {{TRaster::SG_zre, TRaster::SG_zim, TRaster::SG_zviel, 20, "SG_zre",
                             "SG_zim", "SG_zviel", "Konst.  Qz =", "so", "vo"},
                            {TRaster::SG_nre, TRaster::SG_nim, TRaster::SG_nviel, 527, "SG_nre",
                             "SG_nim", "SG_nviel", "Konst.  Qn =", "sx", "vx"}};
  for (const Spalte& s : spalten) {
    // The real-part grid has 21 rows: row 0 is the constant and rows 1 to 20 are the roots.
    QTableWidget* re = NeuesGitter(P_Produkt_, s.re, s.nameRe, {s.x, 105, 193, 403}, 21, 2);
    re->setColumnWidth(0, 65);
    re->setColumnWidth(1, 128);
    // The imaginary and multiplicity grids have 20 rows, row i-1 holding root i. They start 18
    // pixels lower (123 against 105), one row height, so each row lines up with its root in the
    // real-part grid; `ZelleEnter` relies on this shift.
    QTableWidget* im = NeuesGitter(P_Produkt_, s.im, s.nameIm, {s.x + 200, 123, 200, 385}, 20, 2);
    im->setColumnWidth(0, 72);
    im->setColumnWidth(1, 128);
    QTableWidget* vi =
        NeuesGitter(P_Produkt_, s.viel, s.nameViel, {s.x + 407, 123, 60, 385}, 20, 2);
    vi->setColumnWidth(0, 40);
    vi->setColumnWidth(1, 20);
    Setze(re, 0, 0, s.q);
    Fest(re->item(0, 0));
    for (int i = 1; i <= 20; ++i) {
      Setze(re, i, 0, QString("RE{%1[").arg(s.w) + Nr(i) + "]}=");
      Fest(re->item(i, 0));
      Setze(im, i - 1, 0, QString("IM{%1[").arg(s.w) + Nr(i) + "]}= ±");
      Fest(im->item(i - 1, 0));
      Setze(vi, i - 1, 0, QString("%1[").arg(s.v) + Nr(i) + "]=");
      Fest(vi->item(i - 1, 0));
    }
  }
  Label(P_Produkt_, "L_p_enter", 220, 535, ENTER_HINWEIS, -16);
  Label(P_Produkt_, "L_pfkt1", 65, 580,
        "           Qz · ( s - RE{so[01]} ± j·IM{so[01]} )^vo[01] ... · ... · ( s - RE{so[20]} ± "
        "j·IM{so[20]} )^vo[20]",
        -16);
  Label(P_Produkt_, "L_pfkt2", 65, 600,
        "F ( s ) = "
        "-----------------------------------------------------------------------------------------"
        "-----------",
        -16);
  Label(P_Produkt_, "L_pfkt3", 65, 620,
        "           Qn · ( s - RE{sx[01]} ± j·IM{sx[01]} )^vx[01] ... · ... · ( s - RE{sx[20]} ± "
        "j·IM{sx[20]} )^vx[20]",
        -16);
  connect(Knopf(P_Produkt_, "B_prod_abbrechen", "EINGABE ABBRECHEN", 200, 665, 225),
          &QPushButton::clicked, this, &TForm6::Abbrechen);
  connect(Knopf(P_Produkt_, "B_prod_rechnen", "UMRECHNEN UND ANZEIGEN", 520, 665, 225),
          &QPushButton::clicked, this, &TForm6::Umrechnen);
}

void TForm6::BaueTabelle(bool zeit) {
  QWidget* p = new QWidget(this);
  p->setObjectName(zeit ? "P_Zeit" : "P_pbz");
  p->hide();
  (zeit ? P_Zeit_ : P_pbz_) = p;
  // The same builder makes the partial-fraction page (`zeit` false) and the time-function page
  // (`zeit` true).
  const TRaster raster = zeit ? TRaster::SG_Zeit : TRaster::SG_pbz;
  if (zeit) {
    Label(p, "L_zueber", 40, 20,
          "EINGABE DER ZEITFUNKTION   f(t) = f1(t) + f2(t) + ... + fx(t) + ... + f20(t)  ZUR "
          "UMRECHNUNG IN DIE BILDFUNKTION  F(s)",
          -16);
    Label(p, "L_fkt1", 40, 60,
          "TYP 1 :  fx(t) = KONST · t^N · EXP [ ALPHA · t ] · SIN [ BETA · t + PHI ]   "
          "---------------------->  ALLGEMEINE FORM ALLER SUMMANDEN",
          -14);
    Label(p, "L_fkt2", 40, 78,
          "TYP 2 :  fx(t) = KONST · t^N · EXP [ ALPHA · t ]   "
          "--------------------------------->  ENTSTEHT AUS TYP 1 DURCH   BETA = 0; PHI = 90°",
          -14);
    Label(p, "L_fkt3", 40, 96,
          "TYP 3 :  fx(t) = KONST · t^N   ----------------------------------------->  ENTSTEHT "
          "AUS TYP 1 DURCH    ALPHA = 0; BETA = 0; PHI = 90°",
          -14);
    Label(p, "L_fkt4", 40, 114,
          "TYP 4 :  fx(t) = KONST   ---------------------------------------->  ENTSTEHT AUS TYP "
          "1 DURCH    N = 0; ALPHA = 0; BETA = 0; PHI = 90°",
          -14);
  } else {
    Label(p, "L_pbzueber", 40, 5,
          "EINGABE DER PARTIALBRÜCHE DER BILDFUNKTION   F(s) = F1(s) + F2(s) + ... + Fx(s) + ... "
          "+ F20(s)  ZUR UMRECHNUNG",
          -16);
    const char* typ1[] = {"                      K", "TYP 1 : Fx(s) = --------------- ;",
                          "                [ s - alpha ]^N"};
    const char* typ2[] = {"                  K_real + j K_imag      K_real - j K_imag",
                          "TYP 2 : Fx(s) = -------------------- + -------------------- ;",
                          "                [ s-alpha-j beta ]^N   [ s-alpha+j beta ]^N"};
    const char* typ3[] = {"                    b1·s + b0", "TYP 3 : Fx(s) = --------------------",
                          "                 a2·s^2 + a1·s + a0"};
    const int y1[] = {35, 48, 61}, y2[] = {32, 48, 61};
    for (int i = 0; i < 3; ++i) {
      Label(p, "L_pfkt1", 20, y1[i], typ1[i], -13);
      Label(p, "L_pfkt2", 280, y2[i], typ2[i], -13);
      Label(p, "L_pfkt3", 730, y1[i], typ3[i], -13);
    }
    const char* kenn[] = {
        "        KENNWERT 1 : K                                 KENNWERT 1 : K_real              "
        "                      KENNWERT 1 : b1",
        "        KENNWERT 2 : alpha                             KENNWERT 2 : K_imag              "
        "                      KENNWERT 2 : b0",
        "        KENNWERT 3 : N                                 KENNWERT 3 : alpha               "
        "                      KENNWERT 3 : a2",
        "                                                       KENNWERT 4 : beta                "
        "                      KENNWERT 4 : a1",
        "                                                       KENNWERT 5 : N                   "
        "                      KENNWERT 5 : a0"};
    for (int i = 0; i < 5; ++i) Label(p, "L_kenn", 78, 90 + 16 * i, kenn[i], -13);
  }
  const int gx = zeit ? 110 : 40, gy = zeit ? 160 : 180;
  QTableWidget* g =
      NeuesGitter(p, raster, zeit ? "SG_Zeit" : "SG_pbz", {gx, gy, zeit ? 662 : 747, 488}, 21, 6);
  g->setFont(SchriftFuer("Letter Gothic", -13));
  g->verticalHeader()->setDefaultSectionSize(22);
  for (int c = 0; c < 6; ++c) g->setColumnWidth(c, zeit ? 120 : 115);
  // Column 0, the running number, is narrowed after the loop gave every column the common width.
  g->setColumnWidth(0, 40);
  if (zeit) {
    g->setColumnWidth(2, 30);
    g->setColumnWidth(5, 60);
  }
  const char* kopf_pbz[] = {"Lfd. Nr.",        "     KENNWERT 1", "     KENNWERT 2",
                            "     KENNWERT 3", "     KENNWERT 4", "     KENNWERT 5"};
  const char* kopf_zeit[] = {"Lfd. Nr.", "   KONST", "   N", "   ALPHA", "   BETA", "   PHI / °"};
  for (int c = 0; c < 6; ++c) {
    Setze(g, 0, c, QString::fromUtf8(zeit ? kopf_zeit[c] : kopf_pbz[c]));
    Fest(g->item(0, c));
  }
  // Row 0 holds the column headers and rows 1 to 20 the fixed running numbers; only columns 1 to 5
  // of rows 1 to 20 take input.
  for (int r = 1; r <= 20; ++r) {
    Setze(g, r, 0, QString(r < 10 ? "     " : "    ") + QString::number(r));
    Fest(g->item(r, 0));
  }
  // The type selector stands on the white of the grid: black text there in every scheme (the
  // window's foreground would be white on white in the black one).
  QPalette aufGitter = g->palette();
  for (QPalette::ColorRole rolle : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    aufGitter.setColor(rolle, Qt::black);
  auto* wahl = new QLabel("WAHL DES TYPS", p);
  wahl->setObjectName(zeit ? "P_typwahl" : "P_wahltyp");
  wahl->setPalette(aufGitter);
  // `FensterVorbereiten` skips labels with this property when it recolours the page.
  wahl->setProperty("aufGitter", true);
  wahl->move(zeit ? 608 : 664, gy + 2);
  const int typen = zeit ? 4 : 3;
  for (int r = 1; r <= 20; ++r) {
    auto* gruppe = new QButtonGroup(p);
    gruppe->setExclusive(true);
    // Button rows per grid row. Time page: row 1 at 180, row 2 at 202, then 225 + 23·(r-3), e.g.
    // row 4 at 248. Partial fractions: 199 + 23·(r-1), e.g. row 2 at 222.
    const int y = zeit ? (r == 1 ? 180 : r == 2 ? 202 : 225 + 23 * (r - 3)) : 199 + 23 * (r - 1);
    for (int t = 1; t <= typen; ++t) {
      auto* b = new QRadioButton(QString::number(t), p);
      b->setObjectName(QString(zeit ? "RG%1_%2" : "RG_%1_%2").arg(r).arg(t));
      b->setGeometry((zeit ? 608 : 664) + 36 * (t - 1), y, 34, 20);
      b->setPalette(aufGitter);
      // The button id is the type number, so `idClicked` passes the type and
      // `TabelleNachUmrechnung` checks the button whose id equals the stored type.
      gruppe->addButton(b, t);
    }
    connect(gruppe, &QButtonGroup::idClicked, this,
            [this, raster, r](int t) { TypGewaehlt(raster, r, t); });
    (zeit ? RG_zeit_[r] : RG_pbz_[r]) = gruppe;
  }
  Label(p, zeit ? "L_z_enter1" : "L_pbz_enter1", 815, 350, "JEDE EINGABE MUSS MIT", -16);
  Label(p, zeit ? "L_z_enter2" : "L_pbz_enter2", 815, 370, "DER  E N T E R - TASTE", -16);
  Label(p, zeit ? "L_z_enter3" : "L_pbz_enter3", 815, 390, " ÜBERNOMMEN WERDEN !", -16);
  const int ky = zeit ? 665 : 678;
  connect(Knopf(p, zeit ? "B_zeit_abbrechen" : "B_pbz_abbrechen", "EINGABE ABBRECHEN",
                zeit ? 200 : 150, ky, 225),
          &QPushButton::clicked, this, &TForm6::Abbrechen);
  connect(Knopf(p, zeit ? "B_zeit_rechnen" : "B_pbz_rechnen", "UMRECHNEN UND ANZEIGEN",
                zeit ? 520 : 470, ky, 225),
          &QPushButton::clicked, this, &TForm6::Umrechnen);
}

void TForm6::FensterVorbereiten(QWidget* panel, Seite s) {
  const TFarbschema schema = Schema();
  if (QScreen* sc = screen()) {
    const QRect g = sc->geometry();
    // Centres the window on its screen, taking 28 pixels more off the height before halving.
    move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height() - 28) / 2);
  }
  setWindowTitle(QString::fromUtf8(
      "   UMRECHNUNGEN  IM  PROGRAMM     K O R V A N E       VERSION   07.01   STAND 06.09.15"));
  QPalette p = palette();
  p.setColor(QPalette::Window, AlsQColor(schema.hintergrund));
  p.setColor(QPalette::WindowText, AlsQColor(schema.vordergrund));
  setPalette(p);
  setFont(SchriftFuer("Arial", -12));
  leinwand().Leeren(schema.hintergrund);
  leinwand().schrift = {"Letter Gothic", -14, true, schema.vordergrund};
  leinwand().pinsel = {schema.hintergrund, PinselStil::Leer};
  // All pages are hidden first, so only `panel` is visible afterwards.
  for (QWidget* w : {P_Summe_, P_Produkt_, P_pbz_, P_Zeit_}) w->hide();
  B_zurueck_->hide();
  // The main menu is disabled while an input page is open; `closeEvent` enables it again.
  emit HauptmenueAktiv(false);
  panel->setGeometry(1, 1, 1023, 715);
  panel->setAutoFillBackground(true);
  panel->setPalette(p);
  // The Enter hint: black without colour, fuchsia on white, yellow on black.
  const Farbe hinweis = !schema.farbanzeige ? kSchwarz : (schema.hellerGrund ? kFuchsie : kGelb);
  for (QLabel* l : panel->findChildren<QLabel*>()) {
    if (l->property("aufGitter").toBool()) continue;  // the type selector keeps its black
    QPalette lp = l->palette();
    // Labels whose names contain "enter" are the Enter hints, e.g. "L_s_enter" and "L_pbz_enter1",
    // and take the hint colour.
    const bool istHinweis = l->objectName().contains("enter");
    lp.setColor(QPalette::WindowText, AlsQColor(istHinweis ? hinweis : schema.vordergrund));
    l->setPalette(lp);
  }
  panel->show();
  // `seite_` is set before the window is shown; `Umrechnen` chooses its conversion by it.
  seite_ = s;
  Vorzeigen();
  BildZeigen();
}

void TForm6::EingabeSummenform() {
  FensterVorbereiten(P_Summe_, Seite::Summe);
  // The function is reset to its start values and the grids are filled from it, so earlier input
  // does not carry over.
  f_ = SummenformStart();
  ZeigeSummenfelder();
  Cursor({TRaster::SG_Summe_Z, 0});
}

void TForm6::EingabeProduktform() {
  FensterVorbereiten(P_Produkt_, Seite::Produkt);
  f_ = ProduktformStart();
  ZeigeProduktfelder();
  Cursor({TRaster::SG_zre, 0});
}

void TForm6::EingabePartialbrueche() {
  FensterVorbereiten(P_pbz_, Seite::Pbz);
  // Grid and type choice are cleared together with the data.
  pbz_ = {};
  QTableWidget* g = gitter(TRaster::SG_pbz);
  for (int r = 1; r <= PBZ_ZEILEN; ++r) {
    for (int c = 1; c <= 5; ++c) Setze(g, r, c, {});
    // Exclusivity is dropped for the uncheck, since an exclusive group does not let its checked
    // button be unchecked.
    RG_pbz_[r]->setExclusive(false);
    for (QAbstractButton* b : RG_pbz_[r]->buttons()) b->setChecked(false);
    RG_pbz_[r]->setExclusive(true);
  }
  Cursor({TRaster::SG_pbz, 1, 1});
}

void TForm6::EingabeZeitfunktion() {
  FensterVorbereiten(P_Zeit_, Seite::Zeit);
  // Same reset as for the partial fractions, on the time-function data and grid.
  zeit_ = {};
  QTableWidget* g = gitter(TRaster::SG_Zeit);
  for (int r = 1; r <= ZEIT_ZEILEN; ++r) {
    for (int c = 1; c <= 5; ++c) Setze(g, r, c, {});
    RG_zeit_[r]->setExclusive(false);
    for (QAbstractButton* b : RG_zeit_[r]->buttons()) b->setChecked(false);
    RG_zeit_[r]->setExclusive(true);
  }
  Cursor({TRaster::SG_Zeit, 1, 1});
}

void TForm6::Abbrechen() {
  close();
}

// Any close (abort, back button or the window frame) hides the pages, clears `seite_` and enables
// the main menu again.
void TForm6::closeEvent(QCloseEvent* e) {
  for (QWidget* w : {P_Summe_, P_Produkt_, P_pbz_, P_Zeit_}) w->hide();
  B_zurueck_->hide();
  seite_ = Seite::Keine;
  emit HauptmenueAktiv(true);
  Festfenster::closeEvent(e);
}

// A row below zero keeps the current row (at least 0); two-column grids always go to column 1, the
// value column.
void TForm6::Cursor(const TZelle& z) {
  QTableWidget* g = gitter(z.raster);
  if (!g) return;
  const int zeile = z.zeile < 0 ? std::max(g->currentRow(), 0) : z.zeile;
  g->setCurrentCell(zeile, g->columnCount() > 2 ? z.spalte : 1);
  g->setFocus();
}

// ---------------------------------------------------------------------------
// Grid refresh

void TForm6::ZeigeSummenfelder() {
  for (int k = 0; k < 2; ++k) {
    QTableWidget* g = gitter(k ? TRaster::SG_Summe_N : TRaster::SG_Summe_Z);
    const TKoeffPolynom& p = k ? f_.Nenner : f_.Zaehler;
    for (int i = 0; i <= 20; ++i)
      Setze(g, i, 1, Q(Zelltext(p[i], " +", " -", "%.13e", "  0.000000000000")));
  }
}

void TForm6::ZeigeProduktfelder() {
  for (int k = 0; k < 2; ++k) {
    const TWurzeltabelle& w = k ? f_.Polstellen : f_.Nullstellen;
    QTableWidget* re = gitter(k ? TRaster::SG_nre : TRaster::SG_zre);
    QTableWidget* im = gitter(k ? TRaster::SG_nim : TRaster::SG_zim);
    QTableWidget* vi = gitter(k ? TRaster::SG_nviel : TRaster::SG_zviel);
    // Row 0 of the real-part grid shows the constant `Qz` or `Qn`; roots follow from row 1.
    Setze(re, 0, 1, Q(Zelltext(k ? f_.Qn : f_.Qz, "+", "-", "%.13e", " 0.000000000000")));
    for (int i = 1; i <= 20; ++i) {
      Setze(re, i, 1, Q(Zelltext(w.Re[i], "+", "-", "%.13e", " 0.000000000000")));
      // The imaginary part uses blank prefixes for both signs, since the caption already carries
      // "±".
      Setze(im, i - 1, 1, Q(Zelltext(w.Im[i], " ", " ", "%.13e", " 0.000000000000")));
      Setze(vi, i - 1, 1, " " + QString::number(w.Vielfachheit[i]));
    }
  }
}

void TForm6::ZeigePbzZeilen() {
  // The data is normalised before display, so the grid shows the normalised values and not the raw
  // input.
  PbzZeilenNormieren(pbz_);
  QTableWidget* g = gitter(TRaster::SG_pbz);
  const auto zahl = [](long double x) {
    return Q(Zelltext(x, " ", "-", "%.11e", "  0.0000000000"));
  };
  for (int r = 1; r <= PBZ_ZEILEN; ++r) {
    const auto& w = pbz_.Wert[r];
    // The exponent N sits in value 3 for type 1 and in value 5 for type 2 and is shown rounded to
    // a whole number.
    const QString n = "   " + QString::number(std::llround(w[pbz_.Typ[r] == 1 ? 3 : 5]));
    switch (pbz_.Typ[r]) {
      case 1:
        Setze(g, r, 1, zahl(w[1]));
        Setze(g, r, 2, zahl(w[2]));
        Setze(g, r, 3, n);
        break;
      case 2:
        for (int c = 1; c <= 3; ++c) Setze(g, r, c, zahl(w[c]));
        // KENNWERT 4 is shown with blank prefixes for both signs.
        Setze(g, r, 4, Q(Zelltext(w[4], " ", " ", "%.11e", "  0.0000000000")));
        Setze(g, r, 5, n);
        break;
      case 3:
        for (int c = 1; c <= 5; ++c) Setze(g, r, c, zahl(w[c]));
        break;
      default:
        break;
    }
  }
}

void TForm6::ZeigeZeitZeilen() {
  ZeitZeilenNormieren(zeit_);
  QTableWidget* g = gitter(TRaster::SG_Zeit);
  for (int r = 1; r <= ZEIT_ZEILEN; ++r) {
    const TZeitzeile& z = zeit_.Zeile[r];
    Setze(g, r, 1, Q(Zelltext(z.Konst, "+", "-", "%.11e", "  0.0000000000")));
    Setze(g, r, 2, "   " + QString::number(z.N));
    Setze(g, r, 3, Q(Zelltext(z.Alpha, " +", " -", "%.11e", "  0.0000000000")));
    // A negative BETA is kept and converted with its sign, so the cell shows the sign.
    Setze(g, r, 4, Q(Zelltext(z.Beta, " +", " -", "%.11e", "  0.0000000000")));
    // A zero angle shows a fixed text; others are written with 3 decimals in a width of 9.
    Setze(g, r, 5, z.Phi == 0 ? QString("      0.000") : " " + Q(FormatF(z.Phi, 3, 9)));
  }
}

// ---------------------------------------------------------------------------
// Enter and type choice

void TForm6::ZelleEnter(QTableWidget* g, int r, int c) {
  // The raster is found by looking the widget up in `gitter_`; an unknown grid or a row below zero
  // ends the call.
  TRaster raster = TRaster::Keins;
  for (const auto& [k, w] : gitter_)
    if (w == g) raster = k;
  if (raster == TRaster::Keins || r < 0) return;
  const bool tabelle = raster == TRaster::SG_pbz || raster == TRaster::SG_Zeit;
  // Two-column grids take input only in column 1, whatever column was reported.
  if (!tabelle) c = 1;
  // Header row 0 and the running-number column 0 of the tables are not input.
  if (tabelle && (r < 1 || c < 1)) return;

  TZellenart art = TZellenart::Gleitkomma;
  if (raster == TRaster::SG_zviel || raster == TRaster::SG_nviel) art = TZellenart::Vielfachheit;
  int typ = 0, letzte = 0;
  if (raster == TRaster::SG_pbz) {
    typ = pbz_.Typ[r];
    letzte = PbzSpalten(typ);
    // The N cell is column 3 for type 1 and column 5 for type 2; it is parsed as an integer count.
    if ((typ == 1 && c == 3) || (typ == 2 && c == 5)) art = TZellenart::PbzN;
  } else if (raster == TRaster::SG_Zeit) {
    typ = zeit_.Zeile[r].Typ;
    letzte = ZeitSpalten(typ);
    if (c == 2) art = TZellenart::ZeitN;
    if (c == 5) art = TZellenart::Winkel;
  }
  // A table row without a chosen type takes no value: the message is shown and the cell cleared.
  if (tabelle && typ == 0) {
    meldungen_.Fehler(TypFehltMeldung());
    Setze(g, r, c, {});
    return;
  }
  // The cell is rewritten with the parser's text even when parsing fails; only a valid value is
  // stored.
  const TZellenwert e = Zellenwert(Text(g, r, c).toStdString(), art);
  Setze(g, r, c, Q(e.zelltext));
  if (!e.ok) {
    meldungen_.Fehler(e.meldung);
    return;
  }
  const long double x = e.wert;
  switch (raster) {
    case TRaster::SG_Summe_Z:
    case TRaster::SG_Summe_N:
      (raster == TRaster::SG_Summe_Z ? f_.Zaehler : f_.Nenner)[r] = x;
      // The cursor moves one row down and stays on row 20 at the end.
      g->setCurrentCell(std::min(r + 1, 20), 1);
      ZeigeSummenfelder();
      return;
    case TRaster::SG_zre:
    case TRaster::SG_nre: {
      const bool z = raster == TRaster::SG_zre;
      // Row 0 is the constant; another row r sets root r's real part and sends the cursor to row
      // r-1 of the imaginary grid, the same visual row.
      if (r == 0) {
        (z ? f_.Qz : f_.Qn) = x;
        g->setCurrentCell(1, 1);
      } else {
        (z ? f_.Nullstellen : f_.Polstellen).Re[r] = x;
        Cursor({z ? TRaster::SG_zim : TRaster::SG_nim, r - 1});
      }
      ZeigeProduktfelder();
      return;
    }
    case TRaster::SG_zim:
    case TRaster::SG_nim: {
      const bool z = raster == TRaster::SG_zim;
      (z ? f_.Nullstellen : f_.Polstellen).Im[r + 1] = std::fabs(x);
      Cursor({z ? TRaster::SG_zviel : TRaster::SG_nviel, r});
      ZeigeProduktfelder();
      return;
    }
    case TRaster::SG_zviel:
    case TRaster::SG_nviel: {
      const bool z = raster == TRaster::SG_zviel;
      (z ? f_.Nullstellen : f_.Polstellen).Vielfachheit[r + 1] = static_cast<std::uint8_t>(x);
      if (r < 19) {
        Cursor({z ? TRaster::SG_zre : TRaster::SG_nre, r + 2});
        ZeigeProduktfelder();
      }
      return;
    }
    case TRaster::SG_pbz:
      // A value in a column beyond the type's last one is not stored.
      if (c <= letzte) pbz_.Wert[r][c] = x;
      break;
    case TRaster::SG_Zeit: {
      TZeitzeile& z = zeit_.Zeile[r];
      switch (c) {
        case 1:
          z.Konst = x;
          break;
        case 2:
          z.N = static_cast<int>(x);
          break;
        case 3:
          z.Alpha = x;
          break;
        case 4:
          z.Beta = x;
          break;
        default:
          z.Phi = x;
          break;
      }
      break;
    }
    default:
      return;
  }
  // Cursor to the next column, or after the type's last column to column 1 of the next row,
  // staying on row 20 at the end.
  if (c < letzte)
    g->setCurrentCell(r, c + 1);
  else
    g->setCurrentCell(std::min(r + 1, 20), 1);
  if (raster == TRaster::SG_pbz)
    ZeigePbzZeilen();
  else
    ZeigeZeitZeilen();
}

// Choosing a type resets the row: pbz type 1 shows three cells with N "  0", type 2 five with N "
// 0", type 3 five values; a time row shows zeros and PHI 90°.
void TForm6::TypGewaehlt(TRaster raster, int r, int typ) {
  QTableWidget* g = gitter(raster);
  const QString null = "  0.0000000000";
  if (raster == TRaster::SG_pbz) {
    PbzTypWaehlen(pbz_, r, typ);
    const QString zellen[3][5] = {{null, null, "  0", "", ""},
                                  {null, null, null, null, "  0"},
                                  {null, null, null, null, null}};
    for (int c = 1; c <= 5; ++c) Setze(g, r, c, zellen[typ - 1][c - 1]);
    // The matching button is checked from code as well, since the data was reset with this type.
    RG_pbz_[r]->button(typ)->setChecked(true);
  } else {
    ZeitTypWaehlen(zeit_, r, typ);
    const QString zellen[5] = {null, "   0", null, "   0.0000000000", " " + Q(FormatF(90, 3, 9))};
    for (int c = 1; c <= 5; ++c) Setze(g, r, c, zellen[c - 1]);
    RG_zeit_[r]->button(typ)->setChecked(true);
  }
  g->setCurrentCell(r, 1);
  g->setFocus();
}

// ---------------------------------------------------------------------------
// Conversion and result

void TForm6::Umrechnen() {
  // A new `Zufall` is built with the same argument on each call.
  Zufall zufall(160548);
  TUmrechnungsErgebnis e;
  // The wait cursor is restored on every path, including the return for a page without a
  // conversion.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  switch (seite_) {
    case Seite::Summe:
      e = SummenformUmrechnen(f_, zufall, meldungen_);
      break;
    case Seite::Produkt:
      e = ProduktformUmrechnen(f_, meldungen_);
      break;
    case Seite::Pbz:
      // The partial-fraction and time conversions start from a fresh sum form and write their
      // result into `f_`, which the result page shows.
      f_ = SummenformStart();
      e = PbzUmrechnen(pbz_, f_, zufall, meldungen_);
      break;
    case Seite::Zeit:
      f_ = SummenformStart();
      e = ZeitUmrechnen(zeit_, f_, zufall, meldungen_);
      break;
    default:
      QApplication::restoreOverrideCursor();
      return;
  }
  QApplication::restoreOverrideCursor();
  if (!e.ok) {
    // A refusal after the rewriting (split, merge) leaves the table as rewritten: the grid and
    // the type choices show it.
    if (seite_ == Seite::Pbz || seite_ == Seite::Zeit) TabelleNachUmrechnung();
    // The cursor goes to the cell the conversion names in its result.
    Cursor(e.cursor);
    return;
  }
  ZeigeErgebnisseite();
}

// After a conversion has rewritten the table, the type buttons are set to the stored types, rows
// of partial fractions left with type 0 are cleared, and the values are redrawn from the data.
void TForm6::TabelleNachUmrechnung() {
  const bool zeit = seite_ == Seite::Zeit;
  QTableWidget* g = gitter(zeit ? TRaster::SG_Zeit : TRaster::SG_pbz);
  for (int r = 1; r <= 20; ++r) {
    const int typ = zeit ? zeit_.Zeile[r].Typ : pbz_.Typ[r];
    QButtonGroup* rg = zeit ? RG_zeit_[r] : RG_pbz_[r];
    rg->setExclusive(false);
    // Exclusivity is off so that a type of 0 leaves every button of the row unchecked.
    for (QAbstractButton* b : rg->buttons()) b->setChecked(rg->id(b) == typ);
    rg->setExclusive(true);
    if (typ == 0 && !zeit)
      for (int c = 1; c <= 5; ++c) Setze(g, r, c, {});
  }
  if (zeit)
    ZeigeZeitZeilen();
  else
    ZeigePbzZeilen();
}

// The input pages are hidden and the result is drawn on the canvas, with the back button as the
// way out.
void TForm6::ZeigeErgebnisseite() {
  for (QWidget* w : {P_Summe_, P_Produkt_, P_pbz_, P_Zeit_}) w->hide();
  seite_ = Seite::Ergebnis;
  const TFarbschema schema = Schema();
  setWindowTitle(QString::fromUtf8("UMRECHNUNGEN IM PROGRAMM    K O R V A N E "));
  leinwand().Leeren(schema.hintergrund);
  ZeigeErgebnis(leinwand(), f_, schema);
  B_zurueck_->show();
  emit HauptmenueAktiv(false);
  BildZeigen();
}

}  // namespace korvane
