#include "fenster/eingabe/eingabefenster.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "bilder/leinwand/leinwand_schrift.h"
#include "bilder/leinwand/qfarbe.h"
#include "core/ablauf/sitzung.h"
#include "core/model/farbschema.h"
#include "core/model/katalog.h"
#include "core/plattform/meldungen.h"
#include "core/plattform/zahltext.h"
#include "fenster/basis/festfenster.h"
#include "fenster/basis/zahleneingabe.h"
#include "fenster/eingabe/typenliste.h"

namespace korvane {

namespace {

constexpr int kParameterX = 550;
constexpr int kWertX = 650;
constexpr int kNeuX = 780;
constexpr int kFestX = 920;
constexpr int kKnopfB = 80, kKnopfH = 22;
constexpr int kEditB = 120, kEditH = 22;
constexpr long double kGrenze = 1e10L;
constexpr const char* kWertFormat = "%.7e";

// Row j (1..15) of the parameter panel.
int ParameterY(int j) {
  return 45 + 32 * (j - 1);
}
// Row k (1..4) of the variable values.
int VarwertY(int k) {
  return 565 + 32 * (k - 1);
}

// Sets the flag for the duration of a scope.
class Sperre {
 public:
  explicit Sperre(bool& b) : b_(b), alt_(b) { b_ = true; }
  ~Sperre() { b_ = alt_; }

 private:
  bool& b_;
  bool alt_;
};

}  // namespace

std::string BlockwertText(long double x) {
  if (x == 0.0L) return " 0.000000";
  return (x > 0.0L ? "+" : "-") + FormatE(std::fabs(x), 7);
}

TForm2::TForm2(Sitzung& sitzung, Meldungen& meldungen, QWidget* parent)
    : Festfenster(parent), sitzung_(sitzung), meldungen_(meldungen) {
  setObjectName("TForm2");
  setFixedSize(Leinwand::kBreite, Leinwand::kHoehe);
  // The block is edited in place; nothing else of the program may change the
  // data set meanwhile.
  setWindowModality(Qt::ApplicationModal);
  setFont(SchriftFuer("Courier", 13));

  RGWahl_ = new QGroupBox(this);
  RGWahl_->setObjectName("RGWahl");
  RGWahl_->setGeometry(80, 50, 120, 270);
  RGWahl_->setAutoFillBackground(true);
  new QVBoxLayout(RGWahl_);
  wahlGruppe_ = new QButtonGroup(RGWahl_);
  connect(wahlGruppe_, &QButtonGroup::idClicked, this, &TForm2::RGWahlClick);

  // The fifth choice sits under the four offered types and opens the list of all
  // 22 beside them, in the free room left of the parameter panel.
  RBalle_ = new QRadioButton("ALLE 22 TYPEN", this);
  RBalle_->setObjectName("RB_alletypen");
  RBalle_->setAutoExclusive(false);
  RBalle_->setGeometry(84, 322, 128, 22);
  RBalle_->setToolTip("Jeden der 22 Block-Typen aus einer Liste mit seiner Formel wählen");
  connect(RBalle_, &QRadioButton::clicked, this, &TForm2::AlleTypenClick);
  LB_typen_ = new QListWidget(this);
  LB_typen_->setObjectName("LB_typen");
  LB_typen_->setGeometry(216, 50, 329, 290);
  LB_typen_->setFont(SchriftFuer("Courier", 10));
  for (int t = 1; t <= TYPANZAHL; ++t) {
    auto* eintrag = new QListWidgetItem(Typenlistentext(t), LB_typen_);
    eintrag->setToolTip(Typenhinweis(t));
  }
  LB_typen_->hide();
  connect(LB_typen_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* e) { TypenlisteClick(LB_typen_->row(e)); });
  connect(LB_typen_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* e) { TypenlisteClick(LB_typen_->row(e)); });

  auto knopf = [this](const QString& name, const QString& text) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    // Enter on a focused button clicks it, so the entry can run on the keyboard.
    b->setAutoDefault(true);
    b->hide();
    return b;
  };
  for (int j = 1; j <= MAXPAR; ++j) {
    B_[j - 1] = knopf(QString("B%1").arg(j), QString());
    connect(B_[j - 1], &QPushButton::clicked, this, [this, j] { BClick(j); });
    Bfest_[j - 1] = knopf(QString("Bfest%1").arg(j), QString());
    connect(Bfest_[j - 1], &QPushButton::clicked, this, [this, j] { BfestClick(j); });
  }
  for (int k = 1; k <= VARWERTE; ++k) {
    Bvar_[k - 1] = knopf(QString("Bvar%1").arg(k), QString("Var Par %1").arg(k));
    connect(Bvar_[k - 1], &QPushButton::clicked, this, [this, k] { BvarClick(k); });
  }
  B_Ende_ = knopf("B_Ende", "Eingabe  beenden");
  B_Ende_->setGeometry(837, 685, 160, 25);
  B_Ende_->show();
  connect(B_Ende_, &QPushButton::clicked, this, &TForm2::B_EndeClick);

  E_eingabe_ = new QLineEdit(this);
  E_eingabe_->setObjectName("E_eingabe");
  E_eingabe_->hide();
  E_eingabe_->installEventFilter(this);
  connect(E_eingabe_, &QLineEdit::textEdited, this, [this] { abgelehnt_ = false; });
}

