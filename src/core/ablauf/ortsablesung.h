#pragma once
// Reading the root locus at a point of the s-plane and taking the value read there into the data
// set ("WERT ÜBERNEHMEN").
//
// The read-out is the branch point nearest to the point: its parameter value (K or p), the
// closed-loop pole there with its damping D = -Re s / |s| and ω0 = |s|, and all closed-loop poles
// at that value (the roots of the same step of the branch tracing).
//
// Which parameter takes the value: over a block parameter, that parameter. Over the gain, the
// gain parameter of the first of the blocks 1..4 that has one: its first parameter (K, Kp, Ki,
// Kd or Kr), which stands as a factor in front of the block's whole transfer function in every
// type but ALLPASS, whose a1, a2 are no gain. The loop's gain K then multiplies that parameter.

#include <string>
#include <vector>

#include "core/kernel/wurzelort.h"

namespace korvane {

struct TDatensatz;

struct TOrtsablesung {
  long double wert = 0.0L;  // K or p
  TKomplex pol{};           // the nearest branch point
  long double omega0 = 0.0L;
  long double daempfung = 1.0L;  // D; meaningless when omega0 is 0
  std::vector<TKomplex> pole;    // all closed-loop poles at `wert`
  int ast = 0;                   // branch of `pol` (0-based)
};

// False when the locus has no branches.
bool OrtAblesen(const TWurzelort& ort, const TKomplex& s, TOrtsablesung& a);

// The read-out in two lines: the point with its value, D and ω0; the closed-loop poles.
std::string OrtsablesungZeile1(const TWurzelort& ort, const TOrtsablesung& a);
std::string OrtsablesungZeile2(const TOrtsablesung& a);

// The block (1..4) and parameter the gain locus's value goes into; false when no block has a
// gain parameter.
bool VerstaerkungsParameter(const TDatensatz& ds, int& block, int& par);

// Writes the value read into the data set: over the gain the gain parameter times K, over a block
// parameter the value itself. Empty on success; else the block type's check message (or why no
// parameter can take it), and the data set is unchanged.
std::string OrtswertUebernehmen(TDatensatz& ds, const TWurzelort& ort, long double wert);

}  // namespace korvane
