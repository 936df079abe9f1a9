/*
 * Wires the main window to its secondary windows, once at setup, through Qt connections and the
 * callback members of those windows. Command signals of the main window carry a mode number, and
 * each lambda turns it into the matching open call; the closing signals bring the main window back
 * with `Aktiv`. Two bridge classes adapt the range window and the cursor display to the interfaces
 * of the picture control. Each bridge is a QObject child of the object it is built on, so Qt
 * deletes it together with that object.
 */
#include "fenster/haupt/fensterverbund.h"

#include "core/ablauf/sitzung.h"
#include "core/datei/datensatzdatei.h"
#include "fenster/bereich/bereichsfenster.h"
#include "fenster/cursor/cursor.h"
#include "fenster/datensatz/datensatzfenster.h"
#include "fenster/datensatz/polynomumrechnung.h"
#include "fenster/eingabe/eingabefenster.h"
#include "fenster/haupt/hauptfenster.h"
#include "fenster/umrechnung/umrechnungsfenster.h"

namespace korvane {

void VerbindeFenster(Hauptfenster& haupt, TForm2& eingabe, TForm3& datensaetze) {
  // The signal's arguments pass straight on to the entry window's slot.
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
                     // Any mode other than the three data-set modes opens nothing.
                     switch (modus) {
                       case DS_EINLESEN:
                         datensaetze.OeffneZumLesen();
                         break;
                       case DS_ABSPEICHERN:
                         // Saving takes the caption text from the main window's edit.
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
    // Any other read status leaves the main window as it was.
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
class Bereichsbruecke : public QObject, public Bereichsoeffner {
 public:
  // Its parent is the range window, so it is deleted with it; the picture control keeps only the
  // raw pointer.
  explicit Bereichsbruecke(TForm4& f) : QObject(&f), f_(f) {}
  void BereichOeffnen(Ansicht ansicht, int knopf) override { f_.BereichOeffnen(ansicht, knopf); }

 private:
  TForm4& f_;
};

// The picture control knows the cursors only by its interface.
class Cursorbruecke : public QObject, public Cursorsteuerung {
 public:
  // The colour scheme is passed as a function, so each use reads the window's scheme at that
  // moment. The two cursor panels and five option buttons come from the main window.
  explicit Cursorbruecke(Hauptfenster& h)
      : QObject(&h),
        anzeige(TCursorteile{h.sitzung(), h.steuerung().plot(), h,
                             [&h]() -> const TFarbschema& { return h.Schema(); }, h.Cursorpanel(1),
                             h.Cursorpanel(2), h.Optionsknopf(OK_BCURSOR),
                             h.Optionsknopf(OK_BYACHSE1), h.Optionsknopf(OK_BYACHSE2),
                             h.Optionsknopf(OK_BXACHSE), h.Optionsknopf(OK_BVARPAR)},
                this) {}
  void CursorSchalten() override { anzeige.CursorSchalten(); }

  Cursoranzeige anzeige;
};

}  // namespace

void VerbindeBereichsfenster(Hauptfenster& haupt, TForm4& bereich) {
  // The picture control does not own the bridge; the range window, as its parent, does.
  haupt.steuerung().SetzeBereichsoeffner(new Bereichsbruecke(bereich));
  bereich.neuZeichnen = [&haupt](Ansicht a) { haupt.steuerung().Neuzeichnen(a); };
  bereich.zeitStarten = [&haupt](Signalart signal) {
    // Closing an input panel starts the time picture with the chosen kind of input.
    haupt.steuerung().Starte(Ansicht::Zeit, signal);
  };
  bereich.eingabeAbgebrochen = [&haupt] { haupt.ZeigeBlockbild(); };
  bereich.hauptfensterVorn = [&haupt] {
    haupt.raise();
    haupt.activateWindow();
  };
  QObject::connect(&haupt, &Hauptfenster::eingangBefehl, &bereich, [&bereich](Signalart signal) {
    // Every kind other than Sinus opens the general panel.
    if (signal == Signalart::Sinus)
      bereich.OeffneSinus();
    else
      bereich.OeffneAllgemein();
  });
}

Cursoranzeige& VerbindeCursor(Hauptfenster& haupt) {
  // Its parent is the main window, so the returned reference stays valid as long as the main
  // window lives.
  auto* bruecke = new Cursorbruecke(haupt);
  haupt.steuerung().SetzeCursorsteuerung(bruecke);
  return bruecke->anzeige;
}

void VerbindeUmrechnung(Hauptfenster& haupt, TForm6& umrechnung) {
  QObject::connect(&haupt, &Hauptfenster::umrechnungsBefehl, &umrechnung, [&umrechnung](int modus) {
    // `UMR_POLYNOM` falls to the default here. `VerbindePolynom` connects to the same signal, so
    // both lambdas run for each command, and each one ignores the modes that are not its own.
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
  // The conversion window itself switches the main menu off and on.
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
  // `ordner` is captured by value, because the parameter may refer to a temporary such as the
  // default `{}`. The time is read when the write happens, not when the connection is made.
  haupt.schreibeSlot99 = [&sitzung, &meldungen, ordner] {
    SchreibeLetztenLauf(ordner, sitzung.ds, sitzung.uhr.Jetzt(), meldungen);
  };
}

}  // namespace korvane
