/*
 * A modal window that lists the dataset slot files 0..SLOTANZAHL as one radio group and reads,
 * saves or deletes the chosen slot. OeffneZumLesen, OeffneZumSpeichern and OeffneZumLoeschen all
 * go through Oeffnen. Oeffnen sets the mode, the title and the text of item 0, then ListeAufbauen
 * reads the head of each slot file through LiesSlotEintrag and fits every item's text into its
 * width. Pressing AUSFÜHREN dispatches on the mode to reading, Speichern or Loeschen, then hides
 * the window and emits Geschlossen. The mode is cleared before each action and on closing, so the
 * button only acts once per opening.
 */
#include "fenster/datensatz/datensatzfenster.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <filesystem>
#include <vector>

#include "bilder/leinwand/leinwand_schrift.h"
#include "bilder/leinwand/qfarbe.h"
#include "core/ablauf/sitzung.h"
#include "core/datei/datensatzdatei.h"
#include "core/model/farbschema.h"
#include "core/plattform/ansi.h"
#include "core/plattform/meldungen.h"

namespace korvane {

namespace fs = std::filesystem;

namespace {

constexpr int kKennungslaenge = KENNUNGSLAENGE;
constexpr int kDatumslaenge = 15;
// Only the head of a file is listed; a huge or binary file is not read whole.
constexpr std::size_t kKopfBytes = 16384;

// Geometry of the two-column list, as the original radio group arranged its
// 100 items: column-major, 50 rows of 14 pixels below a small top margin.
constexpr int kListeX = 150, kListeY = -4, kListeB = 845, kListeH = 719;
// Items are placed column-major: item i goes to row i % kZeilen, in the left column when i <
// kZeilen.
constexpr int kZeilen = 50, kZeilenH = 14, kOben = 10;
// The left column holds items of 65 characters; the right one gets the rest of the group, since
// its last item (slot 99, with the date of the last run at its end) is about 95 characters long.
constexpr int kSpalte1B = 400, kSpalte2B = kListeB - 8 - kSpalte1B - 4;

// Message texts use \r as their line break.
const char* const kVerwaltet = "DIE DATEI MIT DER NUMMER 99  WIRD VOM PROGRAMM VERWALTET.\r\r";
const char* const kWarnTitel = "              VORSICHT:  DATENVERLUST MÖGLICH !";

// Zero-padded to two digits, for example 7 becomes "07".
QString ZweiStellen(int i) {
  return QString("%1").arg(i, 2, 10, QChar('0'));
}

// y is the canvas row of the line. warnung selects red instead of the foreground colour.
struct Seitenzeile {
  const char* text;
  int y;
  bool warnung;
};

// Modus::Keiner gets an empty list, so nothing is drawn.
const std::vector<Seitenzeile>& Seitentext(TForm3::Modus m) {
  static const std::vector<Seitenzeile> lesen = {
      {"Sie können", 150, false},  {"jeden der", 170, false},   {"gespeicherten", 190, false},
      {"Datensätze", 210, false},  {"von der", 230, false},     {"Festplatte", 250, false},
      {"einlesen.", 270, false},   {"Klicken Sie", 300, false}, {"dazu bei der", 320, false},
      {"gewünschten", 340, false}, {"Nummer.", 360, false}};
  static const std::vector<Seitenzeile> loeschen = {
      {"Sie können jeden", 150, false}, {"gespeicherten", 170, false},
      {"Datensatz", 190, false},        {"wieder löschen,", 210, false},
      {"um Platz für", 230, false},     {"neue Daten", 250, false},
      {"zu schaffen.", 270, false},     {"Klicken Sie", 300, false},
      {"dazu bei der", 320, false},     {"gewünschten", 340, false},
      {"Nummer.", 360, false},          {"VORSICHT :", 390, true},
      {"Das Löschen von", 410, true},   {"Datensätzen kann", 430, true},
      {"N I C H T", 450, true},         {"rückgängig", 470, true},
      {"gemacht werden !", 490, true},  {"Die alten Daten", 520, true},
      {"gehen beim", 540, true},        {"Löschen", 560, true},
      {"e n d g ü l t i g", 580, true}, {"verloren !", 600, true}};
  static const std::vector<Seitenzeile> speichern = {
      {"Sie können den", 150, false},   {"aktuellen", 170, false},
      {"Datensatz auf", 190, false},    {"jedem freien", 210, false},
      {"Platz speichern.", 230, false}, {"Klicken Sie", 300, false},
      {"dazu bei der", 320, false},     {"gewünschten", 340, false},
      {"Nummer.", 360, false},          {"VORSICHT :", 390, true},
      {"Ist eine", 410, true},          {"Datensatz-Nummer", 430, true},
      {"bereits belegt,", 450, true},   {"werden bei einem", 470, true},
      {"Klick an dieser", 490, true},   {"Stelle die", 510, true},
      {"alten Daten", 530, true},       {"überschrieben", 550, true},
      {"und sind dann", 570, true},     {"e n d g ü l t i g", 590, true},
      {"verloren !", 610, true}};
  static const std::vector<Seitenzeile> keiner;
  switch (m) {
    case TForm3::Modus::Lesen:
      return lesen;
    case TForm3::Modus::Speichern:
      return speichern;
    case TForm3::Modus::Loeschen:
      return loeschen;
    case TForm3::Modus::Keiner:
      break;
  }
  return keiner;
}

}  // namespace

// The width the radio button's style leaves for its text beside the indicator.
int TextPlatz(const QRadioButton* r) {
  QStyleOptionButton opt;
  opt.initFrom(r);
  opt.text = r->text();
  return r->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, r).width();
}

