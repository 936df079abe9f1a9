/*
 * Turns a Kreisverhalten value into the names, formulas and headings the pictures show. The
 * closed-loop cases are handled inside each switch. Offen, and any value outside the three, fall
 * through to the open-loop text after the switch. KreisZeitUeberschrift combines the other three
 * functions.
 */
#include "core/model/kreisverhalten.h"

namespace korvane {

std::string KreisName(Kreisverhalten k) {
  switch (k) {
    case Kreisverhalten::Fuehrung:
      return "FÜHRUNGSVERHALTEN";
    case Kreisverhalten::Stoerung:
      return "STÖRVERHALTEN";
    case Kreisverhalten::Offen:
      break;
  }
  return "OFFENER KREIS";
}

std::string KreisFormel(Kreisverhalten k) {
  switch (k) {
    case Kreisverhalten::Fuehrung:
      return "T(s) = G(s) / ( 1 + G(s) )";
    case Kreisverhalten::Stoerung:
      return "S(s) = 1 / ( 1 + G(s) )";
    case Kreisverhalten::Offen:
      break;
  }
  return "G(s)";
}

std::string KreisVorsilbe(Kreisverhalten k) {
  switch (k) {
    case Kreisverhalten::Fuehrung:
      return "FÜHRUNGS-";
    case Kreisverhalten::Stoerung:
      return "STÖR-";
    case Kreisverhalten::Offen:
      break;
  }
  return {};
}

std::string KreisUeberschrift(Kreisverhalten k, const std::string& offen,
                              const std::string& geschlossen) {
  // Example: Stoerung with geschlossen "BODE" gives "BODE  S(s) = 1 / ( 1 + G(s) )".
  if (k == Kreisverhalten::Offen) return offen;
  return geschlossen + "  " + KreisFormel(k);
}

std::string MitKreisFormel(Kreisverhalten k, const std::string& text) {
  if (k == Kreisverhalten::Offen) return text;
  return KreisFormel(k) + " :   " + text;
}

// Example: Fuehrung with art 2 gives "FÜHRUNGS-SPRUNGANTWORT  T(s) = G(s) / ( 1 + G(s) )". Offen
// with art 2 gives just "SPRUNGANTWORT". An art outside 1..5 keeps "ANTWORT".
std::string KreisZeitUeberschrift(Kreisverhalten k, int art) {
  const char* antwort = "ANTWORT";
  switch (art) {
    case 1:
      antwort = "IMPULSANTWORT";
      break;
    case 2:
      antwort = "SPRUNGANTWORT";
      break;
    case 3:
      antwort = "RAMPENANTWORT";
      break;
    case 4:
      antwort = "ANTWORT AUF SINUS-SIGNAL";
      break;
    case 5:
      antwort = "ANTWORT AUF ALLGEM. SIGNAL";
      break;
  }
  return KreisUeberschrift(k, antwort, KreisVorsilbe(k) + antwort);
}

}  // namespace korvane
