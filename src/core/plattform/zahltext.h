#pragma once
// Number texts as the original program wrote and read them, independent of the
// process locale (always "." as decimal point).
//
// Exponent form: upper-case E, exponent sign, at least three exponent digits
// ("%.5e" of 1 is "1.00000E+000"); the data-set files and the check messages
// use four. Digits come from the value rounded to 18 significant digits and
// then rounded half away from zero to the requested digits, the way the
// original's conversion did it: "%.1f" of 0.25 is "0.3", of 0.15 is "0.2".

#include <limits>
#include <string>
#include <string_view>

namespace korvane {

static_assert(std::numeric_limits<long double>::digits >= 64,
              "long double must be the 80-bit extended type");

// printf-like formatting of one number. The format holds exactly one
// conversion "%[-][+][ ][W][.N]e|E|f" (e and E both write "E"), any other text
// around it, and "%%" for a percent sign. W is a minimum width (blanks on the
// left, or on the right with "-"). Without N the precision is 6.
// Non-finite values are written "INF", "-INF", "NAN".
std::string Format(std::string_view format, long double x);

// Exponent form with `nachkomma` digits after the point and at least
// `expStellen` exponent digits, padded on the left to `breite`.
std::string FormatE(long double x, int nachkomma, int breite = 0, int expStellen = 3);
// Fixed-point form with `nachkomma` digits after the point, padded to `breite`.
std::string FormatF(long double x, int nachkomma, int breite = 0);

// The way values are shown to the user: "+" or "-" before the formatted
// magnitude, and exactly 0 as a fixed text of its own, e.g.
// MitVorzeichen("%.6e", -0.5, " 0.00000") is "-5.000000E-001".
std::string MitVorzeichen(std::string_view format, long double x, std::string_view nulltext);

// Extended value of a data-set file: 23 characters, a blank or "-", one digit,
// ".", 14 digits, "E", sign, four exponent digits (" 1.00000000000000E+0000").
std::string DateiZahl(long double x);

// ---- Text to number -----------------------------------------------------

enum class ZahlStatus {
  Ok,
  KeineZahl,           // not a number at all (also "nan", "inf", hex, overflow)
  UnzulaessigeZeichen  // a number followed by characters that do not belong to it
};

struct ZahlErgebnis {
  ZahlStatus status = ZahlStatus::KeineZahl;
  long double wert = 0.0L;
  bool ok() const { return status == ZahlStatus::Ok; }
};

// Strict conversion with "." as the only decimal point. Blanks (and tabs) before
// and after the number are allowed. Grammar: [sign] digits [. digits]
// [e|E [sign] digits], with at least one digit before or after the point.
// The result is always finite; a value too small for extended becomes 0 or
// subnormal.
ZahlErgebnis TextZuZahl(std::string_view text);

// Every comma becomes a point (typed numbers accept a decimal comma).
std::string KommaZuPunkt(std::string_view text);

// Typed number: comma to point, then TextZuZahl.
inline ZahlErgebnis EingabeZuZahl(std::string_view text) {
  return TextZuZahl(KommaZuPunkt(text));
}

// ---- The check of a typed number -------------------------------------------

// Outcome of checking one text, without any widget.
struct ZahlBefund {
  bool ok = false;
  long double wert = 0.0L;
  std::string text;     // the checked text: the input with every comma turned into a point
  std::string meldung;  // the error box text when refused
  std::string anzeige;  // re-display of an accepted value (" +1.500000000E+000", "   0.0000")
};

// The check of every typed number (the edits of the windows, the signal values of
// korvane-cli): comma to point, conversion, bounds. `format` is a number
// format such as "%.9e"; the range message writes the bounds in it.
ZahlBefund PruefeZahltext(std::string_view eingabe, std::string_view format, long double unten,
                          long double oben);

// The re-display of an accepted value: " " + sign + format, or " " + "  0.0000" for 0.
std::string ZahlAnzeige(long double x, std::string_view format);

struct GanzzahlErgebnis {
  bool ok = false;
  long long wert = 0;
};
// Strict integer: optional blanks, optional sign, decimal digits, optional blanks.
GanzzahlErgebnis TextZuGanzzahl(std::string_view text);

// ---- Float to int -------------------------------------------------------

// Default bound of pixel coordinates: far outside every window, well inside int.
inline constexpr long PIXEL_GRENZE = 10000;

// Rounds half away from zero after clamping to -grenze..grenze. NaN gives
// +grenze, so a meaningless point always lies outside the drawing area.
long Runde(long double x, long grenze = PIXEL_GRENZE);

// Rounds half away from zero, clamped to lo..hi; NaN gives `beiNaN`.
long long RundeBegrenzt(long double x, long long lo, long long hi, long long beiNaN);

// Cuts the fraction off (towards zero), clamped to lo..hi; NaN gives `beiNaN`.
long long AbschneidenBegrenzt(long double x, long long lo, long long hi, long long beiNaN);

}  // namespace korvane
