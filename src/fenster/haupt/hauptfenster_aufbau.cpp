// The main window: building its controls, menus and colours (the rest is in hauptfenster.cpp).
#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QValidator>
#include <cstdint>
#include <cstdlib>

#include "bilder/blockbild/blockbild.h"
#include "bilder/leinwand/leinwand_schrift.h"
#include "bilder/leinwand/qfarbe.h"
#include "bilder/plots/plotrahmen.h"
#include "core/model/dsliste.h"
#include "fenster/haupt/hauptfenster.h"
#include "fenster/haupt/kreiswahl.h"
#include "fenster/montecarlo/montecarlofeld.h"

namespace korvane {

namespace {

// The caption edit's maximum length stops typing at 47 characters; the session keeps the caption
// only after Enter, through KennungBestaetigt and its own limit KENNUNGSLAENGE.
constexpr int KENN_MAX = 47;      // what the caption edit takes; Enter cuts to 46
constexpr int UEBER_MAX = 86;     // heading edit
constexpr int EDIT_HOEHE = 20;    // the three edits of the header strip
// At 7 pixels per character the 86 characters of UEBER_MAX take 602 pixels, which fits the
// 610-pixel heading edit built in BaueKopfleiste.
constexpr int EDIT_SCHRIFT = 14;  // 7 pixels per character: 86 characters fill the heading edit

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

// Accepts only characters that Windows-1252 can hold: the caption is written
// into the data-set file in that code and must read back unchanged.
class Ansi1252Pruefer : public QValidator {
 public:
  using QValidator::QValidator;
  // One character that cannot be represented makes the whole text Invalid, so QLineEdit refuses
  // the keystroke or paste and keeps the previous text. An empty text is Acceptable, and
  // Intermediate is never returned.
  State validate(QString& text, int&) const override {
    for (QChar c : text)
      if (!Darstellbar(c.unicode())) return Invalid;
    return Acceptable;
  }

 private:
  // Printable ASCII (0x20 to 0x7E) and 0xA0 to 0xFF pass by range, because Windows-1252 maps those
  // code points to themselves. The 27 table entries are the further code points it places in 0x80
  // to 0x9F. Control characters and 0x7F are rejected, and so is a character such as U+0142, which
  // is in neither range nor table.
  static bool Darstellbar(char16_t c) {
    if (c >= 0x20 && c < 0x7F) return true;
    if (c >= 0xA0 && c <= 0xFF) return true;
    static const char16_t extra[] = {0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x017D, 0x2018,
                                     0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC,
                                     0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};
    for (char16_t e : extra)
      if (c == e) return true;
    return false;
  }
};

// The client area: transparent over the canvas the window paints, it reports
// mouse presses on it (presses on the controls placed over it go to those
// controls).
class Zeichenflaeche : public QWidget {
 public:
  // The callback receives widget-local coordinates. Because the constructor moves this widget to
  // (0, menu height), these are client pixels, as Mausdown expects.
  Zeichenflaeche(std::function<void(int, int)> maus, QWidget* parent)
      : QWidget(parent), maus_(std::move(maus)) {}

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    // In Qt 6 the position is floating-point, and toPoint rounds it to whole pixels.
    QPoint pos = e->position().toPoint();
    maus_(pos.x(), pos.y());
  }

 private:
  std::function<void(int, int)> maus_;
};

// The one-panel status bar; a click on it steps the pictures on.
class Statusleiste : public QLabel {
 public:
  Statusleiste(std::function<void()> klick, QWidget* parent)
      : QLabel(parent), klick_(std::move(klick)) {}

 protected:
  // Only the left button steps the pictures on; presses of other buttons are ignored.
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) klick_();
  }

 private:
  std::function<void()> klick_;
};

}  // namespace

