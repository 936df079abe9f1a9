/*
 * Computes the frequency characteristics of the function under study and turns them into the text
 * lines of the display. FrequenzkennwerteRechnung first forms that function and refuses an
 * all-zero numerator or denominator with the root-search message. It then closes the loop of G(s)
 * separately as disturbance behaviour, so that S(s) is available for the sensitivity peak.
 * FrequenzkennwerteZeilen formats a finished result into fixed heading and value lines, writing
 * NICHT_VORHANDEN wherever a value is missing.
 */
#include "core/ablauf/frequenzkennwerte_rechnung.h"

#include "core/kernel/kreis.h"
#include "core/kernel/nullstelle.h"
#include "core/model/datensatz.h"
#include "core/plattform/meldungen.h"
#include "core/plattform/zahltext.h"

namespace korvane {

TFrequenzkennwerte FrequenzkennwerteRechnung(const TDatensatz& ds, Kreisverhalten kreis,
                                             Zufall& zufall, Meldungen& meldungen) {
  TUebertragungsfunktion f;
  // A function that cannot be formed has already been reported; the default result is returned.
  if (!UntersuchteFunktionBilden(ds, kreis, f, meldungen)) return {};
  if (MP_IST_NULL(f.Z) || MP_IST_NULL(f.N)) {
    MeldeNullstellenFehler(meldungen);
    return {};
  }
  // M_s belongs to the loop whatever function is shown; a loop that cannot be closed has none.
  TUebertragungsfunktion s;
  // Short-circuit: without a transfer function no loop is formed, and `s` is only passed when
  // KreisSchliessen reports OK, so an unformed `s` is never used.
  const bool mitS = ds.uefkt && KreisSchliessen(UebertragungsfunktionBilden(ds, meldungen),
                                                Kreisverhalten::Stoerung, s) == TKreisBefund::OK;
  return Frequenzkennwerte(f, mitS ? &s : nullptr, zufall, meldungen);
}

namespace {

// Signed scientific notation with nine decimals, e.g. 1.5 gives "+1.500000000e+00".
std::string Zahl(long double x) {
  return Format("%+.9e", x);
}

}  // namespace

std::vector<std::string> FrequenzkennwerteZeilen(const TFrequenzkennwerte& k, Kreisverhalten kreis,
                                                 bool uefkt) {
  std::vector<std::string> z;
  // Without a transfer function the heading names A(s) instead of the closed-loop formula.
  const std::string f = uefkt ? KreisFormel(kreis) : std::string("A(s)");
  z.push_back("FREQUENZKENNWERTE VON  " + f);
  z.push_back("RESONANZÜBERHÖHUNG  M r");
  if (k.resonanz.vorhanden) {
    z.push_back("   M r  = " + Format("%+.6f", k.resonanz.dezibel) + " dB   ( Faktor " +
                Zahl(k.resonanz.betrag) + " )");
    z.push_back("   OMEGA r = " + Zahl(k.resonanz.omega));
  } else {
    z.push_back(std::string("   ") + NICHT_VORHANDEN);
  }
  z.push_back("BANDBREITE  OMEGA b  ( | F | 3 dB unter | F( 0 ) | )");
  z.push_back(k.bandbreiteVorhanden ? "   OMEGA b = " + Zahl(k.bandbreite)
                                    : std::string("   ") + NICHT_VORHANDEN);
  z.push_back("EMPFINDLICHKEIT  M s = max | S( j OMEGA ) |,  S(s) = 1 / ( 1 + G(s) )");
  // Both flags are needed, so a result computed without S always shows "nicht vorhanden" here.
  if (k.mitS && k.empfindlichkeit.vorhanden) {
    z.push_back("   M s  = " + Format("%+.6f", k.empfindlichkeit.dezibel) + " dB   ( Faktor " +
                Zahl(k.empfindlichkeit.betrag) + " )");
    // A peak reached only as the frequency grows without bound has no finite omega to print.
    z.push_back(k.empfindlichkeit.beiUnendlich ? "   OMEGA s = unendlich"
                                               : "   OMEGA s = " + Zahl(k.empfindlichkeit.omega));
  } else {
    z.push_back(std::string("   ") + NICHT_VORHANDEN);
  }
  return z;
}

}  // namespace korvane
