#pragma once
// The picture control of the main window: starts a picture from a menu command, forwards clicks
// on the option panel and the status bar to the picture on screen (through the table of
// pictures) and carries out what the picture answers. After every drawing call the window takes
// over the picture's button states, captions, status text and heading, and shows the canvas.

#include <QString>
#include <optional>

#include "bilder/bildtafel/bildtafel.h"
#include "bilder/plots/plotzustand.h"
#include "core/ablauf/rechnung.h"

namespace korvane {

class Leinwand;
class Meldungen;
struct Sitzung;
struct TFarbschema;

// What the picture control needs of the main window.
class Bildflaeche {
 public:
  virtual ~Bildflaeche() = default;
  virtual Leinwand& BildLeinwand() = 0;
  virtual const TFarbschema& BildSchema() const = 0;
  // A new picture replaces the panels of the block diagram and of the cursors by the option
  // panel.
  virtual void NeuesBild() = 0;
  // The option panel as the picture set it (states and captions), the status text and the
  // heading; then the canvas is shown.
  virtual void BildUebernehmen(const TOptionsfeld& optionen, const QString& statustext,
                               const QString& ueberschrift) = 0;
  virtual void ZeigeBlockbild() = 0;
  virtual void Variationsverbot() = 0;
};

// The range windows a picture opens by its axis buttons and "Var. Parameter ". Until one is
// set, a click on those buttons does nothing.
class Bereichsoeffner {
 public:
  virtual ~Bereichsoeffner() = default;
  // The range window of option button `knopf` (OK_BXACHSE, OK_BYACHSE1, OK_BYACHSE2,
  // OK_BVARPAR) for picture `ansicht`.
  virtual void BereichOeffnen(Ansicht ansicht, int knopf) = 0;
};

// The two cursors of the curve pictures. Until they are set, "Cursor einschalten" does nothing.
class Cursorsteuerung {
 public:
  virtual ~Cursorsteuerung() = default;
  virtual void CursorSchalten() = 0;
};

class Bildsteuerung {
 public:
  Bildsteuerung(Sitzung& s, Meldungen& m, Bildflaeche& flaeche);

  TPlotZustand& plot() { return plot_; }
  Bildtafel& tafel() { return tafel_; }
  void SetzeBereichsoeffner(Bereichsoeffner* b) { bereich_ = b; }
  void SetzeCursorsteuerung(Cursorsteuerung* c) { cursor_ = c; }

  // True when picture `a` exists (a menu command of a picture still to come does nothing).
  bool HatBild(Ansicht a) const { return tafel_.Fuer(a) != nullptr; }
  // A menu command: what the picture sets first (`signal`: the kind of input of a time
  // response), then the picture computed and drawn.
  void Starte(Ansicht a, std::optional<Signalart> signal);
  // A picture from a range window, drawn again from its first curve.
  void Neuzeichnen(Ansicht a);
  void Sbar_klick();
  void Optionsknopf(int knopf);
  // The screen state (`Sitzung::schirm`) is written here and by the pictures only; the window
  // reports what it showed itself.
  void Vorspann();
  void BlockbildGezeigt();
  void TeilfunktionenGezeigt();
  void Ausfuehren(const TAuftrag& auftrag);

 private:
  TBildKontext Kontext();
  void Zeichne(Bild& bild);
  void Uebernehmen();

  Sitzung& s_;
  Meldungen& m_;
  Bildflaeche& flaeche_;
  TPlotZustand plot_;
  Bildtafel tafel_;
  Bereichsoeffner* bereich_ = nullptr;
  Cursorsteuerung* cursor_ = nullptr;
};

}  // namespace korvane
