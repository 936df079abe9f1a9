/*
 * Checks a value typed into a grid cell against the range of its kind, builds the refusal text and
 * formats grid numbers. Zellenwert replaces commas for the floating-point kinds, parses the text
 * and tests range and integrality. On refusal it builds the message from Rahmen and Bereichstext,
 * except for PolyVielfachheit, which has its own text.
 */
#include "core/umrechnung/zelleneingabe.h"

#include <cmath>

#include "core/plattform/zahltext.h"

namespace korvane {

namespace {

std::string Rahmen(const std::string& zelltext, const char* bereich) {
  return "IHRE LETZTE EINGABE  >" + zelltext + "<  IST KEINE ZULÄSSIGE \r\r" + bereich + "\r\r";
}

const char* Bereichstext(TZellenart art) {
  switch (art) {
    case TZellenart::Gleitkomma:
      return "GLEITKOMMA-ZAHL IM BEREICH  -1E+99 ... +1E+99";
    case TZellenart::Winkel:
      return "GLEITKOMMA-ZAHL IM BEREICH  -360.000 ... +360.000";
    case TZellenart::PbzN:
      return "GANZE ZAHL IM BEREICH  1 ... 5";
    case TZellenart::Vielfachheit:
      return "GANZE ZAHL IM BEREICH  0 ... 5";
    case TZellenart::ZeitN:
      return "GANZE ZAHL IM BEREICH  0 ... 4";
    case TZellenart::PolyVielfachheit:
      // PolyVielfachheit gets its own message in Zellenwert, so it needs no range text here.
      break;
  }
  return "";
}

}  // namespace

TZellenwert Zellenwert(std::string_view text, TZellenart art) {
  TZellenwert e;
  const bool ganz = art == TZellenart::PbzN || art == TZellenart::Vielfachheit ||
                    art == TZellenart::ZeitN || art == TZellenart::PolyVielfachheit;
  // Only the floating-point kinds get their commas replaced. The whole-number kinds keep the text
  // as typed.
  e.zelltext = ganz ? std::string(text) : KommaZuPunkt(text);
  const ZahlErgebnis z = TextZuZahl(e.zelltext);
  const long double x = z.wert;
  switch (art) {
    case TZellenart::Gleitkomma:
      e.ok = z.ok() && x >= -1e99L && x <= 1e99L;
      break;
    case TZellenart::Winkel:
      e.ok = z.ok() && x >= -360 && x <= 360;
      break;
    case TZellenart::PbzN:
    case TZellenart::Vielfachheit:
      // "-3" is accepted and later stored as 3. "2.5" fails the integrality test and "6" fails the
      // limit.
      e.ok = z.ok() && std::fabs(x) <= 5 && x == std::trunc(x);
      break;
    case TZellenart::ZeitN:
      e.ok = z.ok() && std::fabs(x) <= 4 && x == std::trunc(x);
      break;
    case TZellenart::PolyVielfachheit:
      // No magnitude is taken here, so "-1" is refused instead of being stored as 1.
      e.ok = z.ok() && x >= 0 && x <= 5 && x == std::trunc(x);
      break;
  }
  if (!e.ok) {
    if (art == TZellenart::PolyVielfachheit) {
      e.meldung =
          "IHRE LETZTE EINGABE IST FÜR EINE VIELFACHHEIT NICHT ZULÄSSIG.\r\r"
          "         ES MUSS EINE GANZE ZAHL IM BEREICH   0 .. 5   SEIN.\r\r";
    } else {
      e.meldung = Rahmen(e.zelltext, Bereichstext(art));
    }
    return e;
  }
  // -0 from "-0" or a whole-number magnitude: store a clean value.
  e.wert = ganz ? std::fabs(x) : x + 0.0L;
  return e;
}

std::string Zelltext(long double x, std::string_view plus, std::string_view minus,
                     std::string_view format, std::string_view nulltext) {
  // +0 and -0 both show the zero text, so no sign appears for zero.
  if (x == 0) return std::string(nulltext);
  return std::string(x < 0 ? minus : plus) + Format(format, std::fabs(x));
}

std::string TypFehltMeldung() {
  return "Sie können erst dann einen Wert eingeben, wenn Sie\r\r"
         "    den Typ für diese Zeile ausgewählt haben !\r";
}

}  // namespace korvane
