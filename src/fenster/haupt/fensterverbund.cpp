#include "fenster/haupt/fensterverbund.h"

#include "core/ablauf/sitzung.h"
#include "core/datei/datensatzdatei.h"
#include "fenster/bereich/bereichsfenster.h"
#include "fenster/datensatz/datensatzfenster.h"
#include "fenster/eingabe/eingabefenster.h"
#include "fenster/haupt/hauptfenster.h"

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

namespace {

// The picture control's view of the range window (the window itself lives a layer below the
// interface).
class Bereichsbruecke : public QObject, public Bereichsfenster {
 public:
  explicit Bereichsbruecke(TForm4& f) : QObject(&f), f_(f) {}
  void BereichOeffnen(Ansicht ansicht, int knopf) override { f_.BereichOeffnen(ansicht, knopf); }

 private:
  TForm4& f_;
};

}  // namespace

void VerbindeBereichsfenster(Hauptfenster& haupt, TForm4& bereich) {
  haupt.steuerung().SetzeBereichsfenster(new Bereichsbruecke(bereich));
  bereich.neuZeichnen = [&haupt](Ansicht a) { haupt.steuerung().Ausfuehren(TAuftrag::Neu(a)); };
  bereich.zeitStarten = [&haupt](int signal) { haupt.steuerung().Starte(Ansicht::Zeit, signal); };
  bereich.eingabeAbgebrochen = [&haupt] { haupt.ZeigeBlockbild(); };
  bereich.hauptfensterVorn = [&haupt] {
    haupt.raise();
    haupt.activateWindow();
  };
  QObject::connect(&haupt, &Hauptfenster::eingangBefehl, &bereich, [&bereich](int signal) {
    if (signal == static_cast<int>(Signalart::Sinus))
      bereich.OeffneSinus();
    else
      bereich.OeffneAllgemein();
  });
}

void VerbindeLetztenLauf(Hauptfenster& haupt, Sitzung& sitzung, Meldungen& meldungen,
                         const std::string& ordner) {
  haupt.schreibeSlot99 = [&sitzung, &meldungen, ordner] {
    SchreibeLetztenLauf(ordner, sitzung.ds, sitzung.uhr.Jetzt(), meldungen);
  };
}

}  // namespace korvane
