/*
 * Supplies short help texts from fixed tables and shows them as tooltips across the application.
 * Option-panel buttons are looked up by caption with blanks collapsed. Other controls are looked
 * up first by exact object name, then by the first matching name pattern. Three menus are looked
 * up by object name for their status tips. KurzhilfeFilter watches every object's events. On a
 * tooltip event it shows a menu-bar title's status tip itself, or sets the looked-up text as the
 * widget's tooltip before Qt displays it.
 */
#include "fenster/hilfe/kurzhilfe.h"

#include <QAction>
#include <QHelpEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolTip>
#include <QWidget>
#include <utility>

namespace korvane {

namespace {

// One row of a lookup table: a UTF-8 key and its UTF-8 help text.
struct Eintrag {
  const char* schluessel;
  const char* text;
};

// Linear scan converting each key from UTF-8 and comparing it whole. The first equal key wins, and
// a miss gives an empty string, which the callers read as "no help".
QString Suche(const Eintrag* tabelle, std::size_t n, const QString& schluessel) {
  for (std::size_t i = 0; i < n; ++i)
    if (schluessel == QString::fromUtf8(tabelle[i].schluessel))
      return QString::fromUtf8(tabelle[i].text);
  return {};
}

// Option buttons by caption, blanks closed up.
constexpr Eintrag kOptionen[] = {
    {"Ü.-Fkt. anzeigen", "G(s) in Summen- und Produktform mit Pol- und Nullstellen anzeigen"},
    {"Stabilitäts-Tests",
     "Durchtrittsfrequenzen, Amplituden-, Phasen- und Totzeitreserve, Pole des geschlossenen "
     "Kreises"},
    {"Teil- Verläufe", "Jeden Summanden der Zeitfunktion als eigene Kurve zeichnen"},
    {"Teil- Funktionen", "Die Summanden der Zeitfunktion als Text anzeigen"},
    {"Part.-Bruch-Zerleg.", "Die Partialbruchzerlegung als Text anzeigen"},
    {"Frequenz- Kennwerte",
     "Resonanzüberhöhung, Bandbreite und Empfindlichkeitsmaximum der untersuchten Funktion"},
    {"Kennwerte", "Endwert, Anstiegszeit, Überschwingen und Ausregelzeit der Sprungantwort"},
    {"Polygonzug", "Bode-Diagramm als Polygonzug der Asymptoten zeichnen"},
    {"Exakter Verlauf", "Zurück zum exakten Bode-Diagramm"},
    {"3D-Bild | G ( s ) |", "|G(s)| über einem Streifen der s-Ebene als 3-D-Bild"},
    {"BETRAG LIN.", "Betrag im 3-D-Bild linear statt logarithmisch auftragen"},
    {"BETRAG LOG.", "Betrag im 3-D-Bild logarithmisch auftragen"},
    {"Zeitbereich", "Anfang, Ende und Punktzahl der Zeitachse ändern"},
    {"Frequenzbereich", "Kleinste und größte Frequenz (Dekaden) und Punktzahl ändern"},
    {"Bereich für a ( t )", "Wertebereich der Ordinate vorgeben oder aus den Kurven bestimmen"},
    {"Betrags-Bereich", "Wertebereich des Betrags vorgeben"},
    {"Winkel-Bereich", "Wertebereich des Phasenwinkels vorgeben"},
    {"Realteil-Bereich", "Wertebereich des Realteils vorgeben"},
    {"Imag.Teil-Bereich", "Wertebereich des Imaginärteils vorgeben"},
    {"Gitter-Raster", "Abstand der Gitterlinien im PN-Plan ändern"},
    {"BEREICH SIGMA", "Realteil-Bereich des 3-D-Bildes ändern"},
    {"BEREICH OMEGA", "Imaginärteil-Bereich des 3-D-Bildes ändern"},
    {"|G min| , |G max|", "Kleinsten und größten dargestellten Betrag des 3-D-Bildes ändern"},
    {"Var. Parameter", "Die vier Werte des variablen Parameters ändern"},
    {"Cursor einschalten",
     "Zwei Cursor mit Ablesewerten einschalten; ihre Knöpfe schieben sie über die Kurven"},
    {"Cursor ausschalten", "Die Cursor ausschalten"},
    {"Zum Blockbild", "Zurück zum Blockbild des Regelkreises"},
};

// Controls by exact object name.
constexpr Eintrag kNamen[] = {
    // main window
    {"E_kenn", "Bezeichnung des Datensatzes; Enter übernimmt sie"},
    {"E_ueber", "Bild-Überschrift; für mehrere Datensätze die Platznummern, etwa 3 7 12"},
    {"Binvertieren", "Schwarzen oder weißen Hintergrund wählen"},
    {"B_sw", "Farbig oder schwarz-weiß (nur auf weißem Grund)"},
    // block entry window
    {"RB_alletypen", "Jeden der 22 Block-Typen aus einer Liste mit seiner Formel wählen"},
    {"LB_typen", "Alle Block-Typen mit ihrer Formel; ein Klick wählt den Typ für diesen Block"},
    {"E_eingabe",
     "Neuen Wert eingeben (Dezimalkomma erlaubt, Betrag bis 1E10), mit Enter übernehmen"},
    {"B_Ende", "Block prüfen und die Eingabe beenden"},
    {"RGWahl", "Typ des Blocks wählen"},
    // range and input-signal window
    {"E_ampl", "Amplitude A des Sinus-Eingangs, größer als 1E-10"},
    {"E_omeg", "Kreisfrequenz Ω des Sinus-Eingangs in 1/sec, größer als 0"},
    {"E_phi", "Phasenverschiebung Φ des Sinus-Eingangs in Grad"},
    {"E_tmax", "Ende der Zeitachse in sec"},
    {"E_tmin", "Anfang der Zeitachse in sec"},
    {"E_nzeit", "Anzahl der Zeitpunkte, 51 bis 701"},
    {"E_omaxexp", "Größte Frequenz als Zehnerpotenz: 10 hoch dieser Zahl"},
    {"E_ominexp", "Kleinste Frequenz als Zehnerpotenz: 10 hoch dieser Zahl"},
    {"E_nfreq", "Anzahl der Frequenzpunkte, 51 bis 701"},
    {"E_maxy1", "Oberes Ende der Ordinate"},
    {"E_miny1", "Unteres Ende der Ordinate"},
    {"Bbildfuell", "Die aus den Kurven bestimmten Grenzen übernehmen"},
    {"E_gitter", "Abstand der Gitterlinien in 1/sec"},
    {"Bgitter_alles", "Das Raster so wählen, dass alle Pol- und Nullstellen im Bild liegen"},
    {"E_3dmin", "Unteres Ende des Streifens (Realteil bzw. Imaginärteil) in 1/sec"},
    {"E_3dmax", "Oberes Ende des Streifens (Realteil bzw. Imaginärteil) in 1/sec"},
    {"E_3dgitt", "Abstand der Gitterlinien des 3-D-Bildes in 1/sec"},
    {"E_bmin", "Kleinster dargestellter Betrag |G(s)|"},
    {"E_bmax", "Größter dargestellter Betrag |G(s)|"},
    {"E_ortblock", "Teilfunktion 1 bis 4, deren Parameter die Wurzelortskurve durchläuft"},
    {"E_ortpar", "Nummer des Parameters in dieser Teilfunktion"},
    {"E_ortmin", "Anfangswert des Parameters"},
    {"E_ortmax", "Endwert des Parameters"},
    {"Bortlog", "Zwischen linearer und logarithmischer Teilung wechseln"},
    {"Bortk", "Zur Wurzelortskurve über der Verstärkung K zurückkehren"},
    // conversion window
    {"B_zurueck", "Umrechnung verlassen und zum Blockbild zurückkehren"},
    {"SG_Summe_Z",
     "Zählerkoeffizienten: Zeile i ist der Faktor von s^i; jeden Wert mit Enter übernehmen"},
    {"SG_Summe_N",
     "Nennerkoeffizienten: Zeile i ist der Faktor von s^i; jeden Wert mit Enter übernehmen"},
    {"SG_zre", "Realteile der Nullstellen; jeden Wert mit Enter übernehmen"},
    {"SG_zim", "Imaginärteile der Nullstellen (ein Paar: nur einmal mit positivem Imaginärteil)"},
    {"SG_zviel", "Vielfachheit der Nullstelle"},
    {"SG_nre", "Realteile der Pole; jeden Wert mit Enter übernehmen"},
    {"SG_nim", "Imaginärteile der Pole (ein Paar: nur einmal mit positivem Imaginärteil)"},
    {"SG_nviel", "Vielfachheit des Pols"},
};

// Controls by the pattern of their names (numbered rows, panels' closing buttons).
struct Muster {
  // A pattern is anchored only as written: "ende$" matches any name ending in "ende", "^SG_" any
  // name starting with "SG_".
  const char* ausdruck;
  const char* text;
};
// "^E_var\\d$" takes one digit only: "E_var3" matches, "E_var12" does not. "^RG\\d+_\\d$" and
// "^RG_\\d+_\\d$" tell "RG3_1" from "RG_3_1".
constexpr Muster kMuster[] = {
    {"^RGWahl\\d+$", "Diesen Typ für den Block wählen; die Formel erscheint unten links"},
    {"^B\\d+$", "Neuen Wert für diesen Parameter eingeben"},
    {"^Bfest\\d+$", "Parameter variabel machen (vier Werte, vier Kurven) oder wieder fest"},
    {"^Bvar\\d+$", "Einen der vier Werte des variablen Parameters eingeben"},
    {"^E_var\\d$", "Wert des variablen Parameters für diese Kurve"},
    {"^E_[zn]\\d$", "Koeffizient des Eingangssignals E(s): z für den Zähler, n für den Nenner"},
    {"abbr$", "Eingabe verwerfen; die alten Werte bleiben"},
    {"ende$", "Werte prüfen, übernehmen und das Bild neu zeichnen"},
    {"_abbrechen$", "Eingabe abbrechen, nichts wird umgerechnet"},
    {"_rechnen$", "Eingabe umrechnen und die drei Formen mit der Zeitfunktion anzeigen"},
    {"^SG_", "Werte eingeben, jeden mit Enter übernehmen"},
    {"^RG\\d+_\\d$", "Art dieses Summanden der Zeitfunktion wählen (Formeln darunter)"},
    {"^RG_\\d+_\\d$", "Art dieses Partialbruchs wählen (Formeln darunter)"},
};

// Keyed by the object names of the three menus whose captions carry no explaining text.
constexpr Eintrag kLeermenues[] = {
    {"Menue_einheiten", "Größen mit oder ohne Einheiten anzeigen"},
    {"Menue_mehrere",
     "Bode-Diagramm und Zeitantworten mehrerer gespeicherter Datensätze "
     "(Nummern in der Bild-Überschrift)"},
    {"Menue_frequenz", "Frequenzgänge über der Kreisfrequenz ω oder der Frequenz f"},
};

}  // namespace

QString KurzhilfeOptionsknopf(const QString& beschriftung) {
  // simplified trims the caption and collapses each run of whitespace to one blank. So
  // "Teil-\nVerläufe" or "Teil-   Verläufe" both meet the key "Teil- Verläufe".
  return Suche(kOptionen, std::size(kOptionen), beschriftung.simplified());
}

QString KurzhilfeSteuerelement(const QString& objektname) {
  // An unnamed widget gets no text without any table scan.
  if (objektname.isEmpty()) return {};
  const QString t = Suche(kNamen, std::size(kNamen), objektname);
  if (!t.isEmpty()) return t;
  // Reached only when no exact name matched; patterns are tried in table order and the first match
  // wins. So "SG_zre" keeps its own text from kNamen, while another "SG_" name falls to "^SG_".
  // "B7" falls to "^B\\d+$", and "Bfest7" misses it for the letters and matches "^Bfest\\d+$".
  for (const Muster& m : kMuster)
    if (QRegularExpression(QString::fromUtf8(m.ausdruck)).match(objektname).hasMatch())
      return QString::fromUtf8(m.text);
  return {};
}

QString Kurzhilfe(const QWidget* w) {
  if (!w) return {};
  // The option panel's buttons change their meaning with the picture.
  if (w->parentWidget() && w->parentWidget()->objectName() == "Poptionen")
    if (auto* b = qobject_cast<const QPushButton*>(w)) return KurzhilfeOptionsknopf(b->text());
  // Every widget that is not a push button directly inside the panel named "Poptionen" is looked
  // up by object name. That includes other children of that panel.
  return KurzhilfeSteuerelement(w->objectName());
}

QString KurzhilfeLeermenue(const QString& objektname) {
  return Suche(kLeermenues, std::size(kLeermenues), objektname);
}

bool KurzhilfeFilter::eventFilter(QObject* o, QEvent* e) {
  // Events other than tooltips, and objects that are not widgets, go to the base filter unchanged.
  if (e->type() != QEvent::ToolTip || !o->isWidgetType()) return QObject::eventFilter(o, e);
  auto* w = static_cast<QWidget*>(o);
  // The ToolTip type checked above makes this cast to QHelpEvent hold.
  auto* hilfe = static_cast<QHelpEvent*>(e);
  // A menu-bar title has no widget of its own, so the action is found from the event position and
  // its status tip is shown directly. Returning true keeps Qt from showing another tip. With no
  // action or no status tip, false lets the event go on.
  if (auto* leiste = qobject_cast<QMenuBar*>(w)) {
    QAction* a = leiste->actionAt(hilfe->pos());
    if (a && !a->statusTip().isEmpty()) {
      QToolTip::showText(hilfe->globalPos(), a->statusTip(), leiste);
      return true;
    }
    return false;
  }
  // A tooltip set elsewhere is left alone. Only one this filter set before, marked by the
  // property, is looked up again.
  if (!w->toolTip().isEmpty() && !w->property("kurzhilfe").toBool()) return false;
  const QString text = Kurzhilfe(w);
  // With nothing found the event goes on untouched and any earlier tooltip stays.
  if (text.isEmpty()) return false;
  // Marked as ours, so that a changed caption gives a changed tip next time.
  w->setProperty("kurzhilfe", true);
  w->setToolTip(text);
  // False lets Qt's own handling show the text just set for this same event.
  return false;
}

}  // namespace korvane
