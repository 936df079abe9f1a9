#pragma once
// The main window: menu bar, header strip with caption, heading and date, the
// canvas with the block diagram or a picture, the option panel of the pictures,
// the G/A radio group, the lower strip with the display buttons and the
// clickable status bar. It owns the command dispatch; what a command computes
// or draws lives with the picture that is hooked in (see "Hooks" below).
//
// Geometry: the client area below the menu bar is 1020 x 694 pixels; every
// control sits at its fixed pixel position in it, and the canvas (Leinwand,
// 1024 x 740) is painted underneath at (0, 0). On high-DPI screens Qt scales
// the whole client area (controls and canvas alike), so positions keep their
// relation.
//
// Hooks for the pictures and secondary windows, to be set once after
// construction (an unset hook does nothing):
//   - signal blockGeklickt(n): a block 1..4 was clicked on the block diagram;
//     `aktblock` and `typgruppe` are already set. The block entry window opens.
//   - signal datensatzBefehl(modus): "EINLESEN", "ABSPEICHERN", "ENDGÜLTIG
//     LÖSCHEN" after the menu prelude; modus is a DatensatzModus value.
//   - SetzeBefehl(Befehl, f): what a menu command does after the window's own
//     share (the prelude where the command has one, the several-data-set list,
//     the variation refusal of "MONTE-CARLO-ANALYSE"). The time-response
//     commands must set their kind of time response and clear `Teilverlaeufe`
//     themselves; Bode, Nyquist and Nichols clear the polygon flags of the Bode
//     diagram. The several-data-set commands find the parsed list in
//     `Sitzung::dsliste` (empty: the ordinary picture of the current data set).
//   - SetzeAufruf(Aufruf, f): what an option-panel button or a status-bar click
//     calls after the window has done its bookkeeping (variation refusal,
//     `Ansicht`, `Teilverlaeufe`, `KurvenGezeichnet`, the hidden-lines choice).
//   - zeichneKurve(ansicht, k): draw curve k of the picture `ansicht`
//     (stepping by status-bar clicks).
//   - bildNeuZeichnen(ansicht): redraw the picture 2..6 after a text display
//     that was opened from it (`Neuzeichnen_nach_Anzeige`).
//   - schreibeSlot99(): "BEENDEN" answered Yes writes the data set to slot "XX";
//     it shows its own message on failure, and the program closes anyway.
//   - programmEnde(): called when the window closes (by default the
//     application quits, even while hidden secondary windows exist).
//   - zeigeAktuelleTeilfunktionen: set by default to the drawing of the current
//     blocks; the window does the surrounding state and texts.
// Secondary windows call Aktiv() when they close (and only then: the window
// system's activation event is ignored, since it also fires after every message
// box and would wipe the picture on screen).

#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>
#include <map>

#include "model/farbschema.h"
#include "model/sitzung.h"
#include "platform/leinwand.h"
#include "platform/meldungen.h"

class QAction;
class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;

