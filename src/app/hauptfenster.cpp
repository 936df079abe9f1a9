/*
 * Builds and runs the main window: a fixed-size client area that shows the canvas image, with the
 * header edits, bottom strip, radio groups, option panel, cursor and Monte-Carlo panels and status
 * bar placed over it as child widgets. Menu items reach Ausfuehren, which handles some commands
 * itself and hands the rest, usually after MenueVorspann has reset the view state, to callbacks in
 * befehle_ through RufeBefehl. Option buttons and status-bar clicks likewise reach callbacks in
 * aufrufe_ through Rufe, and an absent or empty callback is skipped. Window and callbacks share
 * their state through the session s_: the current Ansicht, the curve counters, the data set and
 * its list, and flags such as BlockbildAngezeigt decide what a click does.
 */
#include "app/hauptfenster.h"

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
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QValidator>
#include <cstdint>
#include <cstdlib>

#include "app/blockbild.h"
#include "model/dsliste.h"
#include "platform/leinwand_schrift.h"

namespace korvane {

// TitelMitUhr appends the date and time to this text every time the clock timer fires.
const char* const TITELZEILE =
    "KORVANE  -  Untersuchung linearer Regelkreise im Bildbereich    Version 07.01    Stand "
    "06.09.15";

namespace {

// Status text shown while the Monte-Carlo panel is open.
const char* const STATUS_MONTECARLO =
    "             VORBEREITUNGEN FÜR EINE  MONTE- CARLO- TOLERANZANALYSE";

constexpr int KENN_MAX = 47;      // what the caption edit takes; Enter cuts to 46
constexpr int UEBER_MAX = 86;     // heading edit
constexpr int EDIT_HOEHE = 20;    // the three edits of the header strip
constexpr int EDIT_SCHRIFT = 14;  // 7 pixels per character: 86 characters fill the heading edit

// Splits the scheme colour into its red, green and blue parts; the QColor stays opaque.
QColor Qt_(Farbe f) {
  return QColor(RotAnteil(f), GruenAnteil(f), BlauAnteil(f));
}

// fromStdString reads the bytes as UTF-8.
QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

// Accepts only characters that Windows-1252 can hold: the caption is written
// into the data-set file in that code and must read back unchanged.
class Ansi1252Pruefer : public QValidator {
 public:
  using QValidator::QValidator;
  // A single unrepresentable character makes the whole text Invalid, so the typed or pasted change
  // is refused; Intermediate is never returned, and an empty text is Acceptable.
  State validate(QString& text, int&) const override {
    for (QChar c : text)
      if (!Darstellbar(c.unicode())) return Invalid;
    return Acceptable;
  }

 private:
  // Printable ASCII and the range 0xA0 to 0xFF are accepted directly; the remaining accepted code
  // points are matched one by one against `extra`. Control characters and 0x7F to 0x9F fail. A
  // character outside the 16-bit range arrives as surrogate units, which fail too.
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

// The client area: paints the canvas and reports mouse presses on it (presses
// on the controls placed over it go to those controls).
class Zeichenflaeche : public QWidget {
 public:
  Zeichenflaeche(Leinwand& lw, std::function<void(int, int)> maus, QWidget* parent)
      : QWidget(parent), lw_(lw), maus_(std::move(maus)) {
    // Tells Qt that paintEvent covers the widget, so the background is not cleared before
    // painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // The canvas image is drawn unscaled at the origin; pictures draw into the canvas and become
    // visible only on the next update().
    p.drawImage(QPoint(0, 0), lw_.Bild());
  }
  void mousePressEvent(QMouseEvent* e) override {
    // Every button reports, with the position in widget coordinates rounded to whole pixels.
    QPoint pos = e->position().toPoint();
    maus_(pos.x(), pos.y());
  }

 private:
  Leinwand& lw_;
  std::function<void(int, int)> maus_;
};

// The one-panel status bar; a click on it steps the pictures on.
class Statusleiste : public QLabel {
 public:
  Statusleiste(std::function<void()> klick, QWidget* parent)
      : QLabel(parent), klick_(std::move(klick)) {}

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    // Only the left button steps on; other buttons are ignored.
    if (e->button() == Qt::LeftButton) klick_();
  }

