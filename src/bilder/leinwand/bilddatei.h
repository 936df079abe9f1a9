#pragma once
// A picture on the canvas as a file: PNG with the pixels of the canvas, SVG and PDF as vectors
// from the replay of its drawing calls (Leinwand::Wiedergeben), so lines and texts stay sharp at
// any zoom.

#include <string>

#include "bilder/leinwand/leinwand.h"

namespace korvane {

enum class Bildformat { Png, Svg, Pdf, Unbekannt };

// By the extension of `name` (case does not matter).
Bildformat BildformatAusName(const std::string& name);
// "png", "svg" or "pdf".
Bildformat BildformatAusText(const std::string& text);

// Writes the canvas to `pfad`; false with a German message in `fehler` when the file cannot be
// written. `titel` goes into the document's title (SVG, PDF).
bool BildSpeichern(const Leinwand& lw, const std::string& pfad, Bildformat format,
                   const std::string& titel, std::string& fehler);

// The black-and-white print: the page colour white, every other colour black.
Farbe SchwarzWeiss(Farbe farbe, Farbe grund);

}  // namespace korvane
