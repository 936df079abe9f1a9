#include "fenster/basis/zahleneingabe.h"

#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include "core/plattform/meldungen.h"
#include "core/plattform/zahltext.h"

namespace korvane {

std::string ZahlAnzeige(long double x, std::string_view format) {
  std::string t = x != 0.0L ? Format(format, x) : std::string("  0.0000");
  if (x > 0.0L) t = "+" + t;
  return " " + t;
}

ZahlBefund PruefeZahltext(std::string_view eingabe, std::string_view format, long double unten,
                          long double oben) {
  ZahlBefund b;
  b.text = KommaZuPunkt(eingabe);
  const ZahlErgebnis z = TextZuZahl(b.text);
  const std::string kopf = "Ihre Eingabe   " + b.text;
  switch (z.status) {
    case ZahlStatus::KeineZahl:
      b.meldung = kopf + "\rist keine zulässige Zahl!";
      return b;
    case ZahlStatus::UnzulaessigeZeichen:
      b.meldung = kopf + "\renthält unzulässige Zeichen!";
      return b;
    case ZahlStatus::Ok:
      break;
  }
  if (z.wert < unten || z.wert > oben) {
    b.meldung = kopf + "   liegt ausserhalb des zulässigen Wertebereiches!\r" +
                std::string(23, ' ') + Format(format, unten) +
                " <= Zahl <= " + Format(format, oben);
    return b;
  }
  b.ok = true;
  b.wert = z.wert;
  b.anzeige = ZahlAnzeige(z.wert, format);
  return b;
}

std::optional<long double> PruefeZahleneingabe(QLineEdit& edit, std::string_view format,
                                               long double unten, long double oben,
                                               Meldungen& meldungen, bool neuAnzeigen) {
  const ZahlBefund b = PruefeZahltext(edit.text().toStdString(), format, unten, oben);
  if (!b.ok) {
    edit.setText(QString::fromStdString(b.text));
    meldungen.Fehler(b.meldung);
    // The box took the focus; once it is gone the edit must have it again. The
    // queued call covers the case where the window hands the focus elsewhere
    // while it is being re-activated after the box.
    edit.setFocus(Qt::OtherFocusReason);
    QPointer<QLineEdit> e(&edit);
    QTimer::singleShot(0, &edit, [e] {
      if (e && e->isVisible()) e->setFocus(Qt::OtherFocusReason);
    });
    return std::nullopt;
  }
  if (neuAnzeigen) edit.setText(QString::fromStdString(b.anzeige));
  return b.wert;
}

}  // namespace korvane
