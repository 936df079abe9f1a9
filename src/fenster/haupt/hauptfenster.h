#pragma once
// The main window: menu bar, header strip with caption, heading and date, the
// canvas with the block diagram or a picture, the option panel of the pictures,
// the G/A radio group, the lower strip with the display buttons and the
// clickable status bar. Its menus and their dispatch come from the command
// table (befehlstabelle.h); the pictures are driven by the picture control
// (bildsteuerung.h), to which the option buttons and the status bar are handed.
//
// Geometry: the client area below the menu bar is 1020 x 694 pixels; every
// control sits at its fixed pixel position in it, and the canvas (Leinwand,
// 1024 x 740) is painted underneath at (0, 0) of that area. On high-DPI screens
// Qt scales the whole client area (controls and canvas alike), so positions
// keep their relation.
//
// The secondary windows learn of the window's commands through its signals
// (a block clicked, a data-set command) and call Aktiv() when they close (and
// only then: the window system's activation event is ignored, since it also
// fires after every message box and would wipe the picture on screen).

#include <QString>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "bilder/leinwand/leinwand.h"
#include "core/ablauf/sitzung.h"
#include "core/model/farbschema.h"
#include "core/plattform/meldungen.h"
#include "fenster/basis/festfenster.h"
#include "fenster/haupt/befehlstabelle.h"
#include "fenster/haupt/bildsteuerung.h"

class QAction;
class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

namespace korvane {
class MonteCarloFeld;
class Kreiswahl;
}  // namespace korvane

namespace korvane {

enum DatensatzModus : int { DS_EINLESEN = 1, DS_ABSPEICHERN = 2, DS_LOESCHEN = 3 };
// The entry commands of the conversion window.
enum UmrechnungsModus : int {
  UMR_SUMME = 1,
  UMR_PRODUKT = 2,
  UMR_PBZ = 3,
  UMR_ZEIT = 4,
  UMR_POLYNOM = 5
};

inline constexpr int CLIENT_BREITE = 1020;  // client area below the menu bar
inline constexpr int CLIENT_HOEHE = 694;
inline constexpr int STATUS_HOEHE = 19;

// The main window, `TForm1` of the original program.
class Hauptfenster : public Festfenster, public Bildflaeche {
  Q_OBJECT

 public:
  Hauptfenster(Sitzung& sitzung, Meldungen& meldungen, QWidget* parent = nullptr);
  ~Hauptfenster() override;

  // "BEENDEN" answered Yes writes the data set to slot "XX" through this; it
  // shows its own message on failure, and the program closes anyway.
  std::function<void()> schreibeSlot99;
  // Ends the program when the window closes (by default the application
  // quits, even while hidden secondary windows exist); tests replace it.
  std::function<void()> programmEnde;

  // ---- the window's own routines ----
  // Lays the window out and shows the block diagram: on the first show and
  // whenever a secondary window of the program closes.
  void Aktiv();
  // Menu prelude of the picture commands.
  void MenueVorspann();
  // Returns to the home picture.
  void ZeigeBlockbild() override;
  // The text listing of the four blocks, from the data-set menu.
  void ZeigeTeilfunktionen();
  // Confirmation, then reset of the block table.
  void RuecksetzenMitFrage();
  // Reset of the block table without asking (also after a several-data-set plot).
  void Ruecksetzen();
  // Information box that refuses a command while a parameter is variable.
  void Variationsverbot() override;
  // Click on the status bar: the next curve, or back from a text display.
  void Sbar_klick();
  // Mouse button pressed on the drawing area at client pixel (x, y).
  void Mausdown(int x, int y);
  // On the root locus: the read-out at client pixel (x, y), and "WERT ÜBERNEHMEN", which writes
  // the value read into the data set and returns to the block diagram (wurzelortcursor.cpp).
  void WurzelortKlick(int x, int y);
  void WertUebernehmenKlick();
  // Click on item `index` of the G/A radio group.
  void RG_uefktClick(int index);
  // Click on option-panel button k.
  void OptionsknopfClick(int k);
  // Runs menu command b exactly as choosing its menu item does.
  void Ausfuehren(Befehl b);

