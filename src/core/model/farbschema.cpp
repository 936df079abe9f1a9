/*
 * Builds the colour schemes and maps curve numbers to curve colours. Farbschema picks one of three
 * fixed schemes by its flags, and Kurvenfarbe looks up a curve's colour in the scheme's five-entry
 * table through KurvenfarbIndex.
 */
#include "core/model/farbschema.h"

namespace korvane {

// Curves 1 to 5 keep their own number; later curves cycle through 2 to 5. For example, k = 6 gives
// 2 + 4 % 4 = 2, k = 9 gives 5, and k = 23 gives 3, so the result always lies in 1..5.
int KurvenfarbIndex(int k) {
  if (k <= 1) return 1;
  if (k <= 5) return k;
  return 2 + (k - 2) % 4;
}

Farbe TFarbschema::Kurvenfarbe(int k) const {
  return kurven[KurvenfarbIndex(k) - 1];
}

TFarbschema Farbschema(bool hellerGrund, bool farbanzeige) {
  if (!hellerGrund) {
    // On the black background, farbanzeige is only passed through into the scheme; nothing else in
    // this branch depends on it.
    return {kSchwarz,   kGelb, kWeiss,
            kSilber,    kGrau, Rgb(95, 95, 95),
            kHellgruen, kGrau, {kGelb, kRot, kHellgruen, kFuchsie, kAqua},
            "GELBEN",   false, farbanzeige};
  }
  if (farbanzeige) {
    return {kWeiss,  kRot,    kSchwarz,
            kGrau,   kSilber, Rgb(175, 175, 175),
            kGruen,  kGrau,   {kBlau, kRot, kGruen, kFuchsie, kGrau},
            "ROTEN", true,    true};
  }
  // In black and white, every curve colour is black, and the status bar and panels are white.
  return {kWeiss,
          kWeiss,
          kSchwarz,
          Rgb(143, 143, 143),
          Rgb(112, 112, 112),
          kWeiss,
          kSchwarz,
          kSilber,
          {kSchwarz, kSchwarz, kSchwarz, kSchwarz, kSchwarz},
          "WEISSEN",
          true,
          false};
}

}  // namespace korvane
