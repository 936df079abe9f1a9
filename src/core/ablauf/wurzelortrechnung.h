#pragma once
// The calculation behind the root-locus picture: the locus of the open loop G(s) of the data set
// as it stands (the variable parameter with the value it holds), over the gain or over the
// session's chosen block parameter, into `Sitzung::wurzelort`.

namespace korvane {

class Meldungen;
struct Sitzung;

// False after a refused range or a failed root search (reported); the locus is then empty.
bool WurzelortRechnung(Sitzung& s, Meldungen& meldungen);

}  // namespace korvane
