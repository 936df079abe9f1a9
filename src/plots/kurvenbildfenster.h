#pragma once
// Hooks the time plot and the Bode diagram into the main window: their menu commands, the option
// buttons that redraw them, the status-bar stepping through their curves and the redraw after a
// text display. After every drawing call the window takes over the picture's button states,
// captions, status text and heading, and shows the canvas.

namespace korvane {

class Hauptfenster;
struct TPlotZustand;

// Installs the hooks. `plot` must live as long as the window. Hooks for other pictures that are
// already set for the curve stepping and the redraw are kept and called for those pictures.
void VerbindeKurvenbilder(Hauptfenster& haupt, TPlotZustand& plot);

}  // namespace korvane