void TextEinpassen(QRadioButton* r, const QFont& schrift) {
  // Closer letters first, then a smaller size, never a cut: every character of an item stays
  // visible. Down to 9 pixels and a pitch of about 4.5 pixels the letters still stand apart.
  for (int hoehe = schrift.pixelSize(); hoehe >= 9; --hoehe) {
    QFont f = SchriftFuer("Letter Gothic", -hoehe);
    const qreal teilung = f.letterSpacing();
    for (qreal weniger = 0; weniger <= 1.0; weniger += 0.25) {
      f.setLetterSpacing(QFont::AbsoluteSpacing, teilung - weniger);
      if (QFontMetrics(f).horizontalAdvance(r->text()) <= TextPlatz(r)) {
        r->setFont(f);
        return;
      }
    }
  }
  r->setFont(schrift);
}

// An empty path or a file that does not exist (or cannot be checked) yields an unoccupied entry.
TSlotEintrag LiesSlotEintrag(const std::string& pfad) {
  TSlotEintrag e;
  std::error_code fehler;
  if (pfad.empty() || !fs::exists(pfad, fehler)) return e;
  e.belegt = true;
  // A pipe or a folder under a slot's name is listed as unreadable; opening a
  // pipe the ordinary way would wait for a writer.
  DateiInhalt datei = LiesBegrenzt(pfad, kKopfBytes);
  // A head that was cut at kKopfBytes is still parsed, since the caption and date lie in its first
  // lines.
  if (datei.lage != DateiLage::Ok && datei.lage != DateiLage::ZuGross) {
    e.kennung = QString(kKennungslaenge, QChar('?'));
    e.datum = QString(kDatumslaenge, QChar(' '));
    return e;
  }
  const std::string& kopf = datei.inhalt;

  // Lines 1..4; a missing line leaves its part empty.
  std::array<std::string, 4> zeilen{};
  std::size_t pos = 0;
  // Lines end at '\n'. A trailing '\r' is dropped so files with CRLF endings give the same texts.
  for (std::string& z : zeilen) {
    if (pos >= kopf.size()) break;
    std::size_t ende = kopf.find('\n', pos);
    if (ende == std::string::npos) ende = kopf.size();
    z = kopf.substr(pos, ende - pos);
    if (!z.empty() && z.back() == '\r') z.pop_back();
    pos = ende + 1;
  }
  e.kennung = QString::fromStdString(Win1252ZuUtf8(zeilen[2]));
  e.datum = QString::fromStdString(Win1252ZuUtf8(zeilen[3].substr(0, kDatumslaenge)));
  return e;
}

