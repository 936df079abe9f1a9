#pragma once
// "B,P,MIN,MAX[,log]" of --param, shared by rlocus and render wok (a header only, as the two
// commands live in two programs).

#include <string>
#include <vector>

#include "core/kernel/wurzelort.h"
#include "core/plattform/zahltext.h"

namespace korvane::cli {

// An empty text when `text` names a block 1..4, a parameter 1..15 and two numbers, optionally
// followed by "log" (or "lin"); else the complaint. The block type's checks come later.
inline std::string LiesOrtsparameter(const std::string& text, TOrtsparameter& w) {
  std::vector<std::string> teile;
  std::size_t anfang = 0;
  while (true) {
    const std::size_t komma = text.find(',', anfang);
    teile.push_back(text.substr(anfang, komma - anfang));
    if (komma == std::string::npos) break;
    anfang = komma + 1;
  }
  const std::string form = "--param erwartet B,P,MIN,MAX[,log], nicht '" + text + "'";
  if (teile.size() < 4 || teile.size() > 5) return form;
  std::vector<long double> z;
  for (int i = 0; i < 4; ++i) {
    const ZahlErgebnis e = TextZuZahl(teile[i]);
    if (!e.ok()) return form;
    z.push_back(e.wert);
  }
  if (z[0] != static_cast<int>(z[0]) || z[0] < 1 || z[0] > 4) return "--param: Block 1 bis 4";
  if (z[1] != static_cast<int>(z[1]) || z[1] < 1 || z[1] > 15) return "--param: Parameter 1 bis 15";
  w.block = static_cast<int>(z[0]);
  w.par = static_cast<int>(z[1]);
  w.min = z[2];
  w.max = z[3];
  w.logarithmisch = false;
  if (teile.size() == 5) {
    if (teile[4] == "log")
      w.logarithmisch = true;
    else if (teile[4] != "lin")
      return form;
  }
  return {};
}

}  // namespace korvane::cli
