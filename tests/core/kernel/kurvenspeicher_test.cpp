#include "core/kernel/kurvenspeicher.h"

#include <gtest/gtest.h>

#include <memory>

using namespace korvane;

namespace {

using K = TKurvenSpeicher;

int BelegteZeilen(const K& k) {
  int n = 0;
  for (int z = K::ErsteZeile; z <= K::LetzteZeile; ++z) n += k.ZeileBelegt(z) ? 1 : 0;
  return n;
}

TEST(KurvenSpeicher, EinNeuerSpeicherBelegtNichtsUndLiestNullen) {
  const auto k = std::make_unique<const K>();
  EXPECT_EQ(BelegteZeilen(*k), 0);
  EXPECT_EQ(k->Wert(K::ErsteZeile, K::ErsterPunkt), 0.0L);
  EXPECT_EQ(k->Wert(K::LetzteZeile, K::LetzterPunkt), 0.0L);
  EXPECT_EQ(BelegteZeilen(*k), 0);  // reading through const does not allocate
}

// Every corner of the index range keeps its own value, and writing one row leaves the others
// unallocated and zero.
TEST(KurvenSpeicher, SchreibenBelegtNurDieGeschriebeneZeile) {
  auto k = std::make_unique<K>();
  struct Fall {
    int zeile, punkt;
    long double wert;
  };
  const Fall faelle[] = {{K::ErsteZeile, K::ErsterPunkt, 1.5L},
                         {K::ErsteZeile, K::LetzterPunkt, -2.25L},
                         {K::LetzteZeile, K::ErsterPunkt, 1e-300L},
                         {K::LetzteZeile, K::LetzterPunkt, 7e300L},
                         {K::PhasenZeile(250), 350, -180.0L}};
  for (const Fall& f : faelle) k->Wert(f.zeile, f.punkt) = f.wert;
  const K& lesen = *k;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "Zeile " << f.zeile << " Punkt " << f.punkt);
    EXPECT_EQ(lesen.Wert(f.zeile, f.punkt), f.wert);
  }
  EXPECT_EQ(BelegteZeilen(*k), 3);
  EXPECT_EQ(lesen.Wert(K::ErsteZeile, 1), 0.0L);  // the rest of a new row is zero
  EXPECT_EQ(lesen.Wert(2, 5), 0.0L);

  k->Leeren();
  EXPECT_EQ(BelegteZeilen(*k), 0);
  EXPECT_EQ(lesen.Wert(K::LetzteZeile, K::LetzterPunkt), 0.0L);
}

}  // namespace
