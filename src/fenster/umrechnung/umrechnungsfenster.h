#pragma once
// The conversion window: an image function F(s) entered in sum form, in product form, as
// partial fractions or as a time function, one panel per form, converted with "UMRECHNEN UND
// ANZEIGEN" into the result page with all three forms and the summands of f(t).
//
// Values in the grids are taken over only with the Enter key; every grid shares one handler
// (ZelleEnter) that checks the cell, stores the value, moves the cursor and refreshes the
// panel's grids from the stores. While the window is shown the main menu is disabled
// (HauptmenueAktiv(false)); closing it by any means enables it again.

#include <QString>
#include <array>
#include <map>

#include "core/umrechnung/bildfunktion.h"
#include "core/umrechnung/pbzumrechnung.h"
#include "core/umrechnung/zeitumrechnung.h"
#include "fenster/basis/festfenster.h"

class QButtonGroup;
class QFont;
class QLabel;
class QPushButton;
class QTableWidget;

namespace korvane {

class Meldungen;
struct Sitzung;
struct TFarbschema;

// The font a grid cell is drawn in: the grid's own font, made smaller step by step until `text`
// fits `breite` pixels. The columns were laid out for a narrower face; a label, row number or value
// cut off with "…" (an exponent lost) would be misread.
QFont ZellenSchrift(const QFont& schrift, const QString& text, int breite);

// The conversion window; `TForm6` is the name the original program gives it.
class TForm6 : public Festfenster {
  Q_OBJECT

 public:
  enum class Seite { Keine, Summe, Produkt, Pbz, Zeit, Ergebnis };

  TForm6(Sitzung& sitzung, Meldungen& meldungen, QWidget* parent = nullptr);
  ~TForm6() override;

  // The entry commands of the menu.
  void EingabeSummenform();
  void EingabeProduktform();
  void EingabePartialbrueche();
  void EingabeZeitfunktion();

  // The Enter key in cell (zeile, spalte) of a grid.
  void ZelleEnter(QTableWidget* gitter, int zeile, int spalte);
  // The type radio group of a partial-fraction or time-function row.
  void TypGewaehlt(TRaster raster, int zeile, int typ);
  // "UMRECHNEN UND ANZEIGEN" of the current panel.
  void Umrechnen();

  Seite seite() const { return seite_; }
  const TBildfunktion& bildfunktion() const { return f_; }
  const TPbzTabelle& pbzTabelle() const { return pbz_; }
  const TZeitTabelle& zeitTabelle() const { return zeit_; }
  QTableWidget* gitter(TRaster r) const;

 signals:
  void HauptmenueAktiv(bool aktiv);

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void FensterVorbereiten(QWidget* panel, Seite s);
  void Abbrechen();
  void BaueSumme();
  void BaueProdukt();
  void BaueTabelle(bool zeit);
  QTableWidget* NeuesGitter(QWidget* panel, TRaster r, const char* name, QRect geo, int zeilen,
                            int spalten);
  void ZeigeSummenfelder();
  void ZeigeProduktfelder();
  void ZeigePbzZeilen();
  void ZeigeZeitZeilen();
  void Cursor(const TZelle& z);
  void ZeigeErgebnisseite();
  void TabelleNachUmrechnung();
  TFarbschema Schema() const;

  Sitzung& sitzung_;
  Meldungen& meldungen_;
  Seite seite_ = Seite::Keine;
  TBildfunktion f_;
  TPbzTabelle pbz_;
  TZeitTabelle zeit_;

  QWidget* P_Summe_ = nullptr;
  QWidget* P_Produkt_ = nullptr;
  QWidget* P_pbz_ = nullptr;
  QWidget* P_Zeit_ = nullptr;
  QPushButton* B_zurueck_ = nullptr;
  std::map<TRaster, QTableWidget*> gitter_;
  std::array<QButtonGroup*, PBZ_ZEILEN + 1> RG_pbz_{};
  std::array<QButtonGroup*, ZEIT_ZEILEN + 1> RG_zeit_{};
};

}  // namespace korvane