TForm3::TForm3(Sitzung& sitzung, Meldungen& meldungen, std::string ordner, QWidget* parent)
    : Festfenster(parent), sitzung_(sitzung), meldungen_(meldungen), ordner_(std::move(ordner)) {
  setObjectName("TForm3");
  setFixedSize(Leinwand::kBreite, Leinwand::kHoehe);
  // Application-modal: the other windows take no input while the list is open.
  setWindowModality(Qt::ApplicationModal);

  RGDatensaetze_ = new QGroupBox(this);
  RGDatensaetze_->setObjectName("RGDatensaetze");
  RGDatensaetze_->setAutoFillBackground(true);
  gruppe_ = new QButtonGroup(RGDatensaetze_);
  // Items run from 0 to SLOTANZAHL inclusive. The button id equals the slot number, so checkedId
  // gives the slot directly.
  for (int i = 0; i <= SLOTANZAHL; ++i) {
    auto* r = new QRadioButton(RGDatensaetze_);
    r->setObjectName(QString("RGDatensaetze%1").arg(i));
    const bool links = i < kZeilen;
    // Example: i = 57 goes to the right column at y = 10 + 7 * 14 = 108.
    r->setGeometry(links ? 8 : 8 + kSpalte1B, kOben + (i % kZeilen) * kZeilenH,
                   links ? kSpalte1B : kSpalte2B, kZeilenH);
    gruppe_->addButton(r, i);
    eintraege_[i] = r;
  }
  B_ausfuehren_ = new QPushButton("AUSFÜHREN", this);
  B_ausfuehren_->setObjectName("B_ausfuehren");
  B_ausfuehren_->setAutoDefault(true);
  // A click on an item readies "AUSFÜHREN" for the Enter key.
  connect(gruppe_, &QButtonGroup::idClicked, this, [this] { B_ausfuehren_->setFocus(); });
  connect(B_ausfuehren_, &QPushButton::clicked, this, &TForm3::B_ausfuehrenClick);
}

TForm3::~TForm3() = default;

TFarbschema TForm3::Schema() const {
  // Built from the session each time, so a change of background or colour display applies at the
  // next opening.
  return Farbschema(sitzung_.HellerGrund, sitzung_.Farbanzeige);
}

QString TForm3::Eintragstext(int i) const {
  return eintraege_[i]->text();
}

void TForm3::OeffneZumLesen() {
  Oeffnen(Modus::Lesen);
}

void TForm3::OeffneZumSpeichern(const QString& beschriftung) {
  // Taken over as typed, without the upper-casing of the caption's Enter key.
  sitzung_.ds.kennung = KennungAuffuellen(beschriftung.toStdString());
  Oeffnen(Modus::Speichern);
}

void TForm3::OeffneZumLoeschen() {
  Oeffnen(Modus::Loeschen);
}

void TForm3::Aktivieren() {
  // Centres the window on its screen and takes the colours and fonts from the current scheme.
  const TFarbschema s = Schema();
  if (QScreen* sc = screen()) {
    const QRect g = sc->geometry();
    move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height() - 28) / 2);
  }
  QPalette p = palette();
  p.setColor(QPalette::Window, AlsQColor(s.hintergrund));
  p.setColor(QPalette::WindowText, AlsQColor(s.vordergrund));
  setPalette(p);
  setFont(SchriftFuer("Arial", -12));
  leinwand().schrift = {"Arial", -11, false, s.vordergrund};
}

