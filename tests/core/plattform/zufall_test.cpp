/*
 * Checks that two Zufall generators with the same seed give equal values in [0, 1), and that
 * std::mt19937 gives its standard check value. Also checks that MeldungsProtokoll answers
 * questions from a script, then from a default, and records every message.
 */
#include "core/plattform/zufall.h"

#include <gtest/gtest.h>

#include "core/plattform/meldungen.h"

using namespace korvane;

TEST(Zufall, GleicheSaatGleicheFolgeImHalboffenenIntervall) {
  Zufall a(160548), b(160548);
  for (int i = 0; i < 1000; ++i) {
    long double u = a.Wert();
    ASSERT_EQ(u, b.Wert());
    ASSERT_GE(u, 0.0L);
    ASSERT_LT(u, 1.0L);
  }
  // mt19937's 10000th output for the default seed is a published check value.
  std::mt19937 ref;
  ref.discard(9999);
  EXPECT_EQ(ref(), 4123659995u);
}

TEST(MeldungsProtokoll, AntwortetNachSkriptUndZeichnetAuf) {
  MeldungsProtokoll m;
  // Scripted answers are used in order. Once they are used up, Frage returns standardAntwort, so
  // the third question gets false only because of the assignment just before it.
  m.Antworten({false, true});
  EXPECT_FALSE(m.Frage("eins", "T", true));
  EXPECT_TRUE(m.Frage("zwei"));
  m.standardAntwort = false;
  EXPECT_FALSE(m.Frage("drei"));
  m.Fehler("kaputt");
  ASSERT_EQ(m.meldungen.size(), 4u);
  EXPECT_TRUE(m.meldungen[0].neinIstVorgabe);
  EXPECT_EQ(m.meldungen[0].titel, "T");
  EXPECT_EQ(m.letzte().art, MeldungsArt::Fehler);
  EXPECT_EQ(m.letzte().text, "kaputt");
}
