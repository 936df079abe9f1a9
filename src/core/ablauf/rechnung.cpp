#include "core/ablauf/rechnung.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <thread>
#include <vector>

#include "core/ablauf/sitzung.h"
#include "core/kernel/kreis.h"
#include "core/kernel/polynom.h"
#include "core/plattform/meldungen.h"

namespace korvane {

namespace {

// Curves a Monte-Carlo run may have: 500 analyses and two envelopes fill the frequency layout
// of the curve store up to row 1005.
constexpr int MAX_MC_KURVEN = 500;

TPolynom AusKoeffizienten(const std::array<long double, 3>& c) {
  TPolynom p;
  for (int i = 0; i < 3; ++i) p[i] = MP_AUS_EXTENDED(c[i]);
  return p;
}

TZeitgitter ZeitgitterVon(const TDatensatz& ds) {
  return {ds.nzeit, ds.tmin, ds.tmax};
}

TFrequenzgitter FrequenzgitterVon(const TDatensatz& ds, const Sitzung& s) {
  return {ds.nfreq, ds.omin, ds.dekaden, s.FrequenzAchse == 1};
}

// Puts the block table back as it was when the calculation began, however the calculation
// ends: the variable parameter gets its value back, a Monte-Carlo run its nominal values.
class Blocktabellenwaechter {
 public:
  Blocktabellenwaechter(TDatensatz& ds, bool variabel, const TNennwerte* nennwerte)
      : ds_(ds), variabel_(variabel) {
    if (variabel_) wert_ = ds_.VariablerParameter();
    if (nennwerte) nennwerte_ = *nennwerte;
  }
  ~Blocktabellenwaechter() {
    if (nennwerte_) Nennwerte_zurueck(*nennwerte_, ds_);
    if (variabel_) ds_.VariablerParameter() = wert_;
  }
  Blocktabellenwaechter(const Blocktabellenwaechter&) = delete;
  Blocktabellenwaechter& operator=(const Blocktabellenwaechter&) = delete;

