#include "fenster/haupt/hauptfenster.h"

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
#include "bilder/blockbild/kreisbild.h"
#include "bilder/leinwand/leinwand_schrift.h"
#include "bilder/plots/plotrahmen.h"
#include "bilder/plots/zeitverlauf.h"
#include "core/model/dsliste.h"
#include "fenster/haupt/bildausgabe.h"
#include "fenster/haupt/kreiswahl.h"
#include "fenster/montecarlo/montecarlofeld.h"

namespace korvane {

namespace {

constexpr int UEBER_MAX = 86;  // what the heading edit takes

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

// Accepts only characters that Windows-1252 can hold: the caption is written
// into the data-set file in that code and must read back unchanged.
class OhneMauszeiger {
 public:
  OhneMauszeiger() { QGuiApplication::setOverrideCursor(Qt::BlankCursor); }
  ~OhneMauszeiger() { QGuiApplication::restoreOverrideCursor(); }
  OhneMauszeiger(const OhneMauszeiger&) = delete;
  OhneMauszeiger& operator=(const OhneMauszeiger&) = delete;
};

}  // namespace

// ---------------------------------------------------------------------------
// Construction

Hauptfenster::Hauptfenster(Sitzung& sitzung, Meldungen& meldungen, QWidget* parent)
    : Festfenster(parent),
      s_(sitzung),
      m_(meldungen),
      schema_(Farbschema(sitzung.HellerGrund, sitzung.Farbanzeige)),
      steuerung_(std::make_unique<Bildsteuerung>(sitzung, meldungen, *this)) {
  setObjectName("Form1");
  programmEnde = [] { QCoreApplication::quit(); };
  setFont(SchriftFuer("Arial", 12));
  menueleiste_ = new QMenuBar(this);
  BaueMenues();
  const int oben = menueleiste_->sizeHint().height();
  menueleiste_->setGeometry(0, 0, CLIENT_BREITE, oben);
  SetzeLeinwandOben(oben);
  BaueFlaeche();
  flaeche_->move(0, oben);
  new Bildausgabe(this, flaeche_, leinwand(), s_, m_);

  // A new date stamp at creation; the generator starts from the clock.
  Zeitpunkt jetzt = s_.uhr.Jetzt();
  s_.ds.datum = NeuerDatumsstempel(s_.uhr);
  eDatum_->setText(Q(s_.ds.datum));
  const std::uint64_t tag =
      (static_cast<std::uint64_t>(jetzt.jahr) * 13 + jetzt.monat) * 32 + jetzt.tag;
  const std::uint64_t sekunden =
      tag * 86400 + jetzt.stunde * 3600 + jetzt.minute * 60 + jetzt.sekunde;
  s_.zufall.Saat(static_cast<std::uint32_t>(sekunden));

  StarteTiteluhr(s_.uhr);
  setFixedSize(CLIENT_BREITE, CLIENT_HOEHE + oben);
  FarbschemaNeu();
}

Hauptfenster::~Hauptfenster() = default;

// ---------------------------------------------------------------------------
// Layout, colours, title

QPoint Hauptfenster::FensterPosition(QSize bildschirm) {
  return QPoint((bildschirm.width() - 1024) / 2, (bildschirm.height() - 740 - 28) / 2);
}

void Hauptfenster::FarbschemaNeu() {
  schema_ = Farbschema(s_.HellerGrund, s_.Farbanzeige);
  FarbenAnwenden();
  bSw_->setVisible(s_.HellerGrund);
}

void Hauptfenster::Aktiv() {
  // Size and place as the original window: 1024 x 740 with its frame.
  if (QScreen* bs = screen())
    move(FensterPosition(bs->geometry().size()) + bs->geometry().topLeft());
  setFont(SchriftFuer("Arial", 12));
  leinwand().schrift = {"Arial", -12, false, schema_.vordergrund};
  MonteCarloPanelVerbergen();
  uefktGruppe_->button(s_.ds.uefkt ? 1 : 0)->setChecked(true);
  MenueNachUefkt();
  SetzeLinienwahlZurueck();
  rgHide_->hide();
  ZeigeBlockbild();
}

void Hauptfenster::showEvent(QShowEvent* e) {
  Festfenster::showEvent(e);
  if (ersteAnzeige_ && !e->spontaneous()) {
    ersteAnzeige_ = false;
    Aktiv();
  }
}

void Hauptfenster::closeEvent(QCloseEvent* e) {
  // Hidden secondary windows must not keep the program alive; closing this
  // window ends it (without writing slot "XX", which only "BEENDEN" does).
  e->accept();
  StoppeTiteluhr();
  emit Geschlossen();
  if (programmEnde) programmEnde();
}

bool Hauptfenster::eventFilter(QObject* o, QEvent* e) {
  // A click into the caption or heading edit selects the whole text, as the
  // original did by moving the focus away and back.
  if ((o == eKenn_ || o == eUeber_) && e->type() == QEvent::MouseButtonRelease) {
    auto* edit = static_cast<QLineEdit*>(o);
    QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
  }
  return Festfenster::eventFilter(o, e);
}

// ---------------------------------------------------------------------------
// Menus

void Hauptfenster::SetzeHauptmenueAktiv(bool aktiv) {
  for (const TMenuezeile& z : Menuetabelle())
    if (z.eltern == Menue::Keins) menues_[z.menue]->menuAction()->setEnabled(aktiv);
}

void Hauptfenster::ZeigeLeermenues(bool sichtbar) {
  for (const TMenuezeile& z : Menuetabelle())
    if (z.leer) menues_[z.menue]->menuAction()->setVisible(sichtbar);
}

void Hauptfenster::MenueNachUefkt() {
  const bool g = s_.ds.uefkt;
  for (const TBefehlszeile& z : Befehlstabelle())
    if (z.bedingung != Uefkt::Immer)
      aktionen_[z.befehl]->setEnabled(g == (z.bedingung == Uefkt::NurG));
}

void Hauptfenster::MenueVorspann() {
  optionen_.Beschriftung(OK_BCURSOR) = "Cursor einschalten";
  knoepfe_[OK_BCURSOR - 1]->setText("Cursor einschalten");
  pcursor1_->hide();
  pcursor2_->hide();
  // Curves of several data sets were read over the current one; the reset
  // clears the list before it runs this prelude again, so this ends. It
  // shows the block diagram, so the screen state is cleared after it.
  if (!s_.dsliste.leer()) Ruecksetzen();
  steuerung_->Vorspann();
  flaeche_->unsetCursor();
  s_.MonteCarloAktiv = false;
  SetzeLinienwahlZurueck();
  rgHide_->hide();
  poptionen_->hide();
  rgUefkt_->hide();
  rgKreis_->hide();
  ZeigeLeermenues(false);
  leinwand().schrift = {"Arial", -12, false, schema_.vordergrund};
}

void Hauptfenster::Ausfuehren(Befehl b) {
  const TBefehlszeile& zeile = Befehlszeile(b);
  if (zeile.bild != Ansicht::Blockbild)
    Bildbefehl(zeile);
  else
    EigenerBefehl(b);
}

// A picture command: the prelude, the list of data sets to compare where the
// command has one, then the picture. A picture still to come leaves the screen
// as it is.
void Hauptfenster::Bildbefehl(const TBefehlszeile& zeile) {
  if (!steuerung_->HatBild(zeile.bild)) return;
  HeaderFokusAbgeben();
  MenueVorspann();
  if (zeile.mehrere) {
    s_.dsliste.leeren();
    for (int nr : ZerlegeDsliste(eUeber_->text().toStdString())) s_.dsliste.anhaengen(nr);
  }
  steuerung_->Starte(zeile.bild, zeile.signal);
  // After a several-data-set picture the last set read is the current one.
  if (zeile.mehrere && !s_.dsliste.leer() && !s_.schirm.BlockbildAngezeigt) ZeigeDatensatz();
}

void Hauptfenster::EigenerBefehl(Befehl b) {
  switch (b) {
    case Befehl::Beenden:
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
      ZeigeBlockbild();
      return;
    case Befehl::DsEinlesen:
    case Befehl::DsAbspeichern:
    case Befehl::DsLoeschen:
      MenueVorspann();
      emit datensatzBefehl(b == Befehl::DsEinlesen      ? DS_EINLESEN
                           : b == Befehl::DsAbspeichern ? DS_ABSPEICHERN
                                                        : DS_LOESCHEN);
      return;
    case Befehl::Polynom:
      MenueVorspann();
      emit umrechnungsBefehl(UMR_POLYNOM);
      return;
    case Befehl::UmrSumme:
    case Befehl::UmrProdukt:
    case Befehl::UmrPartialbruch:
    case Befehl::UmrZeitfunktion:
      MenueVorspann();
      emit umrechnungsBefehl(b == Befehl::UmrSumme          ? UMR_SUMME
                             : b == Befehl::UmrProdukt      ? UMR_PRODUKT
                             : b == Befehl::UmrPartialbruch ? UMR_PBZ
                                                            : UMR_ZEIT);
      return;
    case Befehl::Ruecksetzen:
      RuecksetzenMitFrage();
      return;
    case Befehl::TeilfunktionenAnzeigen:
      MenueVorspann();
      ZeigeTeilfunktionen();
      return;
    case Befehl::MonteCarlo:
      if (VariablerParameter()) {
        Variationsverbot();
        return;
      }
      // Over the picture on screen, without prelude.
      mcfeld_->Oeffnen();
      pmontecarlo_->show();
      pmontecarlo_->raise();
      SetzeStatustext(
          QString::fromUtf8("             VORBEREITUNGEN FÜR EINE  MONTE- CARLO- TOLERANZANALYSE"));
      return;
    case Befehl::Entwurf:
      MenueVorspann();
      emit entwurfBefehl();
      return;
    case Befehl::Sinus:
    case Befehl::Allgemein:
      if (!steuerung_->HatBild(Ansicht::Zeit)) return;
      HeaderFokusAbgeben();
      MenueVorspann();
      emit eingangBefehl(*Befehlszeile(b).signal);
      return;
    case Befehl::MitEinheiten:
    case Befehl::OhneEinheiten:
      s_.MitEinheiten = b == Befehl::MitEinheiten;
      SetzeHauptmenueAktiv(true);
      ZeigeBlockbild();
      return;
    case Befehl::FrequenzOmega:
    case Befehl::FrequenzF:
      s_.FrequenzAchse = b == Befehl::FrequenzOmega ? 0 : 1;
      return;
    default:
      // The input-signal commands and the conversions come with their windows;
      // until then their items leave the screen as it is.
      return;
  }
}

// ---------------------------------------------------------------------------
// Block diagram and current blocks

void Hauptfenster::ZeigeBlockbild() {
  if (!s_.dsliste.leer()) Ruecksetzen();
  HeaderFokusAbgeben();
  // A Monte-Carlo run ends here: nothing drawn later may take samples of it.
  s_.MonteCarloAktiv = false;
  MonteCarloPanelVerbergen();
  ZeigeLeermenues(true);
  OhneMauszeiger ohne;
  SetzeLinienwahlZurueck();
  rgHide_->hide();
  rgUefkt_->show();
  // The closed loop is a choice for a transfer function only.
  rgKreis_->Zeige(s_.einstellungen.kreis);
  rgKreis_->setVisible(s_.ds.uefkt);
  steuerung_->BlockbildGezeigt();
  pcursor1_->hide();
  pcursor2_->hide();
  FarbschemaNeu();
  leinwand().KeinClip();
  leinwand().Leeren(schema_.hintergrund);
  poptionen_->hide();
  s_.einstellungen.Bildueberschrift = UntersuchterKreis(s_) == Kreisverhalten::Offen
                                          ? std::string(BLOCKBILD_UEBERSCHRIFT)
                                          : KreisBlockbildUeberschrift(UntersuchterKreis(s_));
  eUeber_->setText(Q(s_.einstellungen.Bildueberschrift));
  bInvertieren_->show();
  statusBar_->show();
  SetzeStatustext(QString::fromUtf8(BLOCKBILD_STATUSTEXT));
  pdatenUeber_->show();
  punten_->show();
  BlockbildZeigen(leinwand(), s_.ds, schema_, UntersuchterKreis(s_));
  BildZeigen();
}

void Hauptfenster::ZeigeTeilfunktionen() {
  steuerung_->TeilfunktionenGezeigt();
  poptionen_->hide();
  leinwand().KeinClip();
  leinwand().Leeren(schema_.hintergrund);
  punten_->hide();
  eUeber_->setText(QString::fromUtf8(TEILFUNKTIONEN_UEBERSCHRIFT));
  SetzeStatustext(Q(TeilfunktionenStatustext(schema_)));
  TeilfunktionenZeigen(leinwand(), s_.ds, schema_);
  BildZeigen();
}

void Hauptfenster::ZeigeDatensatz() {
  eKenn_->setText(s_.ds.kennung.empty() ? OHNE_BEZEICHNUNG : Q(s_.ds.kennung));
  eDatum_->setText(Q(s_.ds.datum));
  uefktGruppe_->button(s_.ds.uefkt ? 1 : 0)->setChecked(true);
  MenueNachUefkt();
}

void Hauptfenster::ZeigeDatum(const QString& datum) {
  eDatum_->setText(datum);
}

QString Hauptfenster::Kennungstext() const {
  return eKenn_->text();
}

void Hauptfenster::ZeigeKennung(const QString& text) {
  eKenn_->setText(text);
}

void Hauptfenster::RuecksetzenMitFrage() {
  if (m_.Frage("\r        SIE MÖCHTEN DIE EINGEGEBENEN DATEN RÜCKSETZEN ?\r\r"
               "A L L E   TEILFUNKTIONEN WERDEN DABEI  >>ENDGÜLTIG<<  GELÖSCHT !\r"))
    Ruecksetzen();
}

void Hauptfenster::Ruecksetzen() {
  korvane::Ruecksetzen(s_);
  eKenn_->setText(OHNE_BEZEICHNUNG);
  eDatum_->setText(Q(s_.ds.datum));
  MenueVorspann();
  ZeigeBlockbild();
}

void Hauptfenster::MonteCarloStarten(bool bode) {
  // A data set read while the panel was open may vary a parameter: the menu's refusal holds here.
  if (VariablerParameter()) {
    MonteCarloAbbrechen();
    Variationsverbot();
    return;
  }
  HeaderFokusAbgeben();
  MenueVorspann();
  // The pipeline keeps the nominal values of the block table and puts them back after the last
  // curve, however the calculation ends (also for the redraws from the range windows).
  s_.MonteCarloAktiv = true;
  MonteCarloPanelVerbergen();
  leinwand().KeinClip();
  leinwand().Leeren(schema_.hintergrund);
  BildZeigen();
  SetzeStatustext(QString::fromStdString(
      bode ? std::string(
                 "    ES  LÄUFT  DIE  MONTE- CARLO- TOLERANZANALYSE  FÜR  DAS  BODE- DIAGRAMM")
           : MonteCarloZeitStatustext(UntersuchterKreis(s_))));
  // The cleared canvas and the status text show before the hourglass hides the calculation.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  steuerung_->Starte(bode ? Ansicht::Bode : Ansicht::Zeit, Signalart::Sprung);
}

// The panel leaves no focus behind: its start button would take the space bar of the main window
// and start another run, past the refusal of a run with a variable parameter.
void Hauptfenster::MonteCarloPanelVerbergen() {
  if (QWidget* w = focusWidget(); w && pmontecarlo_->isAncestorOf(w)) w->clearFocus();
  pmontecarlo_->hide();
}

void Hauptfenster::MonteCarloAbbrechen() {
  MonteCarloPanelVerbergen();
  s_.MonteCarloAktiv = false;
  ZeigeBlockbild();
}

void Hauptfenster::Variationsverbot() {
  m_.Information(
      "DIESER MENUE-PUNKT KANN NUR AUSGEFÜHRT WERDEN, \r\r"
      "WENN   K E I N   PARAMETER   V A R I I E R T   WIRD.");
}

void Hauptfenster::Mausdown(int x, int y) {
  if (!s_.schirm.BlockbildAngezeigt && !s_.schirm.TeilfunktionenAngezeigt &&
      s_.schirm.Ansicht == Ansicht::Wurzelort)
    return WurzelortKlick(x, y);
  if (!s_.schirm.BlockbildAngezeigt) return;
  int n = BlockAnPunkt(x, y);
  if (n == 0) return;
  s_.einstellungen.aktblock = n;
  s_.einstellungen.typgruppe = 1;
  emit blockGeklickt(n);
}

// ---------------------------------------------------------------------------
// Edits and the G/A switch

void Hauptfenster::KennungBestaetigt() {
  s_.ds.kennung = KennungNormalisieren(eKenn_->text().toStdString(), KENNUNGSLAENGE);
  eKenn_->setText(Q(s_.ds.kennung));
  s_.ds.datum = NeuerDatumsstempel(s_.uhr);
  eDatum_->setText(Q(s_.ds.datum));
  HeaderFokusAbgeben();
}

void Hauptfenster::UeberschriftBestaetigt() {
  s_.einstellungen.Bildueberschrift =
      KennungNormalisieren(eUeber_->text().toStdString(), UEBER_MAX);
  eUeber_->setText(Q(s_.einstellungen.Bildueberschrift));
  HeaderFokusAbgeben();
}

// Also when the window is not active (hasFocus() is then false): the edit stays the window's
// focus widget and its caret would blink again as soon as the window is activated.
void Hauptfenster::HeaderFokusAbgeben() {
  for (QLineEdit* e : {eKenn_, eUeber_})
    if (e->hasFocus() || focusWidget() == e) e->clearFocus();
}

void Hauptfenster::RG_uefktClick(int index) {
  s_.ds.uefkt = index != 0;
  uefktGruppe_->button(index)->setChecked(true);
  MenueNachUefkt();
  ZeigeBlockbild();
}

// ---------------------------------------------------------------------------
// Option panel and status bar

void Hauptfenster::WendeKnopfzustaendeAn() {
  for (const TKnopfSchritt& schritt : korvane::WendeKnopfzustaendeAn(optionen_)) {
    QPushButton* b = Optionsknopf(schritt.knopf);
    b->setVisible(schritt.sichtbar);
    b->setEnabled(schritt.aktiv);
  }
}

void Hauptfenster::ZeigeOptionen() {
  poptionen_->setGeometry(0, 50, 150, 533);
  poptionen_->show();
  poptionen_->raise();
}

void Hauptfenster::SetzeLinienwahlZurueck() {
  hideGruppe_->button(0)->setChecked(true);
  nurSichtbare_ = false;
  steuerung_->plot().NurSichtbareLinien = false;
}

void Hauptfenster::OptionsknopfClick(int k) {
  if (s_.schirm.Ansicht == Ansicht::Wurzelort && k == OK_BFKT1) return WertUebernehmenKlick();
  // The 3-D view's range windows and scale switch start with all lines again.
  if (s_.schirm.Ansicht == Ansicht::DreiD &&
      (k == OK_BFKT5 || k == OK_BXACHSE || k == OK_BYACHSE1 || k == OK_BYACHSE2))
    SetzeLinienwahlZurueck();
  steuerung_->Optionsknopf(k);
}

void Hauptfenster::SetzeStatustext(const QString& text) {
  statusBar_->setText(text);
}

QString Hauptfenster::Statustext() const {
  return statusBar_->text();
}

void Hauptfenster::Sbar_klick() {
  rgHide_->hide();
  steuerung_->Sbar_klick();
}

void Hauptfenster::NeuesBild() {
  ortswert_.reset();
  for (QWidget* w : {static_cast<QWidget*>(punten_), static_cast<QWidget*>(pcursor1_),
                     static_cast<QWidget*>(pcursor2_), static_cast<QWidget*>(rgUefkt_),
                     static_cast<QWidget*>(rgKreis_)})
    w->hide();
  HeaderFokusAbgeben();
  ZeigeOptionen();
}

void Hauptfenster::BildUebernehmen(const TOptionsfeld& optionen, const QString& statustext,
                                   const QString& ueberschrift) {
  optionen_ = optionen;
  for (int k = 1; k <= OPTIONSKNOEPFE; ++k) Optionsknopf(k)->setText(Q(optionen_.Beschriftung(k)));
  WendeKnopfzustaendeAn();
  // A display that offers no button at all (G(s) in sum and product form) writes where the
  // panel stands.
  bool knoepfe = false;
  for (int k = 1; k <= OPTIONSKNOEPFE; ++k) knoepfe |= optionen_.Knopfzustand(k) != KZ_VERSTECKT;
  poptionen_->setVisible(knoepfe);
  // The hidden-lines choice belongs to the 3-D view itself, not to a display shown over it.
  rgHide_->setVisible(s_.schirm.Ansicht == Ansicht::DreiD && !s_.schirm.Neuzeichnen_nach_Anzeige);
  if (rgHide_->isVisible()) rgHide_->raise();
  SetzeStatustext(statustext);
  eUeber_->setText(ueberschrift);
  BildZeigen();
}

}  // namespace korvane