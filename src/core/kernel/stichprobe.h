#pragma once
// Monte-Carlo samples of the block parameters: every parameter of blocks 1..4 that is not of
// type "E I N S" is drawn uniformly from [x·(1 − t), x·(1 + t)) around its nominal value x.
//
// The nominal values are a copy of the block table. (The block-type catalogue is constant in this
// program, so it needs no copy of its own.)

#include "core/model/datensatz.h"
#include "core/plattform/zufall.h"

namespace korvane {

struct TNennwerte {
  TBlocktabelle teilfkt{};
};

// Copies the block table into the nominal values.
TNennwerte Nennwerte_sichern(const TDatensatz& ds);
// Puts the nominal values back into the block table.
void Nennwerte_zurueck(const TNennwerte& nennwerte, TDatensatz& ds);

// Replaces the parameters 1..anzahl of every block 1..14 by a sample drawn from the nominal
// values with the relative tolerance `toleranz` (used only with `mitToleranz`, for blocks 1..4
// whose type is not "E I N S"; every other parameter keeps its nominal value but still consumes
// its draw, so the sequence of draws does not depend on the block types).
// Parameter 1 of the types with a leading gain factor (5, 8, 9, 11, 13, 14, 15, 16, 18, 19, 21)
// is not varied and draws nothing when its nominal value is exactly 1.
void Stichprobe_ziehen(const TNennwerte& nennwerte, long double toleranz, bool mitToleranz,
                       Zufall& zufall, TDatensatz& ds);

}  // namespace korvane
