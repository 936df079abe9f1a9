#pragma once
// Arguments shared by the curve pictures of korvane-cli render.

#include <string>

#include "core/ablauf/sitzung.h"
#include "core/plattform/meldungen.h"

namespace korvane::cli {

// Reads the data-set file `datei` into the session; false after the reader's message.
bool LiesBildDatensatz(const std::string& datei, Sitzung& s, Meldungen& m);

// "--kurve K": a curve count from 1 up.
bool KurvenZahl(const std::string& text, int& kurven);

}  // namespace korvane::cli
