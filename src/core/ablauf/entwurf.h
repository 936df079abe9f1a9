#pragma once
// The design view's calculation: up to three sliders, each bound to one parameter of the loop's
// blocks 1..4 or to the loop gain K, and everything the view shows for their values — the margins
// and closed-loop poles of the stability test, the characteristics of the closed-loop step, the
// bandwidth of T(s), the closed-loop step and the open-loop Bode curves, and the root locus of the
// parameter in hand. Every number comes from the same routines as the separate pictures and
// commands, on a copy of the data set with the slider values in it; the session's data set is
// touched only by EntwurfUebernehmen.
//
// The loop gain K has no field of its own in a data set: it multiplies parameter 1 of the first
// loop block whose type carries a factor there (every type but "E I N S" and "ALLPASS"), and that
// is where ÜBERNEHMEN writes it.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/ablauf/analysetexte.h"
#include "core/ablauf/sitzung.h"
#include "core/ablauf/sprungkennwerte.h"
#include "core/ablauf/stabilitaetstest.h"
#include "core/kernel/frequenzkennwerte.h"
#include "core/kernel/wurzelort.h"
#include "core/model/datensatz.h"
#include "core/plattform/meldungen.h"

namespace korvane {

inline constexpr int ENTWURF_SCHIEBER = 3;    // sliders 1..3
inline constexpr int SCHIEBER_STUFEN = 1000;  // slider positions 0..1000
inline constexpr int K_BLOCK = 0;             // the "block" of the loop gain K
// Points of the view's step and Bode curves: about one per pixel column of their fields, each
// point computed exactly.
inline constexpr int ENTWURF_PUNKTE = 451;

struct TSchieber {
  bool aktiv = false;
  int block = K_BLOCK;  // K_BLOCK or 1..4
  int par = 1;          // 1..15 (a block's parameter; 1 for K)
  long double min = 0.1L, max = 10.0L;
  bool logarithmisch = true;
  long double wert = 1.0L;

  bool operator==(const TSchieber&) const = default;
};

struct TEntwurf {
  // The loop as the view opened it; a variable parameter keeps the value it holds.
  TDatensatz ds;
  std::array<TSchieber, ENTWURF_SCHIEBER> schieber_{};
  // Block that carries K (0: none of the loop's blocks has a factor).
  int kBlock = 0;

  // Slider i (1..3).
  TSchieber& schieber(int i) { return schieber_[i - 1]; }
  const TSchieber& schieber(int i) const { return schieber_[i - 1]; }
};

// The first of blocks 1..4 whose parameter 1 is a factor of the whole block; 0 when none is.
int VerstaerkungsBlock(const TDatensatz& ds);

// Starts a design on data set `ds`: slider 1 bound to K when a block can carry it, the others
// free.
void EntwurfBeginnen(const TDatensatz& ds, TEntwurf& e);

// Slider values of block parameter (block, par) or of K (block K_BLOCK) as they stand in the
// data set, and a range around that value: a decade each way (logarithmic) for a positive value,
// likewise linear for a negative one, -1..1 for zero.
TSchieber SchieberVorgabe(const TEntwurf& e, int block, int par);

// Frees slider i: its value stays in the design's copy of the data set (K multiplied into its
// block), where a later binding finds it.
void SchieberFreigeben(TEntwurf& e, int i);

// Whether slider i may take binding `s`: empty when it may, else the reason (German). The block
// must be one of 1..4 with that parameter in use; K needs a block that carries it; no parameter
// may hang on two sliders (and K's factor counts as a parameter); min < max, and a logarithmic
// range needs min > 0.
std::string SchieberPruefen(const TEntwurf& e, int i, const TSchieber& s);

// Value of slider position `stufe` (0..SCHIEBER_STUFEN), the ends exact; and the position nearest
// to a value.
long double SchieberWert(const TSchieber& s, int stufe);
int SchieberStufe(const TSchieber& s, long double wert);

// The block type's check of value x for slider i: empty when it passes, else the message line.
std::string WertPruefen(const TEntwurf& e, int i, long double x);

// Slider i's parameter name: "K" or e.g. "Kp IN G2(s)".
std::string SchieberName(const TEntwurf& e, int i);

// Six significant digits, the shortest form (-0.422650 is written -0.42265); "unendlich" for an
// infinite value.
std::string EntwurfsZahl(long double x);

// The data set with every active slider's value in place (K multiplied into its block) and no
// variable parameter. `mitK` false leaves K out (the gain locus counts K itself).
TDatensatz EntwurfsDatensatz(const TEntwurf& e, bool mitK = true);

// Writes the slider values into `ziel`'s block parameters (K into its block), nothing else.
// Returns the message when a value does not pass its block's check (nothing is written then).
std::string EntwurfUebernehmen(const TEntwurf& e, TDatensatz& ziel);

// Everything the view shows for one set of values.
struct TEntwurfsErgebnis {
  bool ok = false;
  std::string fehler;  // why not (the first message of the calculation)
  TStabilitaetsTest stabilitaet;
  TKennwertRechnung kennwerte;  // of the closed loop T(s)
  TFrequenzkennwerte frequenz;  // of T(s): the bandwidth
  std::string frequenzFehler;   // why there is none (a degree beyond the exact method)
  // Step of T(s) in `zeit->kurven` (time curve 1), Bode of G(s) in `bode->kurven` (frequency
  // curve 1).
  std::unique_ptr<Sitzung> zeit;
  std::unique_ptr<Sitzung> bode;

