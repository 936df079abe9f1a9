/*
 * Tests number entry in two layers. PruefeZahltext turns a text, a printf format and a range into
 * a ZahlBefund holding either a value with its display text or a refusal message.
 * PruefeZahleneingabe applies that check to a QLineEdit and records refusals in a
 * MeldungsProtokoll. The cases cover a comma as the decimal point, inclusive bounds, refusal of
 * nan, inf and overflow, and range messages that print the bounds in the given format.
 */
#include "fenster/basis/zahleneingabe.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include "core/plattform/meldungen.h"

namespace korvane {
namespace {

// These 23 blanks indent the second line of the range message; the message-box test expects the
// same indent.
const std::string kBlanks23(23, ' ');

TEST(PruefeZahltext, TexteUndMeldungen) {
  struct Fall {
    const char* name;
    const char* eingabe;
    const char* format;
    bool ok;
    long double wert;
    std::string anzeige;  // accepted only
    std::string meldung;  // refused only
  };
  // Zero is displayed as "   0.0000" rather than in the %.9e form, and positive values get a '+'.
  // In the refusal messages, '\r' separates the lines and commas appear as points: "1,5,5" is
  // reported as "1.5.5".
  const Fall faelle[] = {
      {"Dezimalkomma", "1,5", "%.9e", true, 1.5L, " +1.500000000E+000", ""},
      {"Null", "0", "%.9e", true, 0.0L, "   0.0000", ""},
      {"negativ", "-2", "%.9e", true, -2.0L, " -2.000000000E+000", ""},
      {"obere Grenze gehoert dazu", "1e10", "%.9e", true, 1e10L, " +1.000000000E+010", ""},
      {"untere Grenze gehoert dazu", "-1E10", "%.9e", true, -1e10L, " -1.000000000E+010", ""},
      {"Buchstaben nach der Zahl", "12abc", "%.9e", false, 0, "",
       "Ihre Eingabe   12abc\renthält unzulässige Zeichen!"},
      {"leerer Text", "", "%.9e", false, 0, "", "Ihre Eingabe   \rist keine zulässige Zahl!"},
      {"nan ist keine Zahl", "nan", "%.9e", false, 0, "",
       "Ihre Eingabe   nan\rist keine zulässige Zahl!"},
      {"inf ist keine Zahl", "inf", "%.9e", false, 0, "",
       "Ihre Eingabe   inf\rist keine zulässige Zahl!"},
      {"Ueberlauf", "1e5000", "%.9e", false, 0, "",
       "Ihre Eingabe   1e5000\rist keine zulässige Zahl!"},
      {"Komma in der Meldung als Punkt", "1,5,5", "%.9e", false, 0, "",
       "Ihre Eingabe   1.5.5\renthält unzulässige Zeichen!"},
      {"Bereich im Fenster der Bereiche", "2E11", "%.9e", false, 0, "",
       "Ihre Eingabe   2E11   liegt ausserhalb des zulässigen Wertebereiches!\r" + kBlanks23 +
           "-1.000000000E+010 <= Zahl <= 1.000000000E+010"},
      {"knapp ueber der Grenze", "1.0000000001e10", "%.9e", false, 0, "",
       "Ihre Eingabe   1.0000000001e10   liegt ausserhalb des zulässigen Wertebereiches!\r" +
           kBlanks23 + "-1.000000000E+010 <= Zahl <= 1.000000000E+010"},
      {"Bereich im Blockfenster", "1E11", "%.7e", false, 0, "",
       "Ihre Eingabe   1E11   liegt ausserhalb des zulässigen Wertebereiches!\r" + kBlanks23 +
           "-1.0000000E+010 <= Zahl <= 1.0000000E+010"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // Every case uses the same range, -1e10 to 1e10. Only the format changes, and the range
    // message prints the bounds with it: 9 decimals for %.9e and 7 for %.7e.
    const ZahlBefund b = PruefeZahltext(f.eingabe, f.format, -1e10L, 1e10L);
    EXPECT_EQ(b.ok, f.ok);
    // The value and display text are compared only for accepted input, and the message only for
    // refused input.
    if (f.ok) {
      EXPECT_EQ(b.wert, f.wert);
      EXPECT_EQ(b.anzeige, f.anzeige);
    } else {
      EXPECT_EQ(b.meldung, f.meldung);
    }
  }
}

// The widget side: a refusal keeps the text (commas turned into points), shows
// one error box and hands the focus back; an acceptance re-displays the value.
TEST(PruefeZahleneingabe, EditNachPruefung) {
  QWidget fenster;
  auto* edit = new QLineEdit(&fenster);
  auto* anderes = new QLineEdit(&fenster);
  anderes->move(0, 40);
  fenster.show();
  QApplication::setActiveWindow(&fenster);
  MeldungsProtokoll m;

  edit->setText("1,5x");
  anderes->setFocus();
  // In "1,5x" the comma becomes a point, but the 'x' is refused. The call returns no value and
  // leaves "1.5x" in the edit.
  EXPECT_FALSE(PruefeZahleneingabe(*edit, "%.9e", -1e10L, 1e10L, m).has_value());
  EXPECT_EQ(edit->text(), "1.5x");
  ASSERT_EQ(m.meldungen.size(), 1u);
  EXPECT_EQ(m.letzte().art, MeldungsArt::Fehler);
  // The focus is handed back through the event queue, so events must be processed before hasFocus
  // is checked.
  QApplication::processEvents();
  EXPECT_TRUE(edit->hasFocus());

  // The protocol is cleared so that leer() checks only the second call.
  m.leeren();
  edit->setText("1,5");
  const auto x = PruefeZahleneingabe(*edit, "%.9e", -1e10L, 1e10L, m);
  ASSERT_TRUE(x.has_value());
  EXPECT_EQ(*x, 1.5L);
  EXPECT_EQ(edit->text(), " +1.500000000E+000");
  EXPECT_TRUE(m.leer());

  edit->setText("0,25");
  // With the last argument false, the value is accepted but the edit keeps the typed text.
  ASSERT_TRUE(PruefeZahleneingabe(*edit, "%.7e", -1e10L, 1e10L, m, false).has_value());
  EXPECT_EQ(edit->text(), "0,25") << "a caller with its own format writes the edit itself";
}

}  // namespace
}  // namespace korvane