namespace korvane {

// Menu commands, one per menu item.
enum class Befehl {
  Beenden,
  Info,
  DsEinlesen,
  DsAbspeichern,
  DsLoeschen,
  Ruecksetzen,
  TeilfunktionenAnzeigen,
  Ruecktransformation,
  Eia,
  Esa,
  Era,
  Sinus,
  Allgemein,
  Bode,
  Ortskurve,
  Nichols,
  PnPlan,
  MonteCarlo,
  Polynom,
  UmrSumme,
  UmrProdukt,
  UmrPartialbruch,
  UmrZeitfunktion,
  MitEinheiten,
  OhneEinheiten,
  BodeMehrere,
  EiaMehrere,
  EsaMehrere,
  EraMehrere,
  FrequenzOmega,
  FrequenzF,
};

// Calls of the option-panel buttons and the status bar into the pictures.
enum class Aufruf {
  ZeitplotNeu,            // redraw the time plot (with Teilverlaeufe as set)
  Uebertragungsfunktion,  // text display of G(s)
  Zeitterme,              // text display of the time-function terms
  Partialbrueche,         // text display of the partial fractions
  DreiD,                  // the 3-D view
  PnPlan,                 // show the pole-zero plan again
  Kennwerte,              // characteristic values of the step response
  BodePolygon,            // switch the polygon approximation of the Bode diagram
  DreiDSkala,             // switch the 3-D view log/linear and redraw
  BereichX,               // "X-Achse": range window of the picture `Ansicht`
  BereichY1,              // "Y-Achse 1"
  BereichY2,              // "Y-Achse 2"
  VarParameter,           // window of the four values of the variable parameter
  Cursor,                 // switch the cursors on or off
  Linienwahl,             // the hidden-lines choice of the 3-D view was clicked
};

enum DatensatzModus : int { DS_EINLESEN = 1, DS_ABSPEICHERN = 2, DS_LOESCHEN = 3 };

// The eleven option-panel buttons, numbered 1..11 top to bottom in the order
// the pictures' button tables name them.
enum Knopf : int {
  KNOPF_FKT1 = 1,
  KNOPF_FKT2,
  KNOPF_FKT3,
  KNOPF_FKT4,
  KNOPF_FKT5,
  KNOPF_YACHSE2,
  KNOPF_YACHSE1,
  KNOPF_XACHSE,
  KNOPF_VARPAR,
  KNOPF_CURSOR,
  KNOPF_BLOCKBILD,
};
inline constexpr int KNOPFANZAHL = 11;

// States of an option-panel button.
enum : int { KNOPF_AUS = 0, KNOPF_GESPERRT = 2, KNOPF_AKTIV = 4 };

inline constexpr int CLIENT_BREITE = 1020;  // client area below the menu bar
inline constexpr int CLIENT_HOEHE = 694;
inline constexpr int STATUS_HOEHE = 19;

// Window title without the clock; the timer appends date and time.
extern const char* const TITELZEILE;

class Hauptfenster : public QMainWindow {
  Q_OBJECT

 public:
  Hauptfenster(Sitzung& sitzung, Meldungen& meldungen, QWidget* parent = nullptr);
  ~Hauptfenster() override;

  // ---- hooks (see the top of this file) ----
  void SetzeBefehl(Befehl b, std::function<void()> f) { befehle_[b] = std::move(f); }
  void SetzeAufruf(Aufruf a, std::function<void()> f) { aufrufe_[a] = std::move(f); }
  std::function<void(int ansicht, int k)> zeichneKurve;
  std::function<void(int ansicht)> bildNeuZeichnen;
  std::function<void()> schreibeSlot99;
  std::function<void()> zeigeAktuelleTeilfunktionen;
  // Ends the program when the window closes; tests replace it.
  std::function<void()> programmEnde;

  // ---- the window's own routines ----
  // Lays the window out and shows the block diagram: on the first show and
  // whenever a secondary window of the program closes.
  void Aktiv();
  // Menu prelude of the picture commands.
  void MenueVorspann();
  // Returns to the home picture.
  void ZeigeBlockbild();
  // The text listing of the four blocks, from the data-set menu.
  void ZeigeTeilfunktionen();
  // Confirmation, then reset of the block table.
  void RuecksetzenMitFrage();
  // Reset of the block table without asking (also after a several-data-set plot).
  void Ruecksetzen();
  // Information box that refuses a command while a parameter is variable.
  void Variationsverbot();
  // Click on the status bar: the next curve, or back from a text display.
  void Sbar_klick();
  // Mouse button pressed on the drawing area at client pixel (x, y).
  void Mausdown(int x, int y);
  // Click on item `index` of the G/A radio group.
  void RG_uefktClick(int index);
  // Click on option-panel button k.
  void OptionsknopfClick(int k);
  // Runs menu command b exactly as choosing its menu item does.
  void Ausfuehren(Befehl b);

  // Shows caption, date stamp and G/A choice of the current data set (after a
  // data set was read, for instance).
  void ZeigeDatensatz();

  // Option panel: state (KNOPF_AUS, KNOPF_GESPERRT, KNOPF_AKTIV) of button k.
  int& Knopfzustand(int k) { return knopfzustand_[k - 1]; }
  int Knopfzustand(int k) const { return knopfzustand_[k - 1]; }
  // Hides, shows and enables the buttons by their states.
  void WendeKnopfzustaendeAn();
  QPushButton* Optionsknopf(int k) const { return knoepfe_[k - 1]; }
  // Shows the option panel at its place for a picture.
  void ZeigeOptionen();

  // Status bar text.
  void SetzeStatustext(const QString& text);
  QString Statustext() const;

