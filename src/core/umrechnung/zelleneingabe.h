#pragma once
// The checks of a value typed into a grid of the conversion tools, with their messages. Only
// the Enter key takes a value over; the window calls Zellenwert with the cell text and stores
// the result only when it is accepted.

#include <string>
#include <string_view>

namespace korvane {

enum class TZellenart {
  Gleitkomma,       // -1E+99 .. +1E+99, "," read as "."
  Winkel,           // -360 .. +360 degrees, "," read as "."
  PbzN,             // whole number, |x| <= 5, stored as its magnitude
  Vielfachheit,     // whole number, |x| <= 5, stored as its magnitude (vo, vx)
  ZeitN,            // whole number, |x| <= 4, stored as its magnitude
  PolyVielfachheit  // whole number 0..5 of the polynomial conversion (no magnitude taken)
};

struct TZellenwert {
  bool ok = false;
  long double wert = 0;  // the value to store (a magnitude for the whole-number kinds)
  std::string zelltext;  // the text to write back into the cell (commas replaced)
  std::string meldung;   // the error box text when refused
};

// Checks a typed cell. Whole numbers are parsed as numbers first and then tested to be integral
// and within the limit, so an overlong digit string is refused instead of wrapping; "nan",
// "inf" and hexadecimal texts are never numbers.
TZellenwert Zellenwert(std::string_view text, TZellenart art);

// A grid number text: `plus` or `minus` before the magnitude in `format` ("%.13e"), and exactly
// 0 as `nulltext`.
std::string Zelltext(long double x, std::string_view plus, std::string_view minus,
                     std::string_view format, std::string_view nulltext);

// "Sie können erst dann einen Wert eingeben, ...": a value typed into a row without a type.
std::string TypFehltMeldung();

}  // namespace korvane
