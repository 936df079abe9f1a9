#include "fenster/haupt/entwurfsverbund.h"

#include "fenster/entwurf/entwurfsfenster.h"
#include "fenster/haupt/hauptfenster.h"

namespace korvane {

void VerbindeEntwurf(Hauptfenster& haupt, Entwurfsfenster& entwurf) {
  // While the design is open the main menu rests, so that nothing changes the data set under it.
  QObject::connect(&haupt, &Hauptfenster::entwurfBefehl, &entwurf, [&haupt, &entwurf] {
    haupt.SetzeHauptmenueAktiv(false);
    entwurf.Oeffnen();
  });
  QObject::connect(&entwurf, &Festfenster::Geschlossen, &haupt, [&haupt] {
    haupt.SetzeHauptmenueAktiv(true);
    haupt.Aktiv();
  });
}

}  // namespace korvane
