#pragma once
// "ENTWURF" opens the design window on the current data set; when it closes (whether its values
// were taken over or not) the main window shows the block diagram again.

namespace korvane {

class Entwurfsfenster;
class Hauptfenster;

void VerbindeEntwurf(Hauptfenster& haupt, Entwurfsfenster& entwurf);

}  // namespace korvane
