// The colour scheme: the three variants by role and the curve colours, which
// must stay defined for any number of partial curves.
#include "core/model/farbschema.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

// Farbschema(hell, farbig) yields one of three schemes: on black the colour flag changes nothing,
// while on white it selects colour or black-and-white, where every curve is black. In each case
// Farbwort names the status bar's colour.
TEST(Farbschema, DreiVarianten) {
  struct Fall {
    const char* name;
    bool hell, farbig;
    Farbe grund, status, vorder, betont, gitter, panel, stabil, probe;
    // Expected colours of curves 1 to 5.
    Farbe kurven[5];
    const char* farbwort;
  };
  const Fall faelle[] = {
      {"schwarzer Grund",
       false,
       true,
       Rgb(0, 0, 0),
       Rgb(255, 255, 0),
       Rgb(255, 255, 255),
       Rgb(192, 192, 192),
       Rgb(128, 128, 128),
       Rgb(95, 95, 95),
       Rgb(0, 255, 0),
       Rgb(128, 128, 128),
       {Rgb(255, 255, 0), Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(255, 0, 255), Rgb(0, 255, 255)},
       "GELBEN"},
      // Without a white background the colour flag changes nothing.
      {"schwarzer Grund, Farbflag aus",
       false,
       false,
       Rgb(0, 0, 0),
       Rgb(255, 255, 0),
       Rgb(255, 255, 255),
       Rgb(192, 192, 192),
       Rgb(128, 128, 128),
       Rgb(95, 95, 95),
       Rgb(0, 255, 0),
       Rgb(128, 128, 128),
       {Rgb(255, 255, 0), Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(255, 0, 255), Rgb(0, 255, 255)},
       "GELBEN"},
      {"weisser Grund farbig",
       true,
       true,
       Rgb(255, 255, 255),
       Rgb(255, 0, 0),
       Rgb(0, 0, 0),
       Rgb(128, 128, 128),
       Rgb(192, 192, 192),
       Rgb(175, 175, 175),
       Rgb(0, 128, 0),
       Rgb(128, 128, 128),
       {Rgb(0, 0, 255), Rgb(255, 0, 0), Rgb(0, 128, 0), Rgb(255, 0, 255), Rgb(128, 128, 128)},
       "ROTEN"},
      {"weisser Grund schwarz-weiss",
       true,
       false,
       Rgb(255, 255, 255),
       Rgb(255, 255, 255),
       Rgb(0, 0, 0),
       Rgb(143, 143, 143),
       Rgb(112, 112, 112),
       Rgb(255, 255, 255),
       Rgb(0, 0, 0),
       Rgb(192, 192, 192),
       {0, 0, 0, 0, 0},
       "WEISSEN"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const TFarbschema s = Farbschema(f.hell, f.farbig);
    EXPECT_EQ(s.hintergrund, f.grund);
    EXPECT_EQ(s.statusleiste, f.status);
    EXPECT_EQ(s.vordergrund, f.vorder);
    EXPECT_EQ(s.gitterBetont, f.betont);
    EXPECT_EQ(s.gitter, f.gitter);
    EXPECT_EQ(s.panel, f.panel);
    EXPECT_EQ(s.stabilText, f.stabil);
    EXPECT_EQ(s.monteCarloProbe, f.probe);
    // Kurvenfarbe is 1-based, so curve k is compared with kurven[k − 1].
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(s.Kurvenfarbe(k), f.kurven[k - 1]) << k;
    EXPECT_EQ(s.Farbwort(), f.farbwort);
  }
}

TEST(Farbschema, KurvenfarbeWiederholtZweiBisFuenf) {
  struct Fall {
    int k, index;
  };
  // Partial curves reach 23 and beyond; no table bound may apply.
  const Fall faelle[] = {{1, 1},  {5, 5},  {6, 2},  {9, 5},   {10, 2},
                         {20, 4}, {21, 5}, {23, 3}, {101, 5}, {0, 1}};
  const TFarbschema s = Farbschema(true, true);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.k);
    EXPECT_EQ(KurvenfarbIndex(f.k), f.index);
    // Kurvenfarbe must return the scheme's own table entry for that index, for any k.
    EXPECT_EQ(s.Kurvenfarbe(f.k), s.kurven[f.index - 1]);
  }
}

}  // namespace
}  // namespace korvane