 private:
  std::function<void()> klick_;
};

// Hides the mouse cursor while a picture is drawn, and restores it on every way out.
class OhneMauszeiger {
 public:
  // Qt keeps override cursors on a stack, so each constructor push is matched by exactly one pop
  // in the destructor; copying is deleted so that no second pop can happen.
  OhneMauszeiger() { QGuiApplication::setOverrideCursor(Qt::BlankCursor); }
  ~OhneMauszeiger() { QGuiApplication::restoreOverrideCursor(); }
  OhneMauszeiger(const OhneMauszeiger&) = delete;
  OhneMauszeiger& operator=(const OhneMauszeiger&) = delete;
};

QString ZweiStellen(int n) {
  // Pads with a zero to two digits: 7 gives "07", while 123 keeps all three digits.
  return QString::asprintf("%02d", n);
}

}  // namespace

// ---------------------------------------------------------------------------
// Construction

Hauptfenster::Hauptfenster(Sitzung& sitzung, Meldungen& meldungen, QWidget* parent)
    : QMainWindow(parent),
      s_(sitzung),
      m_(meldungen),
      schema_(Farbschema(sitzung.HellerGrund, sitzung.Farbanzeige)) {
  setObjectName("Form1");
  // Default end: quit the event loop. closeEvent calls whatever callback is set here.
  programmEnde = [] { QCoreApplication::quit(); };
  // Default display of the current partial functions, called by ZeigeTeilfunktionen.
  zeigeAktuelleTeilfunktionen = [this] { TeilfunktionenZeigen(leinwand_, s_.ds, schema_); };
  setFont(SchriftFuer("Arial", 12));
  // The widgets must exist before the lines below use eDatum_, before MenueNachUefkt in BaueMenues
  // reads aktionen_, and before FarbschemaNeu colours every panel.
  BaueFlaeche();
  BaueMenues();

  // A new date stamp at creation; the generator starts from the clock.
  Zeitpunkt jetzt = s_.uhr.Jetzt();
  s_.ds.datum = NeuerDatumsstempel(s_.uhr);
  eDatum_->setText(Q(s_.ds.datum));
  // Month and day are packed with factors 13 and 32, so every valid date gives a distinct day
  // number. The seconds of that day are then added.
  const std::uint64_t tag =
      (static_cast<std::uint64_t>(jetzt.jahr) * 13 + jetzt.monat) * 32 + jetzt.tag;
  const std::uint64_t sekunden =
      tag * 86400 + jetzt.stunde * 3600 + jetzt.minute * 60 + jetzt.sekunde;
  // Only the low 32 bits of the seconds count are kept for the seed.
  s_.zufall.Saat(static_cast<std::uint32_t>(sekunden));

  uhrzeit_ = new QTimer(this);
  // Every 100 ms the title clock is refreshed. closeEvent stops the timer, and the direct call
  // below fills the title before the first tick.
  uhrzeit_->setInterval(100);
  connect(uhrzeit_, &QTimer::timeout, this, [this] { Titeluhr(); });
  uhrzeit_->start();
  Titeluhr();

  // The menu bar's height is added so that the client area stays exactly CLIENT_BREITE by
  // CLIENT_HOEHE.
  setFixedSize(CLIENT_BREITE, CLIENT_HOEHE + menuBar()->sizeHint().height());
  FarbschemaNeu();
}

Hauptfenster::~Hauptfenster() = default;

void Hauptfenster::BaueFlaeche() {
  flaeche_ = new Zeichenflaeche(
      leinwand_, [this](int x, int y) { Mausdown(x, y); }, this);
  flaeche_->setObjectName("Zeichenflaeche");
  flaeche_->setFixedSize(CLIENT_BREITE, CLIENT_HOEHE);
  setCentralWidget(flaeche_);

  // Children of flaeche_ created later are stacked above earlier ones, so the Monte-Carlo panel
  // and the status bar created after these strips lie over them.
  BaueKopfleiste();
  BaueUntereLeiste();
  BaueRadiogruppen();
  BaueOptionen();

  pmontecarlo_ = new QFrame(flaeche_);
  pmontecarlo_->setObjectName("PMonteCarlo");
  pmontecarlo_->setFrameShape(QFrame::Panel);
  pmontecarlo_->setAutoFillBackground(true);
  pmontecarlo_->setGeometry(200, 100, 620, 260);
  pmontecarlo_->hide();

  // A left click on the status bar runs Sbar_klick; the bar spans the full width along the bottom,
  // STATUS_HOEHE high.
  statusBar_ = new Statusleiste([this] { Sbar_klick(); }, flaeche_);
  statusBar_->setObjectName("StatusBar1");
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
  eKenn_ = edit("E_kenn", 440, 2, 330);
  // 47 characters at most; KennungBestaetigt then normalises to KENNUNGSLAENGE.
  eKenn_->setMaxLength(KENN_MAX);
  // The edit is the validator's parent and so owns it.
  eKenn_->setValidator(new Ansi1252Pruefer(eKenn_));
  // An empty caption is shown as OHNE_BEZEICHNUNG.
  eKenn_->setText(s_.ds.kennung.empty() ? OHNE_BEZEICHNUNG : Q(s_.ds.kennung));
  eDatum_ = edit("E_datum", 775, 2, 115);
  // Read-only: only the code sets the date, when a caption is confirmed, a data set is read or the
  // data are reset.
  eDatum_->setReadOnly(true);
  eUeber_ = edit("E_ueber", 280, 24, 610);
  eUeber_->setMaxLength(UEBER_MAX);
  eUeber_->setText(Q(s_.einstellungen.Bildueberschrift));
  // The filter makes a click select the whole text (eventFilter).
  for (QLineEdit* e : {eKenn_, eUeber_}) e->installEventFilter(this);
  // Only Return writes an edit back into the session; text typed without Return leaves the session
  // unchanged.
  connect(eKenn_, &QLineEdit::returnPressed, this, [this] { KennungBestaetigt(); });
  connect(eUeber_, &QLineEdit::returnPressed, this, [this] { UeberschriftBestaetigt(); });

  // The labels end just left of their edits.
  lKenn_ = new QLabel("BEZEICHNUNG DES AKTUELLEN DATENSATZES  > ", pdatenUeber_);
  lKenn_->setObjectName("L_kenn");
  // The caption label ends at x 100 + 336 = 436, four pixels before its edit at 440; the heading
  // label ends at 60 + 216 = 276, before its edit at 280.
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
  // A 6-pixel button at the left edge switches colour display on and off; FarbschemaNeu shows it
  // only on a light background.
  bSw_->setGeometry(0, 2, 6, 23);
  bSw_->setFocusPolicy(Qt::NoFocus);
  connect(bSw_, &QPushButton::clicked, this, [this] {
    // The flag flips first so that the new scheme, and the block diagram drawn with it, use the
    // new setting.
    s_.Farbanzeige = !s_.Farbanzeige;
    FarbschemaNeu();
    ZeigeBlockbild();
  });

  bInvertieren_ = new QPushButton("ANZEIGE INVERTIEREN", punten_);
  bInvertieren_->setObjectName("Binvertieren");
  bInvertieren_->setGeometry(848, 2, 170, 23);
  bInvertieren_->setFocusPolicy(Qt::NoFocus);
  connect(bInvertieren_, &QPushButton::clicked, this, [this] {
    // Same order for the background: flip, rebuild the scheme, redraw.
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
  // Ids 0 for A(s) and 1 for G(s); s_.ds.uefkt true corresponds to id 1 throughout this class.
  uefktGruppe_ = new QButtonGroup(rgUefkt_);
  const char* posten[] = {" Dateneingabe zur Bildfunktion  A ( s )  des Ausgangssignals",
                          " Dateneingabe zur Übertragungs- Funktion  G ( s )"};
  for (int i = 0; i < 2; ++i) {
    auto* r = new QRadioButton(posten[i], rgUefkt_);
    r->setObjectName(QString("RG_uefkt_%1").arg(i));
    r->setGeometry(10, 12 + 26 * i, 364, 22);
    r->setFocusPolicy(Qt::NoFocus);
    uefktGruppe_->addButton(r, i);
  }
  uefktGruppe_->button(s_.ds.uefkt ? 1 : 0)->setChecked(true);
  // idClicked fires only on user clicks, not on the setChecked calls made by the code.
  connect(uefktGruppe_, &QButtonGroup::idClicked, this, [this](int i) { RG_uefktClick(i); });

  rgHide_ = new QGroupBox(" Linien zeichnen ", flaeche_);
  rgHide_->setObjectName("RG_hide");
  rgHide_->setGeometry(900, 510, 115, 68);
  rgHide_->setAutoFillBackground(true);
  // Id 1, "nur sichtbare", sets nurSichtbare_; id 0 draws all lines.
  hideGruppe_ = new QButtonGroup(rgHide_);
  const char* wahl[] = {"alle", "nur sichtbare"};
  for (int i = 0; i < 2; ++i) {
    auto* r = new QRadioButton(wahl[i], rgHide_);
    r->setGeometry(8, 20 + 22 * i, 104, 20);
    r->setFocusPolicy(Qt::NoFocus);
    hideGruppe_->addButton(r, i);
  }
  hideGruppe_->button(0)->setChecked(true);
  connect(hideGruppe_, &QButtonGroup::idClicked, this, [this](int i) {
    nurSichtbare_ = i == 1;
    Rufe(Aufruf::Linienwahl);
  });
  // Starts hidden. ZeigeBlockbild, Aktiv, MenueVorspann and Sbar_klick each hide it again.
  rgHide_->hide();
}

void Hauptfenster::BaueOptionen() {
  poptionen_ = new QFrame(flaeche_);
  poptionen_->setObjectName("Poptionen");
  poptionen_->setGeometry(0, 50, 150, 533);
  poptionen_->setAutoFillBackground(true);

  struct Def {
    const char* name;
    const char* text;
    int y;
  };
  // Button k is built from defs[k-1] and reports k to OptionsknopfClick, so the order of this
  // table must follow the KNOPF_ numbers that knoepfe_[k-1] is read by.
  const Def defs[KNOPFANZAHL] = {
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
  for (int k = 1; k <= KNOPFANZAHL; ++k) {
    const Def& d = defs[k - 1];
    auto* b = new QPushButton(d.text, poptionen_);
    b->setObjectName(d.name);
    b->setGeometry(14, d.y, 120, 25);
    b->setFocusPolicy(Qt::NoFocus);
    // k is captured by value, so each button keeps its own number.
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
  // The option panel appears only through ZeigeOptionen.
  poptionen_->hide();
}

QAction* Hauptfenster::Punkt(QMenu* menue, const char* text, Befehl b) {
  // Texts are read as UTF-8 for the umlauts.
  QAction* a = menue->addAction(QString::fromUtf8(text));
  connect(a, &QAction::triggered, this, [this, b] { Ausfuehren(b); });
  // Stored by command so that MenueNachUefkt can enable or disable it; a second Punkt for the same
  // command would replace the stored action.
  aktionen_[b] = a;
  return a;
}

void Hauptfenster::BaueMenues() {
  QMenuBar* mb = menuBar();

  QMenu* programm = mb->addMenu("PROGRAMM");
  Punkt(programm, "BEENDEN", Befehl::Beenden);
  programm->addSeparator();
  Punkt(programm, "INFO  ZUM PROGRAMM", Befehl::Info);

  QMenu* datensatz = mb->addMenu("  DATENSATZ    ");
  Punkt(datensatz, "EINLESEN", Befehl::DsEinlesen);
  Punkt(datensatz, "ABSPEICHERN", Befehl::DsAbspeichern);
  Punkt(datensatz, "ENDGÜLTIG  LÖSCHEN", Befehl::DsLoeschen);
  datensatz->addSeparator();
  Punkt(datensatz, "ALLE   TEILFUNKTIONEN   RÜCKSETZEN", Befehl::Ruecksetzen);
  datensatz->addSeparator();
  Punkt(datensatz, "AKTUELLE   TEILFUNKTIONEN    ANZEIGEN", Befehl::TeilfunktionenAnzeigen);
  datensatz->addSeparator();

  QMenu* berechnung = mb->addMenu("  BERECHNUNG WÄHLEN    ");
  QMenu* zeit = berechnung->addMenu("ZEITVERHALTEN");
  Punkt(zeit, "RÜCKTRANSFORMATION  VON  A(s)", Befehl::Ruecktransformation);
  Punkt(zeit, "EINHEITS-IMPULS-ANTWORT [ EIA ]", Befehl::Eia);
  Punkt(zeit, "EINHEITS-SPRUNG-ANTWORT [ ESA ]", Befehl::Esa);
  Punkt(zeit, "EINHEITS-RAMPEN-ANTWORT [ ERA ]", Befehl::Era);
  Punkt(zeit, "ANTWORT AUF SINUS- SIGNAL", Befehl::Sinus);
  Punkt(zeit, "ANTWORT AUF ALLGEMEINES SIGNAL", Befehl::Allgemein);
  berechnung->addSeparator();
  QMenu* eingeschwungen = berechnung->addMenu("EINGESCHWUNGENER ZUSTAND");
  Punkt(eingeschwungen, "BODE-DIAGRAMM", Befehl::Bode);
  Punkt(eingeschwungen, "ORTSKURVE", Befehl::Ortskurve);
  Punkt(eingeschwungen, "NICHOLS-DIAGRAMM", Befehl::Nichols);
  berechnung->addSeparator();
  Punkt(berechnung, "PLAN DER POL- UND NULLSTELLEN  [ PN-PLAN ]", Befehl::PnPlan);
  berechnung->addSeparator();
  Punkt(berechnung, "MONTE-CARLO-ANALYSE", Befehl::MonteCarlo);

  QMenu* umrechnungen = mb->addMenu("  UMRECHNUNGEN  ");
  Punkt(umrechnungen, "POLYNOM [ SUMMENFORM <---> PRODUKTFORM ]", Befehl::Polynom);
  umrechnungen->addSeparator();
  QMenu* bildbereich = umrechnungen->addMenu("AUS DER FUNKTION IM BILDBEREICH");
  Punkt(bildbereich, "IN DER SUMMENFORM", Befehl::UmrSumme);
  Punkt(bildbereich, "IN DER PRODUKTFORM", Befehl::UmrProdukt);
  Punkt(bildbereich, "ALS PARTIAL-BRUCH-ZERLEGUNG", Befehl::UmrPartialbruch);
  umrechnungen->addSeparator();
  Punkt(umrechnungen, "AUS DER ZEITFUNKTION", Befehl::UmrZeitfunktion);

  // The three menus with blank titles are told apart by object name; ZeigeLeermenues shows or
  // hides them.
  QMenu* einheiten = mb->addMenu("   ");
  einheiten->setObjectName("Menue_einheiten");
  Punkt(einheiten, "Größen  MIT EINHEITEN  anzeigen", Befehl::MitEinheiten);
  Punkt(einheiten, "Größen OHNE EINHEITEN  anzeigen", Befehl::OhneEinheiten);

  QMenu* mehrere = mb->addMenu("   ");
  mehrere->setObjectName("Menue_mehrere");
  Punkt(mehrere, "BODE-DIAGRAMM ( mehrere Datensätze )", Befehl::BodeMehrere);
  Punkt(mehrere, "EIA ( mehrere Datensätze )", Befehl::EiaMehrere);
  Punkt(mehrere, "ESA ( mehrere Datensätze )", Befehl::EsaMehrere);
  Punkt(mehrere, "ERA ( mehrere Datensätze )", Befehl::EraMehrere);

  QMenu* frequenz = mb->addMenu("   ");
  frequenz->setObjectName("Menue_frequenz");
  Punkt(frequenz, "FREQUENZGÄNGE als Funktion von OMEGA ", Befehl::FrequenzOmega);
  Punkt(frequenz, "FREQUENZGÄNGE als Funktion der FREQUENZ", Befehl::FrequenzF);

  // SetzeHauptmenueAktiv treats both groups; ZeigeLeermenues treats only the second.
  hauptmenues_ = {programm, datensatz, berechnung, umrechnungen};
  leermenues_ = {einheiten, mehrere, frequenz};
  // Runs after every Punkt call, since it reads aktionen_ for all the commands it switches.
  MenueNachUefkt();
}

// ---------------------------------------------------------------------------
// Layout, colours, title

QPoint Hauptfenster::FensterPosition(QSize bildschirm) {
  // Centres a 1024 by 740 window plus a 28-pixel title bar: a 1920 by 1080 screen gives x (1920 -
  // 1024) / 2 = 448 and y (1080 - 768) / 2 = 156.
  return QPoint((bildschirm.width() - 1024) / 2, (bildschirm.height() - 740 - 28) / 2);
}

QString Hauptfenster::TitelMitUhr(const Zeitpunkt& z) {
  // Gives the title, the date as DD.MM.YY with the year modulo 100, and the time as HH:MM:SS
  // followed by "UHR".
  return QString::fromUtf8(TITELZEILE) + "    " + ZweiStellen(z.tag) + "." + ZweiStellen(z.monat) +
         "." + ZweiStellen(z.jahr % 100) + "    " + ZweiStellen(z.stunde) + ":" +
         ZweiStellen(z.minute) + ":" + ZweiStellen(z.sekunde) + " UHR";
}

void Hauptfenster::Titeluhr() {
  setWindowTitle(TitelMitUhr(s_.uhr.Jetzt()));
}

void Hauptfenster::FarbschemaNeu() {
  // Rebuilds the scheme from both session flags, repaints every widget with it, and shows the
  // colour button only on a light background.
  schema_ = Farbschema(s_.HellerGrund, s_.Farbanzeige);
  FarbenAnwenden();
  bSw_->setVisible(s_.HellerGrund);
}

void Hauptfenster::FarbenAnwenden() {
  const QColor grund = Qt_(schema_.hintergrund);
  const QColor vorn = Qt_(schema_.vordergrund);
  const QColor panel = Qt_(schema_.panel);

  // Sets the fill and text roles of one widget. Panels take the panel colour, the radio group
  // boxes the background colour, and the status bar its own colour with black text.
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
  for (QWidget* w : {static_cast<QWidget*>(rgUefkt_), static_cast<QWidget*>(rgHide_)})
    faerbe(w, grund, vorn);
  faerbe(statusBar_, Qt_(schema_.statusleiste), Qt::black);

  // The edits use the Base and Text roles rather than Window, so they are coloured separately.
  for (QLineEdit* e : {eKenn_, eDatum_, eUeber_}) {
    QPalette p = e->palette();
    p.setColor(QPalette::Base, grund);
    p.setColor(QPalette::Text, vorn);
    e->setPalette(p);
  }
}

// Runs on the first show and whenever a secondary window closes (VerbindeFenster). It restores
// position, fonts, the A/G switch and its menus, and ends on the block diagram.
void Hauptfenster::Aktiv() {
  // Size and place as the original window: 1024 x 740 with its frame.
  if (QScreen* bs = screen())
    move(FensterPosition(bs->geometry().size()) + bs->geometry().topLeft());
  Titeluhr();
  setFont(SchriftFuer("Arial", 12));
  leinwand_.schrift = {"Arial", -12, false, schema_.vordergrund};
  pmontecarlo_->hide();
  uefktGruppe_->button(s_.ds.uefkt ? 1 : 0)->setChecked(true);
  MenueNachUefkt();
  SetzeLinienwahlZurueck();
  rgHide_->hide();
  ZeigeBlockbild();
}

void Hauptfenster::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  // Spontaneous show events come from the window system, for example on restoring a minimised
  // window; only the first show the program itself asks for runs Aktiv.
  if (ersteAnzeige_ && !e->spontaneous()) {
    ersteAnzeige_ = false;
    Aktiv();
  }
}

void Hauptfenster::closeEvent(QCloseEvent* e) {
  // Hidden secondary windows must not keep the program alive; closing this
  // window ends it (without writing slot "XX", which only "BEENDEN" does).
  e->accept();
  // The clock stops so that the title is not set again after the close.
  uhrzeit_->stop();
  if (programmEnde) programmEnde();
}

bool Hauptfenster::eventFilter(QObject* o, QEvent* e) {
  // A click into the caption or heading edit selects the whole text, as the
  // original did by moving the focus away and back.
  if ((o == eKenn_ || o == eUeber_) && e->type() == QEvent::MouseButtonRelease) {
    auto* edit = static_cast<QLineEdit*>(o);
    // Deferred with a zero-delay timer so that it runs after the edit has handled the release,
    // which would otherwise place the cursor and drop the selection. The event is still passed on,
    // not consumed.
    QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
  }
  return QMainWindow::eventFilter(o, e);
}

// ---------------------------------------------------------------------------
// Menus

void Hauptfenster::SetzeHauptmenueAktiv(bool aktiv) {
  // Enables or disables the menu-bar entries, not their items.
  for (QMenu* m : hauptmenues_) m->menuAction()->setEnabled(aktiv);
  for (QMenu* m : leermenues_) m->menuAction()->setEnabled(aktiv);
}

void Hauptfenster::ZeigeLeermenues(bool sichtbar) {
  for (QMenu* m : leermenues_) m->menuAction()->setVisible(sichtbar);
}

void Hauptfenster::MenueNachUefkt() {
  const bool g = s_.ds.uefkt;
  // An A(s) data set allows only the back transformation; a G(s) data set allows the input
  // responses, Monte-Carlo and the several-data-set pictures instead.
  aktionen_[Befehl::Ruecktransformation]->setEnabled(!g);
  for (Befehl b :
       {Befehl::Eia, Befehl::Esa, Befehl::Era, Befehl::Sinus, Befehl::Allgemein, Befehl::MonteCarlo,
        Befehl::BodeMehrere, Befehl::EiaMehrere, Befehl::EsaMehrere, Befehl::EraMehrere})
    aktionen_[b]->setEnabled(g);
}

void Hauptfenster::MenueVorspann() {
  knoepfe_[KNOPF_CURSOR - 1]->setText("Cursor einschalten");
  pcursor1_->hide();
  pcursor2_->hide();
  // Curve counting starts again from the first curve.
  s_.KurvenGezeichnet = 1;
  // Curves of several data sets were read over the current one; the reset
  // clears the list before it runs this prelude again, so this ends.
  if (!s_.dsliste.leer()) Ruecksetzen();
  // The view becomes the block diagram, and cursor, Monte-Carlo and line-choice state are cleared
  // before the next command draws.
  s_.Ansicht = ANSICHT_BLOCKBILD;
  s_.CursorAn = false;
  flaeche_->unsetCursor();
  s_.BlockbildAngezeigt = false;
  s_.TeilfunktionenAngezeigt = false;
  s_.MonteCarloAktiv = false;
  SetzeLinienwahlZurueck();
  rgHide_->hide();
  poptionen_->hide();
  rgUefkt_->hide();
  ZeigeLeermenues(false);
  leinwand_.schrift = {"Arial", -12, false, schema_.vordergrund};
}

void Hauptfenster::Rufe(Aufruf a) {
  auto it = aufrufe_.find(a);
  // A command without a callback, or with an empty one, does nothing.
  if (it != aufrufe_.end() && it->second) it->second();
}

void Hauptfenster::RufeBefehl(Befehl b) {
  auto it = befehle_.find(b);
  if (it != befehle_.end() && it->second) it->second();
}

void Hauptfenster::Ausfuehren(Befehl b) {
  switch (b) {
    case Befehl::Beenden:
      // Only a confirmed question writes slot 99 and closes. close() reaches closeEvent, which
      // ends the program; declining leaves everything as it was.
      if (m_.Frage("\rPROGRAMM     KORVANE    BEENDEN ?\r")) {
        if (schreibeSlot99) schreibeSlot99();
        close();
      }
      return;
    case Befehl::Info:
      m_.Information(
          "KORVANE  -  Untersuchung linearer Regelkreise im Bildbereich\r\r"
          "Das Programm wurde für die Übungen zur Lehrveranstaltung\r"
          "\"Signale und Systeme\" für Studierende der Elektrotechnik geschrieben.\r\r"
          "Es darf kostenlos kopiert und weitergegeben werden.\r\r"
          "Bitte melden Sie Fehler mit einer Beschreibung des Vorgehens\r"
          "und dem betroffenen Datensatz.\r\r"
          "Für Schäden, die aus der Benutzung des Programms entstehen,\r"
          "wird keine Haftung übernommen.\r\r"
          "Version  07.01          letzte Änderung:  06.09.15");
      // After the message the block diagram is drawn again.
      ZeigeBlockbild();
      return;
    case Befehl::DsEinlesen:
    case Befehl::DsAbspeichern:
    case Befehl::DsLoeschen: {
      MenueVorspann();
      // The menu command is turned into the DS_ mode expected by the data-set window, which opens
      // on the signal; a registered callback then runs as well.
      int modus = b == Befehl::DsEinlesen      ? DS_EINLESEN
                  : b == Befehl::DsAbspeichern ? DS_ABSPEICHERN
                                               : DS_LOESCHEN;
      emit datensatzBefehl(modus);
      RufeBefehl(b);
      return;
    }
    case Befehl::Ruecksetzen:
      RuecksetzenMitFrage();
      return;
    case Befehl::TeilfunktionenAnzeigen:
      MenueVorspann();
      ZeigeTeilfunktionen();
      return;
    case Befehl::MonteCarlo:
      // Refused while a parameter varies. With no Monte-Carlo callback registered, the command
      // shows nothing.
      if (VariablerParameter()) {
        Variationsverbot();
        return;
      }
      // The panel's content comes with the Monte-Carlo analysis.
      if (befehle_.count(b)) {
        pmontecarlo_->show();
        pmontecarlo_->raise();
        SetzeStatustext(QString::fromUtf8(STATUS_MONTECARLO));
        RufeBefehl(b);
      }
      return;
    case Befehl::PnPlan:
    case Befehl::Polynom:
      RufeBefehl(b);
      return;
    case Befehl::MitEinheiten:
    case Befehl::OhneEinheiten:
      // Choosing units also enables the main menus again before the block diagram is redrawn.
      s_.MitEinheiten = b == Befehl::MitEinheiten;
      SetzeHauptmenueAktiv(true);
      ZeigeBlockbild();
      return;
    case Befehl::FrequenzOmega:
    case Befehl::FrequenzF:
      // 0 chooses omega and 1 the frequency as axis; nothing is redrawn until the next picture.
      s_.FrequenzAchse = b == Befehl::FrequenzOmega ? 0 : 1;
      return;
    case Befehl::BodeMehrere:
    case Befehl::EiaMehrere:
    case Befehl::EsaMehrere:
    case Befehl::EraMehrere:
      MehrereDatensaetze(b);
      return;
    default:
      // Every other command starts a picture or a conversion after the prelude.
      MenueVorspann();
      RufeBefehl(b);
      return;
  }
}

// The list is rebuilt from the heading edit's text, for example "4 10 13", after the prelude; a
// text that yields no number leaves the list empty for the callback.
void Hauptfenster::MehrereDatensaetze(Befehl b) {
  MenueVorspann();
  s_.dsliste.leeren();
  for (int nr : ZerlegeDsliste(eUeber_->text().toStdString())) s_.dsliste.anhaengen(nr);
  RufeBefehl(b);
}

// ---------------------------------------------------------------------------
// Block diagram and current blocks

void Hauptfenster::ZeigeBlockbild() {
  // Curves of several data sets leave the session holding their data, so a reset comes first.
  if (!s_.dsliste.leer()) Ruecksetzen();
  ZeigeLeermenues(true);
  // The mouse cursor stays hidden until this method returns.
  OhneMauszeiger ohne;
  SetzeLinienwahlZurueck();
  rgHide_->hide();
  rgUefkt_->show();
  s_.BlockbildAngezeigt = true;
  s_.CursorAn = false;
  pcursor1_->hide();
  pcursor2_->hide();
  // The scheme is rebuilt before clearing, so the canvas is cleared in the current background
  // colour.
  FarbschemaNeu();
  // The clip left by a picture is removed before clearing and drawing.
  leinwand_.KeinClip();
  leinwand_.Leeren(schema_.hintergrund);
  flaeche_->update();
  poptionen_->hide();
  // The heading is reset both in the settings and in the edit.
  s_.einstellungen.Bildueberschrift = BLOCKBILD_UEBERSCHRIFT;
  eUeber_->setText(QString::fromUtf8(BLOCKBILD_UEBERSCHRIFT));
  bInvertieren_->show();
  statusBar_->show();
  SetzeStatustext(QString::fromUtf8(BLOCKBILD_STATUSTEXT));
  pdatenUeber_->show();
  punten_->show();
  BlockbildZeigen(leinwand_, s_.ds, schema_);
  flaeche_->update();
}

void Hauptfenster::ZeigeTeilfunktionen() {
  // This flag makes the next status-bar click return to the block diagram (Sbar_klick).
  s_.TeilfunktionenAngezeigt = true;
  s_.BlockbildAngezeigt = false;
  poptionen_->hide();
  leinwand_.KeinClip();
  leinwand_.Leeren(schema_.hintergrund);
  punten_->hide();
  eUeber_->setText(QString::fromUtf8(TEILFUNKTIONEN_UEBERSCHRIFT));
  SetzeStatustext(Q(TeilfunktionenStatustext(schema_)));
  if (zeigeAktuelleTeilfunktionen) zeigeAktuelleTeilfunktionen();
  flaeche_->update();
}

void Hauptfenster::ZeigeDatensatz() {
  // Refreshes caption, date, A/G switch and menus after a data set has arrived, without drawing.
  eKenn_->setText(s_.ds.kennung.empty() ? OHNE_BEZEICHNUNG : Q(s_.ds.kennung));
  eDatum_->setText(Q(s_.ds.datum));
  uefktGruppe_->button(s_.ds.uefkt ? 1 : 0)->setChecked(true);
  MenueNachUefkt();
}

void Hauptfenster::RuecksetzenMitFrage() {
  if (m_.Frage("\r        SIE MÖCHTEN DIE EINGEGEBENEN DATEN RÜCKSETZEN ?\r\r"
               "A L L E   TEILFUNKTIONEN WERDEN DABEI  >>ENDGÜLTIG<<  GELÖSCHT !\r"))
    Ruecksetzen();
}

void Hauptfenster::Ruecksetzen() {
  // Resets the session, then the edits, then the view state, and ends on the block diagram.
  korvane::Ruecksetzen(s_);
  eKenn_->setText(OHNE_BEZEICHNUNG);
  eDatum_->setText(Q(s_.ds.datum));
  MenueVorspann();
  ZeigeBlockbild();
}

void Hauptfenster::Variationsverbot() {
  m_.Information(
      "DIESER MENUE-PUNKT KANN NUR AUSGEFÜHRT WERDEN, \r\r"
      "WENN   K E I N   PARAMETER   V A R I I E R T   WIRD.");
}

void Hauptfenster::Mausdown(int x, int y) {
  // Presses count only while the block diagram is shown, and only on a block: BlockAnPunkt gives 0
  // elsewhere.
  if (!s_.BlockbildAngezeigt) return;
  int n = BlockAnPunkt(x, y);
  if (n == 0) return;
  s_.einstellungen.aktblock = n;
  // The clicked block becomes the active one, with type group 1, before the entry window opens on
  // the signal.
  s_.einstellungen.typgruppe = 1;
  emit blockGeklickt(n);
}

// ---------------------------------------------------------------------------
// Edits and the G/A switch

void Hauptfenster::KennungBestaetigt() {
  // The text is normalised to KENNUNGSLAENGE and written back, and every confirmation takes a new
  // date stamp.
  s_.ds.kennung = KennungNormalisieren(eKenn_->text().toStdString(), KENNUNGSLAENGE);
  eKenn_->setText(Q(s_.ds.kennung));
  s_.ds.datum = NeuerDatumsstempel(s_.uhr);
  eDatum_->setText(Q(s_.ds.datum));
}

void Hauptfenster::UeberschriftBestaetigt() {
  // The heading is normalised to UEBER_MAX and written back; unlike the caption, it takes no new
  // date stamp.
  s_.einstellungen.Bildueberschrift =
      KennungNormalisieren(eUeber_->text().toStdString(), UEBER_MAX);
  eUeber_->setText(Q(s_.einstellungen.Bildueberschrift));
}

void Hauptfenster::RG_uefktClick(int index) {
  // Id 0 chooses A(s) and 1 chooses G(s); the menus follow and the block diagram is redrawn.
  s_.ds.uefkt = index != 0;
  uefktGruppe_->button(index)->setChecked(true);
  MenueNachUefkt();
  ZeigeBlockbild();
}

// ---------------------------------------------------------------------------
// Option panel

void Hauptfenster::WendeKnopfzustaendeAn() {
  // Each button has one state, so it is treated once. Off hides it, locked shows it disabled, and
  // active shows it enabled.
  for (int zustand : {KNOPF_AUS, KNOPF_GESPERRT, KNOPF_AKTIV})
    for (int k = 1; k <= KNOPFANZAHL; ++k) {
      if (Knopfzustand(k) != zustand) continue;
      QPushButton* b = Optionsknopf(k);
      b->setVisible(zustand != KNOPF_AUS);
      b->setEnabled(zustand == KNOPF_AKTIV);
    }
}

void Hauptfenster::ZeigeOptionen() {
  // The panel's place is set again before it is shown and raised above its siblings.
  poptionen_->setGeometry(0, 50, 150, 533);
  poptionen_->show();
  poptionen_->raise();
}

void Hauptfenster::SetzeLinienwahlZurueck() {
  // setChecked does not emit idClicked, so the Linienwahl callback does not run here.
  hideGruppe_->button(0)->setChecked(true);
  nurSichtbare_ = false;
}

void Hauptfenster::ZeitplotNeu() {
  Rufe(Aufruf::ZeitplotNeu);
}

void Hauptfenster::OptionsknopfClick(int k) {
  const int a = s_.Ansicht;
  // Time views and frequency views share most of the button handling below.
  const bool zeit = a == ANSICHT_ZEIT || a == ANSICHT_ZEIT_TEILKURVEN || a == ANSICHT_ZEITTERME ||
                    a == ANSICHT_PARTIALBRUECHE;
  const bool frequenz = a == ANSICHT_BODE || a == ANSICHT_ORTSKURVE || a == ANSICHT_NICHOLS;
  switch (k) {
    case KNOPF_FKT1:
      // The partial-curve plot keeps "Teil- Verläufe" enabled: a click there
      // draws the partial curves anew from the first one.
      if (a == ANSICHT_ZEIT || a == ANSICHT_ZEIT_TEILKURVEN) {
        // A click there is refused while a parameter varies.
        if (VariablerParameter()) return Variationsverbot();
        s_.Teilverlaeufe = true;
        ZeitplotNeu();
      } else if (a == ANSICHT_ZEITTERME || a == ANSICHT_PARTIALBRUECHE) {
        s_.Ansicht = ANSICHT_ZEIT;
        s_.Teilverlaeufe = true;
        ZeitplotNeu();
      } else if (a >= ANSICHT_BODE && a <= ANSICHT_DREID) {
        if (VariablerParameter()) return Variationsverbot();
        Rufe(Aufruf::Uebertragungsfunktion);
      }
      return;
    case KNOPF_FKT2:
      if (a == ANSICHT_ZEIT) {
        if (VariablerParameter()) return Variationsverbot();
        s_.Teilverlaeufe = true;
        Rufe(Aufruf::Zeitterme);
      } else if (a == ANSICHT_ZEIT_TEILKURVEN || a == ANSICHT_PARTIALBRUECHE) {
        // Going from partial curves or partial fractions to the time terms leaves the
        // partial-curve mode.
        s_.Ansicht = ANSICHT_ZEIT;
        s_.Teilverlaeufe = false;
        Rufe(Aufruf::Zeitterme);
      } else if (a == ANSICHT_PNPLAN) {
        Rufe(Aufruf::DreiD);
      }
      return;
    case KNOPF_FKT3:
      if (zeit) {
        if (VariablerParameter()) return Variationsverbot();
        s_.Teilverlaeufe = true;
        Rufe(Aufruf::Partialbrueche);
      }
      return;
    case KNOPF_FKT4:
      return;
    case KNOPF_FKT5:
      if (a == ANSICHT_ZEIT) {
        Rufe(Aufruf::Kennwerte);
      } else if (a == ANSICHT_BODE) {
        Rufe(Aufruf::BodePolygon);
      } else if (a == ANSICHT_DREID) {
        SetzeLinienwahlZurueck();
        Rufe(Aufruf::DreiDSkala);
      }
      return;
    case KNOPF_XACHSE:
      // A new axis range starts curve counting again from the first curve.
      if (zeit || frequenz) s_.KurvenGezeichnet = 1;
      if (a == ANSICHT_DREID) SetzeLinienwahlZurueck();
      // The X axis can also be set on the pole-zero plan and in the 3D view.
      if (zeit || frequenz || a == ANSICHT_PNPLAN || a == ANSICHT_DREID) Rufe(Aufruf::BereichX);
      return;
    case KNOPF_YACHSE1:
      if (zeit || frequenz) s_.KurvenGezeichnet = 1;
      if (a == ANSICHT_DREID) SetzeLinienwahlZurueck();
      if (zeit || frequenz || a == ANSICHT_DREID) Rufe(Aufruf::BereichY1);
      return;
    case KNOPF_YACHSE2:
      if (frequenz) s_.KurvenGezeichnet = 1;
      if (a == ANSICHT_DREID) SetzeLinienwahlZurueck();
      if (frequenz || a == ANSICHT_DREID) Rufe(Aufruf::BereichY2);
      return;
    case KNOPF_VARPAR:
      // Parameter variation and the cursor are handed on in every view.
      Rufe(Aufruf::VarParameter);
      return;
    case KNOPF_CURSOR:
      Rufe(Aufruf::Cursor);
      return;
    case KNOPF_BLOCKBILD:
      // Leaving a time view drops the clip and the partial-curve mode, and restores pen and font
      // colours before the block diagram.
      if (zeit) {
        leinwand_.KeinClip();
        s_.Teilverlaeufe = false;
        leinwand_.stift.farbe = schema_.vordergrund;
        leinwand_.schrift.farbe = schema_.vordergrund;
      }
      ZeigeBlockbild();
      return;
    default:
      return;
  }
}

// ---------------------------------------------------------------------------
// Status bar

void Hauptfenster::SetzeStatustext(const QString& text) {
  statusBar_->setText(text);
}

QString Hauptfenster::Statustext() const {
  return statusBar_->text();
}

void Hauptfenster::WennAlleGezeichnet() {
  // After the last curve the parameter button becomes usable only when the data set has a varying
  // parameter; the cursor button always does.
  if (s_.ds.HatVariablenParameter()) Knopfzustand(KNOPF_VARPAR) = KNOPF_AKTIV;
  Knopfzustand(KNOPF_CURSOR) = KNOPF_AKTIV;
  WendeKnopfzustaendeAn();
}

void Hauptfenster::Sbar_klick() {
  // Every click first switches the cursor off and hides the line choice.
  s_.CursorAn = false;
  rgHide_->hide();

  if (s_.TeilfunktionenAngezeigt) {
    s_.TeilfunktionenAngezeigt = false;
    ZeigeBlockbild();
    return;
  }

  // A Monte-Carlo picture is drawn whole at once; a click must not step into
  // its envelope rows.
  if (s_.MonteCarloAktiv) return;

  const int a = s_.Ansicht;
  // With several data sets the count is negative; the curves to step through
  // are its magnitude.
  const int anzahl = std::abs(s_.KurvenAnzahl);
  const bool alle = s_.KurvenGezeichnet >= anzahl;

  // A time plot with curves left draws the next one: with 3 curves, clicks draw curves 2 and then
  // 3.
  if ((a == ANSICHT_ZEIT || a == ANSICHT_ZEIT_TEILKURVEN) && !alle) {
    s_.KurvenGezeichnet += 1;
    if (zeichneKurve) zeichneKurve(a, s_.KurvenGezeichnet);
    return;
  }
  // Once all partial curves are drawn, the next click returns to the whole time plot from the
  // first curve.
  if (a == ANSICHT_ZEIT_TEILKURVEN) {
    s_.Teilverlaeufe = false;
    s_.KurvenGezeichnet = 1;
    ZeitplotNeu();
    return;
  }
  if (a == ANSICHT_ZEIT) {
    // Once the whole time plot is drawn, the parameter button becomes usable only outside partial
    // curves and with a varying parameter.
    if (!s_.Teilverlaeufe && s_.ds.HatVariablenParameter())
      Knopfzustand(KNOPF_VARPAR) = KNOPF_AKTIV;
    Knopfzustand(KNOPF_CURSOR) = KNOPF_AKTIV;
    WendeKnopfzustaendeAn();
    return;
  }
  if (a == ANSICHT_ZEITTERME || a == ANSICHT_PARTIALBRUECHE) {
    s_.Ansicht = ANSICHT_ZEIT;
    s_.Teilverlaeufe = false;
    s_.KurvenGezeichnet = 1;
    ZeitplotNeu();
    return;
  }
  // A 3D view with no redraw pending goes back to the pole-zero plan.
  if (a == ANSICHT_DREID && !s_.Neuzeichnen_nach_Anzeige) {
    Rufe(Aufruf::PnPlan);
    return;
  }
  if (s_.Neuzeichnen_nach_Anzeige) {
    s_.Neuzeichnen_nach_Anzeige = false;
    // A redraw pending after a display is done once, and only for the views from Bode to 3D.
    if (a >= ANSICHT_BODE && a <= ANSICHT_DREID && bildNeuZeichnen) bildNeuZeichnen(a);
    return;
  }
  // The frequency views and the plan step through their curves as the time plot does; the buttons
  // follow only once the last curve is drawn.
  if (a >= ANSICHT_BODE && a <= ANSICHT_PNPLAN) {
    if (!alle) {
      s_.KurvenGezeichnet += 1;
      if (zeichneKurve) zeichneKurve(a, s_.KurvenGezeichnet);
    }
    if (s_.KurvenGezeichnet < anzahl) return;
    if (a == ANSICHT_PNPLAN) {
      // The plan sets its buttons directly, not through the button states:
      // applying those states here would bring back the buttons of the
      // previous picture. Only "Var. Parameter " becomes usable.
      if (s_.ds.HatVariablenParameter()) Optionsknopf(KNOPF_VARPAR)->setEnabled(true);
      return;
    }
    WennAlleGezeichnet();
  }
}

}  // namespace korvane
