#pragma once
// The radio group `RG_kreis` beside the G/A choice: which function the pictures of a transfer
// function G(s) show — the open loop, the reference behaviour T(s) or the disturbance behaviour
// S(s) of the loop closed by unity negative feedback. It holds a run-time setting; nothing of it
// goes into a data-set file. Shown with the block diagram while G(s) is entered.

#include <QGroupBox>
#include <functional>

#include "core/model/kreisverhalten.h"

class QButtonGroup;

namespace korvane {

class Kreiswahl : public QGroupBox {
 public:
  // `gewaehlt` is called after a click with the new choice.
  Kreiswahl(QWidget* eltern, std::function<void(Kreisverhalten)> gewaehlt);
  // Checks the item of `k` without calling back.
  void Zeige(Kreisverhalten k);

 private:
  QButtonGroup* gruppe_ = nullptr;
};

}  // namespace korvane
