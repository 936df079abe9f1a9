// The session allocates curve rows only for what a calculation writes.
#include <gtest/gtest.h>

#include <memory>

#include "core/ablauf/rechnung.h"
#include "core/ablauf/sitzung.h"
#include "core/plattform/meldungen.h"

using namespace korvane;

namespace {

int BelegteZeilen(const TKurvenSpeicher& k) {
  int n = 0;
  for (int z = TKurvenSpeicher::ErsteZeile; z <= TKurvenSpeicher::LetzteZeile; ++z)
    n += k.ZeileBelegt(z) ? 1 : 0;
  return n;
}

TEST(Speicherbedarf, KurvenzeilenNurFuerGerechneteKurven) {
  auto s = std::make_unique<Sitzung>();
  Startwerte(*s);
  EXPECT_EQ(BelegteZeilen(s->kurven), 0);

  MeldungsProtokoll m;
  ASSERT_TRUE(ZeitRechnung(*s, Eingangsbild(Signalart::Sprung, s->einstellungen), m));
  EXPECT_EQ(BelegteZeilen(s->kurven), 2);  // abscissa and one curve
  EXPECT_TRUE(s->kurven.ZeileBelegt(TKurvenSpeicher::ZeitZeile(1)));

  ASSERT_TRUE(FrequenzRechnung(*s, true, false, m));
  EXPECT_TRUE(s->kurven.ZeileBelegt(TKurvenSpeicher::BetragZeile(1)));
  EXPECT_TRUE(s->kurven.ZeileBelegt(TKurvenSpeicher::PhasenZeile(1)));
  EXPECT_EQ(BelegteZeilen(s->kurven), 3);  // row 2 is shared by both layouts
}

}  // namespace
