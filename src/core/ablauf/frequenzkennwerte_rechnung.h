#pragma once
// The frequency characteristics of the function under study of a data set (G, T or S; or A(s)),
// with the sensitivity peak M_s of the loop when the data set holds a transfer function G(s).

#include <string>
#include <vector>

#include "core/kernel/frequenzkennwerte.h"
#include "core/model/kreisverhalten.h"

namespace korvane {

class Meldungen;
class Zufall;
struct TDatensatz;

inline constexpr const char* NICHT_VORHANDEN = "nicht vorhanden";

// False in `ok` when the closed loop was refused or a root search failed (reported).
TFrequenzkennwerte FrequenzkennwerteRechnung(const TDatensatz& ds, Kreisverhalten kreis,
                                             Zufall& zufall, Meldungen& meldungen);

// The lines of the display and of korvane-cli, "nicht vorhanden" where a value does not exist.
std::vector<std::string> FrequenzkennwerteZeilen(const TFrequenzkennwerte& k, Kreisverhalten kreis,
                                                 bool uefkt);

}  // namespace korvane
