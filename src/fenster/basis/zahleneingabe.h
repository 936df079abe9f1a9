#pragma once
// The check every typed number passes when its edit loses the focus: a comma
// counts as decimal point, texts that are no number or lie outside the caller's
// bounds are refused with one of three messages, and an accepted value can be
// written back into the edit in the caller's number format.
//
// Used by the block entry window ("%.7e") and the range and input-signal
// window ("%.9e"); both accept -1E10..+1E10. The check itself, without a
// widget, is PruefeZahltext (core/plattform/zahltext.h).

#include <optional>
#include <string>
#include <string_view>

#include "core/plattform/zahltext.h"

class QLineEdit;

namespace korvane {

class Meldungen;

// Checks the text of `edit`. On a refusal the error box is shown, the edit keeps
// the text as typed (commas turned into points), gets the focus back and nothing
// is returned; the caller stores nothing. On success the value is returned and,
// with `neuAnzeigen`, the edit shows it in `format` (a caller with a display
// format of its own passes false and writes the edit itself).
std::optional<long double> PruefeZahleneingabe(QLineEdit& edit, std::string_view format,
                                               long double unten, long double oben,
                                               Meldungen& meldungen, bool neuAnzeigen = true);

}  // namespace korvane