// Every panel is a child of flaeche_, so it must exist first. Qt stacks later siblings above
// earlier ones, so the status bar, created last, is drawn over the other panels.
void Hauptfenster::BaueFlaeche() {
  flaeche_ = new Zeichenflaeche([this](int x, int y) { Mausdown(x, y); }, this);
  flaeche_->setObjectName("Zeichenflaeche");
  flaeche_->setFixedSize(CLIENT_BREITE, CLIENT_HOEHE);

  BaueKopfleiste();
  BaueUntereLeiste();
  BaueRadiogruppen();
  BaueOptionen();

  // The panel starts hidden. The Monte-Carlo menu command shows it, and its three callbacks route
  // back into MonteCarloStarten and MonteCarloAbbrechen.
  pmontecarlo_ = new QFrame(flaeche_);
  pmontecarlo_->setObjectName("PMonteCarlo");
  pmontecarlo_->setFrameShape(QFrame::Panel);
  pmontecarlo_->setAutoFillBackground(true);
  pmontecarlo_->setGeometry(200, 100, 620, 260);
  mcfeld_ = new MonteCarloFeld(*pmontecarlo_, s_.einstellungen);
  mcfeld_->startBode = [this] { MonteCarloStarten(true); };
  mcfeld_->startSprung = [this] { MonteCarloStarten(false); };
  mcfeld_->abbrechen = [this] { MonteCarloAbbrechen(); };
  pmontecarlo_->hide();

  statusBar_ = new Statusleiste([this] { Sbar_klick(); }, flaeche_);
  statusBar_->setObjectName("StatusBar1");
  // y = 694 - 19 = 675, so the bar fills the bottom row of the client area and meets the lower
  // strip, which ends at 650 + 25 = 675.
  statusBar_->setGeometry(0, CLIENT_HOEHE - STATUS_HOEHE, CLIENT_BREITE, STATUS_HOEHE);
  statusBar_->setAutoFillBackground(true);
  statusBar_->setFont(SchriftFuer("Arial", 12));
  // Plain text keeps status strings from being read as rich text.
  statusBar_->setTextFormat(Qt::PlainText);
  statusBar_->setFrameShape(QFrame::Panel);
  statusBar_->setFrameShadow(QFrame::Sunken);
}

