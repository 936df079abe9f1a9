/*
 * Wires the main window to the block-entry window and the data-set window through Qt signals, and
 * gives the main window the callback that writes the last run. Every lambda captures windows by
 * reference and is connected with a context object, so Qt drops the connection when that object is
 * destroyed. The captured windows must still outlive any call.
 */
#include "app/fensterverbund.h"

#include <QLineEdit>

#include "app/hauptfenster.h"
#include "entry/eingabefenster.h"
#include "model/sitzung.h"
#include "storage/datensatzdatei.h"
#include "storage/datensatzfenster.h"

namespace korvane {

void VerbindeFenster(Hauptfenster& haupt, TForm2& eingabe, TForm3& datensaetze) {
  QObject::connect(&haupt, &Hauptfenster::blockGeklickt, &eingabe, &TForm2::OeffneFuerBlock);
  // When block entry ends, the date edit takes the stamp passed along and Aktiv redraws the main
  // window; a missing E_datum child skips only the text.
  QObject::connect(&eingabe, &TForm2::EingabeBeendet, &haupt,
                   [&haupt](const QString& datumsstempel) {
                     // Only the date field shows the time of the entry; the
                     // data set keeps the stamp of its last save.
                     if (auto* datum = haupt.findChild<QLineEdit*>("E_datum"))
                       datum->setText(datumsstempel);
                     haupt.Aktiv();
                   });

  QObject::connect(&haupt, &Hauptfenster::datensatzBefehl, &datensaetze,
                   [&haupt, &datensaetze](int modus) {
                     // Maps the data-set menu mode to the matching way of opening the data-set
                     // window. Saving offers the caption edit's text, or an empty text when E_kenn
                     // is not found; other modes do nothing.
                     switch (modus) {
                       case DS_EINLESEN:
                         datensaetze.OeffneZumLesen();
                         break;
                       case DS_ABSPEICHERN: {
                         auto* kennung = haupt.findChild<QLineEdit*>("E_kenn");
                         datensaetze.OeffneZumSpeichern(kennung ? kennung->text() : QString());
                         break;
                       }
                       case DS_LOESCHEN:
                         datensaetze.OeffneZumLoeschen();
                         break;
                       default:
                         break;
                     }
                   });
  QObject::connect(&datensaetze, &TForm3::DatensatzGelesen, &haupt, [&haupt](int status) {
    const auto s = static_cast<LeseStatus>(status);
    // Only a successful or a damaged read refreshes the main window; any other status leaves it as
    // it was.
    if (s != LeseStatus::Ok && s != LeseStatus::Beschaedigt) return;
    haupt.ZeigeDatensatz();
    // A damaged file keeps the caption it delivered, but the edit says there is none.
    if (s == LeseStatus::Beschaedigt)
      if (auto* kennung = haupt.findChild<QLineEdit*>("E_kenn"))
        kennung->setText(QString::fromUtf8(OHNE_BEZEICHNUNG));
  });
  QObject::connect(&datensaetze, &TForm3::Geschlossen, &haupt, &Hauptfenster::Aktiv);
}

void VerbindeLetztenLauf(Hauptfenster& haupt, Sitzung& sitzung, Meldungen& meldungen,
                         const std::string& ordner) {
  // `ordner` is copied into the callback, but the session and the messages are captured by
  // reference and must outlive it; Ausfuehren calls it on a confirmed BEENDEN.
  haupt.schreibeSlot99 = [&sitzung, &meldungen, ordner] {
    SchreibeLetztenLauf(ordner, sitzung.ds, sitzung.uhr.Jetzt(), meldungen);
  };
}

}  // namespace korvane
