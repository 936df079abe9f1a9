/*
 * Turns long double values into text and typed text back into values, independent of the process
 * locale. Formatting runs Zerlege (18 significant digits through std::to_chars), then
 * RundeAufStelle (half away from zero on that digit string), then BetragE or BetragF (the
 * magnitude text); Formatiere adds the sign and the width. Format, FormatE, FormatF and DateiZahl
 * only fill in the options. Parsing checks the grammar by hand and only then hands the accepted
 * span to strtold_l under a C locale.
 */
#include "core/plattform/zahltext.h"

#include <locale.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace korvane {

namespace {

// The decimal digits of a finite value: value = 0.d0d1d2... * 10^(exponent+1),
// i.e. d0 stands at the place 10^exponent.
struct Ziffernfolge {
  std::vector<char> ziffern;  // '0'..'9'
  int exponent = 0;
};

// The original's conversion works from 18 significant digits; this keeps texts
// identical whatever the binary neighbours of a decimal value are.
constexpr int SIGNIFIKANT = 18;

// With 17 digits after the point, std::to_chars yields 18 significant digits: 0.25 gives
// "2.50000000000000000e-01", i.e. ziffern "250000000000000000" and exponent -1.
Ziffernfolge Zerlege(long double betrag) {
  Ziffernfolge z;
  if (betrag == 0.0L) {
    z.ziffern.assign(1, '0');
    return z;
  }
  char puffer[64];
  auto r = std::to_chars(puffer, puffer + sizeof puffer, betrag, std::chars_format::scientific,
                         SIGNIFIKANT - 1);
  const char* p = puffer;
  // Only the digits before 'e' are collected, which drops the decimal point.
  for (; p < r.ptr && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') z.ziffern.push_back(*p);
  int e = 0;
  // std::from_chars accepts a leading '-' but not '+', so a '+' after the 'e' is skipped.
  std::from_chars(p + 1 + (p[1] == '+'), r.ptr, e);
  z.exponent = e;
  return z;
}

// Rounds half away from zero so that the lowest kept digit stands at 10^stelle.
// Returns the kept digits as an integer text (possibly "0") whose last digit
// stands at 10^stelle.
std::string RundeAufStelle(const Ziffernfolge& z, int stelle) {
  // Example: 0.25 at stelle -1 keeps anzahl = -1 - (-1) + 1 = 1 digit, "2"; the next digit is '5',
  // so it becomes "3", read as 0.3.
  const int anzahl = z.exponent - stelle + 1;  // digits that stay
  if (anzahl < 0) return "0";
  // When no digit stays, the result is one unit of 10^stelle only if the first digit is 5 or more
  // (0.6 at stelle 0 gives "1"); with anzahl < 0 the value is below half a unit.
  if (anzahl == 0) return z.ziffern[0] >= '5' ? "1" : "0";
  std::string k;
  // Places beyond the 18 known digits are filled with zeros, as for large values in fixed-point
  // form.
  for (int i = 0; i < anzahl; ++i) k += i < static_cast<int>(z.ziffern.size()) ? z.ziffern[i] : '0';
  if (anzahl < static_cast<int>(z.ziffern.size()) && z.ziffern[anzahl] >= '5') {
    int i = anzahl - 1;
    // The carry runs over trailing nines; if all of them were nines, the text grows by one digit,
    // so "99" rounded up becomes "100".
    for (; i >= 0 && k[i] == '9'; --i) k[i] = '0';
    if (i >= 0)
      ++k[i];
    else
      k.insert(k.begin(), '1');
  }
  return k;
}

// True for a text of zeros and points only; Formatiere uses it to drop the minus of a value that
// rounds to zero, such as -0.0001 with "%.2f".
bool NurNullen(const std::string& s) {
  return s.find_first_not_of("0.") == std::string::npos;
}

// Pads with leading zeros to at least `stellen` digits and never cuts: -1 with 3 gives "E-001",
// 4932 with 3 gives "E+4932".
std::string Exponententext(int e, int stellen) {
  std::string d = std::to_string(e < 0 ? -e : e);
  if (static_cast<int>(d.size()) < stellen) d.insert(0, stellen - d.size(), '0');
  return (e < 0 ? "E-" : "E+") + d;
}

struct Optionen {
  bool links = false;  // '-'
  bool plus = false;   // '+'
  bool blank = false;  // ' '
  int breite = 0;
  int nachkomma = 6;
};

// Magnitude text without sign; `null` tells whether it shows as zero.
std::string BetragE(long double betrag, int nachkomma, int expStellen, bool& null) {
  Ziffernfolge z = Zerlege(betrag);
  // Rounding at 10^(exponent - nachkomma) keeps nachkomma + 1 digits.
  std::string k = RundeAufStelle(z, z.exponent - nachkomma);
  int e = z.exponent;
  if (static_cast<int>(k.size()) > nachkomma + 1) {  // 9.99.. rounded up to 10.0..
    // Example: 9.996 with two decimals rounds "999" to "1000"; the last zero is dropped and the
    // exponent rises, giving "1.00E+001".
    k.pop_back();
    ++e;
  }
  null = NurNullen(k);
  if (null) e = 0;
  std::string t(1, k[0]);
  if (nachkomma > 0) t += "." + k.substr(1);
  return t + Exponententext(e, expStellen);
}

std::string BetragF(long double betrag, int nachkomma, bool& null) {
  std::string k = RundeAufStelle(Zerlege(betrag), -nachkomma);
  // Leading zeros guarantee one digit before the point: 0.05 with three decimals rounds to "50",
  // is padded to "0050" and is written "0.050".
  if (static_cast<int>(k.size()) < nachkomma + 1) k.insert(0, nachkomma + 1 - k.size(), '0');
  null = NurNullen(k);
  if (nachkomma == 0) return k;
  return k.substr(0, k.size() - nachkomma) + "." + k.substr(k.size() - nachkomma);
}

std::string Ausrichten(std::string t, const Optionen& o) {
  if (static_cast<int>(t.size()) < o.breite) {
    if (o.links)
      t.append(o.breite - t.size(), ' ');
    else
      t.insert(0, o.breite - t.size(), ' ');
  }
  return t;
}

std::string Formatiere(long double x, char art, const Optionen& o, int expStellen) {
  std::string vorzeichen;
  std::string betrag;
  // NaN gets neither a minus nor "+" or a blank; infinities take their sign the same way finite
  // values do.
  if (std::isnan(x)) {
    betrag = "NAN";
  } else {
    bool null = false;
    const long double b = std::fabs(x);
    if (std::isinf(x))
      betrag = "INF";
    else
      betrag =
          art == 'f' ? BetragF(b, o.nachkomma, null) : BetragE(b, o.nachkomma, expStellen, null);
    // A value that shows as zero gets no minus sign.
    if (std::signbit(x) && !null)
      vorzeichen = "-";
    else if (o.plus)
      vorzeichen = "+";
    else if (o.blank)
      vorzeichen = " ";
  }
  return Ausrichten(vorzeichen + betrag, o);
}

bool IstZiffer(char c) {
  return c >= '0' && c <= '9';
}
bool IstLeer(char c) {
  return c == ' ' || c == '\t';
}

locale_t CLocale() {
  // Created once on first use and kept for the whole run, so strtold_l reads "." as the decimal
  // point whatever locale the process uses.
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

}  // namespace

std::string FormatE(long double x, int nachkomma, int breite, int expStellen) {
  Optionen o;
  o.nachkomma = nachkomma;
  o.breite = breite;
  return Formatiere(x, 'e', o, expStellen);
}

std::string FormatF(long double x, int nachkomma, int breite) {
  Optionen o;
  o.nachkomma = nachkomma;
  o.breite = breite;
  return Formatiere(x, 'f', o, 3);
}

std::string Format(std::string_view format, long double x) {
  std::string aus;
  bool umgewandelt = false;
  // Only the first complete conversion is replaced; once umgewandelt is set, later ones are copied
  // as literal text.
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') {
      aus += format[i];
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '%') {
      aus += '%';
      ++i;
      continue;
    }
    // Parse "%[-+ ][W][.N](e|E|f)"; anything else is copied as it stands.
    std::size_t j = i + 1;
    Optionen o;
    for (; j < format.size() && (format[j] == '-' || format[j] == '+' || format[j] == ' '); ++j) {
      if (format[j] == '-') o.links = true;
      if (format[j] == '+') o.plus = true;
      if (format[j] == ' ') o.blank = true;
    }
    int w = 0;
    // The digit loops stop once the width reaches 1000 or the precision reaches 100. A longer
    // digit run then leaves a digit where e, E or f is expected, and the spec is copied as text.
    for (; j < format.size() && IstZiffer(format[j]) && w < 1000; ++j)
      w = w * 10 + (format[j] - '0');
    o.breite = w;
    if (j < format.size() && format[j] == '.') {
      int n = 0;
      for (++j; j < format.size() && IstZiffer(format[j]) && n < 100; ++j)
        n = n * 10 + (format[j] - '0');
      o.nachkomma = n;
    }
    if (umgewandelt || j >= format.size() ||
        (format[j] != 'e' && format[j] != 'E' && format[j] != 'f')) {
      // Only the '%' is copied here and the loop goes on after it, so the flags and digits of a
      // rejected spec follow as plain characters: "%d" stays "%d".
      aus += format[i];
      continue;
    }
    aus += Formatiere(x, format[j] == 'f' ? 'f' : 'e', o, 3);
    umgewandelt = true;
    i = j;
  }
  return aus;
}