 private:
  TDatensatz& ds_;
  bool variabel_;
  long double wert_ = 0.0L;
  std::optional<TNennwerte> nennwerte_;
};

// A failed calculation: the root finder's closing message, and the flag the picture tests.
bool Gescheitert(Sitzung& s, bool zeit, Meldungen& meldungen) {
  MeldeNullstellenFehler(meldungen);
  if (zeit) s.ergebnis.RechnungOK = false;
  s.ergebnis.NullstellenOK = false;
  return false;
}

// A closed loop that had to be refused (its message is shown): the flag the picture tests.
bool Abgelehnt(Sitzung& s, bool zeit) {
  if (zeit) s.ergebnis.RechnungOK = false;
  s.ergebnis.NullstellenOK = false;
  return false;
}

// Z/N of the function the pictures show: the loop as assembled, or closed as chosen.
bool FunktionBilden(Sitzung& s, bool zeit, TUebertragungsfunktion& tf, Meldungen& meldungen) {
  if (UntersuchteFunktionBilden(s.ds, s.einstellungen.kreis, tf, meldungen)) return true;
  return Abgelehnt(s, zeit);
}

// Zeros and poles of Z/N into the results; false (reported) when a search failed.
bool WurzelnSuchen(Sitzung& s, const TPolynom& zaehler, const TPolynom& nenner, bool zeit,
                   Meldungen& meldungen) {
  // An all-zero polynomial has no roots to look for; the search would not even start sensibly.
  if (MP_IST_NULL(zaehler) || MP_IST_NULL(nenner)) return Gescheitert(s, zeit, meldungen);
  Rechenergebnis& r = s.ergebnis;
  r.zaehlerPolynom = zaehler;
  r.nennerPolynom = nenner;
  r.zaehler = MP_NULLSTELLE(zaehler, s.zufall, meldungen);
  if (!r.zaehler.OK) return Gescheitert(s, zeit, meldungen);
  r.nenner = MP_NULLSTELLE(nenner, s.zufall, meldungen);
  if (!r.nenner.OK) return Gescheitert(s, zeit, meldungen);
  r.polgruppen = NullstellenZusammenfassen(r.nenner.Re, r.nenner.Im, r.nenner.Gefunden);
  r.NullstellenOK = true;
  return true;
}

bool Zeitkurve(Sitzung& s, const TEingangsbild& eingang, int k, const TZeitgitter& gitter,
               Meldungen& meldungen) {
  Rechenergebnis& r = s.ergebnis;
  TUebertragungsfunktion tf;
  if (!FunktionBilden(s, true, tf, meldungen)) return false;
  const TPolynom Ez = AusKoeffizienten(eingang.z), En = AusKoeffizienten(eingang.n);
  if (MP_IST_NULL(tf.Z) || MP_IST_NULL(tf.N) || MP_IST_NULL(Ez) || MP_IST_NULL(En))
    return Gescheitert(s, true, meldungen);

  const TMPZahl eins = MP_GANZ(1);
  const TPolynom zaehler = MP_POLYPRODUKT(eins, tf.Z, eins, Ez);
  const TPolynom nenner = MP_POLYPRODUKT(eins, tf.N, eins, En);
  // Without its Dirac or polynomial part the time function is incomplete; the plot warns.
  if (MP_GRAD(zaehler) >= MP_GRAD(nenner)) r.Zeitfunktion_gueltig = false;
  if (!WurzelnSuchen(s, zaehler, nenner, true, meldungen)) return false;

  TPartialbruchzerlegung& pbz = r.pbz;
  pbz = TPartialbruchzerlegung{};
  pbz.d = std::clamp(r.polgruppen.Anzahl, 0, PB_MAXWURZELN);
  for (int i = 1; i <= pbz.d; ++i) {
    pbz.Re(i) = r.polgruppen.Re[i];
    pbz.Im(i) = r.polgruppen.Im[i];
    pbz.Vielfachheit(i) = r.polgruppen.Vielfachheit[i];
  }
  r.restnullstellen = Wurzelliste(r.zaehler);
  PolNullKuerzen(r.restnullstellen, pbz);
  Partialbruchzerlegung(r.restnullstellen, r.zaehler.Leitkoeffizient, r.nenner.Leitkoeffizient,
                        pbz);
  r.zeitterme = Zeitterme(pbz);
  // The hundreds of samples of a Monte-Carlo run need no last extended bit (they agree within
  // 2E−13 of their peaks); a single curve, whose values the displays and exports show to all
  // their digits, and the nominal curve 1, which is that same curve, keep the extended one.
  if (s.MonteCarloAktiv && s.dsliste.leer() && k > 1)
    ZeitverlaufSchnell(pbz, gitter, k, s.kurven);
  else
    ZeitverlaufBerechnen(pbz, gitter, k, s.kurven);
  return true;
}

// Roots of curve k; its zeros, poles and gains are appended to `formen` for the evaluation.
bool Frequenzkurve(Sitzung& s, std::vector<TWurzelform>& formen, Meldungen& meldungen) {
  Rechenergebnis& r = s.ergebnis;
  TUebertragungsfunktion tf;
  if (!FunktionBilden(s, false, tf, meldungen)) return false;
  if (!WurzelnSuchen(s, tf.Z, tf.N, false, meldungen)) return false;

  TWurzelform g;
  g.nullstellen = Wurzelliste(r.zaehler);
  g.pole = Wurzelliste(r.nenner);
  g.K_Z = r.zaehler.Leitkoeffizient;
  g.K_N = r.nenner.Leitkoeffizient;
  r.Alle_Wurzeln_reell = true;
  for (int i = 1; i <= g.nullstellen.n; ++i)
    if (g.nullstellen.Im(i) != 0.0L) r.Alle_Wurzeln_reell = false;
  for (int i = 1; i <= g.pole.n; ++i)
    if (g.pole.Im(i) != 0.0L) r.Alle_Wurzeln_reell = false;
  formen.push_back(g);
  return true;
}

// Evaluates curves 1..formen.size() on the grid. A Monte-Carlo picture has hundreds of them, and
// they are independent of each other once their roots are known (the root searches, which share
// the generator, have all run in order before), so two threads take every other curve. Each row
// is written by one thread only, and the extremes are merged afterwards: the result is the same
// as one after the other.
void FrequenzkurvenAuswerten(const std::vector<TWurzelform>& formen, const TFrequenzgitter& gitter,
                             bool inDezibel, bool polygonzug, TKurvenSpeicher& speicher) {
  const int anzahl = static_cast<int>(formen.size());
  std::array<TExtremwerte, 2> betrag, phase;
  auto teil = [&](int t, int schritt) {
    for (int k = 1 + t; k <= anzahl; k += schritt)
      FrequenzgangKurve(formen[k - 1], gitter, k, inDezibel, polygonzug, speicher, betrag[t],
                        phase[t], k == 1);
  };
  if (anzahl >= 8 && std::thread::hardware_concurrency() >= 2) {
    std::thread zweiter(teil, 1, 2);
    teil(0, 2);
    zweiter.join();
  } else {
    teil(0, 1);
  }
  for (int t = 0; t < 2; ++t) {
    if (betrag[t].Gesetzt()) {
      speicher.Betrag.Aufnehmen(betrag[t].Min);
      speicher.Betrag.Aufnehmen(betrag[t].Max);
    }
    if (phase[t].Gesetzt()) {
      speicher.Phase.Aufnehmen(phase[t].Min);
      speicher.Phase.Aufnehmen(phase[t].Max);
    }
  }
}

using Kurvenrechner = std::function<bool(int k)>;

// The listed data sets, read silently from a private copy of the list. nullopt after a refusal
// (the message is shown; the data set stays as it was).
std::optional<std::vector<TDatensatz>> ListeLesen(Sitzung& s, const TRechenOptionen& optionen,
                                                  Meldungen& meldungen) {
  const TDsListe liste = s.dsliste;
  std::vector<TDatensatz> saetze;
  for (int j = 1; j <= liste.anzahl; ++j) {
    TDatensatz ds = s.ds;
    const DatensatzLeser& leser = optionen.leser ? optionen.leser : s.slotLeser;
    const bool gelesen = leser && leser(liste.nr(j), ds, meldungen);
    if (!gelesen) return std::nullopt;
    if (ds.varblock != 0 || ds.varpar != 0) {
      meldungen.Fehler(ParametervariationsMeldung(j));
      return std::nullopt;
    }
    saetze.push_back(ds);
  }
  return saetze;
}

// The curve count and the parameter values of every curve; `kurve` computes curve k on the
// grids `setzeGitter` has taken from the data set that defines the ranges.
bool KurvenRechnen(Sitzung& s, bool zeit, const TRechenOptionen& optionen, Meldungen& meldungen,
                   const std::function<void(const TDatensatz&)>& setzeGitter,
                   const Kurvenrechner& kurve) {
  Rechenergebnis& r = s.ergebnis;
  s.zufall.Saat(RECHNUNG_SAAT);
  s.kurven.ExtremwerteZuruecksetzen();
  r.ZumBlockbild = false;
  if (zeit) {
    r.RechnungOK = true;
    r.Zeitfunktion_gueltig = true;
  }

  if (!s.dsliste.leer()) {
    s.KurvenAnzahl = -s.dsliste.anzahl;
    const auto saetze = ListeLesen(s, optionen, meldungen);
    if (!saetze) {
      // Nothing was read over the current data set, so the return to the block diagram has
      // nothing to reset: the data set before the refused list stays as it was.
      s.dsliste.leeren();
      if (zeit)
        r.RechnungOK = false;
      else
        r.NullstellenOK = false;
      r.ZumBlockbild = true;
      return false;
    }
    // Every curve on the ranges of the last listed data set. Each set becomes the current one
    // in turn, so after a failed curve the set that failed is current, otherwise the last.
    setzeGitter(saetze->back());
    for (int j = 1; j <= static_cast<int>(saetze->size()); ++j) {
      s.ds = (*saetze)[j - 1];
      if (zeit) r.RechnungOK = true;
      if (!kurve(j)) return false;
    }
    return true;
  }

  const bool monteCarlo = s.MonteCarloAktiv;
  // A variable parameter outside the block table (a hand-edited file) is no variable parameter.
  const bool variabel = !monteCarlo && s.ds.HatVariablenParameter() &&
                        s.ds.varblock <= KREISBLOECKE && s.ds.varpar <= MAXPAR &&
                        s.ds.varblock > 0 && s.ds.varpar > 0;
  const int anzahl =
      monteCarlo ? std::clamp(s.einstellungen.MC_Anzahl, 1, MAX_MC_KURVEN) : (variabel ? 4 : 1);
  s.KurvenAnzahl = anzahl;
  setzeGitter(s.ds);

  TNennwerte nennwerte;
  if (monteCarlo) nennwerte = optionen.nennwerte ? *optionen.nennwerte : Nennwerte_sichern(s.ds);
  Blocktabellenwaechter waechter(s.ds, variabel, monteCarlo ? &nennwerte : nullptr);
  if (monteCarlo) Nennwerte_zurueck(nennwerte, s.ds);

  for (int k = 1; k <= anzahl; ++k) {
    if (variabel) s.ds.VariablerParameter() = s.ds.varwert(k);
    if (monteCarlo && k > 1)
      Stichprobe_ziehen(nennwerte, s.einstellungen.MC_Toleranz, optionen.mitToleranz, s.zufall,
                        s.ds);
    if (!kurve(k)) return false;
  }
  return true;
}

}  // namespace

TEingangsbild SinusBild(long double amplitude, long double omega, long double phiGrad) {
  const long double phi = phiGrad / (180.0L / std::numbers::pi_v<long double>);
  TEingangsbild e;
  e.z = {amplitude * omega * std::cos(phi), amplitude * std::sin(phi), 0.0L};
  e.n = {omega * omega, 0.0L, 1.0L};
  return e;
}

TEingangsbild AllgemeinesBild(const AllgemeinerEingang& a) {
  TEingangsbild e;
  e.z = {a.z0, a.z1, a.z2};
  e.n = {a.n0, a.n1, a.n2};
  return e;
}

TEingangsbild Eingangsbild(Signalart art, const Einstellungen& einstellungen) {
  TEingangsbild e;
  switch (art) {
    case Signalart::Impuls:
      break;
    case Signalart::Sprung:
      e.n = {0.0L, 1.0L, 0.0L};
      break;
    case Signalart::Rampe:
      e.n = {0.0L, 0.0L, 1.0L};
      break;
    case Signalart::Sinus:
      e = SinusBild(einstellungen.sinus.amplitude, einstellungen.sinus.omega,
                    einstellungen.sinus.phi);
      break;
    case Signalart::Allgemein:
      e = AllgemeinesBild(einstellungen.allgemein);
      break;
  }
  return e;
}

std::string ParametervariationsMeldung(int j) {
  return "Beim " + std::to_string(j) + ". der aufgerufenen Datensätze  \r" +
         "ist eine   PARAMETER- VARIATION   eingestellt.\r\r" +
         "Die von Ihnen gewählte Sonderfunktion kann jedoch\r" +
         "nur Verläufe mit   FESTEN PARAMETERN   darstellen.\r\r" +
         "KORVANE bricht deshalb die Berechnung ab.";
}

bool ZeitRechnung(Sitzung& s, const TEingangsbild& eingang, Meldungen& meldungen,
                  const TRechenOptionen& optionen) {
  TZeitgitter gitter;
  return KurvenRechnen(
      s, true, optionen, meldungen,
      [&](const TDatensatz& ds) {
        gitter = ZeitgitterVon(ds);
        s.ergebnis.zeitgitter = gitter;
      },
      [&](int k) { return Zeitkurve(s, eingang, k, gitter, meldungen); });
}

bool FrequenzRechnung(Sitzung& s, bool InDezibel, bool Polygonzug, Meldungen& meldungen,
                      const TRechenOptionen& optionen) {
  TFrequenzgitter gitter;
  std::vector<TWurzelform> formen;
  const bool ok = KurvenRechnen(
      s, false, optionen, meldungen,
      [&](const TDatensatz& ds) {
        gitter = FrequenzgitterVon(ds, s);
        s.ergebnis.frequenzgitter = gitter;
      },
      [&](int) { return Frequenzkurve(s, formen, meldungen); });
  // Also after a failure: the curves computed before it stay in the store.
  FrequenzkurvenAuswerten(formen, gitter, InDezibel, Polygonzug, s.kurven);
  return ok;
}

bool PnPlanRechnung(Sitzung& s, Meldungen& meldungen) {
  Rechenergebnis& r = s.ergebnis;
  s.zufall.Saat(RECHNUNG_SAAT);
  r.pnplan = TPnPlanDaten{};
  // As in the curve pictures, a variable parameter outside the block table is none.
  const bool variabel = s.ds.HatVariablenParameter() && s.ds.varblock > 0 &&
                        s.ds.varblock <= KREISBLOECKE && s.ds.varpar > 0 && s.ds.varpar <= MAXPAR;
  const int anzahl = variabel ? TPnPlanDaten::MAX_KURVEN : 1;
  s.KurvenAnzahl = anzahl;
  Blocktabellenwaechter waechter(s.ds, variabel, nullptr);
  for (int k = 1; k <= anzahl; ++k) {
    if (variabel) s.ds.VariablerParameter() = s.ds.varwert(k);
    TUebertragungsfunktion tf;
    if (!FunktionBilden(s, false, tf, meldungen)) return false;
    if (!WurzelnSuchen(s, tf.Z, tf.N, false, meldungen)) return false;
    TPnKurve& plan = r.pnplan.Kurve(k);
    plan.Nz = r.zaehler.Grad;
    plan.Nn = r.nenner.Grad;
    plan.nullstellen = NullstellenZusammenfassen(r.zaehler.Re, r.zaehler.Im, r.zaehler.Gefunden);
    plan.pole = r.polgruppen;
    plan.K_Z = r.zaehler.Leitkoeffizient;
    plan.K_N = r.nenner.Leitkoeffizient;
    r.pnplan.anzahl = k;
  }
  return true;
}

int TeilverlaeufeBerechnen(Sitzung& s) {
  const Rechenergebnis& r = s.ergebnis;
  // With several curves the store's curve 1 need not be the curve that was decomposed last.
  ZeitverlaufBerechnen(r.pbz, r.zeitgitter, 1, s.kurven);
  s.KurvenAnzahl = TeilverlaeufeBerechnen(r.pbz, r.zeitgitter, s.kurven);
  return s.KurvenAnzahl;
}

TWurzelliste Wurzelliste(const TNullstellenErgebnis& e) {
  TWurzelliste w;
  w.n = std::clamp(e.Gefunden, 0, PB_MAXWURZELN);
  for (int i = 1; i <= w.n; ++i) {
    w.Re(i) = e.Re[i];
    w.Im(i) = e.Im[i];
  }
  return w;
}

}  // namespace korvane
