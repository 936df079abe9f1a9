#pragma once
// The polynomial conversion: the data-set window turned into a converter for one real
// polynomial of degree <= 20 between sum form and product form. Its controls live in a layer
// of their own over the window, so the slot list and the conversion never share a control;
// opening the conversion hides the slot list, ending it hides the layer again.

#include <QObject>

#include "core/umrechnung/polyumrechnung.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;

namespace korvane {

class Festfenster;
class Meldungen;
struct Sitzung;

class TPolyUmrechnung : public QObject {
  Q_OBJECT

 public:
  enum class Modus { Keiner, Summenform, Produktform };

  // `fenster` is the data-set window the conversion borrows.
  TPolyUmrechnung(Festfenster& fenster, Sitzung& sitzung, Meldungen& meldungen);

  // The menu command (and the reset): state to its start values, window shown.
  void PolyFensterOeffnen();
  void SummenformEingeben();
  void ProduktformEingeben();
  void PolyUmrechnen();
  void Ruecksetzen();
  void Beenden();
  // The Enter key in row `zeile` of one of the four grids.
  void ZelleEnter(QTableWidget* gitter, int zeile);

  const TPolyZustand& zustand() const { return p_; }
  Modus modus() const { return modus_; }
  QTableWidget* gitter(const char* name) const;

 private:
  void ZeigeSummenformPoly();
  void ZeigeProduktformPoly();
  void Grad(int n);
  void ProduktNotizen();

  Festfenster& fenster_;
  Sitzung& sitzung_;
  Meldungen& meldungen_;
  TPolyZustand p_;
  Modus modus_ = Modus::Keiner;
  QWidget* ebene_ = nullptr;
  QTableWidget* SG_Summ_ = nullptr;
  QTableWidget* SG_real_ = nullptr;
  QTableWidget* SG_imag_ = nullptr;
  QTableWidget* SG_viel_ = nullptr;
  QPushButton* Brechne_poly_ = nullptr;
  QLabel* L_poly_enter_ = nullptr;
};

}  // namespace korvane
