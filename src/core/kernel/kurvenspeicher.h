#pragma once

// The store of computed curves: the pipelines write it, the pictures and the cursors read it.
// Rows 1..1007 by points 0..701 of extended values (about 11 MB, hence on the heap).
//   row 1          the abscissa (times t_i, or the frequency axis of the frequency pictures)
//   row k + 1      time curve k
//   rows 2k, 2k+1  frequency curve k: magnitude in dB and phase in degrees
//                  (real and imaginary part for the Nyquist plot)
// 500 Monte-Carlo analyses plus two envelopes need rows up to 1005 in the frequency layout.

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <vector>

namespace korvane {

// Smallest and largest value seen since the last reset. Starts at +1e100 / -1e100 so that the
// first value taken replaces both. Non-finite values are never taken: a single overflowed point
// must not turn a whole axis range into inf or NaN.
struct TExtremwerte {
  long double Min = 1e100L;
  long double Max = -1e100L;

  void Zuruecksetzen() {
    Min = 1e100L;
    Max = -1e100L;
  }
  void Aufnehmen(long double wert) {
    if (!std::isfinite(wert)) return;
    if (wert < Min) Min = wert;
    if (wert > Max) Max = wert;
  }
  // True once at least one finite value was taken.
  bool Gesetzt() const { return Min <= Max; }
};

class TKurvenSpeicher {
 public:
  static constexpr int ErsteZeile = 1;
  static constexpr int LetzteZeile = 1007;
  static constexpr int ErsterPunkt = 0;
  static constexpr int LetzterPunkt = 701;
  static constexpr int Zeilen = LetzteZeile - ErsteZeile + 1;
  static constexpr int Punkte = LetzterPunkt - ErsterPunkt + 1;

  TKurvenSpeicher() : werte_(static_cast<std::size_t>(Zeilen) * Punkte, 0.0L) {}

  long double& Wert(int zeile, int punkt) { return werte_[Index(zeile, punkt)]; }
  long double Wert(int zeile, int punkt) const { return werte_[Index(zeile, punkt)]; }

  // Row of the abscissa and the rows of curve k (k from 1) in the two layouts.
  static constexpr int AbszissenZeile() { return 1; }
  static constexpr int ZeitZeile(int k) { return k + 1; }
  static constexpr int BetragZeile(int k) { return 2 * k; }
  static constexpr int PhasenZeile(int k) { return 2 * k + 1; }

  // Extremes of the last calculation. Time pictures use `Zeitwerte`; the frequency pictures use
  // `Betrag` (magnitude rows, or real parts) and `Phase` (phase rows, or imaginary parts).
  TExtremwerte Zeitwerte;
  TExtremwerte Betrag;
  TExtremwerte Phase;

  void ExtremwerteZuruecksetzen() {
    Zeitwerte.Zuruecksetzen();
    Betrag.Zuruecksetzen();
    Phase.Zuruecksetzen();
  }

  // Sets every value to 0 (the extremes are left alone).
  void Leeren() { std::fill(werte_.begin(), werte_.end(), 0.0L); }

 private:
  static std::size_t Index(int zeile, int punkt) {
    assert(zeile >= ErsteZeile && zeile <= LetzteZeile);
    assert(punkt >= ErsterPunkt && punkt <= LetzterPunkt);
    return static_cast<std::size_t>(zeile - ErsteZeile) * Punkte +
           static_cast<std::size_t>(punkt - ErsterPunkt);
  }

  std::vector<long double> werte_;
};

}  // namespace korvane
