/*
 * Tests number text: Format renders printf-style patterns with an upper-case E, an exponent of at
 * least three digits, no minus on a zero result, rounding of halves away from zero, and INF or
 * NAN. DateiZahl writes the fixed 23-character file format, which TextZuZahl reads back.
 * TextZuZahl tells "not a number" apart from "number with stray characters", EingabeZuZahl also
 * takes a decimal comma, and neither depends on LC_NUMERIC. Integer parsing, clamped rounding and
 * the Windows-1252 to UTF-8 conversion are checked here as well.
 */
#include "core/plattform/zahltext.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

#include "core/plattform/ansi.h"

using namespace korvane;

TEST(Zahltext, FormatWieDasOriginal) {
  struct Fall {
    const char* name;
    const char* format;
    long double x;
    const char* erwartet;
  };
  const long double inf = std::numeric_limits<long double>::infinity();
  // Worked cases: 9.996 at two decimals carries into the next decade (1.00E+001), and 1e4000 needs
  // a four-digit exponent. 0.25 and -0.25 round away from zero to 0.3 and -0.3, and -0.001 at two
  // decimals prints 0.00 without a sign. A width only pads and never cuts: -1.0000E+000 is 12
  // characters under %11.4e.
  const Fall faelle[] = {
      {"eins %.5e", "%.5e", 1.0L, "1.00000E+000"},
      {"Null %.5e", "%.5e", 0.0L, "0.00000E+000"},
      {"minus Null ohne Vorzeichen", "%.5e", -0.0L, "0.00000E+000"},
      {"Breite ist nur ein Minimum", "%11.4e", -1.0L, "-1.0000E+000"},
      {"Breite fuellt links auf", "%14.4e", 2.5L, "   2.5000E+000"},
      {"Eingabeformat Bereich", "%.9e", 1.5L, "1.500000000E+000"},
      {"Bereichsgrenze negativ", "%.9e", -1e10L, "-1.000000000E+010"},
      {"Blockparameter", "%.7e", 0.5L, "5.0000000E-001"},
      {"Aufrunden ueber die Dekade", "%.2e", 9.996L, "1.00E+001"},
      {"kleine Zahl", "%.3e", 1.234567e-300L, "1.235E-300"},
      {"vierstelliger Exponent", "%.2e", 1e4000L, "1.00E+4000"},
      {"Festkomma Winkel", "%10.4f", -45.0L, "  -45.0000"},
      {"Festkomma dB", "%10.4f", -3.0102999566398120L, "   -3.0103"},
      {"Halbe weg von Null", "%.1f", 0.25L, "0.3"},
      {"Halbe negativ", "%.1f", -0.25L, "-0.3"},
      {"18 Stellen zuerst", "%.1f", 0.15L, "0.2"},
      {"Toleranz 0.1", "%.1f", 0.001L * 100, "0.1"},
      {"gerundet zu Null ohne Minus", "%.2f", -0.001L, "0.00"},
      {"Festkomma ohne Nachkomma", "%.0f", 2.5L, "3"},
      {"Text und Prozent", "+/- %.1f %%", 5.0L, "+/- 5.0 %"},
      {"Plus-Flagge", "%+.2e", 3.0L, "+3.00E+000"},
      {"linksbuendig", "%-8.1f|", 1.0L, "1.0     |"},
      {"unendlich", "%.5e", -inf, "-INF"},
      {"keine Zahl", "%.5e", std::nanl(""), "NAN"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(Format(f.format, f.x), f.erwartet);
  }
  // Five decimals with a four-digit exponent, the same text as EpsilonText in the catalogue test.
  EXPECT_EQ(" " + FormatE(1e-6L, 5, 0, 4), " 1.00000E-0006");
  // MitVorzeichen always prints a sign, + for positive values. An exact zero is replaced by the
  // given zero text.
  EXPECT_EQ(MitVorzeichen("%.6e", -0.5L, " 0.00000"), "-5.000000E-001");
  EXPECT_EQ(MitVorzeichen("%.6e", 1.0L, " 0.00000"), "+1.000000E+000");
  EXPECT_EQ(MitVorzeichen("%.6e", 0.0L, " 0.00000"), " 0.00000");
}

// 23 characters: a sign column (blank or minus), one digit, a point, 14 decimals, E, the exponent
// sign and four exponent digits (1+1+1+14+1+1+4).
TEST(Zahltext, DateiZahlDreiundzwanzigZeichen) {
  struct Fall {
    long double x;
    const char* zeile;
  };
  const Fall faelle[] = {
      {1.0L, " 1.00000000000000E+0000"},     {-0.001L, "-1.00000000000000E-0003"},
      {0.0L, " 0.00000000000000E+0000"},     {3.14159265358979323846L, " 3.14159265358979E+0000"},
      {1.0L / 3, " 3.33333333333333E-0001"}, {1e-300L, " 1.00000000000000E-0300"},
      {1e10L, " 1.00000000000000E+0010"},    {50.0L, " 5.00000000000000E+0001"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zeile);
    const std::string z = DateiZahl(f.x);
    EXPECT_EQ(z, f.zeile);
    EXPECT_EQ(z.size(), 23u);
    const ZahlErgebnis zurueck = TextZuZahl(z);
    ASSERT_TRUE(zurueck.ok());
    // Fourteen decimals keep 15 significant digits, so the value read back must lie within a
    // relative 1e-15. For 0 the tolerance is 0 and the round trip must be exact.
    EXPECT_NEAR(static_cast<double>(zurueck.wert), static_cast<double>(f.x),
                1e-15 * std::fabs(static_cast<double>(f.x)));
  }
}

TEST(Zahltext, TextZuZahlUnterscheidetKeineZahlVonFremdenZeichen) {
  struct Fall {
    const char* text;
    ZahlStatus status;
    long double wert;
  };
  // Text that starts as a number but goes on with anything else, such as a comma, a second point,
  // a bare e or an inner blank, is UnzulaessigeZeichen. Text with no usable digits, the words nan
  // and inf, hex notation and overflow beyond long double are KeineZahl. Underflow is accepted as
  // 0.
  const Fall faelle[] = {
      {"1.5", ZahlStatus::Ok, 1.5L},
      {" 1.00000000000000E+0000", ZahlStatus::Ok, 1.0L},
      {"  -2e3  ", ZahlStatus::Ok, -2000.0L},
      {".5", ZahlStatus::Ok, 0.5L},
      {"5.", ZahlStatus::Ok, 5.0L},
      {"+7", ZahlStatus::Ok, 7.0L},
      {"1e-5000", ZahlStatus::Ok, 0.0L},  // below the extended range: zero
      {"12abc", ZahlStatus::UnzulaessigeZeichen, 0},
      {"1,5", ZahlStatus::UnzulaessigeZeichen, 0},
      {"1.5.3", ZahlStatus::UnzulaessigeZeichen, 0},
      {"1e", ZahlStatus::UnzulaessigeZeichen, 0},
      {"1 2", ZahlStatus::UnzulaessigeZeichen, 0},
      {"", ZahlStatus::KeineZahl, 0},
      {"   ", ZahlStatus::KeineZahl, 0},
      {"-", ZahlStatus::KeineZahl, 0},
      {".", ZahlStatus::KeineZahl, 0},
      {"abc", ZahlStatus::KeineZahl, 0},
      {"nan", ZahlStatus::KeineZahl, 0},
      {"inf", ZahlStatus::KeineZahl, 0},
      {"-Infinity", ZahlStatus::KeineZahl, 0},
      {"0x1p3", ZahlStatus::KeineZahl, 0},
      {"1e5000", ZahlStatus::KeineZahl, 0},  // beyond the extended range
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    const ZahlErgebnis e = TextZuZahl(f.text);
    EXPECT_EQ(e.status, f.status);
    if (f.status == ZahlStatus::Ok) {
      EXPECT_EQ(e.wert, f.wert);
    }
  }
  // Unlike TextZuZahl, which refuses "1,5", EingabeZuZahl reads the comma as a decimal point.
  EXPECT_EQ(EingabeZuZahl("1,5").wert, 1.5L);
  EXPECT_TRUE(EingabeZuZahl("1,5").ok());
}

TEST(Zahltext, UnabhaengigVomGebietsschema) {
  // A German numeric locale must change neither texts nor conversion.
  const char* vorher = std::setlocale(LC_NUMERIC, nullptr);
  // Copies the locale name, because the pointer setlocale returns may be overwritten by the next
  // setlocale call. If the German locale is missing, the skip happens before anything was changed.
  const std::string alt = vorher ? vorher : "C";
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale";
  EXPECT_EQ(Format("%.5e", 1.5L), "1.50000E+000");
  EXPECT_EQ(TextZuZahl("1.5").wert, 1.5L);
  EXPECT_EQ(TextZuZahl("1,5").status, ZahlStatus::UnzulaessigeZeichen);
  // Restored even when an expectation failed, because EXPECT_* does not leave the test.
  std::setlocale(LC_NUMERIC, alt.c_str());
}

TEST(Zahltext, Ganzzahlen) {
  struct Fall {
    const char* text;
    bool ok;
    long long wert;
  };
  // Surrounding blanks are allowed. A decimal point, a lone sign, trailing letters and values too
  // large for long long are refused.
  const Fall faelle[] = {
      {"701", true, 701}, {"-3", true, -3},  {" 0 ", true, 0}, {"", false, 0},
      {"7a", false, 0},   {"1.0", false, 0}, {"+", false, 0},  {"99999999999999999999", false, 0}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    const GanzzahlErgebnis e = TextZuGanzzahl(f.text);
    EXPECT_EQ(e.ok, f.ok);
    if (f.ok) {
      EXPECT_EQ(e.wert, f.wert);
    }
  }
}

TEST(Zahltext, RundenHalbWegVonNullUndBegrenzt) {
  struct Fall {
    const char* name;
    long double x;
    long erwartet;
  };
  const long double inf = std::numeric_limits<long double>::infinity();
  // Runde rounds halves away from zero (2.5 to 3, -2.5 to -3, never to the even neighbour) and
  // clamps the result to ±10000. Infinities clamp, and NaN gives +10000.
  const Fall faelle[] = {
      {"0-dB-Linie 132.5", 132.5L, 133},
      {"-0.5", -0.5L, -1},
      {"2.5 (gerade Nachbarn)", 2.5L, 3},
      {"-2.5", -2.5L, -3},
      {"-3.5", -3.5L, -4},
      {"-2.4999", -2.4999L, -2},
      {"37.5", 37.5L, 38},
      {"knapp unter halb", 0.49999999999999999997L, 0},
      {"1E4000", 1e4000L, 10000},
      {"-unendlich", -inf, -10000},
      {"NaN liegt ausserhalb", std::nanl(""), 10000},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(Runde(f.x), f.erwartet);
  }
  // AbschneidenBegrenzt cuts toward zero (-2.7 to -2) within -5..5, and NaN yields 0 here.
  // RundeBegrenzt clamps 1e30 to the upper bound 255.
  EXPECT_EQ(AbschneidenBegrenzt(-2.7L, -5, 5, 0), -2);
  EXPECT_EQ(AbschneidenBegrenzt(std::nanl(""), -5, 5, 0), 0);
  EXPECT_EQ(RundeBegrenzt(1e30L, 0, 255, 0), 255);
}

TEST(Ansi, Windows1252HinUndZurueck) {
  EXPECT_EQ(Win1252ZuUtf8("\xC4\xD6\xDC\xE4\xF6\xFC\xDF"), "ÄÖÜäöüß");
  // Bytes 0x80 to 0x9F are not Latin-1 control codes in Windows-1252: here they map to the euro
  // sign, en dash and Ÿ.
  EXPECT_EQ(Win1252ZuUtf8("\x80\x96\x9F"), "€–Ÿ");
  EXPECT_EQ(Utf8ZuWin1252("ZÄHLER €"), "Z\xC4HLER \x80");
  // Every byte survives, the five unassigned ones included.
  std::string alle;
  // Bytes 1..255 once each; byte 0 is left out.
  for (int b = 1; b < 256; ++b) alle += static_cast<char>(b);
  bool ok = false;
  EXPECT_EQ(Utf8ZuWin1252(Win1252ZuUtf8(alle), '?', &ok), alle);
  EXPECT_TRUE(ok);
  // The literal is split because a \x escape swallows every following hex digit, and b is one:
  // "\x9Eb" would be a single out-of-range escape.
  EXPECT_EQ(Utf8ZuWin1252("a\xE2\x88\x9E"
                          "b",
                          '?', &ok),
            "a?b");  // ∞ has no byte
  EXPECT_FALSE(ok);
  // A lead byte without its continuation byte is replaced like an unmappable character.
  EXPECT_EQ(Utf8ZuWin1252("\xC3", '?', &ok), "?");  // broken UTF-8
  EXPECT_FALSE(InWin1252Darstellbar("Ω"));
  EXPECT_TRUE(InWin1252Darstellbar("Größe"));
}
