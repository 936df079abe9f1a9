#pragma once
// The family of frequency pictures (Bode diagram, Nyquist plot, Nichols diagram): the base class
// and the option buttons they share.

#include "bilder/plots/bild.h"
#include "bilder/plots/bildkontext.h"

namespace korvane {

// The base of the frequency pictures: a menu command starts them with the exact curves and
// without the marks of a stability test, and their option buttons are the ones all frequency
// pictures share (the Bode diagram answers some of its own).
class Frequenzbild : public Bild {
 public:
  void Vorbereiten(TBildKontext& k, int signal) override;
  TAuftrag Knopf(TBildKontext& k, int knopf) override;
};

// The option buttons the frequency pictures (Bode, Nyquist, Nichols) share: the display of the
// transfer function and the range windows of their three axes.
TAuftrag FrequenzfamilieKnopf(TBildKontext& k, int knopf);

}  // namespace korvane