TForm2::~TForm2() = default;

TFarbschema TForm2::Schema() const {
  return Farbschema(sitzung_.HellerGrund, sitzung_.Farbanzeige);
}

TTeilfunktion& TForm2::Block() {
  return sitzung_.ds.teilfkt(sitzung_.einstellungen.aktblock);
}

int TForm2::Typ() const {
  return sitzung_.ds.teilfkt(sitzung_.einstellungen.aktblock).typnr;
}

int TForm2::ZeileY(int feld) const {
  return feld <= MAXPAR ? ParameterY(feld) : VarwertY(feld / 100);
}

// ---- activation and opening ---------------------------------------------

void TForm2::Aktivieren() {
  const TFarbschema s = Schema();
  if (QScreen* sc = screen()) {
    const QRect g = sc->geometry();
    move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height() - 28) / 2);
  }
  setWindowTitle(QString::fromUtf8(TITELZEILE));
  QPalette p = palette();
  p.setColor(QPalette::Window, AlsQColor(s.hintergrund));
  p.setColor(QPalette::WindowText, AlsQColor(s.vordergrund));
  setPalette(p);

  QPalette pr = RGWahl_->palette();
  pr.setColor(QPalette::Window, AlsQColor(s.hintergrund));
  pr.setColor(QPalette::WindowText, AlsQColor(s.vordergrund));
  // The dot of a checked item is drawn in the text colour on the white circle;
  // in the foreground colour of the dark scheme it would vanish.
  RGWahl_->setPalette(pr);

  QPalette pe = E_eingabe_->palette();
  pe.setColor(QPalette::Base, AlsQColor(s.hintergrund));
  pe.setColor(QPalette::Text, AlsQColor(s.vordergrund));
  E_eingabe_->setPalette(pe);

  // The captions of the parameter buttons are black on every background; a disabled button
  // (the K of "E I N S") is greyed like every other disabled button.
  const QColor grau = QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText);
  auto schwarz = [&grau](QPushButton* b) {
    QPalette pb = b->palette();
    pb.setColor(QPalette::Active, QPalette::ButtonText, AlsQColor(kSchwarz));
    pb.setColor(QPalette::Inactive, QPalette::ButtonText, AlsQColor(kSchwarz));
    pb.setColor(QPalette::Disabled, QPalette::ButtonText, grau);
    b->setPalette(pb);
  };
  for (QPushButton* b : B_) schwarz(b);
  for (QPushButton* b : Bvar_) schwarz(b);

  {
    const Sperre sperre(pruefungLaeuft_);
    E_eingabe_->hide();
  }
  Eingabefeld_ = 0;
  abgelehnt_ = false;
}

void TForm2::OeffneFuerBlock(int n) {
  sitzung_.einstellungen.aktblock = n;
  sitzung_.einstellungen.typgruppe = 1;
  Aktivieren();
  setEnabled(true);
  Vorzeigen();

  // The offered types replace the items of the last opening.
  for (QAbstractButton* b : wahlGruppe_->buttons()) {
    wahlGruppe_->removeButton(b);
    delete b;
  }
  const std::vector<int>& gruppe = Typgruppe(sitzung_.einstellungen.typgruppe);
  for (int i = 0; i < static_cast<int>(gruppe.size()); ++i) {
    auto* r = new QRadioButton(QString::fromStdString(Katalogtyp(gruppe[i]).typ), RGWahl_);
    r->setObjectName(QString("RGWahl%1").arg(i));
    RGWahl_->layout()->addWidget(r);
    wahlGruppe_->addButton(r, i);
  }
  // A type that is not offered (read from a file) is shown in the list of all types.
  alleTypen_ = std::find(gruppe.begin(), gruppe.end(), Typ()) == gruppe.end();

  NeuZeigen();
  RGWahlAuswahlZeigen();
  if (wahlGruppe_->checkedId() >= 0) TypAuswaehlen(Typ());
  ZeichneParameterPanel();
}