void TForm3::Oeffnen(Modus m) {
  Aktivieren();
  static const char* const titel[] = {
      "", "     EINLESEN   VON   DATENSÄTZEN   ZUM   PROGRAMM   K O R V A N E",
      "     ABSPEICHERN   VON   DATENSÄTZEN   ZUM   PROGRAMM   K O R V A N E",
      "     LÖSCHEN   VON   DATENSÄTZEN   ZUM   PROGRAMM   K O R V A N E"};
  static const char* const zurueck[] = {
      "", "00->HIER GEHT ES ZURÜCK  O H N E  DATENEINLESEN_________________",
      "00->HIER GEHT ES ZURÜCK  O H N E  DATENSPEICHERN________________",
      "00->HIER GEHT ES ZURÜCK  O H N E  DATENLÖSCHEN__________________"};
  // Both tables are indexed by the mode's integer value. Entry 0 is empty.
  const int k = static_cast<int>(m);
  setWindowTitle(QString::fromUtf8(titel[k]));
  eintraege_[0]->setText(QString::fromUtf8(zurueck[k]));
  RGDatensaetze_->show();
  B_ausfuehren_->show();
  // Set before ListeAufbauen, which chooses side text and list contents by mode.
  modus_ = m;
  ListeAufbauen();
  Vorzeigen();
  B_ausfuehren_->setFocus();
}

void TForm3::ListeAufbauen() {
  const TFarbschema s = Schema();
  RGDatensaetze_->setGeometry(kListeX, kListeY, kListeB, kListeH);
  QPalette p = RGDatensaetze_->palette();
  p.setColor(QPalette::Window, AlsQColor(s.panel));
  p.setColor(QPalette::WindowText, AlsQColor(s.vordergrund));
  // The dot of the chosen item is drawn in the text colour on the white
  // circle; in the foreground colour of the dark scheme it would vanish.
  RGDatensaetze_->setPalette(p);
  RGDatensaetze_->setFont(SchriftFuer("Letter Gothic", -11));
  B_ausfuehren_->setGeometry(20, 680, 110, 25);
  leinwand().Leeren(s.hintergrund);
  // Item 0, the way back, is preselected, so Enter alone leaves without any action.
  eintraege_[0]->setChecked(true);
  ZeichneSeitentext();

  const bool nurLesen = modus_ == Modus::Lesen;
  const int letzter = nurLesen ? SLOTANZAHL : SLOTANZAHL - 1;
  // Outside reading mode the last slot is not read: it is marked occupied with a fixed text that
  // warns it cannot be chosen.
  if (!nurLesen) {
    slots_[SLOTANZAHL] = TSlotEintrag{true, {}, {}};
    eintraege_[SLOTANZAHL]->setText(QString::fromUtf8(
        ">>DIESER DATENSATZ KANN   N I C H T   GEWÄHLT WERDEN, DA ER IMMER VOM PROGRAMM "
        "BELEGT WIRD.<<"));
  }
  // Every slot is read again at each opening, so the list reflects the files as they are now.
  for (int j = 1; j <= letzter; ++j) {
    TSlotEintrag& e = slots_[j];
    e = LiesSlotEintrag(Slotpfad(ordner_, j));
    const QString vorsatz = ZweiStellen(j) + "->";
    QString text;
    if (!e.belegt)
      text = vorsatz + "F_R_E_I" + QString(53, QChar('.'));
    else if (j == SLOTANZAHL)
      text = vorsatz + "HIER FINDEN SIE DEN DATENSATZ IHRER LETZTEN RECHNUNG _________________" +
             e.datum;
    else
      text = vorsatz + e.kennung + e.datum;
    eintraege_[j]->setText(text);
  }
  // Fitting runs after all texts are set, including item 0 and the last slot, whose texts were set
  // above.
  for (QRadioButton* r : eintraege_) TextEinpassen(r, RGDatensaetze_->font());
  update();
}

void TForm3::ZeichneSeitentext() {
  const TFarbschema s = Schema();
  // The side text starts at x 20 in reading mode and at x 10 otherwise. After drawing, the font is
  // put back to the window's default canvas font.
  const int x = modus_ == Modus::Lesen ? 20 : 10;
  leinwand().pinsel = {s.hintergrund, PinselStil::Leer};
  for (const Seitenzeile& z : Seitentext(modus_)) {
    leinwand().schrift = {"Arial", -13, false, z.warnung ? kRot : s.vordergrund};
    leinwand().TextOut(x, z.y, z.text);
  }
  leinwand().schrift = {"Arial", -12, false, s.vordergrund};
}

