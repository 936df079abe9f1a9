/*
 * Maps each Ansicht and each text display to the shared picture object that draws it, and routes
 * drawing and clicks through that table. Erstellen looks a picture up and lets it compute and
 * draw. WeitereKurven then adds its curves from 2 on. Sbar_klick and Optionsknopf dispatch to the
 * picture of `s.schirm.Ansicht`. Setze replaces a row, so a test can put in its own picture before
 * calling these.
 */
#include "bilder/bildtafel/bildtafel.h"

#include <algorithm>
#include <cstdlib>

#include "bilder/anzeigen/dreid.h"
#include "bilder/anzeigen/partialbrueche.h"
#include "bilder/anzeigen/uebertragungsfunktion.h"
#include "bilder/anzeigen/zeitterme.h"
#include "bilder/plots/analyseanzeige.h"
#include "bilder/plots/bode.h"
#include "bilder/plots/nichols.h"
#include "bilder/plots/ortskurve.h"
#include "bilder/plots/pnplan.h"
#include "bilder/plots/wurzelortbild.h"
#include "bilder/plots/zeitverlauf.h"

namespace korvane {

namespace {

// The pictures keep no state, so one of each serves every window and every test.
Zeitbild zeitbild;
Bodebild bodebild;
PnPlanbild pnplanbild;
Ortskurvenbild ortskurvenbild;
Nicholsbild nicholsbild;
Kennwertanzeige kennwertanzeige;
Stabilitaetsanzeige stabilitaetsanzeige;
Frequenzkennwertanzeige frequenzkennwertanzeige;
Zeittermbild zeittermbild;
Partialbruchbild partialbruchbild;
Uebertragungsbild uebertragungsbild;
Dreidbild dreidbild;
Wurzelortbild wurzelortbild;

}  // namespace

// Zeit and ZeitTeilkurven share one picture. Blockbild maps to nullptr, so Erstellen for it
// returns false.
Bildtafel::Bildtafel()
    : bilder_{{
          {Ansicht::Zeit, &zeitbild},
          {Ansicht::ZeitTeilkurven, &zeitbild},
          {Ansicht::Zeitterme, &zeittermbild},
          {Ansicht::Partialbrueche, &partialbruchbild},
          {Ansicht::Bode, &bodebild},
          {Ansicht::Ortskurve, &ortskurvenbild},
          {Ansicht::Nichols, &nicholsbild},
          {Ansicht::PnPlan, &pnplanbild},
          {Ansicht::DreiD, &dreidbild},
          {Ansicht::Wurzelort, &wurzelortbild},
          {Ansicht::Blockbild, nullptr},
      }},
      anzeigen_{{
          {Anzeige::Uebertragungsfunktion, &uebertragungsbild},
          {Anzeige::Kennwerte, &kennwertanzeige},
          {Anzeige::Stabilitaet, &stabilitaetsanzeige},
          {Anzeige::Frequenzkennwerte, &frequenzkennwertanzeige},
      }} {}

// Linear search returning the first match, nullptr when the key has no row.
Bild* Bildtafel::Fuer(Ansicht a) const {
  for (const auto& [ansicht, bild] : bilder_)
    if (ansicht == a) return bild;
  return nullptr;
}

Bild* Bildtafel::Fuer(Anzeige z) const {
  for (const auto& [anzeige, bild] : anzeigen_)
    if (anzeige == z) return bild;
  return nullptr;
}

// Overwrites every row with that key; a key with no row changes nothing.
void Bildtafel::Setze(Ansicht a, Bild* b) {
  for (auto& zeile : bilder_)
    if (zeile.first == a) zeile.second = b;
}

void Bildtafel::Setze(Anzeige z, Bild* b) {
  for (auto& zeile : anzeigen_)
    if (zeile.first == z) zeile.second = b;
}

// With no picture, or when its calculation fails, no further curves are drawn.
bool Bildtafel::Erstellen(TBildKontext& k, Ansicht a, int bisKurve) const {
  Bild* bild = Fuer(a);
  if (!bild || !bild->Erstellen(k)) return false;
  // WeitereKurven looks up the picture of s.schirm.Ansicht, not `a`.
  WeitereKurven(k, bisKurve);
  return true;
}

bool Bildtafel::Erstellen(TBildKontext& k, Anzeige z) const {
  Bild* bild = Fuer(z);
  return bild && bild->Erstellen(k);
}

void Bildtafel::WeitereKurven(TBildKontext& k, int bisKurve) const {
  Sitzung& s = k.s;
  Bild* bild = Fuer(s.schirm.Ansicht);
  if (!bild) return;
  // A Monte-Carlo picture counts as one curve, so the loop below never runs; the sign of
  // KurvenAnzahl is ignored.
  const int alle = s.MonteCarloAktiv ? 1 : std::abs(s.KurvenAnzahl);
  // bisKurve 3 with KurvenAnzahl -5 gives curves 2 and 3; 0 gives all five; 1 gives none.
  const int bis = bisKurve > 0 ? std::min(bisKurve, alle) : alle;
  for (int kurve = 2; kurve <= bis; ++kurve) {
    // KurvenGezeichnet is set before each curve is drawn.
    s.schirm.KurvenGezeichnet = kurve;
    bild->ZeichneKurve(k, kurve);
  }
}

TAuftrag Bildtafel::Sbar_klick(TBildKontext& k) const {
  Sitzung& s = k.s;
  s.schirm.CursorAn = false;
  // This is checked before Monte Carlo, so leaving the block display works in every mode; clearing
  // the flag makes the next click fall through to the later cases.
  if (s.schirm.TeilfunktionenAngezeigt) {
    s.schirm.TeilfunktionenAngezeigt = false;
    return TAuftrag::ZumBlockbild();
  }
  if (s.MonteCarloAktiv) return TAuftrag::Nichts();
  // Set by a text display drawn over a picture; cleared here so only one click redraws.
  if (s.schirm.Neuzeichnen_nach_Anzeige) {
    s.schirm.Neuzeichnen_nach_Anzeige = false;
    return TAuftrag::Neu(s.schirm.Ansicht);
  }
  Bild* bild = Fuer(s.schirm.Ansicht);
  return bild ? bild->Statusleiste(k) : TAuftrag::Nichts();
}

TAuftrag Bildtafel::Optionsknopf(TBildKontext& k, int knopf) const {
  Bild* bild = Fuer(k.s.schirm.Ansicht);
  return bild ? bild->Knopf(k, knopf) : TAuftrag::Nichts();
}

}  // namespace korvane