// Checks the item of the block's type, or none when the type came from a file
// and is not offered.
void TForm2::RGWahlAuswahlZeigen() {
  const std::vector<int>& gruppe = Typgruppe(sitzung_.einstellungen.typgruppe);
  wahlGruppe_->setExclusive(false);
  for (QAbstractButton* b : wahlGruppe_->buttons()) b->setChecked(false);
  if (!alleTypen_)
    for (int i = 0; i < static_cast<int>(gruppe.size()); ++i)
      if (gruppe[i] == Typ()) wahlGruppe_->button(i)->setChecked(true);
  wahlGruppe_->setExclusive(true);
  RBalle_->setChecked(alleTypen_);
  LB_typen_->setVisible(alleTypen_);
  if (alleTypen_) LB_typen_->setCurrentRow(Typ() - 1);
}

void TForm2::RGWahlClick(int i) {
  if (!OffeneEingabeAbschliessen()) {
    RGWahlAuswahlZeigen();
    return;
  }
  alleTypen_ = false;
  TypAuswaehlen(Typgruppe(sitzung_.einstellungen.typgruppe).at(i));
}

// The list opens with the block's type marked; the type changes only when the
// user picks an entry.
void TForm2::AlleTypenClick() {
  if (!OffeneEingabeAbschliessen()) {
    RGWahlAuswahlZeigen();
    return;
  }
  alleTypen_ = true;
  RGWahlAuswahlZeigen();
  LB_typen_->setFocus(Qt::OtherFocusReason);
}

void TForm2::TypenlisteClick(int zeile) {
  if (zeile < 0 || zeile >= TYPANZAHL) return;
  if (!OffeneEingabeAbschliessen()) {
    RGWahlAuswahlZeigen();
    return;
  }
  TypAuswaehlen(zeile + 1);
}

void TForm2::TypAuswaehlen(int typ) {
  NeuZeigen();
  SetzeTyp(sitzung_.ds, sitzung_.einstellungen.aktblock, typ);
  RGWahlAuswahlZeigen();
  ZeichneParameterPanel();
  ZeichneTypPanel();
}

// Stands for closing and showing the window again: the canvas is cleared and
// the entry edit is put away; the panels are drawn by the caller.
void TForm2::NeuZeigen() {
  leinwand().Leeren(Schema().hintergrund);
  if (E_eingabe_->isVisible()) {
    const Sperre sperre(pruefungLaeuft_);
    E_eingabe_->hide();
  }
  Eingabefeld_ = 0;
  abgelehnt_ = false;
  update();
}

// ---- drawing ------------------------------------------------------------

void TForm2::ZeichneTypPanel() {
  const TFarbschema s = Schema();
  const int n = sitzung_.einstellungen.aktblock;
  const int t = Typ();
  const Twahl_typ& w = Katalogtyp(t);
  leinwand().schrift = {"Courier", -13, true, s.vordergrund};
  leinwand().pinsel = {s.hintergrund, PinselStil::Voll};
  leinwand().TextOut(20, 10, "WÄHLEN SIE PER KLICK DEN TYP FÜR DIE");
  leinwand().TextOut(20, 30, "TEILFUNKTION MIT DER NR. " + std::to_string(n) + " ");
  leinwand().TextOut(20, 350, "DIE TEILUNKTION DES GEWÄHLTEN TYPS LAUTET");
  leinwand().TextOut(20, 375, w.fkt1);
  const std::string kopf = (sitzung_.ds.uefkt ? "G" : "A") + std::to_string(n);
  leinwand().TextOut(20, 395, kopf + w.fkt2.substr(std::min<size_t>(2, w.fkt2.size())));
  leinwand().TextOut(20, 415, w.fkt3);
  for (int j = 1; j <= HINWEISZEILEN; ++j) leinwand().TextOut(20, 440 + 20 * j, Hinweiszeile(j, t));
  update();
}