std::string MitVorzeichen(std::string_view format, long double x, std::string_view nulltext) {
  if (x == 0.0L) return std::string(nulltext);
  // Format gets the magnitude, so the sign comes from here alone; -0.0 compares equal to 0 and
  // gets nulltext.
  return (std::signbit(x) ? "-" : "+") + Format(format, std::fabs(x));
}

std::string DateiZahl(long double x) {
  Optionen o;
  o.nachkomma = 14;
  // The blank flag puts a blank where a non-negative value has no minus, so every value has the
  // same length.
  o.blank = true;
  return Formatiere(x, 'e', o, 4);
}

std::string KommaZuPunkt(std::string_view text) {
  std::string s(text);
  for (char& c : s)
    if (c == ',') c = '.';
  return s;
}

ZahlErgebnis TextZuZahl(std::string_view text) {
  ZahlErgebnis erg;
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && IstLeer(text[i])) ++i;
  const std::size_t anfang = i;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  // strtold would read hexadecimal; a typed "0x10" is no number here.
  if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) return erg;
  int ziffern = 0;
  while (i < n && IstZiffer(text[i])) ++i, ++ziffern;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && IstZiffer(text[i])) ++i, ++ziffern;
  }
  if (ziffern == 0) return erg;  // KeineZahl: "", "-", ".", "abc", "nan", "inf"
  std::size_t ende = i;
  // An exponent counts only with at least one digit. In "1e" or "1e+" the number ends before the
  // 'e', which then counts as an unallowed character.
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t k = i + 1;
    if (k < n && (text[k] == '+' || text[k] == '-')) ++k;
    if (k < n && IstZiffer(text[k])) {
      while (k < n && IstZiffer(text[k])) ++k;
      ende = k;
    }
  }
  std::size_t rest = ende;
  while (rest < n && IstLeer(text[rest])) ++rest;
  const std::string zahl(text.substr(anfang, ende - anfang));
  const long double wert = strtold_l(zahl.c_str(), nullptr, CLocale());
  // Overflow to infinity gives KeineZahl.
  if (!std::isfinite(wert)) return erg;  // beyond the extended range
  erg.wert = wert;
  // The value is kept even when something other than blanks follows: "2,5" gives 2 with
  // UnzulaessigeZeichen.
  erg.status = rest == n ? ZahlStatus::Ok : ZahlStatus::UnzulaessigeZeichen;
  return erg;
}

