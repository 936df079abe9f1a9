/*
 * Runs the design window. Each of the ENTWURF_SCHIEBER rows binds a slider to the loop gain K or
 * to one parameter of a block, and every change goes through an Entwurfsrechner built on the
 * session's data set. A binding change is first tried on a copy of the design and checked with
 * SchieberPruefen; only a change that passes replaces the design, while a refused one leaves it as
 * it was and writes the reason into the status line. After each change the row is refilled with
 * sperre_ set, the locus is taken anew under the wait cursor, and Zeichnen repaints only the
 * regions that change. Only UebernehmenClick writes back into s_.ds.
 */
#include "fenster/entwurf/entwurfsfenster.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <algorithm>

#include "bilder/leinwand/leinwand_schrift.h"
#include "bilder/plots/entwurfsbild.h"
#include "core/ablauf/sitzung.h"
#include "core/model/katalog.h"
#include "core/plattform/meldungen.h"
#include "core/plattform/zahltext.h"

namespace korvane {

namespace {

// ZeigeZeile puts this entry first in every block box and falls back to it; BlockGewaehlt reads it
// as releasing the slider.
constexpr int FREI = -1;  // item data of "no binding" in the block box

// The wait cursor while a locus is computed.
struct Warten {
  // The cursor is restored when the scope ends, also when the computation leaves it by an
  // exception.
  Warten() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Warten() { QApplication::restoreOverrideCursor(); }
};

QString Q(const std::string& t) {
  return QString::fromStdString(t);
}

}  // namespace

Entwurfsfenster::Entwurfsfenster(Sitzung& sitzung, Meldungen& meldungen, QWidget* parent)
    : Festfenster(parent), s_(sitzung), m_(meldungen) {
  setObjectName("Entwurfsfenster");
  setFixedSize(Leinwand::kBreite, Leinwand::kHoehe);
  setFont(SchriftFuer("Arial", 12));
  // This canvas only ever becomes the window's pixels (the view is saved through korvane-cli),
  // and while a slider moves the locus part is copied back as pixels: a trace kept for a vector
  // replay would miss those lines, so none is kept.
  leinwand().SpurAn(false);
  // Rows are numbered from 1; row i lives in zeilen_[i - 1].
  for (int i = 1; i <= ENTWURF_SCHIEBER; ++i) BaueZeile(i);
  uebernehmen_ = new QPushButton(QString::fromUtf8("ÜBERNEHMEN"), this);
  uebernehmen_->setObjectName("B_Uebernehmen");
  uebernehmen_->setGeometry(895, ENTWURF_STEUERUNG_OBEN, 120, 34);
  verwerfen_ = new QPushButton("VERWERFEN", this);
  verwerfen_->setObjectName("B_Verwerfen");
  verwerfen_->setGeometry(895, ENTWURF_STEUERUNG_OBEN + 2 * ENTWURF_ZEILENABSTAND, 120, 34);
  connect(uebernehmen_, &QPushButton::clicked, this, [this] { UebernehmenClick(); });
  connect(verwerfen_, &QPushButton::clicked, this, [this] { VerwerfenClick(); });
  // A design exists from construction on, so rechner() has one before the first Oeffnen; Oeffnen
  // replaces it with one on the data set as it is then.
  rechner_ = std::make_unique<Entwurfsrechner>(s_.ds);
}

Entwurfsfenster::~Entwurfsfenster() = default;

void Entwurfsfenster::BaueZeile(int i) {
  Zeile& z = zeilen_[i - 1];
  // Rows stack down from ENTWURF_STEUERUNG_OBEN: row 3 sits 2 * ENTWURF_ZEILENABSTAND below row 1.
  const int y = ENTWURF_STEUERUNG_OBEN + (i - 1) * ENTWURF_ZEILENABSTAND;
  const QString n = QString::number(i);
  z.block = new QComboBox(this);
  z.block->setObjectName("CB_Block" + n);
  z.block->setGeometry(88, y, 150, 26);
  z.par = new QComboBox(this);
  z.par->setObjectName("CB_Par" + n);
  z.par->setGeometry(242, y, 72, 26);
  z.min = new QLineEdit(this);
  z.min->setObjectName("E_Min" + n);
  z.min->setGeometry(318, y, 78, 26);
  z.min->setToolTip(QString::fromUtf8("Anfang des Bereichs"));
  z.max = new QLineEdit(this);
  z.max->setObjectName("E_Max" + n);
  z.max->setGeometry(400, y, 78, 26);
  z.max->setToolTip(QString::fromUtf8("Ende des Bereichs"));
  // Its caption "log" is on the canvas, in the scheme's colour.
  z.log = new QCheckBox(this);
  z.log->setObjectName("CB_Log" + n);
  z.log->setGeometry(488, y, 22, 26);
  z.log->setToolTip(QString::fromUtf8("logarithmische Teilung"));
  z.schieber = new QSlider(Qt::Horizontal, this);
  z.schieber->setObjectName("SB_Schieber" + n);
  z.schieber->setGeometry(532, y, 180, 26);
  z.schieber->setRange(0, SCHIEBER_STUFEN);
  z.schieber->setSingleStep(1);
  // A page step is about a twentieth of the 0..SCHIEBER_STUFEN range.
  z.schieber->setPageStep(SCHIEBER_STUFEN / 20);
  // With keyboard focus the arrow keys move the slider; SchieberBewegt treats such a move as
  // taking the slider in hand.
  z.schieber->setFocusPolicy(Qt::StrongFocus);

  // Each handler carries its row number i and returns at once while sperre_ is set.
  connect(z.block, &QComboBox::currentIndexChanged, this, [this, i] { BlockGewaehlt(i); });
  connect(z.par, &QComboBox::currentIndexChanged, this, [this, i] { BindungGeaendert(i); });
  // editingFinished comes on Return and on leaving the field, so a typed range is applied without
  // a button; an unchanged one is caught in BindungGeaendert.
  connect(z.min, &QLineEdit::editingFinished, this, [this, i] { BindungGeaendert(i); });
  connect(z.max, &QLineEdit::editingFinished, this, [this, i] { BindungGeaendert(i); });
  connect(z.log, &QCheckBox::toggled, this, [this, i] { BindungGeaendert(i); });
  // sliderPressed comes only from the mouse.
  connect(z.schieber, &QSlider::sliderPressed, this, [this, i] { Greifen(i); });
  connect(z.schieber, &QSlider::valueChanged, this,
          [this, i](int stufe) { SchieberBewegt(i, stufe); });
}

// Colours, the locus buffer and the design are all taken anew, so nothing of an earlier, discarded
// design stays.
void Entwurfsfenster::Oeffnen() {
  farben_ = Farbschema(s_.HellerGrund, s_.Farbanzeige);
  ortPuffer_.Leeren();
  rechner_ = std::make_unique<Entwurfsrechner>(s_.ds);
  for (int i = 1; i <= ENTWURF_SCHIEBER; ++i) ZeigeZeile(i);
  {
    Warten w;
    rechner_->Greifen(1);
    rechner_->Auswerten();
  }
  status_ = Grundstatus();
  Zeichnen();
  Vorzeigen();
}

void Entwurfsfenster::ZeigeZeile(int i) {
  // The old lock is saved and restored, not cleared, so a call made while another filling pass
  // runs leaves that pass locked.
  const bool alt = sperre_;
  sperre_ = true;
  Zeile& z = zeilen_[i - 1];
  const TEntwurf& e = rechner_->entwurf();
  const TSchieber& s = e.schieber(i);
  z.block->clear();
  z.block->addItem(QString::fromUtf8("—  frei"), FREI);
  // K is offered only when the design has a loop gain block.
  if (e.kBlock != 0) z.block->addItem(QString::fromUtf8("K  Kreisverstärkung"), K_BLOCK);
  for (int b = 1; b <= KREISBLOECKE; ++b) {
    const TTeilfunktion& t = e.ds.teilfkt(b);
    // Type 1 blocks and invalid types get no entry; the item data is the block number, which
    // BlockGewaehlt reads back.
    if (t.typnr == 1 || !GueltigerTyp(t.typnr)) continue;
    z.block->addItem(Q("G" + std::to_string(b) + "  " + Katalogtyp(t.typnr).typ), b);
  }
  // If the bound block has no entry, findData gives -1 and max picks index 0, the "frei" entry.
  z.block->setCurrentIndex(std::max(0, z.block->findData(s.aktiv ? s.block : FREI)));
  z.par->clear();
  if (s.aktiv && s.block == K_BLOCK) {
    z.par->addItem("K", 1);
  } else if (s.aktiv) {
    const TTeilfunktion& t = e.ds.teilfkt(s.block);
    // Only the first min(anzahl, MAXPAR) parameters are offered; the item data is the parameter
    // number.
    for (int j = 1; j <= t.anzahl && j <= MAXPAR; ++j)
      z.par->addItem(Q(Katalogtyp(t.typnr).partext(j)), j);
    z.par->setCurrentIndex(std::max(0, z.par->findData(s.par)));
  }
  z.min->setText(s.aktiv ? Q(EntwurfsZahl(s.min)) : QString());
  z.max->setText(s.aktiv ? Q(EntwurfsZahl(s.max)) : QString());
  z.log->setChecked(s.aktiv && s.logarithmisch);
  z.schieber->setValue(s.aktiv ? SchieberStufe(s, s.wert) : 0);
  // A free row shows position 0, and all its controls but the block box are disabled.
  for (QWidget* w :
       {static_cast<QWidget*>(z.par), static_cast<QWidget*>(z.min), static_cast<QWidget*>(z.max),
        static_cast<QWidget*>(z.log), static_cast<QWidget*>(z.schieber)})
    w->setEnabled(s.aktiv);
  sperre_ = alt;
}

void Entwurfsfenster::BlockGewaehlt(int i) {
  if (sperre_) return;
  TEntwurf& e = rechner_->entwurf();
  const int block = zeilen_[i - 1].block->currentData().toInt();
  // The old binding's value stays in the copy, where the new binding finds it.
  TEntwurf probe = e;
  SchieberFreigeben(probe, i);
  TSchieber neu;
  if (block != FREI) {
    TEntwurf mitWerten = probe;
    // Defaults are read from mitWerten, whose data set EntwurfsDatensatz builds from probe; the
    // checks run on probe itself.
    mitWerten.ds = EntwurfsDatensatz(probe, false);
    // The first parameter of the block that no other slider holds.
    const int anzahl = block == K_BLOCK ? 1 : std::min(probe.ds.teilfkt(block).anzahl, MAXPAR);
    // If no parameter passes, neu stays the first parameter's default and the check below reports
    // why. Example: a block with 3 parameters whose first two are held by other sliders binds to
    // parameter 3.
    neu = SchieberVorgabe(mitWerten, block, 1);
    for (int par = 1; par <= anzahl; ++par) {
      const TSchieber s = SchieberVorgabe(mitWerten, block, par);
      if (SchieberPruefen(probe, i, s).empty()) {
        neu = s;
        break;
      }
    }
  }
  // A refused binding leaves e untouched, and ZeigeZeile puts the old binding back into the row.
  if (const std::string f = SchieberPruefen(probe, i, neu); !f.empty()) {
    status_ = "SCHIEBER " + std::to_string(i) + " :  " + f;
    ZeigeZeile(i);
    Zeichnen();
    return;
  }
  probe.schieber(i) = neu;
  // The design changes only here, as one assignment of the tried copy.
  e = probe;
  ZeigeZeile(i);
  {
    Warten w;
    // A released row takes no slider in hand (0); a new binding takes its own slider.
    rechner_->Greifen(neu.aktiv ? i : 0);
    rechner_->Auswerten();
  }
  status_ = Grundstatus();
  Zeichnen();
}

void Entwurfsfenster::BindungGeaendert(int i) {
  if (sperre_) return;
  TEntwurf& e = rechner_->entwurf();
  Zeile& z = zeilen_[i - 1];
  TSchieber neu = e.schieber(i);
  // A free row has nothing to change.
  if (!neu.aktiv) return;
  bool neuerParameter = false;
  if (neu.block != K_BLOCK) {
    const int par = z.par->currentData().toInt();
    if (par != neu.par) {
      // Another parameter: its own value and range; the old one keeps its value.
      TEntwurf probe = e;
      SchieberFreigeben(probe, i);
      TEntwurf mitWerten = probe;
      mitWerten.ds = EntwurfsDatensatz(probe, false);
      neu = SchieberVorgabe(mitWerten, neu.block, par);
      if (const std::string f = SchieberPruefen(probe, i, neu); !f.empty()) {
        status_ = "SCHIEBER " + std::to_string(i) + " :  " + f;
        ZeigeZeile(i);
        Zeichnen();
        return;
      }
      // The old parameter keeps its value in the data set; the slot is cleared so that the
      // comparison below sees a change.
      e.ds = probe.ds;
      e.schieber(i) = TSchieber{};
      neuerParameter = true;
    }
  }
  // The same parameter (or K): the range and scale from the row's fields.
  if (!neuerParameter) {
    const ZahlErgebnis a = EingabeZuZahl(z.min->text().toStdString());
    const ZahlErgebnis b = EingabeZuZahl(z.max->text().toStdString());
    // One empty or unreadable field refuses the whole range, and the row is refilled from the
    // design.
    if (!a.ok() || !b.ok()) {
      status_ = "SCHIEBER " + std::to_string(i) + " :  DER BEREICH BRAUCHT ZWEI ZAHLEN.";
      ZeigeZeile(i);
      Zeichnen();
      return;
    }
    neu.min = a.wert;
    neu.max = b.wert;
    neu.logarithmisch = z.log->isChecked();
  }
  // Nothing changed, e.g. the focus left an unchanged field: no recomputation.
  if (neu == e.schieber(i)) return;
  if (const std::string f = SchieberPruefen(e, i, neu); !f.empty()) {
    status_ = "SCHIEBER " + std::to_string(i) + " :  " + f;
    ZeigeZeile(i);
    Zeichnen();
    return;
  }
  // A value outside the new range goes to its nearer end, if the block takes that.
  const long double alt = neu.wert;
  // Example: with range 2..5 a value of 7 becomes 5 and a value of 1 becomes 2.
  if (neu.wert < neu.min) neu.wert = neu.min;
  if (neu.wert > neu.max) neu.wert = neu.max;
  // Kept so that a refused clamped value can put the binding back.
  const TSchieber vorher = e.schieber(i);
  e.schieber(i) = neu;
  // Only a moved value is checked; an unmoved one passed before.
  if (neu.wert != alt) {
    if (const std::string f = WertPruefen(e, i, neu.wert); !f.empty()) {
      e.schieber(i) = vorher;
      status_ = "SCHIEBER " + std::to_string(i) + " :  " + f;
      ZeigeZeile(i);
      Zeichnen();
      return;
    }
  }
  ZeigeZeile(i);
  {
    Warten w;
    rechner_->Greifen(i);
    rechner_->Auswerten();
  }
  status_ = Grundstatus();
  Zeichnen();
}

// Nothing to do for a free row or when this slider's locus is already computed; otherwise it is
// computed under the wait cursor.
void Entwurfsfenster::Greifen(int i) {
  if (!rechner_->entwurf().schieber(i).aktiv || rechner_->ortSchieber() == i) return;
  Warten w;
  rechner_->Greifen(i);
}

void Entwurfsfenster::SchieberBewegt(int i, int stufe) {
  if (sperre_) return;
  const TSchieber& s = rechner_->entwurf().schieber(i);
  if (!s.aktiv) return;
  // Taken in hand by the keyboard.
  if (rechner_->ortSchieber() != i) Greifen(i);
  // The position is mapped back to a value through the binding's range and scale.
  const long double x = SchieberWert(s, stufe);
  // An empty result means the value was taken; otherwise it is the reason for refusing it.
  if (const std::string f = rechner_->Setzen(i, x); !f.empty()) {
    // The slider goes back to the last passed value while sperre_ is set, so the valueChanged that
    // setValue raises does not come back here.
    sperre_ = true;
    zeilen_[i - 1].schieber->setValue(SchieberStufe(s, s.wert));
    sperre_ = false;
    status_ = "SCHIEBER " + std::to_string(i) + " :  " + EntwurfsZahl(x) + " ABGELEHNT :  " + f +
              "   ( BLEIBT BEI " + EntwurfsZahl(s.wert) + " )";
    m_.Piep();
  } else {
    status_ = Grundstatus();
  }
  Zeichnen();
}

void Entwurfsfenster::Zeichnen() {
  // The locus part from the last draw while the locus and its section stay: only the pole marks
  // are drawn on it anew.
  ZeichneEntwurf(leinwand(), farben_, *rechner_, status_, false, &ortPuffer_);
  // Only what changes: the four parts, the values beside the sliders and the status line; the
  // controls over the canvas stay as they are.
  update(QRect(0, 0, Leinwand::kBreite, ENTWURF_STEUERUNG_OBEN));
  // The strip x 714..893 beside the sliders holds their value texts; the buttons start at 895 and
  // are not repainted.
  update(QRect(714, ENTWURF_STEUERUNG_OBEN, 180, ENTWURF_STATUS_OBEN - ENTWURF_STEUERUNG_OBEN));
  update(QRect(0, ENTWURF_STATUS_OBEN, Leinwand::kBreite, Leinwand::kHoehe - ENTWURF_STATUS_OBEN));
}

std::string Entwurfsfenster::Grundstatus() const {
  const TEntwurfsErgebnis& e = rechner_->ergebnis();
  // A failed evaluation with a message shows that message instead of the usage hint.
  if (!e.ok && !e.fehler.empty()) return e.fehler;
  return "SCHIEBER ZIEHEN  ODER  MIT DEN PFEILTASTEN FEIN STELLEN.   ÜBERNEHMEN SCHREIBT DIE WERTE "
         "IN DEN DATENSATZ,  VERWERFEN LÄSST IHN, WIE ER WAR.";
}

void Entwurfsfenster::UebernehmenClick() {
  // A refused write shows the message and keeps the window open, so the design can still be
  // changed; only a write that passes emits Uebernommen and closes.
  if (const std::string f = EntwurfUebernehmen(rechner_->entwurf(), s_.ds); !f.empty()) {
    m_.Fehler("\r" + f + "\r");
    return;
  }
  emit Uebernommen();
  close();
}

void Entwurfsfenster::VerwerfenClick() {
  close();
}

void Entwurfsfenster::keyPressEvent(QKeyEvent* e) {
  // Escape discards like VERWERFEN; other keys go to the base window.
  if (e->key() == Qt::Key_Escape) {
    VerwerfenClick();
    return;
  }
  Festfenster::keyPressEvent(e);
}

}  // namespace korvane
