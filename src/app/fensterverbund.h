#pragma once
// Connects the secondary windows to the main window: a click on a block of the
// block diagram opens the block entry window, the data-set menu items open the
// data-set window, and whatever they change is shown when they close.

namespace korvane {

class Hauptfenster;
class TForm2;
class TForm3;

void VerbindeFenster(Hauptfenster& haupt, TForm2& eingabe, TForm3& datensaetze);

}  // namespace korvane
