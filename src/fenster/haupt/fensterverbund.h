#pragma once
// Connects the secondary windows to the main window: a click on a block of the
// block diagram opens the block entry window, the data-set menu items open the
// data-set window, and whatever they change is shown when they close.

#include <string>

namespace korvane {

class Cursoranzeige;
class Hauptfenster;
class Meldungen;
struct Sitzung;
class TForm2;
class TForm3;
class TForm4;
class TForm6;
class TPolyUmrechnung;

void VerbindeFenster(Hauptfenster& haupt, TForm2& eingabe, TForm3& datensaetze);

// The range and input-signal window: the range buttons of the pictures and the two input-signal
// commands open its panels; its closing buttons draw the picture anew (an input panel starts the
// time plot, a cancelled one returns to the block diagram).
void VerbindeBereichsfenster(Hauptfenster& haupt, TForm4& bereich);
// The two cursors of the curve pictures on the main window's panels Pcursor1 and Pcursor2,
// switched by "Cursor einschalten". Owned by the window.
Cursoranzeige& VerbindeCursor(Hauptfenster& haupt);

// The conversion commands open the conversion window; while it is shown the main menu is
// disabled, and when it closes the block diagram comes back.
void VerbindeUmrechnung(Hauptfenster& haupt, TForm6& umrechnung);
// "POLYNOM [ SUMMENFORM <---> PRODUKTFORM ]" opens the polynomial conversion in the data-set
// window (whose closing already brings the block diagram back).
void VerbindePolynom(Hauptfenster& haupt, TPolyUmrechnung& polynom);

// "BEENDEN" answered Yes keeps the current data set for the next run in slot
// "XX" of `ordner` (empty: the working folder). A failed write has shown its
// message and quitting goes on; closing the window by other means writes nothing.
void VerbindeLetztenLauf(Hauptfenster& haupt, Sitzung& sitzung, Meldungen& meldungen,
                         const std::string& ordner = {});

}  // namespace korvane