  // Enables or disables the top entries of the menu bar (a conversion window
  // disables them while it is shown).
  void SetzeHauptmenueAktiv(bool aktiv);
  // Shows or hides the three menus with the blank captions.
  void ZeigeLeermenues(bool sichtbar);
  // Enables the items of the G/A-dependent commands by `uefkt`.
  void MenueNachUefkt();
  QAction* Menuepunkt(Befehl b) const { return aktionen_.at(b); }

  // The current colour scheme, rebuilt from the display flags.
  const TFarbschema& Schema() const { return schema_; }
  void FarbschemaNeu();

  // The canvas of the client area; call update() after drawing into it.
  Leinwand& leinwand() { return leinwand_; }
  const Leinwand& leinwand() const { return leinwand_; }

  // Hidden-lines choice of the 3-D view: true for "nur sichtbare".
  bool NurSichtbareLinien() const { return nurSichtbare_; }
  void SetzeLinienwahlZurueck();

  // Panels the pictures fill and show.
  QFrame* Optionspanel() const { return poptionen_; }
  QFrame* Cursorpanel(int c) const { return c == 1 ? pcursor1_ : pcursor2_; }
  QFrame* MonteCarloPanel() const { return pmontecarlo_; }
  QGroupBox* LinienWahl() const { return rgHide_; }

  Sitzung& sitzung() { return s_; }
  Meldungen& meldungen() { return m_; }

  // Top-left corner of the window on a screen of that size, as the original
  // placed its 1024 x 740 window (28 pixels kept for the task bar).
  static QPoint FensterPosition(QSize bildschirm);
  // The title with the clock: title line, date "dd.mm.yy", time and " UHR".
  static QString TitelMitUhr(const Zeitpunkt& z);

 signals:
  void blockGeklickt(int n);
  void datensatzBefehl(int modus);

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void BaueFlaeche();
  void BaueKopfleiste();
  void BaueUntereLeiste();
  void BaueRadiogruppen();
  void BaueOptionen();
  void BaueMenues();
  QAction* Punkt(QMenu* menue, const char* text, Befehl b);
  void FarbenAnwenden();
  void Titeluhr();
  void KennungBestaetigt();
  void UeberschriftBestaetigt();
  void MehrereDatensaetze(Befehl b);
  void Rufe(Aufruf a);
  void RufeBefehl(Befehl b);
  void ZeitplotNeu();
  void SchaltePolygonOderSkala();
  bool VariablerParameter() const { return s_.ds.varpar != 0; }
  void WennAlleGezeichnet();

  Sitzung& s_;
  Meldungen& m_;
  TFarbschema schema_;
  Leinwand leinwand_;
  bool ersteAnzeige_ = true;
  bool nurSichtbare_ = false;

  std::map<Befehl, std::function<void()>> befehle_;
  std::map<Aufruf, std::function<void()>> aufrufe_;
  std::map<Befehl, QAction*> aktionen_;
  std::array<int, KNOPFANZAHL> knopfzustand_{};
  std::array<QPushButton*, KNOPFANZAHL> knoepfe_{};

  QWidget* flaeche_ = nullptr;
  QFrame* pdatenUeber_ = nullptr;
  QLabel* lKenn_ = nullptr;
  QLabel* lUeber_ = nullptr;
  QLineEdit* eKenn_ = nullptr;
  QLineEdit* eDatum_ = nullptr;
  QLineEdit* eUeber_ = nullptr;
  QFrame* punten_ = nullptr;
  QPushButton* bSw_ = nullptr;
  QPushButton* bInvertieren_ = nullptr;
  QLabel* statusBar_ = nullptr;
  QGroupBox* rgUefkt_ = nullptr;
  QButtonGroup* uefktGruppe_ = nullptr;
  QGroupBox* rgHide_ = nullptr;
  QButtonGroup* hideGruppe_ = nullptr;
  QFrame* poptionen_ = nullptr;
  QFrame* pcursor1_ = nullptr;
  QFrame* pcursor2_ = nullptr;
  QFrame* pmontecarlo_ = nullptr;
  std::array<QMenu*, 4> hauptmenues_{};  // PROGRAMM, DATENSATZ, BERECHNUNG, UMRECHNUNGEN
  std::array<QMenu*, 3> leermenues_{};   // units, several data sets, frequency axis
  QTimer* uhrzeit_ = nullptr;
};

}  // namespace korvane
