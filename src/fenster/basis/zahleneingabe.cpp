#include "fenster/basis/zahleneingabe.h"

#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include "core/plattform/meldungen.h"
#include "core/plattform/zahltext.h"

namespace korvane {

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