  TEntwurfsErgebnis();
  ~TEntwurfsErgebnis();
};

// Time range of the design's step: one and a half settling times rounded up to 1, 2 or 5 times a
// power of ten; the data set's own range without a settling time.
long double SprungDauer(const TKennwertRechnung& k, const TDatensatz& ds);

// The calculation for data set `ds` (EntwurfsDatensatz), messages collected instead of shown.
void EntwurfAuswerten(const TDatensatz& ds, TEntwurfsErgebnis& e);

// The panel of numbers: phase margin, gain margin (dB and factor), delay margin, overshoot, rise
// time, settling time, final value, bandwidth, then the closed-loop poles with D and OMEGA 0 (one
// line per conjugate pair). The kind of line colours it as in the display of the stability test.
std::vector<TErgebniszeile> EntwurfsZeilen(const TEntwurfsErgebnis& e);

// The design with its results: the locus is computed when a slider is taken in hand (Greifen),
// the rest for every value (Setzen).
class Entwurfsrechner {
 public:
  explicit Entwurfsrechner(const TDatensatz& ds);

  TEntwurf& entwurf() { return e_; }
  const TEntwurf& entwurf() const { return e_; }
  const TEntwurfsErgebnis& ergebnis() const { return erg_; }
  const TWurzelort& ort() const { return ort_; }
  // Why there is no locus (empty when there is one).
  const std::string& ortFehler() const { return ortFehler_; }
  // The slider whose parameter the locus runs over (0: the gain locus without a slider).
  int ortSchieber() const { return ortSchieber_; }
  // Changes whenever the locus is computed anew, unique over all designs of the program run: a
  // picture of the locus kept between draws is good as long as this stays.
  unsigned long ortStand() const { return ortStand_; }

  // Takes slider i in hand: the locus over its parameter (over K for K or i = 0).
  void Greifen(int i);
  // Sets slider i to x: the block type's check first; a refused value leaves everything as it
  // was and returns the message. Otherwise the results are computed anew.
  std::string Setzen(int i, long double x);
  // Computes the results for the values as they stand.
  void Auswerten();

 private:
  TEntwurf e_;
  TEntwurfsErgebnis erg_;
  TWurzelort ort_;
  std::string ortFehler_;
  int ortSchieber_ = -1;
  unsigned long ortStand_ = 0;
};

}  // namespace korvane
