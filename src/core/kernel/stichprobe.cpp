#include "core/kernel/stichprobe.h"

#include <algorithm>
#include <array>

#include "core/model/katalog.h"

namespace korvane {

namespace {

// Types whose parameter 1 is a gain factor that stays 1 when it is exactly 1. (Type 22 leads
// with a gain factor too but is not among them.)
constexpr std::array<int, 11> FAKTORTYPEN{5, 8, 9, 11, 13, 14, 15, 16, 18, 19, 21};

bool FaktorTyp(int typnr) {
  return std::find(FAKTORTYPEN.begin(), FAKTORTYPEN.end(), typnr) != FAKTORTYPEN.end();
}

}  // namespace

TNennwerte Nennwerte_sichern(const TDatensatz& ds) {
  return TNennwerte{ds.teilfkt_};
}

void Nennwerte_zurueck(const TNennwerte& nennwerte, TDatensatz& ds) {
  ds.teilfkt_ = nennwerte.teilfkt;
}

void Stichprobe_ziehen(const TNennwerte& nennwerte, long double toleranz, bool mitToleranz,
                       Zufall& zufall, TDatensatz& ds) {
  const std::string& einsName = Katalogtyp(1).typ;
  for (int i = 1; i <= BLOCKTABELLE; ++i) {
    const TTeilfunktion& nenn = nennwerte.teilfkt[i - 1];
    TTeilfunktion& live = ds.teilfkt(i);
    const long double t =
        (i <= KREISBLOECKE && mitToleranz && nenn.typname != einsName) ? toleranz : 0.0L;
    for (int j = 1; j <= nenn.anzahl && j <= MAXPAR; ++j) {
      const long double x = nenn.par(j);
      if (j == 1 && FaktorTyp(nenn.typnr) && x == 1.0L) {
        live.par(j) = 1.0L;
        continue;
      }
      const long double u = zufall.Wert();
      live.par(j) = x * (1.0L + 2.0L * t * (u - 0.5L));
    }
  }
}

}  // namespace korvane