void TForm2::ZeichneParameterPanel() {
  const TFarbschema s = Schema();
  const TDatensatz& ds = sitzung_.ds;
  const int n = sitzung_.einstellungen.aktblock;
  const TTeilfunktion& block = ds.teilfkt(n);
  const Twahl_typ& w = Katalogtyp(block.typnr);
  leinwand().schrift = {"Courier", -13, true, s.vordergrund};
  leinwand().pinsel = {s.hintergrund, PinselStil::Voll};

  leinwand().TextOut(550, 10, "PARAMETER");
  leinwand().TextOut(655, 10, "ALTER WERT");
  leinwand().TextOut(800, 10, "NEUER WERT");
  leinwand().TextOut(930, 10, "VARIABEL");

  const bool einsBlock = block.typnr == 1;
  for (int j = 1; j <= MAXPAR; ++j) {
    QPushButton* b = B_[j - 1];
    QPushButton* f = Bfest_[j - 1];
    if (j > w.anzpar) {
      b->hide();
      f->hide();
      continue;
    }
    const int y = ParameterY(j);
    b->setGeometry(kParameterX, y, kKnopfB, kKnopfH);
    b->setText(QString::fromStdString(w.partext(j)));
    b->setEnabled(!einsBlock);
    b->show();
    leinwand().TextOut(kWertX, y, BlockwertText(block.par(j)));
    f->setGeometry(kFestX, y, kKnopfB, kKnopfH);
    f->setText(ds.varblock == n && ds.varpar == j ? ">> J A <<" : " NEIN");
    f->setEnabled(!einsBlock);
    f->show();
  }

  const bool variabel = ds.varblock == n && ds.varpar >= 1 && ds.varpar <= MAXPAR;
  for (int k = 1; k <= VARWERTE; ++k) {
    QPushButton* b = Bvar_[k - 1];
    if (!variabel) {
      b->hide();
      continue;
    }
    b->setGeometry(kParameterX, VarwertY(k), kKnopfB, kKnopfH);
    b->show();
    leinwand().TextOut(kWertX, VarwertY(k), BlockwertText(ds.varwert(k)));
  }
  if (variabel) {
    leinwand().TextOut(550, 530, "VAR. " + w.partext(ds.varpar));
    leinwand().TextOut(655, 530, "AKTUELLER WERT");
    leinwand().TextOut(800, 530, "NEUER WERT");
  }
  update();
}

// ---- editing a value ----------------------------------------------------

void TForm2::BClick(int j) {
  if (!OffeneEingabeAbschliessen()) return;
  if (j > Block().anzahl || Typ() == 1) return;
  WertBearbeiten(j, ParameterY(j));
}

void TForm2::BvarClick(int k) {
  if (!OffeneEingabeAbschliessen()) return;
  if (sitzung_.ds.varblock != sitzung_.einstellungen.aktblock) return;
  WertBearbeiten(100 * k, VarwertY(k));
}

void TForm2::WertBearbeiten(int feld, int y) {
  Eingabefeld_ = feld;
  const long double wert = feld <= MAXPAR ? Block().par(feld) : sitzung_.ds.varwert(feld / 100);
  vorgabeText_ = BlockwertText(wert);
  abgelehnt_ = false;
  E_eingabe_->setGeometry(kNeuX, y, kEditB, kEditH);
  E_eingabe_->setText(QString::fromStdString(vorgabeText_));
  E_eingabe_->show();
  E_eingabe_->setFocus(Qt::OtherFocusReason);
  E_eingabe_->selectAll();
}

void TForm2::FokusZurueckInsEdit() {
  E_eingabe_->setFocus(Qt::OtherFocusReason);
  E_eingabe_->selectAll();
}

bool TForm2::eventFilter(QObject* o, QEvent* e) {
  if (o != E_eingabe_) return QWidget::eventFilter(o, e);
  switch (e->type()) {
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(e);
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        E_eingabeEnter();
        return true;
      }
      break;
    }
    case QEvent::FocusOut: {
      // Switching to another application or opening a menu is no leaving.
      const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
      if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) E_eingabeExit();
      break;
    }
    case QEvent::MouseButtonRelease:
      // A click into the edit selects its whole text, ready to be overtyped.
      QTimer::singleShot(0, E_eingabe_, &QLineEdit::selectAll);
      break;
    default:
      break;
  }
  return QWidget::eventFilter(o, e);
}

void TForm2::E_eingabeEnter() {
  const int feld = Eingabefeld_;
  // The check runs here rather than through the focus change, so a refused
  // value keeps the focus whatever the window system does with focus events.
  E_eingabeExit();
  if (E_eingabe_->isVisible()) return;
  if (feld > MAXPAR) return;  // a variable value has already passed the focus on
  if (feld >= Block().anzahl)
    B_Ende_->setFocus(Qt::TabFocusReason);
  else
    B_[feld]->setFocus(Qt::TabFocusReason);
}

