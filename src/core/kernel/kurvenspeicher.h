#pragma once

// The store of computed curves: the pipelines write it, the pictures and the cursors read it.
// Rows 1..1007 by points 0..701 of extended values. All of it would be about 11 MB, but most
// pictures use a handful of rows, so a row is allocated (zero-filled) when it is first written:
// constructing a store costs nothing, and an unwritten row reads as zeros.
//   row 1          the abscissa (times t_i, or the frequency axis of the frequency pictures)
//   row k + 1      time curve k
//   rows 2k, 2k+1  frequency curve k: magnitude in dB and phase in degrees
//                  (real and imaginary part for the Nyquist plot)
// 500 Monte-Carlo analyses plus two envelopes need rows up to 1005 in the frequency layout.

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <memory>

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

  TKurvenSpeicher() = default;
  TKurvenSpeicher(const TKurvenSpeicher&) = delete;
  TKurvenSpeicher& operator=(const TKurvenSpeicher&) = delete;

  // Writing access: allocates the row on first use.
  long double& Wert(int zeile, int punkt) { return ZeileZumSchreiben(zeile)[Spalte(punkt)]; }
  long double Wert(int zeile, int punkt) const {
    const long double* z = zeilen_[ZeilenIndex(zeile)].get();
    return z ? z[Spalte(punkt)] : 0.0L;
  }

  // Writing access to a whole row (allocated on first use): element p is point p.
  long double* Zeile(int zeile) { return ZeileZumSchreiben(zeile) - ErsterPunkt; }

  // True once row `zeile` has been written (only for tests and measurements of the memory used).
  bool ZeileBelegt(int zeile) const { return zeilen_[ZeilenIndex(zeile)] != nullptr; }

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

  // Sets every value to 0 by giving the rows back (the extremes are left alone).
  void Leeren() {
    for (auto& z : zeilen_) z.reset();
  }

 private:
  static std::size_t ZeilenIndex(int zeile) {
    assert(zeile >= ErsteZeile && zeile <= LetzteZeile);
    return static_cast<std::size_t>(zeile - ErsteZeile);
  }
  static std::size_t Spalte(int punkt) {
    assert(punkt >= ErsterPunkt && punkt <= LetzterPunkt);
    return static_cast<std::size_t>(punkt - ErsterPunkt);
  }
  long double* ZeileZumSchreiben(int zeile) {
    std::unique_ptr<long double[]>& z = zeilen_[ZeilenIndex(zeile)];
    if (!z) z = std::make_unique<long double[]>(Punkte);  // value-initialised: zeros
    return z.get();
  }

  std::unique_ptr<long double[]> zeilen_[Zeilen];
};

}  // namespace korvane
