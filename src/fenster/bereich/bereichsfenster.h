#pragma once
// The range and input-signal window: nine panels, one of them shown at a time — the sine and the
// general input of the time responses, the time and frequency ranges, the ordinate ranges of the
// time, Bode, Nichols and Nyquist pictures, the values of the variable parameter, the grid of the
// pole-zero plan, the ranges and magnitude range of the 3-D view, and the block parameter of a
// root locus.
//
// Every edit passes the number-entry check when it loses the focus and stores its value at once
// (what a panel edits is saved in `Sicherung` when it opens, and "EINGABE  ABBRECHEN" puts it
// back). The closing buttons apply the rules of bereichsregeln.h and then ask the main window,
// through the callbacks, to draw the picture anew. Closing the window by its title bar cancels
// the open panel.

#include <QString>
#include <array>
#include <functional>
#include <map>
#include <string>

#include "bilder/plots/plotzustand.h"
#include "core/ablauf/rechnung.h"
#include "core/ablauf/sitzung.h"
#include "core/kernel/wurzelort.h"
#include "core/model/bereichsregeln.h"
#include "fenster/basis/festfenster.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace korvane {

class Meldungen;

// The nine panels.
enum class Bereichspanel {
  Psinusein,
  Pallgein,
  Pzeitein,
  Pfreqein,
  Pyachse1ein,
  Pvarpar,
  Pgitter,
  P3dreim,
  Pbetrag,
  Portspar,
};
inline constexpr int BEREICHSPANELE = 10;

// Widths of the left column (value of the last picture) and of the edit column of a range
// panel; the name of the quantity takes the room between them.
struct TPanelspalten {
  int alt = 200;
  int edit = 190;
};

// The range and input-signal window; `TForm4` is the name the original program gives it.
class TForm4 : public Festfenster {
  Q_OBJECT

 public:
  TForm4(Sitzung& sitzung, TPlotZustand& plot, Meldungen& meldungen, QWidget* parent = nullptr);
  ~TForm4() override;

  // The panel of option button `knopf` (OK_BXACHSE, OK_BYACHSE1, OK_BYACHSE2, OK_BVARPAR) of
  // picture `ansicht`; nothing for a button without a panel.
  void BereichOeffnen(Ansicht ansicht, int knopf);
  // The input panels of the menu commands "ANTWORT AUF SINUS- SIGNAL" and
  // "ANTWORT AUF ALLGEMEINES SIGNAL".
  void OeffneSinus();
  void OeffneAllgemein();

  // What the window asks of the main window: picture `ansicht` drawn anew; the time plot started
  // with input `signal` (after an input panel); an input panel cancelled; the main window brought
  // to the front and given the keyboard again (whenever this window closes).
  std::function<void(Ansicht ansicht)> neuZeichnen;
  std::function<void(Signalart signal)> zeitStarten;
  std::function<void()> eingabeAbgebrochen;
  std::function<void()> hauptfensterVorn;

  // The panel shown, or nullptr while the window is closed.
  QFrame* Panel(Bereichspanel p) const { return panele_[static_cast<int>(p)]; }
  bool Offen(Bereichspanel p) const;

  // Event handlers of the 27 edits (exposed for the tests).
  void E4_exit(QLineEdit* edit);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  bool SchliessenErlaubt() override;

 private:
  struct Sicherung {
    TDatensatz ds;
    Einstellungen einstellungen;
    TPlotZustand plot;
  };
  enum class Art { Zeit, Bode, Nichols, Ortskurve };