// Leaving the edit: the number check, then the type's rule for this
// parameter; only a value that passes both is stored and drawn.
void TForm2::E_eingabeExit() {
  if (pruefungLaeuft_ || !E_eingabe_->isVisible() || Eingabefeld_ == 0) return;
  const Sperre sperre(pruefungLaeuft_);
  TDatensatz& ds = sitzung_.ds;
  const int feld = Eingabefeld_;
  const int k = feld > MAXPAR ? feld / 100 : 0;
  auto weiter = [&] {
    if (k == 0) return;
    if (k < VARWERTE)
      Bvar_[k]->setFocus(Qt::TabFocusReason);
    else
      B_Ende_->setFocus(Qt::TabFocusReason);
  };

  // A value only looked at is not re-read: the text has 8 digits, the value may
  // have come from a file with 15.
  if (E_eingabe_->text().toStdString() == vorgabeText_) {
    E_eingabe_->hide();
    weiter();
    return;
  }

  const std::optional<long double> x =
      PruefeZahleneingabe(*E_eingabe_, kWertFormat, -kGrenze, kGrenze, meldungen_, false);
  if (!x) {
    abgelehnt_ = true;
    return;
  }
  const int t = Typ();
  const int j = k == 0 ? feld : ds.varpar;
  int code = PruefeEinzelwert(t, j, *x);
  if (code == 0 && k != 0) {
    // Each variable value becomes the parameter for one curve, so it must also
    // keep the whole block within its rules (GRAD 2 with beta = 0 and a
    // variable alpha of 0 would have no numerator).
    TTeilfunktion probe = Block();
    probe.par(j) = *x;
    code = PruefeBlock(probe, j);
  }
  if (code != 0) {
    meldungen_.Fehler(PruefMeldung(code, t));
    abgelehnt_ = true;
    FokusZurueckInsEdit();
    return;
  }

  E_eingabe_->hide();
  if (k == 0)
    Block().par(feld) = *x;
  else
    ds.varwert(k) = *x;
  const TFarbschema s = Schema();
  leinwand().schrift = {"Courier", -13, true, s.vordergrund};
  leinwand().pinsel = {s.hintergrund, PinselStil::Voll};
  // A shorter text (" 0.000000") must not leave the end of a longer one visible.
  leinwand().FillRect(kNeuX, ZeileY(feld), kFestX, ZeileY(feld) + kEditH);
  leinwand().TextOut(kNeuX, ZeileY(feld), BlockwertText(*x));
  update();
  weiter();
}

// Every action of the window first settles a value still open in the edit; a
// refused value cancels the action, as the click that left the edit is lost.
bool TForm2::OffeneEingabeAbschliessen() {
  if (!E_eingabe_->isVisible()) return true;
  if (abgelehnt_) return false;
  E_eingabeExit();
  return !E_eingabe_->isVisible();
}

// ---- variable parameter -------------------------------------------------

void TForm2::BfestClick(int j) {
  if (!OffeneEingabeAbschliessen()) return;
  if (j > Block().anzahl || Typ() == 1) return;
  UmschaltenVariabel(sitzung_.ds, sitzung_.einstellungen.aktblock, j);
  NeuZeigen();
  ZeichneParameterPanel();
  ZeichneTypPanel();
}

// ---- leaving the window -------------------------------------------------

bool TForm2::BlockPruefen() {
  const TDatensatz& ds = sitzung_.ds;
  const int letzter = Eingabefeld_ <= MAXPAR ? Eingabefeld_ : ds.varpar;
  int code = PruefeBlock(Block(), letzter);
  // Each variable value stands in for its parameter in one curve. A value that
  // was fine when typed may break the block's rule once another parameter has
  // changed (GRAD 2: alpha value 0 accepted while beta was 2, then beta = 0).
  if (ds.varblock == sitzung_.einstellungen.aktblock && ds.varpar >= 1 && ds.varpar <= MAXPAR)
    for (int k = 1; k <= VARWERTE && code == 0; ++k) {
      TTeilfunktion probe = Block();
      probe.par(ds.varpar) = ds.varwert(k);
      code = PruefeBlock(probe, letzter);
    }
  if (code == 0) return true;
  meldungen_.Fehler(PruefMeldung(code, Typ()));
  return false;
}

void TForm2::Beenden() {
  hide();
  emit EingabeBeendet(QString::fromStdString(NeuerDatumsstempel(sitzung_.uhr)));
  emit Geschlossen();
}

void TForm2::B_EndeClick() {
  if (!OffeneEingabeAbschliessen()) return;
  if (!BlockPruefen()) return;
  Beenden();
}

// The title bar is the only other way out, so it passes the same checks; a
// block that breaks its rules never reaches a calculation.
void TForm2::closeEvent(QCloseEvent* e) {
  e->ignore();
  // The title bar takes no focus, so a value still open in the edit is checked
  // here, with its message even when it was refused before.
  E_eingabeExit();
  if (E_eingabe_->isVisible()) return;
  if (!BlockPruefen()) return;
  Beenden();
}

}  // namespace korvane