  // Shows caption, date stamp and G/A choice of the current data set (after a
  // data set was read, for instance).
  void ZeigeDatensatz();
  // The date field alone (the block entry window shows the time of the entry there).
  void ZeigeDatum(const QString& datum);
  // The text of the caption edit (what "ABSPEICHERN" stores), and a text put there.
  QString Kennungstext() const;
  void ZeigeKennung(const QString& text);

  // Option panel: state (KZ_VERSTECKT, KZ_GESPERRT, KZ_FREI) of button k.
  int& Knopfzustand(int k) { return optionen_.Knopfzustand(k); }
  int Knopfzustand(int k) const { return optionen_.Knopfzustand(k); }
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
  QMenuBar* menuBar() const { return menueleiste_; }
  QMenu* Menu(Menue m) const { return menues_.at(m); }

  // The current colour scheme, rebuilt from the display flags.
  const TFarbschema& Schema() const { return schema_; }
  void FarbschemaNeu();

  // Hidden-lines choice of the 3-D view: true for "nur sichtbare".
  bool NurSichtbareLinien() const { return nurSichtbare_; }
  void SetzeLinienwahlZurueck();

  // Panels the pictures fill and show.
  QFrame* Optionspanel() const { return poptionen_; }
  QFrame* Cursorpanel(int c) const { return c == 1 ? pcursor1_ : pcursor2_; }
  QFrame* MonteCarloPanel() const { return pmontecarlo_; }
  // The Monte-Carlo panel's start buttons: prelude, the nominal values kept by the pipeline, the
  // step response or the Bode diagram with all curves.
  void MonteCarloStarten(bool bode);
  void MonteCarloAbbrechen();
  QGroupBox* LinienWahl() const { return rgHide_; }

  Sitzung& sitzung() { return s_; }
  Meldungen& meldungen() { return m_; }
  Bildsteuerung& steuerung() { return *steuerung_; }

  // Top-left corner of the window on a screen of that size, as the original
  // placed its 1024 x 740 window (28 pixels kept for the task bar).
  static QPoint FensterPosition(QSize bildschirm);

  // ---- what the picture control needs (Bildflaeche) ----
  Leinwand& BildLeinwand() override { return leinwand(); }
  const TFarbschema& BildSchema() const override { return schema_; }
  void NeuesBild() override;
  void BildUebernehmen(const TOptionsfeld& optionen, const QString& statustext,
                       const QString& ueberschrift) override;

 signals:
  void blockGeklickt(int n);
  void datensatzBefehl(int modus);
  // "ANTWORT AUF SINUS- SIGNAL" or "ANTWORT AUF ALLGEMEINES SIGNAL" after the prelude: the input
  // panel of `signal` (a Signalart value) is to open.
  void eingangBefehl(Signalart signal);
  void umrechnungsBefehl(int modus);
  // "ENTWURF" after the prelude: the design window is to open on the data set.
  void entwurfBefehl();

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
  void FarbenAnwenden();
  void KennungBestaetigt();
  void UeberschriftBestaetigt();
  void EigenerBefehl(Befehl b);
  void Bildbefehl(const TBefehlszeile& zeile);
  void HeaderFokusAbgeben();
  void MonteCarloPanelVerbergen();
  bool VariablerParameter() const { return s_.ds.varpar != 0; }

  Sitzung& s_;
  Meldungen& m_;
  TFarbschema schema_;
  bool ersteAnzeige_ = true;
  bool nurSichtbare_ = false;
  std::optional<long double> ortswert_;  // the value of the last read-out on the root locus
  std::unique_ptr<Bildsteuerung> steuerung_;

  std::map<Befehl, QAction*> aktionen_;
  TOptionsfeld optionen_;
  std::array<QPushButton*, OPTIONSKNOEPFE> knoepfe_{};

  QMenuBar* menueleiste_ = nullptr;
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
  Kreiswahl* rgKreis_ = nullptr;
  QGroupBox* rgHide_ = nullptr;
  QButtonGroup* hideGruppe_ = nullptr;
  QFrame* poptionen_ = nullptr;
  QFrame* pcursor1_ = nullptr;
  QFrame* pcursor2_ = nullptr;
  QFrame* pmontecarlo_ = nullptr;
  MonteCarloFeld* mcfeld_ = nullptr;
  std::map<Menue, QMenu*> menues_;
};

}  // namespace korvane
