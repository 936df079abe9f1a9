#pragma once
// The block diagram (the home picture of the main window) and the listing of
// the current blocks' parameter values, drawn onto a Leinwand.
//
// These routines only draw; they change no state. The main window does the
// rest of "show block diagram" around them: reset the block table when a
// several-data-set list is pending, set BlockbildAngezeigt, show the menus,
// edits, strips and the status text below.

#include <string>

#include "bilder/leinwand/leinwand.h"
#include "core/ablauf/sitzung.h"
#include "core/model/farbschema.h"

namespace korvane {

// Heading and status-bar texts of the two pictures.
inline constexpr const char* BLOCKBILD_STATUSTEXT =
    "  WÄHLEN SIE IM MENUE      ODER    KLICKEN SIE ZUR EINGABE ODER ÄNDERUNG VON DATEN DER "
    "TEILFUNKTIONEN  IM BLOCKBILD";
inline constexpr const char* TEILFUNKTIONEN_UEBERSCHRIFT =
    "ANZEIGE DER AKTUELL EINGEGEBENEN TEILFUNKTIONEN";
// Status text of the current-blocks display; names the status bar's colour.
std::string TeilfunktionenStatustext(const TFarbschema& schema);

// The canvas part of "show block diagram": clears the canvas in the window
// colour, sets the canvas font (Arial, -12, foreground colour), pen and brush,
// and draws the block diagram.
// With a closed loop chosen (G(s) mode only) the diagram shows it closed.
void BlockbildZeigen(Leinwand& lw, const TDatensatz& ds, const TFarbschema& schema,
                     Kreisverhalten kreis = Kreisverhalten::Offen);

// Draws the block diagram: the input box and arrow (G(s) mode only), the output
// box, the system box with its title, the four block boxes with their type
// names, the variable-parameter mark and the output arrow. Uses the current
// font name; the font height is 15 pixels while drawing and restored afterwards.
void ZeichneBlockbild(Leinwand& lw, const TDatensatz& ds, const TFarbschema& schema,
                      Kreisverhalten kreis = Kreisverhalten::Offen);

// The canvas part of "show current blocks": clears the canvas and lists the
// parameters of blocks 1..4, and the four values of the variable parameter
// in a box at the bottom left when that parameter is listed.
void TeilfunktionenZeigen(Leinwand& lw, const TDatensatz& ds, const TFarbschema& schema);

// A parameter value as the listing writes it: sign and "%.6e" of the
// magnitude ("-5.000000E-001"), or " 0.00000" for exactly 0.
std::string Parameterwerttext(long double wert);

// The same for the session's data set, in the colour scheme of its display flags, with the
// loop as chosen.
void BlockbildZeigen(Leinwand& lw, const Sitzung& s);
void TeilfunktionenZeigen(Leinwand& lw, const Sitzung& s);

// Block (1..4) under a mouse press on the block diagram, 0 for none. Only the
// inner height 250..380 of the system box counts; the columns 385, 515 and 645
// that two boxes share select nothing.
int BlockAnPunkt(int x, int y);

}  // namespace korvane