void Hauptfenster::BaueKopfleiste() {
  pdatenUeber_ = new QFrame(flaeche_);
  pdatenUeber_->setObjectName("Pdaten_ueber");
  pdatenUeber_->setGeometry(0, 1, 1020, 48);
  pdatenUeber_->setAutoFillBackground(true);

  // Builds the three header edits with the same height, font and click-only focus. Each caller
  // then sets its own length limit and content.
  auto edit = [this](const char* name, int x, int y, int breite) {
    auto* e = new QLineEdit(pdatenUeber_);
    e->setObjectName(name);
    e->setGeometry(x, y, breite, EDIT_HOEHE);
    e->setFont(SchriftFuer("Letter Gothic", EDIT_SCHRIFT));
    e->setFrame(true);
    e->setTextMargins(0, 0, 0, 0);
    // No tab stop: the edits are reached by a click only.
    e->setFocusPolicy(Qt::ClickFocus);
    return e;
  };
  // The caption edit spans x 440 to 770 and the date edit 775 to 890. The heading edit below spans
  // 280 to 890, so the right edges line up.
  eKenn_ = edit("E_kenn", 440, 2, 330);
  eKenn_->setMaxLength(KENN_MAX);
  eKenn_->setValidator(new Ansi1252Pruefer(eKenn_));
  eKenn_->setText(s_.ds.kennung.empty() ? OHNE_BEZEICHNUNG : Q(s_.ds.kennung));
  eDatum_ = edit("E_datum", 775, 2, 115);
  // The date changes only from code: the constructor, KennungBestaetigt and ZeigeDatum.
  eDatum_->setReadOnly(true);
  eUeber_ = edit("E_ueber", 280, 24, 610);
  eUeber_->setMaxLength(UEBER_MAX);
  eUeber_->setText(Q(s_.einstellungen.Bildueberschrift));
  // The filter gives these two editable fields the select-all-on-click of eventFilter. The
  // read-only date edit does not get it.
  for (QLineEdit* e : {eKenn_, eUeber_}) e->installEventFilter(this);
  // Only Enter stores the texts in the session. Typing alone changes just the edit, and
  // Kennungstext() returns that edit text.
  connect(eKenn_, &QLineEdit::returnPressed, this, [this] { KennungBestaetigt(); });
  connect(eUeber_, &QLineEdit::returnPressed, this, [this] { UeberschriftBestaetigt(); });

  // The labels end just left of their edits.
  lKenn_ = new QLabel("BEZEICHNUNG DES AKTUELLEN DATENSATZES  > ", pdatenUeber_);
  lKenn_->setObjectName("L_kenn");
  // 100 + 336 = 436 ends 4 pixels left of the caption edit at 440, and 60 + 216 = 276 ends 4
  // pixels left of the heading edit at 280.
  lKenn_->setGeometry(100, 2, 336, EDIT_HOEHE);
  lKenn_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lUeber_ = new QLabel("BILD- ÜBERSCHRIFT  >", pdatenUeber_);
  lUeber_->setObjectName("L_ueber");
  lUeber_->setGeometry(60, 24, 216, EDIT_HOEHE);
  lUeber_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void Hauptfenster::BaueUntereLeiste() {
  punten_ = new QFrame(flaeche_);
  punten_->setObjectName("Punten");
  punten_->setGeometry(0, 650, 1020, 25);
  punten_->setAutoFillBackground(true);

  bSw_ = new QPushButton(punten_);
  bSw_->setObjectName("B_sw");
  // Just left of "ANZEIGE INVERTIEREN", the other display switch.
  bSw_->setGeometry(840, 2, 6, 23);
  bSw_->setFocusPolicy(Qt::NoFocus);
  // FarbschemaNeu shows this button only while HellerGrund is set. Either switch returns to the
  // block diagram, whatever picture was on screen.
  connect(bSw_, &QPushButton::clicked, this, [this] {
    s_.Farbanzeige = !s_.Farbanzeige;
    FarbschemaNeu();
    ZeigeBlockbild();
  });

  bInvertieren_ = new QPushButton("ANZEIGE INVERTIEREN", punten_);
  bInvertieren_->setObjectName("Binvertieren");
  // 848 + 170 = 1018 ends within the 1020-pixel strip.
  bInvertieren_->setGeometry(848, 2, 170, 23);
  bInvertieren_->setFocusPolicy(Qt::NoFocus);
  connect(bInvertieren_, &QPushButton::clicked, this, [this] {
    s_.HellerGrund = !s_.HellerGrund;
    FarbschemaNeu();
    ZeigeBlockbild();
  });
}

void Hauptfenster::BaueRadiogruppen() {
  rgUefkt_ = new QGroupBox(flaeche_);
  rgUefkt_->setObjectName("RG_uefkt");
  rgUefkt_->setGeometry(330, 570, 380, 70);
  rgUefkt_->setAutoFillBackground(true);
  // Ids 0 and 1 are the A(s) and G(s) entries; RG_uefktClick turns id != 0 into uefkt = true, and
  // ZeigeDatensatz maps uefkt back to id 1.
  uefktGruppe_ = new QButtonGroup(rgUefkt_);
  const char* posten[] = {" Dateneingabe zur Bildfunktion  A ( s )  des Ausgangssignals",
                          " Dateneingabe zur Übertragungs- Funktion  G ( s )"};
  for (int i = 0; i < 2; ++i) {
    auto* r = new QRadioButton(posten[i], rgUefkt_);
    r->setObjectName(QString("RG_uefkt_%1").arg(i));
    // Rows at y 12 and 38 inside the 70-pixel group box.
    r->setGeometry(10, 12 + 26 * i, 364, 22);
    r->setFocusPolicy(Qt::NoFocus);
    uefktGruppe_->addButton(r, i);
  }
  uefktGruppe_->button(s_.ds.uefkt ? 1 : 0)->setChecked(true);
  connect(uefktGruppe_, &QButtonGroup::idClicked, this, [this](int i) { RG_uefktClick(i); });
  // Choosing a loop behaviour stores it in the settings and redraws the block diagram, which shows
  // this group only for a transfer function.
  rgKreis_ = new Kreiswahl(flaeche_, [this](Kreisverhalten k) {
    s_.einstellungen.kreis = k;
    ZeigeBlockbild();
  });
  rgKreis_->Zeige(s_.einstellungen.kreis);

  rgHide_ = new QGroupBox(" Linien zeichnen ", flaeche_);
  rgHide_->setObjectName("RG_hide");
  rgHide_->setGeometry(900, 510, 115, 68);
  rgHide_->setAutoFillBackground(true);
  hideGruppe_ = new QButtonGroup(rgHide_);
  const char* wahl[] = {"alle", "nur sichtbare"};
  for (int i = 0; i < 2; ++i) {
    auto* r = new QRadioButton(wahl[i], rgHide_);
    r->setGeometry(8, 20 + 22 * i, 104, 20);
    r->setFocusPolicy(Qt::NoFocus);
    hideGruppe_->addButton(r, i);
  }
  hideGruppe_->button(0)->setChecked(true);
  // Id 1 is "nur sichtbare". The choice is kept both here and in the plot's flag, and
  // SetzeLinienwahlZurueck resets both together with the radio button.
  connect(hideGruppe_, &QButtonGroup::idClicked, this, [this](int i) {
    nurSichtbare_ = i == 1;
    steuerung_->plot().NurSichtbareLinien = nurSichtbare_;
    // The 3-D view is drawn anew with the chosen lines.
    if (s_.schirm.Ansicht == Ansicht::DreiD) steuerung_->Ausfuehren(TAuftrag::Neu(Ansicht::DreiD));
  });
  rgHide_->hide();
}

void Hauptfenster::BaueOptionen() {
  poptionen_ = new QFrame(flaeche_);
  poptionen_->setObjectName("Poptionen");
  // The same geometry that ZeigeOptionen sets again before each picture.
  poptionen_->setGeometry(0, 50, 150, 533);
  poptionen_->setAutoFillBackground(true);

  struct Def {
    const char* name;
    const char* text;
    int y;
  };
  // A button's position in this table is the k passed to OptionsknopfClick and looked up by
  // Optionsknopf(k) as knoepfe_[k - 1].
  const Def defs[OPTIONSKNOEPFE] = {
      {"Bfkt1", "Fkt1", 10},
      {"Bfkt2", "Fkt2", 50},
      {"Bfkt3", "Fkt3", 90},
      {"Bfkt4", "Fkt4", 130},
      {"Bfkt5", "Fkt5", 170},
      {"BYachse2", "Y-Achse 2", 270},
      {"BYachse1", "Y-Achse 1", 310},
      {"BXachse", "X-Achse", 350},
      {"BVarpar", "Var. Parameter ", 410},
      {"BCursor", "Cursor einschalten", 450},
      {"BBlockbild", "Zum Blockbild", 490},
  };
  for (int k = 1; k <= OPTIONSKNOEPFE; ++k) {
    const Def& d = defs[k - 1];
    auto* b = new QPushButton(d.text, poptionen_);
    b->setObjectName(d.name);
    b->setGeometry(14, d.y, 120, 25);
    b->setFocusPolicy(Qt::NoFocus);
    connect(b, &QPushButton::clicked, this, [this, k] { OptionsknopfClick(k); });
    knoepfe_[k - 1] = b;
  }

  // The cursor panels lie over the upper buttons while the cursors are on.
  pcursor1_ = new QFrame(poptionen_);
  pcursor1_->setObjectName("Pcursor1");
  pcursor1_->setGeometry(0, 0, 150, 150);
  pcursor2_ = new QFrame(poptionen_);
  pcursor2_->setObjectName("Pcursor2");
  pcursor2_->setGeometry(0, 155, 150, 150);
  for (QFrame* p : {pcursor1_, pcursor2_}) {
    p->setAutoFillBackground(true);
    p->setFrameShape(QFrame::Panel);
    p->hide();
  }
  poptionen_->hide();
}

// The first pass creates one QMenu per menu-table row: top-level menus go straight into the bar,
// and submenus stay unattached. The second pass attaches each submenu where the first command
// under it is added.
void Hauptfenster::BaueMenues() {
  for (const TMenuezeile& z : Menuetabelle()) {
    QMenu* m =
        z.eltern == Menue::Keins ? menueleiste_->addMenu(QString::fromUtf8(z.text)) : nullptr;
    if (!m) {
      // A submenu is hung into its parent where its first item comes (below).
      m = new QMenu(QString::fromUtf8(z.text), this);
    }
    if (*z.objektname) m->setObjectName(z.objektname);
    menues_[z.menue] = m;
  }
  std::vector<Menue> letzterPfad;
  for (const TBefehlszeile& z : Befehlstabelle()) {
    const std::vector<Menue> pfad = Menuepfad(z.menue);
    // Where the item's branch leaves the last item's: submenus from there on are new, and a
    // separator before the item goes into the menu at that point.
    std::size_t gleich = 0;
    while (gleich < pfad.size() && gleich < letzterPfad.size() &&
           pfad[gleich] == letzterPfad[gleich])
      ++gleich;
    // Example: the previous item had the path {A, B} and this one has {A, C}. Then gleich = 1, a
    // separator goes into A, and the loop hangs C into A. For a first item {A}, gleich = 0, tiefe
    // = 0 and the loop adds nothing, since A is already in the bar.
    const std::size_t tiefe = gleich == 0 ? 0 : gleich - 1;
    if (z.trennerDavor) menues_[pfad[tiefe]]->addSeparator();
    for (std::size_t i = std::max<std::size_t>(gleich, 1); i < pfad.size(); ++i)
      menues_[pfad[i - 1]]->addMenu(menues_[pfad[i]]);
    QAction* a = menues_[z.menue]->addAction(QString::fromUtf8(z.text));
    a->setObjectName(z.objektname);
    // The command is captured by value, so each action runs its own table row through Ausfuehren.
    connect(a, &QAction::triggered, this, [this, b = z.befehl] { Ausfuehren(b); });
    aktionen_[z.befehl] = a;
    if (z.trennerDanach) menues_[z.menue]->addSeparator();
    letzterPfad = pfad;
  }
  // Runs only now because it indexes aktionen_, which the loop above has just filled.
  MenueNachUefkt();
}

// FarbschemaNeu calls this after rebuilding schema_. Panels take the panel colour; group boxes
// take the canvas background, so they sit flat on the picture. The status bar keeps black text on
// its own colour.
void Hauptfenster::FarbenAnwenden() {
  const QColor grund = AlsQColor(schema_.hintergrund);
  const QColor vorn = AlsQColor(schema_.vordergrund);
  const QColor panel = AlsQColor(schema_.panel);

  auto faerbe = [](QWidget* w, const QColor& fond, const QColor& schrift) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, fond);
    p.setColor(QPalette::WindowText, schrift);
    w->setPalette(p);
  };
  for (QWidget* w : {static_cast<QWidget*>(pdatenUeber_), static_cast<QWidget*>(punten_),
                     static_cast<QWidget*>(poptionen_), static_cast<QWidget*>(pcursor1_),
                     static_cast<QWidget*>(pcursor2_), static_cast<QWidget*>(pmontecarlo_)})
    faerbe(w, panel, vorn);
  for (QWidget* w : {static_cast<QWidget*>(rgUefkt_), static_cast<QWidget*>(rgHide_),
                     static_cast<QWidget*>(rgKreis_)})
    faerbe(w, grund, vorn);
  faerbe(statusBar_, AlsQColor(schema_.statusleiste), Qt::black);

  // A QLineEdit paints its field with the Base and Text roles, not Window, so the edits need their
  // own palette.
  for (QLineEdit* e : {eKenn_, eDatum_, eUeber_}) {
    QPalette p = e->palette();
    p.setColor(QPalette::Base, grund);
    p.setColor(QPalette::Text, vorn);
    e->setPalette(p);
  }
}

}  // namespace korvane
