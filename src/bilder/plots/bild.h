#pragma once
// The interface of every picture drawn on the canvas: compute it, draw it whole from what was
// computed, draw one more curve into it, and say what a click on one of its option buttons or on
// the status bar asks for. A picture keeps no state of its own: what it computes and what it must
// remember between clicks lives in the session and the picture state of the context. The window
// carries the returned order out.

#include <optional>
#include <string>

#include "bilder/plots/bildkontext.h"

namespace korvane {

// Text displays that are shown over a picture without becoming its `Ansicht` (a status-bar
// click brings the picture back).
enum class Anzeige { Uebertragungsfunktion, Kennwerte, Stabilitaet, Frequenzkennwerte };

// What a click asks the window to do.
enum class AuftragArt {
  Nichts,
  Bild,       // compute and draw picture `ansicht` anew
  Kurve,      // draw curve `kurve` into the picture on screen
  Knoepfe,    // the picture changed in place: take over buttons, texts and canvas
  Anzeige,    // show the text display `anzeige`
  Bereich,    // open the range window of option button `knopf` for picture `ansicht`
  Cursor,     // switch the cursors on or off
  Verbot,     // refuse: the command needs a loop without a variable parameter
  Blockbild,  // back to the block diagram
};

struct TAuftrag {
  AuftragArt art = AuftragArt::Nichts;
  Ansicht ansicht = Ansicht::Blockbild;
  int kurve = 0;
  int knopf = 0;
  korvane::Anzeige anzeige = korvane::Anzeige::Uebertragungsfunktion;

  static TAuftrag Nichts() { return {}; }
  static TAuftrag Neu(Ansicht a) { return {AuftragArt::Bild, a}; }
  static TAuftrag NaechsteKurve(Ansicht a, int k) { return {AuftragArt::Kurve, a, k}; }
  static TAuftrag KnoepfeUebernehmen() { return {AuftragArt::Knoepfe}; }
  static TAuftrag Zeige(korvane::Anzeige z) {
    return {AuftragArt::Anzeige, Ansicht::Blockbild, 0, 0, z};
  }
  static TAuftrag Bereichsfenster(Ansicht a, int knopf) {
    return {AuftragArt::Bereich, a, 0, knopf};
  }
  static TAuftrag CursorSchalten() { return {AuftragArt::Cursor}; }
  static TAuftrag Variationsverbot() { return {AuftragArt::Verbot}; }
  static TAuftrag ZumBlockbild() { return {AuftragArt::Blockbild}; }
  bool operator==(const TAuftrag&) const = default;
};

class Bild {
 public:
  virtual ~Bild() = default;

  // What a menu command sets before the picture is computed; `signal` is the kind of input of a
  // time response (a Signalart value). The base sets nothing.
  virtual void Vorbereiten(TBildKontext& k, int signal);

  // Computes what the picture shows into the session (curve store, results) or the picture
  // state. False when the calculation failed (the message is given): then Zeichnen must not
  // follow and the screen stays as it was.
  virtual bool Rechnen(TBildKontext& k) = 0;

  // Draws the whole picture from what the last successful Rechnen left (its first curve, or all
  // of a Monte-Carlo run); sets `Ansicht`, the option panel, the status text and the heading in
  // the context. Calculates nothing, so a picture can be drawn again as often as wanted.
  virtual void Zeichnen(TBildKontext& k) = 0;

  // Rechnen and, when it succeeded, Zeichnen: what a menu command does. False when the
  // calculation failed: nothing is drawn.
  bool Erstellen(TBildKontext& k);

  // Draws curve `kurve` into the picture on screen, with its status text.
  virtual void ZeichneKurve(TBildKontext& k, int kurve) = 0;

  // A click on option button `knopf` (OK_BFKT1 ... OK_BBLOCKBILD). The base answers the three
  // lower buttons the same way for every picture: the range window of the variable parameter,
  // the cursors and the block diagram.
  virtual TAuftrag Knopf(TBildKontext& k, int knopf);

  // The picture's share of a status-bar click, after the shared part of the protocol (see
  // Bildtafel::Sbar_klick). The base steps through the curves while some remain and then makes
  // the cursor and, with a variable parameter, "Var. Parameter " usable.
  virtual TAuftrag Statusleiste(TBildKontext& k);
};

// The base's answer to option button `knopf`, for pictures that answer some buttons themselves.
TAuftrag BildBasisKnopf(TBildKontext& k, int knopf);

// While curves of the picture remain to be drawn: counts the next one and returns the order to
// draw it; otherwise nothing.
std::optional<TAuftrag> NaechsteKurveAuftrag(TBildKontext& k);

}  // namespace korvane