void TForm3::B_ausfuehrenClick() {
  if (modus_ == Modus::Keiner) return;
  // checkedId is -1 when no item is checked, which is taken as item 0.
  const int i = std::max(0, gruppe_->checkedId());
  const Modus m = modus_;
  // The mode is cleared before the action, so a second call while a question dialog is open
  // returns at once.
  modus_ = Modus::Keiner;
  switch (m) {
    case Modus::Lesen:
      // Item 0 reads nothing and emits no DatensatzGelesen.
      if (i > 0) {
        const LeseErgebnis r = LiesSlot(ordner_, i, sitzung_.ds, meldungen_);
        emit DatensatzGelesen(static_cast<int>(r.status));
      }
      break;
    case Modus::Speichern:
      Speichern(i);
      break;
    case Modus::Loeschen:
      Loeschen(i);
      break;
    case Modus::Keiner:
      break;
  }
  // The window closes after every action, including a refused question or a message about the last
  // slot.
  hide();
  emit Geschlossen();
}

void TForm3::Speichern(int i) {
  if (i == 0) return;
  // The last slot is refused with a message and nothing is written.
  if (i == SLOTANZAHL) {
    meldungen_.Information(std::string(kVerwaltet) +
                           "SIE KANN VOM BENUTZER   N I C H T   VERWENDET WERDEN.\r\r");
    return;
  }
  const TSlotEintrag& e = slots_[i];
  if (e.belegt) {
    // Caption and date are kept apart, so a short or overlong caption line of
    // a foreign file cannot shift the date in the question.
    const QString kennung = e.kennung.left(kKennungslaenge).leftJustified(kKennungslaenge, ' ');
    const QString text =
        "Die Nummer  " + QString::number(i) + "  ist bereits mit Daten belegt. " +
        "Der Text zu diesem Datensatz lautet:\r\r" + kennung + "\r" +
        "erstellt oder zuletzt bearbeitet am  " + e.datum + "\r\r" +
        "> SOLLEN DIESE  ALTEN DATEN <   WIRKLICH DURCH DEN\r" +
        "AKTUELLEN DATENSATZ  ÜBERSCHRIEBEN  UND DAMIT  > ENDGÜLTIG GELÖSCHT  WERDEN < ?";
    if (!meldungen_.Frage(text.toStdString(), kWarnTitel, true, true)) return;
  }
  // Writes with the time of the session's clock, either into a free slot or after the user agreed
  // to overwrite.
  SchreibeSlot(ordner_, i, sitzung_.ds, sitzung_.uhr.Jetzt(), meldungen_);
}

void TForm3::Loeschen(int i) {
  if (i == 0) return;
  if (i == SLOTANZAHL) {
    meldungen_.Information(std::string(kVerwaltet) +
                           "SIE KANN VOM BENUTZER   N I C H T   GELÖSCHT WERDEN:\r\r");
    return;
  }
  const QString text = "MÖCHTEN SIE DEN DATENSATZ MIT DER    NR.  " + ZweiStellen(i) +
                       "  UND DEM KENNTEXT\r\r" + Eintragstext(i).mid(4) + "\r\r" +
                       "   > ENDGÜLTIG   L Ö S C H E N <  ?";
  if (!meldungen_.Frage(text.toStdString(), kWarnTitel, true, true)) return;
  const std::string pfad = Slotpfad(ordner_, i);
  std::error_code fehler;
  // A file that exists but cannot be removed is reported like a missing one.
  if (!fs::remove(pfad, fehler) || fehler)
    meldungen_.Fehler(">>>>>>>>>> FEHLERMELDUNG <<<<<<<<<<\r\rFehler beim Löschen der Datei  " +
                      Slotdateiname(i));
}

bool TForm3::SchliessenErlaubt() {
  // Closing by the window frame clears the mode, so AUSFÜHREN does nothing until the window is
  // opened again.
  modus_ = Modus::Keiner;
  return true;
}

}  // namespace korvane
