/*
 * Turns the results of a stability test and of a step-response characteristics calculation into
 * lists of text lines, each tagged with a Zeilenart that decides how a display colours it.
 * StabilitaetsZeilen appends the closed-loop lines after the open-loop lines. OffenerKreisZeilen
 * writes the crossovers, the margins and, for an unstable open loop, a Nyquist note.
 * GeschlossenerKreisZeilen writes the verdict and one line per real pole or conjugate pair.
 * KennwertZeilen stops early, with the reason text, when there is no final value or the
 * characteristics are not valid.
 */
#include "core/ablauf/analysetexte.h"

#include <cmath>

#include "core/plattform/zahltext.h"

namespace korvane {

namespace {

// Nine-digit scientific notation for frequencies, times and pole coordinates; Grad and Db below
// use six fixed decimals and append their unit.
std::string Zahl(long double x) {
  return MitVorzeichen("%.9e", x, " 0.000000000");
}

std::string Grad(long double x) {
  return MitVorzeichen("%.6f", x, " 0.000000") + " °";
}

std::string Db(long double x) {
  return MitVorzeichen("%.6f", x, " 0.000000") + " dB";
}

// Converts a dB value to its linear factor through Faktor, in parentheses so that it can follow
// the dB text on the same line.
std::string Faktortext(long double db) {
  return " (Faktor " + FormatF(Faktor(db), 6) + ")";
}

// What a margin means decides its colour: beside a closed loop that is not stable no margin is
// good; around an unstable open loop (P > 0) its sign says nothing, the Nyquist count does.
Zeilenart Bewertung(const TStabilitaetsTest& t, long double reserve) {
  if (!t.stabil) return Zeilenart::Schlecht;
  if (t.offeneRechtePole > 0) return Zeilenart::Normal;
  // With a stable open loop, a margin of exactly zero is rated Schlecht too; only a strictly
  // positive margin is Gut.
  return reserve > 0.0L ? Zeilenart::Gut : Zeilenart::Schlecht;
}

// Rating for an infinite margin: the same verdicts as Bewertung, but with no sign to test, so a
// stable closed loop around a stable open loop is always Gut.
Zeilenart Unendlich(const TStabilitaetsTest& t) {
  if (!t.stabil) return Zeilenart::Schlecht;
  return t.offeneRechtePole > 0 ? Zeilenart::Normal : Zeilenart::Gut;
}

// Singular only for exactly one: 1 gives "1 Pol", while 0 and 2 give "0 Pole" and "2 Pole".
std::string Pole(int n) {
  return std::to_string(n) + (n == 1 ? " Pol" : " Pole");
}

}  // namespace

std::vector<TErgebniszeile> StabilitaetsZeilen(const TStabilitaetsTest& t) {
  std::vector<TErgebniszeile> z = OffenerKreisZeilen(t);
  // The closed-loop vector is a temporary, so its strings are moved instead of copied.
  for (TErgebniszeile& zeile : GeschlossenerKreisZeilen(t)) z.push_back(std::move(zeile));
  return z;
}

std::vector<TErgebniszeile> OffenerKreisZeilen(const TStabilitaetsTest& t) {
  std::vector<TErgebniszeile> z;
  const TReserven& r = t.reserven;
  z.push_back({Zeilenart::Titel, "AMPLITUDEN-DURCHTRITTE   | G( j OMEGA ) | = 1"});
  // The allpass note sits between the title and the crossover list, and may be followed by
  // "keine".
  if (r.betragKonstantEins)
    z.push_back({Zeilenart::Normal,
                 "   | G( j OMEGA ) | = 1 bei jedem OMEGA ( Allpass ) :"
                 " Durchtritte nur bei G = -1"});
  if (r.amplitudendurchtritte.empty()) z.push_back({Zeilenart::Normal, "   keine"});
  // Each amplitude crossover is rated by its own phase margin, so one crossover can be red while
  // another is green.
  for (const TDurchtritt& d : r.amplitudendurchtritte)
    z.push_back({Bewertung(t, d.reserve), "   OMEGA = " + Zahl(d.omega) +
                                              "   PHASE = " + Grad(d.phaseGrad) +
                                              "   PHASENRESERVE = " + Grad(d.reserve)});
  z.push_back({Zeilenart::Titel, "PHASEN-DURCHTRITTE   ARG G( j OMEGA ) = -180 ° - k · 360 °"});
  if (r.phasendurchtritte.empty()) z.push_back({Zeilenart::Normal, "   keine"});
  for (const TDurchtritt& d : r.phasendurchtritte)
    z.push_back({Bewertung(t, d.reserve),
                 "   OMEGA = " + Zahl(d.omega) + "   BETRAG = " + Db(d.betragDb) +
                     "   AMPLITUDENRESERVE = " + Db(d.reserve) + Faktortext(d.reserve)});

  z.push_back({Zeilenart::Titel, "RESERVEN DES OFFENEN KREISES"});
  // The finite flag chooses both the rating (Bewertung on the value, or Unendlich) and the text;
  // an infinite margin is shown without a frequency.
  z.push_back({r.phasenreserveEndlich ? Bewertung(t, r.phasenreserve) : Unendlich(t),
               "   PHASENRESERVE       = " +
                   (r.phasenreserveEndlich
                        ? Grad(r.phasenreserve) + "   bei OMEGA = " + Zahl(r.omegaPhasenreserve)
                        : std::string(UNENDLICH_TEXT))});
  z.push_back({r.amplitudenreserveEndlich ? Bewertung(t, r.amplitudenreserveDb) : Unendlich(t),
               "   AMPLITUDENRESERVE   = " +
                   (r.amplitudenreserveEndlich
                        ? Db(r.amplitudenreserveDb) + Faktortext(r.amplitudenreserveDb) +
                              "   bei OMEGA = " + Zahl(r.omegaAmplitudenreserve)
                        : std::string(UNENDLICH_TEXT))});
  std::string totzeit = "   TOTZEITRESERVE      = ";
  // Without a finite margin, the text is "unendlich" when no reason is given and "keine" when
  // totzeitGrund is set. Any reason is appended in parentheses even beside a finite value, and it
  // turns the line Schlecht.
  if (r.totzeitreserveEndlich)
    totzeit += Zahl(r.totzeitreserve);
  else
    totzeit += t.totzeitGrund.empty() ? std::string(UNENDLICH_TEXT) : std::string("keine");
  if (!t.totzeitGrund.empty()) totzeit += "   ( " + t.totzeitGrund + " )";
  z.push_back({t.totzeitGrund.empty() ? Zeilenart::Normal : Zeilenart::Schlecht, totzeit});

  if (t.offeneRechtePole > 0) {
    z.push_back({Zeilenart::Titel, "OFFENER KREIS INSTABIL"});
    z.push_back({Zeilenart::Normal, "   P = " + Pole(t.offeneRechtePole) +
                                        " des offenen Kreises in der rechten Halbebene"});
    // The count line appears only with no poles on the imaginary axis. The number shown is the
    // stored nyquistUmlaeufe, not computed here from P and Z.
    if (t.achsenPole == 0)
      z.push_back({Zeilenart::Normal,
                   "   NYQUIST : G( j OMEGA ) umläuft -1 P - Z = " +
                       std::to_string(t.offeneRechtePole) + " - " + std::to_string(t.rechtePole) +
                       " = " + std::to_string(t.nyquistUmlaeufe) + " mal gegen den Uhrzeigersinn"});
    z.push_back({Zeilenart::Normal,
                 "   Das Vorzeichen der Reserven sagt hier nichts über die"
                 " Stabilität ;"});
    z.push_back({Zeilenart::Normal,
                 "   stabil ist der geschlossene Kreis nur bei P Umläufen"
                 " ( Z = 0 )."});
  }

  return z;
}

std::vector<TErgebniszeile> GeschlossenerKreisZeilen(const TStabilitaetsTest& t) {
  std::vector<TErgebniszeile> z;
  z.push_back({Zeilenart::Titel, "GESCHLOSSENER KREIS   ( Nullstellen von  N( s ) + Z( s ) )"});
  // Not stable with no right-half-plane poles is reported as marginally stable, with the count of
  // axis poles.
  if (t.stabil)
    z.push_back({Zeilenart::Gut, "   STABIL : alle Pole in der linken Halbebene"});
  else if (t.rechtePole > 0)
    z.push_back({Zeilenart::Schlecht, "   INSTABIL : " + std::to_string(t.rechtePole) +
                                          (t.rechtePole == 1 ? " Pol" : " Pole") +
                                          " in der rechten Halbebene"});
  else
    z.push_back({Zeilenart::Schlecht, "   GRENZSTABIL : " + std::to_string(t.achsenPole) +
                                          (t.achsenPole == 1 ? " Pol" : " Pole") +
                                          " auf der imaginären Achse"});
  const TNullstellenErgebnis& g = t.geschlossen;
  // Roots are stored from index 1 up to Gefunden.
  for (int i = 1; i <= g.Gefunden; ++i) {
    if (g.Im[i] < 0.0L) continue;  // a conjugate pair takes one line
    // The axis tolerance scales with the pole's magnitude but never below the absolute
    // ACHSEN_TOLERANZ. A pole of magnitude 0.5 uses scale 1; a pole near 1000j uses a tolerance
    // about 1000 times larger.
    const long double skala = std::max(1.0L, std::hypot(g.Re[i], g.Im[i]));
    const bool links = g.Re[i] < -ACHSEN_TOLERANZ * skala;
    std::string text = "   POL = " + Zahl(g.Re[i]);
    // A real pole (Im exactly 0) shows its real part only; a pair shows ±j with the positive
    // imaginary part.
    if (g.Im[i] > 0.0L) text += "  ±j " + FormatE(g.Im[i], 9);
    // Poles on the axis within tolerance, and poles to the right of it, are both Schlecht.
    z.push_back({links ? Zeilenart::Gut : Zeilenart::Schlecht, text});
  }
  return z;
}

std::vector<TErgebniszeile> KennwertZeilen(const TKennwertRechnung& k) {
  std::vector<TErgebniszeile> z;
  const TSprungKennwerte& w = k.werte;
  z.push_back({Zeilenart::Titel, "ENDWERT"});
  // Without a final value, only the reason follows; there are no characteristics to show.
  if (!k.endwertVorhanden) {
    z.push_back({Zeilenart::Schlecht, "   kein Endwert"});
    z.push_back({Zeilenart::Schlecht, "   " + k.grund});
    return z;
  }
  // The final value is the value at s = 0 of the function whose step this is.
  const char* f = k.kreis == Kreisverhalten::Fuehrung   ? "T"
                  : k.kreis == Kreisverhalten::Stoerung ? "S"
                                                        : "G";
  // The letter names the function whose value at s = 0 this is: T for Fuehrung, S for Stoerung, G
  // otherwise.
  z.push_back(
      {Zeilenart::Normal, std::string("   y( unendlich ) = ") + f + "( 0 ) = " + Zahl(w.endwert)});
  // A final value can exist while the characteristics are invalid; then the value is shown,
  // followed only by the reason.
  if (!w.gueltig) {
    z.push_back({Zeilenart::Schlecht, "   " + k.grund});
    return z;
  }
  z.push_back({Zeilenart::Titel, "ANSTIEGSZEIT  ( 10 % bis 90 % des Endwerts )"});
  z.push_back({Zeilenart::Normal, "   T an  = " + Zahl(w.anstiegszeit)});
  z.push_back({Zeilenart::Normal, "   t 10  = " + Zahl(w.t10) + "     t 90  = " + Zahl(w.t90)});
  z.push_back({Zeilenart::Titel, "ÜBERSCHWINGEN"});
  if (w.ueberschwingen) {
    z.push_back({Zeilenart::Normal,
                 "   Überschwingweite    = " +
                     MitVorzeichen("%.6f", w.ueberschwingenProzent, " 0.000000") + " %"});
    z.push_back({Zeilenart::Normal, "   Spitzenwert  y max  = " + Zahl(w.spitzenwert)});
    z.push_back({Zeilenart::Normal, "   Spitzenzeit  T max  = " + Zahl(w.spitzenzeit)});
  } else {
    z.push_back({Zeilenart::Normal, "   kein Überschwingen"});
  }
  z.push_back({Zeilenart::Titel, "EINSCHWINGZEIT  ( Band ± 2 % um den Endwert )"});
  z.push_back({Zeilenart::Normal, "   T ein = " + Zahl(w.einschwingzeit)});
  // Undershoot and dipping below zero appear only when flagged; in each case only the width line
  // is rated Schlecht.
  if (w.unterschwingen) {
    z.push_back({Zeilenart::Titel, "UNTERSCHWINGEN  ( Beginn in Gegenrichtung )"});
    z.push_back({Zeilenart::Schlecht,
                 "   Unterschwingweite   = " +
                     MitVorzeichen("%.6f", w.unterschwingenProzent, " 0.000000") + " %"});
    z.push_back({Zeilenart::Normal, "   tiefster Wert       = " + Zahl(w.unterschwingwert)});
    z.push_back({Zeilenart::Normal, "   bei t               = " + Zahl(w.unterschwingzeit)});
  }
  if (w.unterNull) {
    z.push_back({Zeilenart::Titel, "RÜCKSCHWINGEN UNTER NULL  ( nach Beginn in Sollrichtung )"});
    z.push_back({Zeilenart::Schlecht, "   Weite unter Null    = " +
                                          MitVorzeichen("%.6f", w.unterNullProzent, " 0.000000") +
                                          " %"});
    z.push_back({Zeilenart::Normal, "   tiefster Wert       = " + Zahl(w.unterNullWert)});
    z.push_back({Zeilenart::Normal, "   bei t               = " + Zahl(w.unterNullZeit)});
  }
  return z;
}

}  // namespace korvane
