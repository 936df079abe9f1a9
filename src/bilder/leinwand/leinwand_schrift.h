#pragma once
// The one place where the original's font names become fonts of this machine.
//   "Arial"         -> Liberation Sans (metric-compatible)
//   "Letter Gothic" -> Inconsolata, set to a pitch of 0.48 em (5.76 px per character
//                      at 12 px), see SchriftFuer
//   "Courier"       -> Liberation Mono
// The faces come from Debian's fonts-liberation2 and fonts-inconsolata and are
// loaded from their files, so the result does not hang on fontconfig's guesses.

#include <QFont>
#include <QString>

namespace korvane {

// Font for an original font name and a pixel height (a negative height, as the
// original writes character heights, counts as its magnitude).
QFont SchriftFuer(const QString& name, int pixelHoehe, bool fett = false);

// Family actually used for an original name (after loading the font files).
QString FamilieFuer(const QString& name);

// True when a font file of each of the three faces is there, so no text needs a font of the
// system's font configuration.
bool EigeneSchriftenVorhanden();

}  // namespace korvane
