/*
 * Runs the design view's calculation. It binds sliders to block parameters or to the loop gain K,
 * maps slider positions to values, checks those values, and evaluates the loop for them.
 * Evaluations work on EntwurfsDatensatz, a copy of the design's data set with the active slider
 * values written in and K multiplied into parameter 1 of kBlock. EntwurfAuswerten runs, in order,
 * the stability test, the step characteristics, the bandwidth of T, the step curve and the
 * open-loop Bode curve, reseeding the random generator before the first three. Entwurfsrechner
 * holds one design, its results and its root locus.
 */
#include "core/ablauf/entwurf.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>

#include "core/ablauf/analysetexte.h"
#include "core/ablauf/frequenzkennwerte_rechnung.h"
#include "core/ablauf/rechnung.h"
#include "core/kernel/kreis.h"
#include "core/kernel/polynom.h"
#include "core/model/katalog.h"
#include "core/plattform/zahltext.h"

namespace korvane {

namespace {

constexpr int EINS_TYP = 1;
constexpr int ALLPASS_TYP = 20;

// A block carries K when its type is valid and is neither EINS_TYP nor ALLPASS_TYP.
bool HatFaktor(const TTeilfunktion& b) {
  return GueltigerTyp(b.typnr) && b.typnr != EINS_TYP && b.typnr != ALLPASS_TYP;
}

// Two bindings clash when they share a block and, outside K, a parameter; for K the par field is
// ignored, since K always sits in par 1.
bool Gleich(const TSchieber& a, const TSchieber& b) {
  return a.block == b.block && (a.block == K_BLOCK || a.par == b.par);
}

// The first message of a calculation, without the line breaks of its box.
std::string ErsteMeldung(const MeldungsProtokoll& m) {
  // An empty protocol gives a fixed text. Otherwise carriage returns in the first message become
  // spaces and leading spaces are dropped; trailing ones stay.
  if (m.leer()) return "DIE RECHNUNG IST FEHLGESCHLAGEN.";
  std::string t = m.meldungen.front().text;
  std::replace(t.begin(), t.end(), '\r', ' ');
  t.erase(0, t.find_first_not_of(' '));
  return t;
}

// 1, 2 or 5 times a power of ten, not below x.
long double RundeAuf125(long double x) {
  // x must be positive. For x = 0.3: p = 0.1, and 0.1 and 0.2 are too small, so 0.5 is returned.
  // For x = 200: p = 100 and 2·100 is accepted. The 1e-12 slack keeps an exact 2·10^n from jumping
  // to 5·10^n through rounding in log10 and pow.
  const long double p = std::pow(10.0L, std::floor(std::log10(x)));
  for (long double m : {1.0L, 2.0L, 5.0L, 10.0L})
    if (m * p >= x * (1.0L - 1e-12L)) return m * p;
  return 10.0L * p;
}

}  // namespace

std::string EntwurfsZahl(long double x) {
  // NaN is neither above nor below zero and gives "?".
  if (!std::isfinite(x)) return x > 0 ? "unendlich" : x < 0 ? "-unendlich" : "?";
  char text[48];
  // General format with precision 6 drops trailing zeros; a conversion error gives "?".
  const auto [ende, fehler] =
      std::to_chars(text, text + sizeof text, x, std::chars_format::general, 6);
  return fehler == std::errc() ? std::string(text, ende) : std::string("?");
}

int VerstaerkungsBlock(const TDatensatz& ds) {
  // The first block in order 1..KREISBLOECKE wins; 0 means K has nowhere to act.
  for (int b = 1; b <= KREISBLOECKE; ++b)
    if (HatFaktor(ds.teilfkt(b))) return b;
  return 0;
}

void EntwurfBeginnen(const TDatensatz& ds, TEntwurf& e) {
  // Resets every slider and kBlock first, so a reused TEntwurf keeps nothing from an earlier
  // design.
  e = TEntwurf{};
  e.ds = ds;
  e.kBlock = VerstaerkungsBlock(ds);
  // K starts at 1, a multiplier on the stored parameter, so the loop is unchanged until the slider
  // moves.
  if (e.kBlock != 0) e.schieber(1) = SchieberVorgabe(e, K_BLOCK, 1);
}

TSchieber SchieberVorgabe(const TEntwurf& e, int block, int par) {
  TSchieber s;
  s.aktiv = true;
  s.block = block;
  s.par = block == K_BLOCK ? 1 : par;
  // K is always value 1 and par 1. A block or parameter out of range yields 0, and with it the
  // range −1..1.
  s.wert = block == K_BLOCK ? 1.0L
           : block >= 1 && block <= KREISBLOECKE && par >= 1 && par <= MAXPAR
               ? e.ds.teilfkt(block).par(par)
               : 0.0L;
  // Value 2 gives a logarithmic range 0.2..20. Value −3 gives a linear range −30..−0.3: min =
  // −3·10 and max = −3/10 keep min below max.
  if (s.wert > 0.0L) {
    s.logarithmisch = true;
    s.min = s.wert / 10.0L;
    s.max = s.wert * 10.0L;
  } else if (s.wert < 0.0L) {
    s.logarithmisch = false;
    s.min = s.wert * 10.0L;
    s.max = s.wert / 10.0L;
  } else {
    s.logarithmisch = false;
    s.min = -1.0L;
    s.max = 1.0L;
  }
  return s;
}

void SchieberFreigeben(TEntwurf& e, int i) {
  TSchieber& s = e.schieber(i);
  // A parameter's value is written into the design's copy. K is multiplied into kBlock's parameter
  // 1: K = 2 on a stored 5 leaves 10 there. With no kBlock, the K value is dropped. The slider
  // then returns to its inactive defaults.
  if (!s.aktiv) return;
  if (s.block != K_BLOCK)
    e.ds.teilfkt(s.block).par(s.par) = s.wert;
  else if (e.kBlock != 0)
    e.ds.teilfkt(e.kBlock).par(1) *= s.wert;
  s = TSchieber{};
}

std::string SchieberPruefen(const TEntwurf& e, int i, const TSchieber& s) {
  // An inactive binding is always accepted.
  if (!s.aktiv) return {};
  if (s.block == K_BLOCK) {
    if (e.kBlock == 0) return "KEINE DER TEILFUNKTIONEN 1 BIS 4 HAT EINEN VERSTÄRKUNGSFAKTOR.";
  } else {
    if (s.block < 1 || s.block > KREISBLOECKE)
      return "DER BLOCK MUSS EINE DER TEILFUNKTIONEN 1 BIS 4 SEIN.";
    const TTeilfunktion& b = e.ds.teilfkt(s.block);
    if (b.typnr == EINS_TYP) return "DIE TEILFUNKTION G" + std::to_string(s.block) + " IST LEER.";
    // The parameter must be within the block's own parameter count and within MAXPAR.
    if (s.par < 1 || s.par > b.anzahl || s.par > MAXPAR)
      return "DIESE TEILFUNKTION HAT KEINEN PARAMETER " + std::to_string(s.par) + ".";
  }
  for (int j = 1; j <= ENTWURF_SCHIEBER; ++j) {
    const TSchieber& t = e.schieber(j);
    // Slider i itself is skipped, so rebinding a slider to its current parameter passes.
    if (j == i || !t.aktiv) continue;
    if (Gleich(s, t)) return "DIESER PARAMETER HÄNGT SCHON AM SCHIEBER " + std::to_string(j) + ".";
    // K lives in parameter 1 of its block: the two cannot move apart.
    const bool kAmTraeger = (s.block == K_BLOCK && t.block == e.kBlock && t.par == 1) ||
                            (t.block == K_BLOCK && s.block == e.kBlock && s.par == 1);
    if (kAmTraeger)
      return "K WIRKT ÜBER DEN PARAMETER 1 VON G" + std::to_string(e.kBlock) +
             "(s), DER AM SCHIEBER " + std::to_string(j) + " HÄNGT.";
  }
  // Equal ends are refused as well as reversed or non-finite ones.
  if (!std::isfinite(s.min) || !std::isfinite(s.max) || !(s.min < s.max))
    return "DER ANFANGSWERT MUSS KLEINER ALS DER ENDWERT SEIN.";
  // With min > 0 and min < max, max is positive too, so the log ratio below is defined.
  if (s.logarithmisch && !(s.min > 0.0L))
    return "BEI LOGARITHMISCHER TEILUNG MÜSSEN BEIDE WERTE  > 0  SEIN.";
  return {};
}

long double SchieberWert(const TSchieber& s, int stufe) {
  // The ends are returned directly, so positions 0 and SCHIEBER_STUFEN give min and max exactly,
  // without pow rounding. On 0.1..10 logarithmic, position 500 gives q = 0.5 and 0.1·100^0.5 = 1.
  if (stufe <= 0) return s.min;
  if (stufe >= SCHIEBER_STUFEN) return s.max;
  const long double q = static_cast<long double>(stufe) / SCHIEBER_STUFEN;
  if (s.logarithmisch) return s.min * std::pow(s.max / s.min, q);
  return s.min + (s.max - s.min) * q;
}

int SchieberStufe(const TSchieber& s, long double wert) {
  long double q;
  // Inverse of SchieberWert: on 0.1..10 logarithmic, value 1 gives q = ln 10 / ln 100 = 0.5, so
  // position 500. A non-positive value maps to 0 on a log scale.
  if (s.logarithmisch)
    q = wert > 0.0L ? std::log(wert / s.min) / std::log(s.max / s.min) : 0.0L;
  else
    q = (wert - s.min) / (s.max - s.min);
  if (!std::isfinite(q)) return 0;
  // A non-finite q (equal ends) gives 0; values outside the range are clamped to the nearest end.
  return static_cast<int>(std::clamp(std::lround(q * SCHIEBER_STUFEN), 0L, long{SCHIEBER_STUFEN}));
}

std::string WertPruefen(const TEntwurf& e, int i, long double x) {
  const TSchieber& s = e.schieber(i);
  if (!std::isfinite(x)) return "KEIN ENDLICHER WERT.";
  if (s.block == K_BLOCK) {
    if (e.kBlock == 0) return "KEINE DER TEILFUNKTIONEN 1 BIS 4 HAT EINEN VERSTÄRKUNGSFAKTOR.";
    const TTeilfunktion& b = e.ds.teilfkt(e.kBlock);
    // K is checked as the product it would leave in the block's parameter 1, and the message is
    // prefixed with the K value.
    if (const int code = PruefeVariablenwert(b, 1, b.par(1) * x))
      return "K = " + EntwurfsZahl(x) + " :  " + PruefMeldungszeile(code, b.typnr);
    return {};
  }
  // Checked in the block as the other sliders have set it, so that a block rule over two
  // parameters sees both values.
  const TDatensatz ds = EntwurfsDatensatz(e, false);
  const TTeilfunktion& b = ds.teilfkt(s.block);
  if (const int code = PruefeVariablenwert(b, s.par, x)) return PruefMeldungszeile(code, b.typnr);
  return {};
}

std::string SchieberName(const TEntwurf& e, int i) {
  const TSchieber& s = e.schieber(i);
  if (s.block == K_BLOCK) return "K";
  const TTeilfunktion& b = e.ds.teilfkt(s.block);
  // An invalid type or parameter number gives the name "?".
  const std::string name = GueltigerTyp(b.typnr) && s.par >= 1 && s.par <= MAXPAR
                               ? Katalogtyp(b.typnr).partext(s.par)
                               : std::string("?");
  return name + " IN G" + std::to_string(s.block) + "(s)";
}

TDatensatz EntwurfsDatensatz(const TEntwurf& e, bool mitK) {
  TDatensatz ds = e.ds;
  // Clearing varblock and varpar leaves no variable parameter in the copy.
  ds.varblock = 0;
  ds.varpar = 0;
  for (int i = 1; i <= ENTWURF_SCHIEBER; ++i) {
    const TSchieber& s = e.schieber(i);
    // Parameter sliders are written first and K multiplied in afterwards. SchieberPruefen keeps a
    // K slider and a slider on kBlock's parameter 1 from both being bound.
    if (s.aktiv && s.block != K_BLOCK) ds.teilfkt(s.block).par(s.par) = s.wert;
  }
  // With mitK false this loop does not run at all.
  for (int i = 1; i <= ENTWURF_SCHIEBER && mitK; ++i) {
    const TSchieber& s = e.schieber(i);
    if (s.aktiv && s.block == K_BLOCK && e.kBlock != 0) ds.teilfkt(e.kBlock).par(1) *= s.wert;
  }
  return ds;
}

std::string EntwurfUebernehmen(const TEntwurf& e, TDatensatz& ziel) {
  // Every active value is checked before anything is written, so a refused value leaves ziel
  // untouched.
  for (int i = 1; i <= ENTWURF_SCHIEBER; ++i)
    if (e.schieber(i).aktiv)
      if (std::string f = WertPruefen(e, i, e.schieber(i).wert); !f.empty()) return f;
  const TDatensatz neu = EntwurfsDatensatz(e);
  // Only the parameter arrays of blocks 1..KREISBLOECKE are copied; ziel's types, ranges and other
  // settings stay as they are.
  for (int b = 1; b <= KREISBLOECKE; ++b) ziel.teilfkt(b).par_ = neu.teilfkt(b).par_;
  return {};
}

TEntwurfsErgebnis::TEntwurfsErgebnis()
    : zeit(std::make_unique<Sitzung>()), bode(std::make_unique<Sitzung>()) {}
TEntwurfsErgebnis::~TEntwurfsErgebnis() = default;

long double SprungDauer(const TKennwertRechnung& k, const TDatensatz& ds) {
  // The settling time is used only when the final value exists, the characteristics are valid, and
  // it is positive and finite. For example, 3 gives 1.5·3 = 4.5, which rounds up to 5.
  if (k.endwertVorhanden && k.werte.gueltig && k.werte.einschwingzeit > 0.0L &&
      std::isfinite(k.werte.einschwingzeit))
    return RundeAuf125(1.5L * k.werte.einschwingzeit);
  return ds.tmax;
}

void EntwurfAuswerten(const TDatensatz& ds, TEntwurfsErgebnis& e) {
  MeldungsProtokoll m;
  // ok and fehler are cleared first. After an early return the other results keep what a previous
  // call left in them.
  e.ok = false;
  e.fehler.clear();
  Zufall zufall;
  // The same seed before each calculation makes repeated evaluations of equal values give equal
  // numbers.
  zufall.Saat(RECHNUNG_SAAT);
  e.stabilitaet = StabilitaetsTest(ds, zufall, m);
  if (!e.stabilitaet.ok) {
    e.fehler = ErsteMeldung(m);
    return;
  }
  zufall.Saat(RECHNUNG_SAAT);
  TPartialbruchzerlegung zerlegung;
  // d = −1 marks "no decomposition" unless the characteristics call fills it; that choice decides
  // the step path below.
  zerlegung.d = -1;
  e.kennwerte = SprungKennwerteRechnung(ds, zufall, m, Kreisverhalten::Fuehrung, &zerlegung);
  // The bandwidth of T alone: the peak of S that the display of the frequency characteristics
  // adds has a polynomial of twice the loop's degree, beyond the exact method from degree 12 on.
  zufall.Saat(RECHNUNG_SAAT);
  {
    // A separate protocol keeps a bandwidth failure out of e.fehler; its first message goes to
    // frequenzFehler instead.
    MeldungsProtokoll mf;
    TUebertragungsfunktion t;
    e.frequenz = UntersuchteFunktionBilden(ds, Kreisverhalten::Fuehrung, t, mf)
                     ? Frequenzkennwerte(t, nullptr, zufall, mf)
                     : TFrequenzkennwerte{};
    e.frequenzFehler = e.frequenz.ok ? std::string() : ErsteMeldung(mf);
  }

  // The step from the decomposition the characteristics were found on, through the time
  // pipeline's own evaluation; without one (an unstable loop has no characteristics) through the
  // time pipeline itself.
  Sitzung& z = *e.zeit;
  z.ds = ds;
  // The step runs from 0 to SprungDauer on ENTWURF_PUNKTE points, with one curve.
  z.ds.tmin = 0.0L;
  z.ds.tmax = SprungDauer(e.kennwerte, ds);
  z.ds.nzeit = ENTWURF_PUNKTE;
  z.einstellungen.kreis = Kreisverhalten::Fuehrung;
  z.KurvenAnzahl = 1;
  bool zeitOk;
  if (zerlegung.d >= 0) {
    // Extremes are reset before the curve is evaluated, so the plot range reflects this step only.
    z.kurven.ExtremwerteZuruecksetzen();
    z.ergebnis.zeitgitter = {z.ds.nzeit, z.ds.tmin, z.ds.tmax};
    ZeitverlaufBerechnen(zerlegung, z.ergebnis.zeitgitter, 1, z.kurven);
    zeitOk = true;
  } else {
    // The fallback runs the whole time calculation with a step input, and succeeds only if the
    // call returns true and RechnungOK is set.
    zeitOk = ZeitRechnung(z, Eingangsbild(Signalart::Sprung, z.einstellungen), m) &&
             z.ergebnis.RechnungOK;
  }

  // The Bode curves of the open loop from the roots of the stability test, evaluated as the Bode
  // pipeline evaluates its curves.
  Sitzung& b = *e.bode;
  b.ds = ds;
  b.kurven.ExtremwerteZuruecksetzen();
  // The Bode grid starts at ds.omin and spans ds.dekaden, using the open-loop roots the stability
  // test already found.
  b.ergebnis.frequenzgitter = {ENTWURF_PUNKTE, ds.omin, ds.dekaden, false};
  FrequenzgangKurve(e.stabilitaet.offen, b.ergebnis.frequenzgitter, 1, true, false, b.kurven);

  // A missing bandwidth does not affect ok.
  e.ok = e.kennwerte.ok && zeitOk;
  // m has collected the messages of the stability test, the characteristics and any fallback time
  // calculation.
  if (!e.ok) e.fehler = ErsteMeldung(m);
}

std::vector<TErgebniszeile> EntwurfsZeilen(const TEntwurfsErgebnis& e) {
  std::vector<TErgebniszeile> z;
  // A failed stability test leaves only its message.
  if (!e.stabilitaet.ok) {
    z.push_back({Zeilenart::Schlecht, e.fehler});
    return z;
  }
  const TStabilitaetsTest& t = e.stabilitaet;
  const TReserven& r = t.reserven;
  // As in the display of the stability test: beside an unstable closed loop no margin is good,
  // around an unstable open loop their signs say nothing.
  auto art = [&t](bool endlich, long double reserve) {
    if (!t.stabil) return Zeilenart::Schlecht;
    if (t.offeneRechtePole > 0) return Zeilenart::Normal;
    return !endlich || reserve > 0.0L ? Zeilenart::Gut : Zeilenart::Schlecht;
  };
  z.push_back(
      {art(r.phasenreserveEndlich, r.phasenreserve),
       "PHASENRESERVE       " + (r.phasenreserveEndlich
                                     ? EntwurfsZahl(PhasenreserveGerundet(r.phasenreserve)) +
                                           " °   bei OMEGA = " + EntwurfsZahl(r.omegaPhasenreserve)
                                     : std::string(UNENDLICH_TEXT))});
  z.push_back(
      {art(r.amplitudenreserveEndlich, r.amplitudenreserveDb),
       "AMPLITUDENRESERVE   " + (r.amplitudenreserveEndlich
                                     ? EntwurfsZahl(r.amplitudenreserveDb) + " dB  ( Faktor " +
                                           EntwurfsZahl(Faktor(r.amplitudenreserveDb)) + " )"
                                     : std::string(UNENDLICH_TEXT))});
  // The reason replaces the value only when the margin is not finite; this line is always Normal.
  z.push_back(
      {Zeilenart::Normal, "TOTZEITRESERVE      " +
                              (!t.totzeitGrund.empty() && !r.totzeitreserveEndlich ? t.totzeitGrund
                               : r.totzeitreserveEndlich ? EntwurfsZahl(r.totzeitreserve) + " s"
                                                         : std::string(UNENDLICH_TEXT))});
  const TKennwertRechnung& k = e.kennwerte;
  if (k.ok && k.endwertVorhanden && k.werte.gueltig) {
    const TSprungKennwerte& w = k.werte;
    z.push_back({Zeilenart::Normal,
                 "ÜBERSCHWINGEN       " +
                     (w.ueberschwingen ? EntwurfsZahl(w.ueberschwingenProzent) +
                                             " %   bei t = " + EntwurfsZahl(w.spitzenzeit) + " s"
                                       : std::string("keines"))});
    z.push_back({Zeilenart::Normal,
                 "ANSTIEGSZEIT        " + EntwurfsZahl(w.anstiegszeit) + " s   ( 10 % ... 90 % )"});
    z.push_back({Zeilenart::Normal,
                 "EINSCHWINGZEIT      " + EntwurfsZahl(w.einschwingzeit) + " s   ( ± 2 % )"});
    z.push_back({Zeilenart::Normal, "ENDWERT             " + EntwurfsZahl(w.endwert)});
  } else {
    z.push_back(
        {Zeilenart::Schlecht,
         "SPRUNGANTWORT :  " + (k.grund.empty() ? std::string("keine Kennwerte") : k.grund)});
  }
  // Three states: the calculation failed, no bandwidth exists, or the value.
  z.push_back({Zeilenart::Normal,
               "BANDBREITE OMEGA b  " + (!e.frequenz.ok ? std::string("nicht berechenbar")
                                         : e.frequenz.bandbreiteVorhanden
                                             ? EntwurfsZahl(e.frequenz.bandbreite)
                                             : std::string(NICHT_VORHANDEN))});
  z.push_back({Zeilenart::Titel, "POLE DES GESCHLOSSENEN KREISES             D          OMEGA 0"});
  const TNullstellenErgebnis& g = t.geschlossen;
  for (int i = 1; i <= g.Gefunden; ++i) {
    const long double re = g.Re[i], im = g.Im[i];
    if (im < 0.0L) continue;  // the conjugate stands beside it
    // For the pair −1 ± j1: w0 = √2 ≈ 1.41421 and D = 1/1.41421 ≈ 0.707107. A pole at the origin
    // has w0 = 0 and shows "-" for D.
    const long double w0 = std::hypot(re, im);
    std::string s = EntwurfsZahl(re);
    if (im > 0.0L) s += "  ± j " + EntwurfsZahl(im);
    // Padding to 34 and then 47 characters aligns the D and OMEGA 0 columns; a longer text pushes
    // the columns right.
    s.resize(std::max<std::size_t>(s.size(), 34), ' ');
    s += "  " + (w0 > 0.0L ? EntwurfsZahl(-re / w0) : std::string("-"));
    s.resize(std::max<std::size_t>(s.size(), 47), ' ');
    s += "  " + EntwurfsZahl(w0);
    // Here any pole with a non-negative real part is Schlecht, with no axis tolerance.
    z.push_back({re < 0.0L ? Zeilenart::Normal : Zeilenart::Schlecht, "  " + s});
  }
  return z;
}

Entwurfsrechner::Entwurfsrechner(const TDatensatz& ds) {
  // ortSchieber_ stays −1 until the first Greifen.
  EntwurfBeginnen(ds, e_);
}

void Entwurfsrechner::Greifen(int i) {
  // A parameter locus runs only for an active slider that is not on K. Otherwise the last active K
  // slider found is taken, or 0 when there is none.
  const bool parameter =
      i >= 1 && i <= ENTWURF_SCHIEBER && e_.schieber(i).aktiv && e_.schieber(i).block != K_BLOCK;
  ortSchieber_ = parameter ? i : 0;
  if (!parameter)
    for (int j = 1; j <= ENTWURF_SCHIEBER; ++j)
      if (e_.schieber(j).aktiv && e_.schieber(j).block == K_BLOCK) ortSchieber_ = j;
  ortFehler_.clear();
  // The counter is shared by all instances. It advances before the computation, so even a failed
  // locus gets a new stand.
  static std::atomic<unsigned long> staende{0};
  ortStand_ = ++staende;
  MeldungsProtokoll m;
  Zufall zufall;
  zufall.Saat(RECHNUNG_SAAT);
  bool ok;
  if (parameter) {
    const TSchieber& s = e_.schieber(i);
    TOrtsparameter p;
    p.block = s.block;
    p.par = s.par;
    p.min = s.min;
    p.max = s.max;
    p.logarithmisch = s.logarithmisch;
    // The parameter locus runs on the full copy, with K included.
    ok = ParameterOrtBerechnen(EntwurfsDatensatz(e_), p, zufall, m, ort_);
  } else {
    // Over K itself: the loop without K, so that the locus counts the slider's values.
    const TUebertragungsfunktion tf = UebertragungsfunktionBilden(EntwurfsDatensatz(e_, false), m);
    ok = VerstaerkungsOrtBerechnen(tf.Z, tf.N, zufall, m, ort_);
  }
  // On failure the locus is emptied, and the first message explains why.
  if (!ok) {
    ort_ = TWurzelort{};
    ortFehler_ = ErsteMeldung(m);
  }
}

std::string Entwurfsrechner::Setzen(int i, long double x) {
  // A refused value returns before anything changes. x is not limited to the slider's min..max
  // here.
  if (std::string f = WertPruefen(e_, i, x); !f.empty()) return f;
  e_.schieber(i).wert = x;
  Auswerten();
  return {};
}

void Entwurfsrechner::Auswerten() {
  // Evaluates the copy with every active slider value and K in place.
  EntwurfAuswerten(EntwurfsDatensatz(e_), erg_);
}

}  // namespace korvane
