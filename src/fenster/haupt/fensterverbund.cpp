#include "fenster/haupt/fensterverbund.h"

#include "core/ablauf/sitzung.h"
#include "core/datei/datensatzdatei.h"
#include "fenster/datensatz/datensatzfenster.h"
#include "fenster/datensatz/polynomumrechnung.h"
#include "fenster/eingabe/eingabefenster.h"
#include "fenster/haupt/hauptfenster.h"
#include "fenster/umrechnung/umrechnungsfenster.h"

namespace korvane {

void VerbindeFenster(Hauptfenster& haupt, TForm2& eingabe, TForm3& datensaetze) {
  QObject::connect(&haupt, &Hauptfenster::blockGeklickt, &eingabe, &TForm2::OeffneFuerBlock);
  QObject::connect(&eingabe, &TForm2::EingabeBeendet, &haupt,
                   [&haupt](const QString& datumsstempel) {
                     // Only the date field shows the time of the entry; the
                     // data set keeps the stamp of its last save.
                     haupt.ZeigeDatum(datumsstempel);
                     haupt.Aktiv();
                   });

  QObject::connect(&haupt, &Hauptfenster::datensatzBefehl, &datensaetze,
                   [&haupt, &datensaetze](int modus) {
                     switch (modus) {
                       case DS_EINLESEN:
                         datensaetze.OeffneZumLesen();
                         break;
                       case DS_ABSPEICHERN:
                         datensaetze.OeffneZumSpeichern(haupt.Kennungstext());
                         break;
                       case DS_LOESCHEN:
                         datensaetze.OeffneZumLoeschen();
                         break;
                       default:
                         break;
                     }
                   });
  QObject::connect(&datensaetze, &TForm3::DatensatzGelesen, &haupt, [&haupt](int status) {
    const auto s = static_cast<LeseStatus>(status);
    if (s != LeseStatus::Ok && s != LeseStatus::Beschaedigt) return;
    haupt.ZeigeDatensatz();
    // A damaged file keeps the caption it delivered, but the edit says there is none.
    if (s == LeseStatus::Beschaedigt) haupt.ZeigeKennung(QString::fromUtf8(OHNE_BEZEICHNUNG));
  });
  QObject::connect(&datensaetze, &Festfenster::Geschlossen, &haupt, &Hauptfenster::Aktiv);
}

void VerbindeUmrechnung(Hauptfenster& haupt, TForm6& umrechnung) {
  QObject::connect(&haupt, &Hauptfenster::umrechnungsBefehl, &umrechnung, [&umrechnung](int modus) {
    switch (modus) {
      case UMR_SUMME:
        umrechnung.EingabeSummenform();
        break;
      case UMR_PRODUKT:
        umrechnung.EingabeProduktform();
        break;
      case UMR_PBZ:
        umrechnung.EingabePartialbrueche();
        break;
      case UMR_ZEIT:
        umrechnung.EingabeZeitfunktion();
        break;
      default:
        break;
    }
  });
  QObject::connect(&umrechnung, &TForm6::HauptmenueAktiv, &haupt,
                   &Hauptfenster::SetzeHauptmenueAktiv);
  QObject::connect(&umrechnung, &Festfenster::Geschlossen, &haupt, &Hauptfenster::Aktiv);
}

void VerbindePolynom(Hauptfenster& haupt, TPolyUmrechnung& polynom) {
  QObject::connect(&haupt, &Hauptfenster::umrechnungsBefehl, &polynom, [&polynom](int modus) {
    if (modus == UMR_POLYNOM) polynom.PolyFensterOeffnen();
  });
}

void VerbindeLetztenLauf(Hauptfenster& haupt, Sitzung& sitzung, Meldungen& meldungen,
                         const std::string& ordner) {
  haupt.schreibeSlot99 = [&sitzung, &meldungen, ordner] {
    SchreibeLetztenLauf(ordner, sitzung.ds, sitzung.uhr.Jetzt(), meldungen);
  };
}

}  // namespace korvane
