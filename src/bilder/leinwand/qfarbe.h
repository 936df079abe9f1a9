#pragma once
// The one conversion from the program's colour values to Qt's: the canvas paints with it, and the
// windows colour their widgets with it.

#include <QColor>

#include "core/plattform/farbe.h"

namespace korvane {

inline QColor AlsQColor(Farbe f) {
  return QColor(RotAnteil(f), GruenAnteil(f), BlauAnteil(f));
}

}  // namespace korvane
