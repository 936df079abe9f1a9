// The cursor of the root locus: a click into the field reads the nearest branch point, and
// "WERT ÜBERNEHMEN" writes its value into the data set.
#include <QPushButton>

#include "bilder/plots/wurzelortbild.h"
#include "core/ablauf/ortsablesung.h"
#include "core/plattform/meldungen.h"
#include "fenster/haupt/bildsteuerung.h"
#include "fenster/haupt/hauptfenster.h"

namespace korvane {

void Hauptfenster::WurzelortKlick(int x, int y) {
  TKomplex s;
  if (!WurzelortPunkt(steuerung_->plot(), x, y, s)) return;
  TOrtsablesung a;
  if (!OrtAblesen(s_.wurzelort, s, a)) return;
  ortswert_ = a.wert;
  ZeichneOrtsablesung(leinwand(), schema_, steuerung_->plot(), s_.wurzelort, a);
  optionen_.Knopfzustand(OK_BFKT1) = KZ_FREI;
  WendeKnopfzustaendeAn();
  BildZeigen();
}

void Hauptfenster::WertUebernehmenKlick() {
  if (!ortswert_) return;
  // A refused value leaves the data set and the picture as they are.
  if (const std::string f = OrtswertUebernehmen(s_.ds, s_.wurzelort, *ortswert_); !f.empty()) {
    m_.Fehler(f);
    return;
  }
  ortswert_.reset();
  ZeigeBlockbild();
}

}  // namespace korvane
