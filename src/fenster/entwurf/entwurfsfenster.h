#pragma once
// The design window "ENTWURF": the four parts of the design view on its canvas and, below them,
// three slider rows (block or loop gain K, parameter, range, linear or logarithmic, the slider
// itself) with "ÜBERNEHMEN" and "VERWERFEN". The sliders work on a copy of the data set: nothing
// reaches the session's data set until ÜBERNEHMEN writes the values into the blocks and the
// window closes; VERWERFEN and the title bar close it without writing.
//
// A slider position whose value the block type refuses is not taken: the slider goes back to the
// last value that passed and the status line says why. The locus over a slider's parameter is
// computed when the slider is taken in hand (by the mouse or the keyboard) and stays while it
// moves, since the other values stay; only the pole marks move with it.

#include <array>
#include <memory>
#include <string>

#include "bilder/plots/entwurfsbild.h"
#include "core/ablauf/entwurf.h"
#include "core/model/farbschema.h"
#include "fenster/basis/festfenster.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSlider;

namespace korvane {

class Meldungen;
struct Sitzung;

class Entwurfsfenster : public Festfenster {
  Q_OBJECT

 public:
  Entwurfsfenster(Sitzung& sitzung, Meldungen& meldungen, QWidget* parent = nullptr);
  ~Entwurfsfenster() override;

  // Starts a design on the session's data set and shows the window.
  void Oeffnen();

  // "ÜBERNEHMEN" and "VERWERFEN".
  void UebernehmenClick();
  void VerwerfenClick();

  // The design on screen (for the tests and the benchmark).
  const Entwurfsrechner& rechner() const { return *rechner_; }
  const std::string& Statustext() const { return status_; }
  QSlider* Schieber(int i) const { return zeilen_[i - 1].schieber; }
  const TOrtsPuffer& ortPuffer() const { return ortPuffer_; }

 signals:
  // ÜBERNEHMEN wrote the values into the data set.
  void Uebernommen();

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  struct Zeile {
    QComboBox* block = nullptr;
    QComboBox* par = nullptr;
    QLineEdit* min = nullptr;
    QLineEdit* max = nullptr;
    QCheckBox* log = nullptr;
    QSlider* schieber = nullptr;
  };

  void BaueZeile(int i);
  // Puts the binding of slider i into its controls (without reacting to them).
  void ZeigeZeile(int i);
  // A control of row i changed the binding.
  void BlockGewaehlt(int i);
  void BindungGeaendert(int i);
  // The slider of row i was taken in hand or moved to position `stufe`.
  void Greifen(int i);
  void SchieberBewegt(int i, int stufe);
  void Zeichnen();
  std::string Grundstatus() const;

  Sitzung& s_;
  Meldungen& m_;
  TFarbschema farben_;
  std::unique_ptr<Entwurfsrechner> rechner_;
  std::array<Zeile, ENTWURF_SCHIEBER> zeilen_{};
  QPushButton* uebernehmen_ = nullptr;
  QPushButton* verwerfen_ = nullptr;
  std::string status_;
  TOrtsPuffer ortPuffer_;  // the locus part between draws
  bool sperre_ = false;    // controls being filled: their signals change nothing
};

}  // namespace korvane
