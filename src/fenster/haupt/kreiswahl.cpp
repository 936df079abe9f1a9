/*
 * A strip of three radio buttons in a QButtonGroup whose ids 0 to 2 are cast straight to
 * Kreisverhalten, so the caption order has to follow that enum. Only a user click reaches
 * `gewaehlt`; Zeige only checks a button.
 */
#include "fenster/haupt/kreiswahl.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace korvane {

Kreiswahl::Kreiswahl(QWidget* eltern, std::function<void(Kreisverhalten)> gewaehlt)
    : QGroupBox(eltern) {
  setObjectName("RG_kreis");
  // Beside `RG_uefkt` (330, 570, 380 × 70), in the same strip above the lower panel.
  setGeometry(715, 570, 300, 70);
  setAutoFillBackground(true);
  gruppe_ = new QButtonGroup(this);
  const char* posten[] = {" Offener Kreis  G ( s )", " FÜHRUNGSVERHALTEN  T = G / ( 1 + G )",
                          " STÖRVERHALTEN  S = 1 / ( 1 + G )"};
  for (int i = 0; i < 3; ++i) {
    auto* r = new QRadioButton(QString::fromUtf8(posten[i]), this);
    r->setObjectName(QString("RG_kreis_%1").arg(i));
    r->setGeometry(8, 5 + 21 * i, 286, 20);
    r->setFocusPolicy(Qt::NoFocus);
    gruppe_->addButton(r, i);
  }
  // Starts on the open loop, id 0, before any callback is connected.
  gruppe_->button(0)->setChecked(true);
  connect(gruppe_, &QButtonGroup::idClicked, this,
          [gewaehlt](int i) { gewaehlt(static_cast<Kreisverhalten>(i)); });
}

void Kreiswahl::Zeige(Kreisverhalten k) {
  gruppe_->button(static_cast<int>(k))->setChecked(true);
}

}  // namespace korvane
