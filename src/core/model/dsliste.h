#pragma once
// The list of slot numbers for the several-data-set plots, read from the
// picture heading: the user types e.g. "3 7 12" into the heading and then picks
// one of the "( mehrere Datensätze )" commands.

#include <string_view>
#include <vector>

namespace korvane {

inline constexpr int DSLISTE_MAX = 10;  // slot numbers the list can hold

// Slot numbers of the heading text, at most DSLISTE_MAX of them.
// "_" is dropped, "," "." ";" separate like a blank; every piece must be a
// whole number 1..99 (slot 0 would mean "no file", negative numbers would build
// odd file names). Any piece that is no such number (letters, an empty piece
// from two blanks in a row, an empty heading) makes the whole list empty, and
// the command then shows the ordinary picture of the current data set.
// Numbers beyond the tenth are ignored.
std::vector<int> ZerlegeDsliste(std::string_view ueberschrift);

}  // namespace korvane
