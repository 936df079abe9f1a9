#pragma once
// The texts of the list of every block type in the entry window: the number and
// name of a type, then its formula as the catalogue draws it.

#include <QString>

namespace korvane {

// "16  PT2 c" and the formula lines of type t (1..22) below it; the lines keep
// their blanks, so numerator and denominator stay over the fraction bar in a
// fixed-pitch font.
QString Typenlistentext(int t);

// The non-blank hint lines of type t, one per line, with runs of blanks closed
// up: what the type does not allow, shown as the tooltip of its list entry.
QString Typenhinweis(int t);

}  // namespace korvane
