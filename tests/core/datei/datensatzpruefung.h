#pragma once
// What must hold after the reader has taken any input at all, shared by the mutation test of
// the datei test program and the libFuzzer target in tests/fuzz: the data set is within the
// bounds every later calculation relies on, and writing it and reading it back is stable.

#include <cmath>
#include <string>
#include <string_view>

#include "core/datei/datensatzdatei.h"
#include "core/model/katalog.h"

namespace korvane {

// The first broken promise for `eingabe`, empty when all hold.
inline std::string DatensatzVerletzung(std::string_view eingabe) {
  TDatensatz ds;
  Startwerte(ds, {2015, 9, 6, 14, 5, 0});
  const LeseErgebnis erg = DatensatzAusText(eingabe, ds);
  if (erg.status != LeseStatus::Ok && erg.status != LeseStatus::Beschaedigt)
    return "Status weder Ok noch beschaedigt";
  if (erg.status == LeseStatus::Beschaedigt && (erg.fehlerzeile < 1 || erg.fehlerzeile > 82))
    return "Fehlerzeile " + std::to_string(erg.fehlerzeile);
  for (int n = 1; n <= KREISBLOECKE; ++n) {
    const TTeilfunktion& b = ds.teilfkt(n);
    if (!GueltigerTyp(b.typnr)) return "Typ ausserhalb 1..22 in Block " + std::to_string(n);
    if (b.typname != Katalogtyp(b.typnr).typ || b.anzahl != Katalogtyp(b.typnr).anzpar)
      return "Block " + std::to_string(n) + " passt nicht zum Katalog";
    for (int j = 1; j <= MAXPAR; ++j)
      if (!std::isfinite(b.par(j))) return "Parameter nicht endlich";
  }
  for (int k = 1; k <= VARWERTE; ++k)
    if (!std::isfinite(ds.varwert(k))) return "varwert nicht endlich";
  if (ds.nzeit < MIN_PUNKTE || ds.nzeit > MAX_PUNKTE) return "nzeit ausserhalb";
  if (ds.nfreq < MIN_PUNKTE || ds.nfreq > MAX_PUNKTE) return "nfreq ausserhalb";
  if (!std::isfinite(ds.tmin) || !std::isfinite(ds.tmax) || !(ds.tmin < ds.tmax))
    return "Zeitbereich leer oder nicht endlich";
  if (ds.omin_exp < MIN_FREQ_EXP || ds.omax_exp > MAX_FREQ_EXP || ds.omin_exp >= ds.omax_exp ||
      ds.dekaden != ds.omax_exp - ds.omin_exp || !(ds.omin > 0) || !(ds.omin < ds.omax))
    return "Frequenzbereich ausserhalb";
  const bool ohne = ds.varblock == 0 && ds.varpar == 0;
  const bool gueltig = ds.varblock >= 1 && ds.varblock <= KREISBLOECKE && ds.varpar >= 1 &&
                       ds.varpar <= ds.teilfkt(ds.varblock).anzahl;
  if (!ohne && !gueltig) return "variabler Parameter ausserhalb";

  // What was read, written and read again must read and write the same.
  const std::string einmal = DatensatzText(ds);
  TDatensatz wieder;
  if (!DatensatzAusText(einmal, wieder).ok()) return "geschriebener Datensatz nicht lesbar";
  if (DatensatzText(wieder) != einmal) return "zweites Schreiben weicht ab";
  return {};
}

}  // namespace korvane
