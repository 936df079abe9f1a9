// The example data sets: each one reads without a message, is exactly what the program's writer
// makes of it, holds the loop its caption names, and computes every picture it is meant for.
#include "core/datei/beispiele.h"

#include <gtest/gtest.h>

#include <complex>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "core/ablauf/rechnung.h"
#include "core/ablauf/sitzung.h"
#include "core/datei/datensatzdatei.h"
#include "core/kernel/polynom.h"
#include "core/plattform/meldungen.h"

using namespace korvane;

namespace {

const std::string kOrdner = std::string(KORVANE_QUELLEN) + "/beispiele";

std::string Inhalt(const std::string& pfad) {
  std::ifstream f(pfad, std::ios::binary);
  std::ostringstream o;
  o << f.rdbuf();
  return o.str();
}

using C = std::complex<long double>;

C Polynomwert(const TPolynom& p, C x) {
  C w = 0;
  for (int i = MP_POLY_GRAD; i >= 0; --i) w = w * x + MP_NACH_EXTENDED(p[i]);
  return w;
}

}  // namespace

TEST(Beispiele, LesenSichUndRechnen) {
  // G(j) (A(j) for the image function) of each example, from the transfer function its comment
  // in beispiele/erzeuge.py states, evaluated by sympy with exact rationals (25 digits).
  const std::map<std::string, C> erwartet = {
      {"01_pt2_pi_regler.DAT", {1.461282264779350541L, -4.102830974188176520L}},
      {"02_p_regler_typ1.DAT", {-0.6L, -0.2L}},
      {"03_schwach_gedaempft.DAT", {1.326370039889671542L, -0.08813089966044329183L}},
      {"04_lead_lag.DAT", {0.6314397317995878572L, -0.03352505151785439670L}},
      {"05_pade_totzeit.DAT", {-0.3420382165605095541L, -0.5770700636942675159L}},
      {"06_hohe_ordnung.DAT", {-1.054930477458866674L, -1.336889749784642417L}},
      {"07_monte_carlo.DAT", {0.7385028172216277054L, -1.463568538060038022L}},
      {"08_bildfunktion.DAT", {0.8371040723981900452L, -2.343891402714932127L}},
  };
  const std::vector<TBeispiel> liste = Beispielliste(kOrdner);
  ASSERT_EQ(liste.size(), erwartet.size());
  for (const TBeispiel& b : liste) {
    SCOPED_TRACE(b.name);
    EXPECT_EQ(b.kennung.rfind("BEISPIEL: ", 0), 0u) << b.kennung;
    Sitzung s;
    Startwerte(s);
    MeldungsProtokoll m;
    ASSERT_TRUE(LiesDatensatzDatei(b.pfad, b.name, s.ds, m).ok());
    EXPECT_TRUE(m.leer());
    EXPECT_EQ(DatensatzText(s.ds), Inhalt(b.pfad)) << "the writer gives back the file unchanged";

    ASSERT_EQ(erwartet.count(b.name), 1u);
    const TUebertragungsfunktion g = UebertragungsfunktionBilden(s.ds, m);
    const C wert = Polynomwert(g.Z, C(0, 1)) / Polynomwert(g.N, C(0, 1));
    EXPECT_LT(std::abs(wert - erwartet.at(b.name)), 1e-12L * std::abs(erwartet.at(b.name)))
        << wert.real() << " " << wert.imag();

    // G(s): impulse, step and ramp response, Bode, pole-zero plan; A(s): its inverse transform.
    const Signalart arten[] = {Signalart::Impuls, Signalart::Sprung, Signalart::Rampe};
    for (Signalart art : arten) {
      if (!s.ds.uefkt && art != Signalart::Impuls) continue;
      EXPECT_TRUE(ZeitRechnung(s, Eingangsbild(art, s.einstellungen), m)) << static_cast<int>(art);
    }
    if (s.ds.uefkt) {
      EXPECT_TRUE(FrequenzRechnung(s, true, false, m));
    }
    EXPECT_TRUE(PnPlanRechnung(s, m));
    EXPECT_TRUE(m.leer()) << m.letzte().text;
  }
}

TEST(Beispiele, ListeOhneOrdnerIstLeer) {
  EXPECT_TRUE(Beispielliste(kOrdner + "/fehlt").empty());
}