  void BauePanele();
  QFrame* NeuesPanel(Bereichspanel p, const char* name, int breite, int hoehe);
  QLabel* Text(QFrame* panel, const char* name, const QString& text, int x, int y, int breite,
               int hoehe = 20);
  QLineEdit* Edit(QFrame* panel, const char* name, int x, int y, int breite,
                  std::function<void(QLineEdit&, long double)> speichern);
  QPushButton* Knopf(QFrame* panel, const char* name, const char* text, int x, int y, int breite,
                     void (TForm4::*klick)());
  void Trennbalken(QFrame* panel, int y);
  void Spalten(QFrame* panel, int y, const char* kopf, TPanelspalten sp = {});
  void Zeile(QFrame* panel, int y, const char* alt, const char* name, const char* edit,
             std::function<void(QLineEdit&, long double)> speichern, TPanelspalten sp = {});
  void Schliessknoepfe(QFrame* panel, const char* abbruch, const char* ende,
                       void (TForm4::*abbrechen)(), void (TForm4::*beenden)());

  void Oeffnen(Bereichspanel p);
  void Schliessen();
  void FarbenAnwenden();
  void Setze(const char* name, const std::string& text);  // edit and its left-column label
  QLineEdit* E(const char* name) const;
  QLabel* L(const char* name) const;
  bool VorigeEingabeOk();
  void FokusAuf(const TBereichsbefund& b);
  void Zeichne(Ansicht a);

  // Opening the panels.
  void OeffneZeit();
  void OeffneFrequenz();
  void OeffneOrdinate(Ansicht a, int knopf);
  void OeffneVarpar(Ansicht a);
  void OeffneGitter();
  void OeffneDreiD(bool sigma);
  void OeffneBetrag();
  void OeffneOrt();

  // The closing buttons.
  void BsinusendeClick();
  void BsinusabbrClick();
  void BallgendeClick();
  void BallgabbrClick();
  void BzeitendeClick();
  void BzeitabbrClick();
  void BfreqendeClick();
  void BfreqabbrClick();
  void Byachse1endeClick();
  void Byachse1abbrClick();
  void BbildfuellClick();
  void BvarendeClick();
  void BvarabbrClick();
  void BgitterendeClick();
  void BgitterabbrClick();
  void Bgitter_allesClick();
  void B3dreimendeClick();
  void B3dreimabbrClick();
  void BbendeClick();
  void BbabbrClick();
  void BortendeClick();
  void BortabbrClick();
  void BortlogClick();
  void BortverstaerkungClick();

  // The parameter-locus panel: built in bereichsfenster_ort.cpp.
  void BaueOrtPanel();
  void OrtTexte();

  // The ordinate panel: the axis it edits and its working values.
  TBereichsvorgabe& Achse();
  void OrdinateSpeichern(QLineEdit& edit, long double x, bool oben);

  Sitzung& s_;
  TPlotZustand& plot_;
  Meldungen& m_;
  std::array<QFrame*, BEREICHSPANELE> panele_{};
  std::map<std::string, QLineEdit*> edits_;
  std::map<QLineEdit*, std::function<void(QLineEdit&, long double)>> speichern_;
  Sicherung sicherung_;
  Bereichspanel offen_ = Bereichspanel::Psinusein;
  bool istOffen_ = false;
  bool abgelehnt_ = false;  // the last check refused its text; a closing button waits
  bool stumm_ = false;      // opening or closing: focus changes check nothing

  Ansicht ansicht_ = Ansicht::Blockbild;
  int knopf_ = 0;
  Art ordArt_ = Art::Zeit;
  long double ordMin_ = 0.0L, ordMax_ = 0.0L;        // working values of the ordinate panel
  long double ordMinAlt_ = 0.0L, ordMaxAlt_ = 0.0L;  // what the last picture showed
  long double rechMin_ = 0.0L, rechMax_ = 0.0L;      // the computed extremes
  // Counts and exponents as typed (rounded, not yet integers).
  long double nzeit_ = 0.0L, nfreq_ = 0.0L, ominExp_ = 0.0L, omaxExp_ = 0.0L;
  bool sigma_ = false;  // the 3-D panel edits sigma (else omega)
  TOrtsparameter ort_;  // working values of the parameter-locus panel
};

}  // namespace korvane
