#pragma once
// The block entry window: the user picks the type of one block of the loop,
// types its parameter values, marks a variable parameter and its four values.
// Every accepted change goes straight into the session's data set; there is no
// cancel. The window leaves only through the block check of the type, whether
// by "Eingabe  beenden" or by the title bar.

#include <QString>
#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "core/model/datensatz.h"
#include "fenster/basis/festfenster.h"

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace korvane {

class Meldungen;
struct Sitzung;
struct TFarbschema;

// The block entry window; `TForm2` is the name the original program gives it.
class TForm2 : public Festfenster {
  Q_OBJECT

 public:
  TForm2(Sitzung& sitzung, Meldungen& meldungen, QWidget* parent = nullptr);
  ~TForm2() override;

  // Opens the window for block n (1..4) of the loop with type group 1.
  void OeffneFuerBlock(int n);

  // What the entry edit is editing: 0 nothing yet, 1..15 parameter j,
  // 100 * k the k-th value of the variable parameter.
  int Eingabefeld() const { return Eingabefeld_; }

 signals:
  // The block passed its check and the window is closed. The main window shows
  // `datumsstempel` in its date field (the data set's own stamp stays) and
  // the block diagram.
  void EingabeBeendet(const QString& datumsstempel);

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Aktivieren();
  void RGWahlClick(int i);
  void AlleTypenClick();
  void TypenlisteClick(int zeile);
  void TypAuswaehlen(int typ);
  void BClick(int j);
  void BvarClick(int k);
  void BfestClick(int j);
  void B_EndeClick();
  void E_eingabeExit();
  void E_eingabeEnter();

  bool OffeneEingabeAbschliessen();
  bool BlockPruefen();
  void Beenden();

  void NeuZeigen();
  void ZeichneTypPanel();
  void ZeichneParameterPanel();
  void RGWahlAuswahlZeigen();
  void WertBearbeiten(int feld, int y);
  void EingabeVerlassen();
  void FokusZurueckInsEdit();

  TTeilfunktion& Block();
  int Typ() const;
  int ZeileY(int feld) const;
  TFarbschema Schema() const;

  Sitzung& sitzung_;
  Meldungen& meldungen_;

  int Eingabefeld_ = 0;
  std::string vorgabeText_;      // what was put into the edit; unchanged text stores nothing
  bool pruefungLaeuft_ = false;  // the edit is being checked (message boxes move the focus)
  bool abgelehnt_ = false;       // the edit's present text was refused and not changed since
  bool alleTypen_ = false;       // the list of every catalogue type is the choice in use

  QGroupBox* RGWahl_ = nullptr;
  QButtonGroup* wahlGruppe_ = nullptr;
  // Beside the four offered types: every type of the catalogue, picked from a
  // list that shows each with its formula.
  QRadioButton* RBalle_ = nullptr;
  QListWidget* LB_typen_ = nullptr;
  std::array<QPushButton*, MAXPAR> B_{};
  std::array<QPushButton*, MAXPAR> Bfest_{};
  std::array<QPushButton*, VARWERTE> Bvar_{};
  QLineEdit* E_eingabe_ = nullptr;
  QPushButton* B_Ende_ = nullptr;
};

// A block value as the entry window writes it: "+" or "-" and "%.7e" of the
// magnitude, or " 0.000000" for exactly 0.
std::string BlockwertText(long double x);

}  // namespace korvane