GanzzahlErgebnis TextZuGanzzahl(std::string_view text) {
  GanzzahlErgebnis erg;
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && IstLeer(text[i])) ++i;
  bool negativ = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negativ = text[i++] == '-';
  long long w = 0;
  int ziffern = 0;
  for (; i < n && IstZiffer(text[i]); ++i, ++ziffern) {
    // A value beyond long long makes the result not ok instead of wrapping around.
    if (__builtin_mul_overflow(w, 10, &w) || __builtin_add_overflow(w, text[i] - '0', &w))
      return erg;
  }
  while (i < n && IstLeer(text[i])) ++i;
  if (ziffern == 0 || i != n) return erg;
  erg.ok = true;
  erg.wert = negativ ? -w : w;
  return erg;
}

long Runde(long double x, long grenze) {
  return static_cast<long>(RundeBegrenzt(x, -grenze, grenze, grenze));
}

long long RundeBegrenzt(long double x, long long lo, long long hi, long long beiNaN) {
  if (std::isnan(x)) return beiNaN;
  // Clamping first keeps every result within lo..hi.
  if (x <= static_cast<long double>(lo)) return lo;
  if (x >= static_cast<long double>(hi)) return hi;
  // Half away from zero as std::round, but through the rounding of the current mode (to nearest,
  // ties to even), which needs no change of the FPU's control word: the pixel mapping rounds every
  // point of every curve. x - g is exact, so a tie shows as a remainder of exactly +-1/2.
  if (std::fabs(x) < 0x1p62L) {
    long long g = std::llrint(x);
    const long double rest = x - static_cast<long double>(g);
    // Traces: 2.5 gives llrint 2 and rest +0.5, which is raised to 3. -2.5 gives -2 and rest -0.5,
    // which is lowered to -3. 3.5 gives 4 with rest -0.5 and is left as it is, since x > 0.
    if (rest == 0.5L && x > 0) ++g;
    if (rest == -0.5L && x < 0) --g;
    return g;
  }
  // Magnitudes of 2^62 and more can only arrive when lo or hi lie that far out.
  return static_cast<long long>(std::round(x));
}

