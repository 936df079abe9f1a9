#pragma once
// An image function F(s) = Z(s) / N(s) in the three forms of the conversion window: sum form,
// product form (Qz, Qn with zeros and poles) and partial fractions with the summands of f(t).
// Whatever form was entered, the conversion ends in BildfunktionAbschliessen (sum form), in
// ProduktformUmrechnen (product form) or in BildfunktionAusPolen (partial fractions and time
// function, whose poles and coefficients the entry names), which complete the other forms.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/kernel/nullstelle.h"
#include "core/kernel/partialbruch.h"
#include "core/umrechnung/koeffpolynom.h"

namespace korvane {

class Meldungen;
class Zufall;

inline constexpr int BF_WURZELN = 20;  // zero and pole entries 1..20

// The grids of the conversion window, for the cursor a refusal asks for.
enum class TRaster : std::uint8_t {
  Keins,
  SG_Summe_Z,
  SG_Summe_N,
  SG_zre,
  SG_zim,
  SG_zviel,
  SG_nre,
  SG_nim,
  SG_nviel,
  SG_pbz,
  SG_Zeit
};

// A cell to put the cursor on; zeile < 0 keeps the grid's current row.
struct TZelle {
  TRaster raster = TRaster::Keins;
  int zeile = 0;
  int spalte = 1;
  bool operator==(const TZelle&) const = default;
};

// Outcome of "UMRECHNEN UND ANZEIGEN": ok, or stopped with its message shown and a cursor.
struct TUmrechnungsErgebnis {
  bool ok = false;
  TZelle cursor;
};

// Zeros or poles of the product form. An entry with IM > 0 stands for the pair RE ± j·IM; an
// entry with multiplicity 0 is empty.
struct TWurzeltabelle {
  TWurzelFeld Re{};
  TWurzelFeld Im{};
  std::array<std::uint8_t, MAX_NULLSTELLEN + 1> Vielfachheit{};

  // Degree: multiplicity per real entry, twice it per pair (entries 1..20).
  int Grad() const;
};

struct TBildfunktion {
  TKoeffPolynom Zaehler = NullPolynom;  // Z[0..20]
  TKoeffPolynom Nenner = Konstante(1);  // N[0..20]
  long double Qz = 1, Qn = 1;
  TWurzeltabelle Nullstellen, Polstellen;
  int GradZ = 0, GradN = 0;

  // False after a failed root search: the product form and the partial fractions are empty
  // and the result page shows the sum form alone.
  bool ProduktOK = false;
  TWurzelliste NullListe;      // zeros expanded one by one (both members of a pair)
  TPartialbruchzerlegung Pbz;  // distinct poles after cancellation and the residues
};

// Start values of the sum-form panel: F(s) = 0 / 1.
TBildfunktion SummenformStart();
// Start values of the product-form panel: Qz = Qn = 1, no zeros or poles.
TBildfunktion ProduktformStart();

// "UMRECHNEN UND ANZEIGEN" of the sum form: the checks with their messages, then the other forms.
TUmrechnungsErgebnis SummenformUmrechnen(TBildfunktion& f, Zufall& zufall, Meldungen& meldungen);

// "UMRECHNEN UND ANZEIGEN" of the product form: the checks with their messages and questions,
// then the order of the roots, the sum form and the partial fractions.
TUmrechnungsErgebnis ProduktformUmrechnen(TBildfunktion& f, Meldungen& meldungen);

// Z and N are set (by the sum form): the product form by
// the root finder, then the partial fractions. A failed search shows its messages and leaves
// ProduktOK false with empty roots and degrees 0.
void BildfunktionAbschliessen(TBildfunktion& f, Zufall& zufall, Meldungen& meldungen);

// The steps of the completion, exposed for the tests.
bool SummeZuProdukt(TBildfunktion& f, Zufall& zufall, Meldungen& meldungen);
// Roots at s = 0 first, then real roots, then pairs; simple before multiple within each kind;
// empty entries dropped.
void ProduktformOrdnen(TWurzeltabelle& w);
// Zero list, grouped poles, cancellation and residues (any multiplicity up to 22).
void PartialbruchVorbereiten(TBildfunktion& f);

// One group of summands over a common denominator.
struct TBruchgruppe {
  TKoeffPolynom Z = NullPolynom;
  TKoeffPolynom N = Konstante(1);
};
// Denominator degree of the sum of the groups (the sum of their degrees).
int Bruchgrad(const std::vector<TBruchgruppe>& gruppen);
// Z/N = sum of the groups (0/1 when there is none). Callers check Bruchgrad <= 20 first.
TBruchgruppe Bruchsumme(const std::vector<TBruchgruppe>& gruppen);

// The texts of the refusals shared by the entry forms.
std::string ZaehlerNullMeldung();
std::string NennerNullMeldung();

// One row of the partial-fraction box: the residue R of the power n at the pole p.
struct TResiduumzeile {
  long double RRe = 0, RIm = 0, PRe = 0, PIm = 0;
  int n = 0;
};

// One summand of f(t): Faktor·t^Potenz·e^(sigma·t) for a real pole (without the exponential
// when sigma = 0), Faktor·t^Potenz·e^(sigma·t)·sin(omega·t + PhiGrad°) for a pair.
struct TZeitsummand {
  long double Faktor = 0;
  int Potenz = 0;
  long double Sigma = 0, Omega = 0, PhiGrad = 0;
  bool Schwingung = false;
};

// Rows of the partial-fraction box: per distinct pole, falling powers; a pair gives two rows
// per power (the pole with IM > 0, then its conjugate).
std::vector<TResiduumzeile> Residuumzeilen(const TPartialbruchzerlegung& p);
// Summands of f(t) in the same order (one per power; a pair once).
std::vector<TZeitsummand> Zeitsummanden(const TPartialbruchzerlegung& p);

}  // namespace korvane