long long AbschneidenBegrenzt(long double x, long long lo, long long hi, long long beiNaN) {
  if (std::isnan(x)) return beiNaN;
  if (x <= static_cast<long double>(lo)) return lo;
  if (x >= static_cast<long double>(hi)) return hi;
  return static_cast<long long>(std::trunc(x));
}

std::string ZahlAnzeige(long double x, std::string_view format) {
  // Exact zero, -0.0 included, shows as fixed text. A negative value gets its minus from Format; a
  // positive one gets the "+" added below.
  std::string t = x != 0.0L ? Format(format, x) : std::string("  0.0000");
  if (x > 0.0L) t = "+" + t;
  return " " + t;
}

ZahlBefund PruefeZahltext(std::string_view eingabe, std::string_view format, long double unten,
                          long double oben) {
  ZahlBefund b;
  b.text = KommaZuPunkt(eingabe);
  const ZahlErgebnis z = TextZuZahl(b.text);
  // The refusal texts quote the comma-converted text and use \r as their line break.
  const std::string kopf = "Ihre Eingabe   " + b.text;
  switch (z.status) {
    case ZahlStatus::KeineZahl:
      b.meldung = kopf + "\rist keine zulässige Zahl!";
      return b;
    case ZahlStatus::UnzulaessigeZeichen:
      b.meldung = kopf + "\renthält unzulässige Zeichen!";
      return b;
    case ZahlStatus::Ok:
      break;
  }
  // Both bounds are inclusive; the message writes them in the same format as an accepted value.
  if (z.wert < unten || z.wert > oben) {
    b.meldung = kopf + "   liegt ausserhalb des zulässigen Wertebereiches!\r" +
                std::string(23, ' ') + Format(format, unten) +
                " <= Zahl <= " + Format(format, oben);
    return b;
  }
  // Only an accepted value sets wert and anzeige; a refusal leaves them at 0 and empty.
  b.ok = true;
  b.wert = z.wert;
  b.anzeige = ZahlAnzeige(z.wert, format);
  return b;
}

}  // namespace korvane
