/*
 * Computes and draws the time-response picture. Rechnen runs the time pipeline with the input
 * chosen by plot.Zeitverlauf_Art and, in partial-curve mode, replaces the curve count with the
 * number of partial curves. Zeichnen then sets the option buttons, derives the y range and stores
 * the field, range, point count and mark spacing in the shared plot state before it draws the
 * frame, grid, reference lines, headings and curves. NaechsterZeitverlauf reads that stored state,
 * so every later curve added through ZeichneKurve depends on Zeichnen having run first. Status-bar
 * and button clicks change the session's screen flags and return a TAuftrag naming the next view.
 */
#include "bilder/plots/zeitverlauf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "bilder/plots/analyseanzeige.h"
#include "core/kernel/zeitfunktion.h"
#include "core/plattform/zahltext.h"

namespace korvane {

namespace {

// A negative curve count marks the case of several data sets; it adds a second button row and
// makes the picture title list the data set numbers.
bool MehrereDatensaetze(const Sitzung& s) {
  return s.KurvenAnzahl < 0;
}

// The two head strokes start at (x1, y1), so the arrow points at the first point. For the time
// axis the shaft runs from Links+430 to Links+380 and the heads end at Links+424, so it points
// right.
void Pfeil(Leinwand& lw, int x1, int y1, int x2, int y2, int kopf1x, int kopf1y, int kopf2x,
           int kopf2y) {
  lw.MoveTo(x1, y1);
  lw.LineTo(x2, y2);
  lw.MoveTo(x1, y1);
  lw.LineTo(kopf1x, kopf1y);
  lw.MoveTo(x1, y1);
  lw.LineTo(kopf2x, kopf2y);
}

// Every label sits at a fixed pixel offset from the frame; the tmax label at Links+635 fits a
// field about 700 pixels wide, such as ZEITFELD.
void Achsentexte(TBildKontext& k, const TPlotRahmen& r, long double tmin, long double tmax) {
  Leinwand& lw = k.lw;
  const TWertebereich& b = k.plot.Bereich;
  lw.TextOut(r.Links - 120, r.Oben - 7, Format("%.5e", b.ymax));
  lw.TextOut(r.Links - 123, r.Unten - 7, Format("%.5e", b.ymin));
  lw.TextOut(r.Links - 30, r.Unten + 10, Format("%.5e", tmin));
  lw.TextOut(r.Links + 635, r.Unten + 10, Format("%.5e", tmax));
  lw.TextOut(r.Links + 250, r.Unten + 10,
             k.s.MitEinheiten ? "ZEIT     t   in  " + k.s.einstellungen.zeiteinheit
                              : std::string("ZEIT     t"));
  Pfeil(lw, r.Links + 430, r.Unten + 18, r.Links + 380, r.Unten + 18, r.Links + 424, r.Unten + 24,
        r.Links + 424, r.Unten + 12);
  lw.TextOut(r.Links - 80, r.Oben + 100, "a ( t )");
  Pfeil(lw, r.Links - 75, r.Oben + 130, r.Links - 75, r.Oben + 180, r.Links - 69, r.Oben + 136,
        r.Links - 81, r.Oben + 136);
}

// Dotted grid of ten by ten cells; the lines reach 3 pixels out of the field as ticks.
void Gitter(Leinwand& lw, const TPlotRahmen& r) {
  const int w = r.Breite(), h = r.Hoehe();
  // Steps are rounded once and multiplied, so the tenth line lies at 10*dy. For ZEITFELD (700 by
  // 480) the steps are exactly 70 and 48.
  const int dy = static_cast<int>(Runde(h / 10.0L));
  const int dx = static_cast<int>(Runde(w / 10.0L));
  lw.stift.stil = StiftStil::Punktiert;
  for (int j = 0; j <= 10; ++j) {
    lw.MoveTo(r.Links - 3, r.Oben + j * dy);
    lw.LineTo(r.Links + w, r.Oben + j * dy);
    lw.MoveTo(r.Links + j * dx, r.Oben);
    lw.LineTo(r.Links + j * dx, r.Oben + h + 3);
  }
  lw.stift.stil = StiftStil::Durchgezogen;
}

// Reference lines +1, -1 and 0 with their labels, where the value lies in the y range. The
// range test comes before any rounding: with a very narrow range the pixel offset of a value
// outside it would not fit an integer.
void Bezugslinien(Leinwand& lw, const TPlotRahmen& r, const TWertebereich& b) {
  struct Linie {
    long double wert;
    const char* text;
    int textversatz;
  };
  static constexpr Linie linien[] = {{1.0L, "[+1]", 25}, {-1.0L, "[-1]", 25}, {0.0L, "[0]", 22}};
  // Linear map with ymin at Unten and ymax at Unten minus the height. With the range -2..2 and a
  // height of 480, the value 1 lands at Unten-360.
  auto hoehe = [&](long double wert) {
    return r.Unten - static_cast<int>(Runde((wert - b.ymin) / (b.ymax - b.ymin) * r.Hoehe()));
  };
  // The clip reaches past the field on the left and at the top and bottom, so the labels left of
  // the field and the lines at the edges stay visible.
  lw.Clip(r.Links - 25, r.Oben - 6, r.Rechts + 1, r.Unten + 7);
  lw.stift.stil = StiftStil::StrichPunktPunkt;
  // Where two labels would overlap (a range of 0..144 puts 0 and 1 three pixels apart), [0]
  // keeps its label and the other line is drawn without one.
  const int texthoehe = lw.TextHeight("[+1]");
  std::vector<int> beschriftet;
  // The position of [0] is reserved before the loop, although [0] is drawn last, so that +1 and -1
  // give way to it.
  if (0.0L >= b.ymin && 0.0L <= b.ymax) beschriftet.push_back(hoehe(0.0L));
  for (const Linie& l : linien) {
    if (l.wert < b.ymin || l.wert > b.ymax) continue;
    const int y = hoehe(l.wert);
    lw.MoveTo(r.Links - 5, y);
    lw.LineTo(r.Rechts, y);
    // [0] is always labelled when it is in range; any other label is checked against every
    // position labelled so far.
    const bool frei = l.wert == 0.0L ||
                      std::none_of(beschriftet.begin(), beschriftet.end(),
                                   [&](int andere) { return std::abs(andere - y) < texthoehe; });
    if (!frei) continue;
    lw.TextOut(r.Links - l.textversatz, y - 7, l.text);
    beschriftet.push_back(y);
  }
  lw.KeinClip();
  lw.stift.stil = StiftStil::Durchgezogen;
}

// Red frame 220 by 96 pixels at the top right, filled with the background 3 pixels inside it; the
// text colour goes back to the foreground afterwards.
void Warnkasten(TBildKontext& k, const TPlotRahmen& r) {
  Leinwand& lw = k.lw;
  const Farbe rot = Rot(k.farben);
  lw.pinsel = LPinsel{rot, PinselStil::Voll};
  lw.FillRect(r.Rechts - 220, r.Oben, r.Rechts, r.Oben + 96);
  lw.pinsel = LPinsel{k.farben.hintergrund, PinselStil::Voll};
  lw.FillRect(r.Rechts - 217, r.Oben + 3, r.Rechts - 3, r.Oben + 93);
  // The brush is left empty for the drawing that follows.
  lw.pinsel.stil = PinselStil::Leer;
  lw.schrift.farbe = rot;
  const int x = r.Rechts - 207;
  lw.TextOut(x, r.Oben + 15, "  Die dargestellte Zeitfunktion ist");
  lw.TextOut(x, r.Oben + 30, "nicht richtig oder nicht vollständig !");
  lw.TextOut(x, r.Oben + 50, "Bei der zugehörigen Bildfunktion ist");
  lw.TextOut(x, r.Oben + 65, "ZÄHLERGRAD >= NENNERGRAD");
  lw.schrift.farbe = k.farben.vordergrund;
}

std::string Datensatznummern(const Sitzung& s) {
  std::string text = "AUSWERTUNG DER DATENSÄTZE MIT DEN NUMMERN : ";
  for (int i = 1; i <= s.dsliste.anzahl; ++i) text += std::to_string(s.dsliste.nr(i)) + "  ";
  return text;
}

// Stores the point-wise maximum (curve n+1) and minimum (curve n+2) of curves 1..n.
void Huellkurven(TKurvenSpeicher& kurven, int n, int punkte) {
  for (int i = 1; i <= punkte; ++i) {
    long double hoch = -std::numeric_limits<long double>::max();
    long double tief = std::numeric_limits<long double>::max();
    for (int kurve = 1; kurve <= n; ++kurve) {
      const long double a = kurven.Wert(TKurvenSpeicher::ZeitZeile(kurve), i);
      hoch = std::max(hoch, a);
      tief = std::min(tief, a);
    }
    kurven.Wert(TKurvenSpeicher::ZeitZeile(n + 1), i) = hoch;
    kurven.Wert(TKurvenSpeicher::ZeitZeile(n + 2), i) = tief;
  }
}

// The setting is scaled by 100 for the percent text: 0.05 gives 5.0.
long double ToleranzProzent(const TBildKontext& k) {
  return k.optionen.mitToleranz ? 100.0L * k.s.einstellungen.MC_Toleranz : 0.0L;
}

}  // namespace

// Precedence: the entered range, then the extremes of the curves, then 0..0.
TYBereich ZeitYBereich(const TBereichsvorgabe& vorgabe, const TExtremwerte& extreme) {
  TYBereich b;
  if (vorgabe.Bereich_vorgegeben) {
    b = {vorgabe.Min, vorgabe.Max};
  } else if (extreme.Gesetzt()) {
    b = {extreme.Min, extreme.Max};
  } else {
    b = {0.0L, 0.0L};  // no finite value at all: an empty field around 0
  }
  // A constant 5000 gives c = 5000 and a margin of max(0.001, 0.005) = 0.005, so the range is
  // 4999.995..5000.005. A constant 0 gives -0.001..0.001.
  if (b.max - b.min < 1e-10L) {
    const long double c = std::max(std::fabs(b.min), std::fabs(b.max));
    const long double rand = std::max(0.001L, 1e-6L * c);
    b.min -= rand;
    b.max += rand;
  }
  return b;
}

// One button row for the base plot, then one further row for each active mode, in this order.
void ZeitKnoepfe(const Sitzung& s, TOptionsfeld& o) {
  const bool variabel = s.ds.HatVariablenParameter();
  o.Zeile({4, 4, 4, 0, 0, 0, 4, 4, 0, 4, 4});
  if (MehrereDatensaetze(s)) o.Zeile({0, 0, 0, 0, 0, 0, 4, 0, 0, 4, 4});
  if (s.schirm.Teilverlaeufe) o.Zeile({4, 4, 4, 0, 0, 0, 0, 4, 0, 0, 4});
  // The variable-parameter row is added only with exactly four curves and outside partial-curve
  // mode.
  if (variabel && s.KurvenAnzahl == 4 && !s.schirm.Teilverlaeufe)
    o.Zeile({4, 4, 4, 0, 0, 0, 4, 4, 4, 0, 4});
  if (s.MonteCarloAktiv) o.Zeile({0, 0, 0, 0, 0, 0, 4, 4, 0, 0, 4});

  o.Beschriftung(OK_BFKT1) = "Teil- Verläufe";
  o.Beschriftung(OK_BFKT2) = "Teil- Funktionen";
  o.Beschriftung(OK_BFKT3) = "Part.-Bruch-Zerleg.";
  // FKT4, FKT5 and the second y axis get empty captions here; Zeichnen fills in FKT5 as
  // "Kennwerte" for the plain step response.
  o.Beschriftung(OK_BFKT4) = "";
  o.Beschriftung(OK_BFKT5) = "";
  o.Beschriftung(OK_BYACHSE2) = "";
  o.Beschriftung(OK_BYACHSE1) = "Bereich für  a ( t )";
  o.Beschriftung(OK_BXACHSE) = "Zeitbereich";
  StandardBeschriftungen(o, s.schirm.CursorAn);
}

// art 1..5 matches the clamp in Rechnen; any other value leaves the prefix empty. For art 1, uefkt
// chooses the impulse-response heading over the output-signal one.
std::string ZeitUeberschrift(int art, bool uefkt, int punkte) {
  const char* text = "";
  switch (art) {
    case 1:
      text = uefkt ? "EINHEITS - IMPULS - ANTWORT    berechnet  an "
                   : "AUSGANGSSIGNAL    berechnet  an ";
      break;
    case 2:
      text = "EINHEITS - SPRUNG - ANTWORT    berechnet  an ";
      break;
    case 3:
      text = "EINHEITS - RAMPEN - ANTWORT    berechnet  an ";
      break;
    case 4:
      text = "ANTWORT auf SINUS - SIGNAL   berechnet  an ";
      break;
    case 5:
      text = "ANTWORT auf ALLGEM. FUNKTION   berechnet  an ";
      break;
  }
  return text + std::to_string(punkte) + " ZEITPUNKTEN";
}

std::string ZeitMonteCarloText(int anzahl, long double toleranzProzent) {
  return "  " + std::to_string(anzahl) + " MC-ANALYSEN  MIT TOLERANZEN VON  + / - " +
         Format("%.1f", toleranzProzent) +
         " %   BEI ALLEN TEILFUNKTIONEN, DIE NICHT VOM TYP  EINS  SIND";
}

// The art is clamped to 1..5, so any stored value still selects a valid Signalart. If ZeitRechnung
// fails, the function returns false before partial mode can change the curve count.
bool Zeitbild::Rechnen(TBildKontext& k) {
  Sitzung& s = k.s;
  s.schirm.KurvenGezeichnet = 1;
  s.schirm.Ansicht = s.schirm.Teilverlaeufe ? Ansicht::ZeitTeilkurven : Ansicht::Zeit;
  k.plot.Max_geaendert = k.plot.Min_geaendert = false;

  const auto art = static_cast<Signalart>(std::clamp(k.plot.Zeitverlauf_Art, 1, 5));
  if (!ZeitRechnung(s, Eingangsbild(art, s.einstellungen), k.meldungen, k.optionen)) return false;
  if (s.schirm.Teilverlaeufe)
    s.KurvenAnzahl = TeilverlaeufeBerechnen(s.ergebnis.pbz, s.ergebnis.zeitgitter, s.kurven);
  return true;
}

std::string MonteCarloZeitStatustext(Kreisverhalten kreis) {
  const std::string text = "    ES  LÄUFT  DIE  MONTE- CARLO- TOLERANZANALYSE  FÜR  DIE ";
  // The open loop gets a fixed unit-step name; any other loop gets its prefix and formula from the
  // loop kind.
  return kreis == Kreisverhalten::Offen
             ? text + "EINHEITS- SPRUNG- ANTWORT"
             : text + KreisVorsilbe(kreis) + "SPRUNGANTWORT  " + KreisFormel(kreis);
}

void Zeitbild::Zeichnen(TBildKontext& k) {
  Sitzung& s = k.s;
  Leinwand& lw = k.lw;
  TPlotZustand& plot = k.plot;
  const TPlotRahmen r = ZEITFELD;
  const TZeitgitter& gitter = s.ergebnis.zeitgitter;
  // The point count is clamped to 2..LetzterPunkt, so the curve arrays in NaechsterZeitverlauf
  // never overrun and a line always has two points.
  const int punkte = std::clamp(gitter.n, 2, TKurvenSpeicher::LetzterPunkt);

  s.schirm.KurvenGezeichnet = 1;
  s.schirm.Ansicht = s.schirm.Teilverlaeufe ? Ansicht::ZeitTeilkurven : Ansicht::Zeit;
  // Cursor off before ZeitKnoepfe, so the standard captions are set for a plot without a cursor.
  s.schirm.CursorAn = false;
  ZeitKnoepfe(s, plot.Optionen);
  // "Kennwerte" belongs to the step response of G(s) alone.
  if (plot.Zeitverlauf_Art == static_cast<int>(Signalart::Sprung) && s.ds.uefkt &&
      s.KurvenAnzahl >= 1 && !s.schirm.Teilverlaeufe && !s.MonteCarloAktiv) {
    plot.Optionen.Knopfzustand(OK_BFKT5) = KZ_FREI;
    plot.Optionen.Beschriftung(OK_BFKT5) = "Kennwerte";
  }
  const Kreisverhalten kreis = UntersuchterKreis(s);
  plot.Statustext = s.MonteCarloAktiv ? MonteCarloZeitStatustext(kreis) : std::string();

  // The range, field and point count are stored before any drawing, because the grid, the
  // reference lines and every curve read them from the plot state.
  const TYBereich y = ZeitYBereich(plot.ZeitY, s.kurven.Zeitwerte);
  plot.Feld = r;
  plot.Bereich = {gitter.tmin, gitter.tmax, y.min, y.max};
  plot.Punkte = punkte;

  LoescheZeichenflaeche(lw, k.farben);
  Grundzustand(lw, k.farben);
  Achsentexte(k, r, gitter.tmin, gitter.tmax);
  Gitter(lw, r);
  Bezugslinien(lw, r, plot.Bereich);
  plot.Markenabstand = Markenabstand(punkte);

  // Without a Monte-Carlo run only curve 1 is drawn here; further curves come through
  // ZeichneKurve. In a run all samples are drawn first, then the envelopes are computed from the
  // stored values and drawn, and curve 1 last so that it lies on top.
  if (!s.MonteCarloAktiv) {
    NaechsterZeitverlauf(k, 1, r);
  } else {
    const int n = s.KurvenAnzahl;
    for (int kurve = 1; kurve <= n; ++kurve) NaechsterZeitverlauf(k, kurve, r);
    Huellkurven(s.kurven, n, punkte);
    NaechsterZeitverlauf(k, n + 1, r);
    NaechsterZeitverlauf(k, n + 2, r);
    NaechsterZeitverlauf(k, 1, r);
  }
  ZeichneKennwertmarken(k);

  // The warning box comes after the curves so it covers them.
  if (!s.ergebnis.Zeitfunktion_gueltig) Warnkasten(k, r);

  ZeichneKopfleiste(
      lw, k.farben,
      kreis == Kreisverhalten::Offen ? ZeitUeberschrift(plot.Zeitverlauf_Art, s.ds.uefkt, punkte)
                                     : KreisZeitUeberschrift(kreis, plot.Zeitverlauf_Art) +
                                           "    an " + std::to_string(punkte) + " ZEITPUNKTEN",
      k.farben.vordergrund,
      s.schirm.Teilverlaeufe ? "Dargestellt werden das GESAMTSIGNAL und ALLE BESTANDTEILE"
                             : std::string());
  // The data-set list takes precedence over the titles chosen by loop kind.
  s.einstellungen.Bildueberschrift = MehrereDatensaetze(s) ? Datensatznummern(s)
                                     : kreis == Kreisverhalten::Offen
                                         ? "AUSGANGSSIGNAL IM ZEITBEREICH"
                                         : KreisZeitUeberschrift(kreis, plot.Zeitverlauf_Art);
  ZeichneZweiteLeiste(lw, k.farben);
  ZeigeVariationslegende(lw, k.farben, s, true);
  LoescheCursorzeile(lw, k.farben);
  Grundzustand(lw, k.farben);
}

void NaechsterZeitverlauf(TBildKontext& k, int kurve, const TPlotRahmen& feld) {
  Sitzung& s = k.s;
  Leinwand& lw = k.lw;
  TPlotZustand& plot = k.plot;
  const int punkte = std::clamp(plot.Punkte, 2, TKurvenSpeicher::LetzterPunkt);
  const int zeile = TKurvenSpeicher::ZeitZeile(kurve);
  // A curve whose row lies outside the store is skipped without drawing or status change.
  if (zeile < TKurvenSpeicher::ErsteZeile || zeile > TKurvenSpeicher::LetzteZeile) return;

  KurvenClipSetzen(lw, feld);
  const Farbe farbe = KurvenStiftfarbe(k.farben, kurve, s.KurvenAnzahl, s.MonteCarloAktiv);
  lw.stift.farbe = farbe;
  // In a Monte-Carlo run the text colour stays unchanged; otherwise it follows the curve colour.
  if (!s.MonteCarloAktiv) lw.schrift.farbe = farbe;
  lw.stift.stil = StiftStil::Durchgezogen;
  lw.stift.breite = 2;

  const TKurvenAngabe angabe{plot.Markenabstand,     s.KurvenAnzahl,   kurve, false,
                             s.schirm.Teilverlaeufe, s.MonteCarloAktiv};
  const TKurvenSpeicher& kv = s.kurven;
  // 1-based copies (index 0 unused) of the time row 1 and the curve's row, sized for the largest
  // point count.
  std::array<long double, TKurvenSpeicher::LetzterPunkt + 1> t, y;
  for (int i = 1; i <= punkte; ++i) {
    t[i] = kv.Wert(1, i);
    y[i] = kv.Wert(zeile, i);
  }
  ZeichneKurvenzug(lw, feld, 0, 0, t.data(), y.data(), punkte, plot.Bereich, angabe);
  ClipZuruecksetzen(lw);

  // A Monte-Carlo run always shows its run text; otherwise StatusNachKurve gives the text and
  // whether the cursor button is freed.
  if (s.MonteCarloAktiv) {
    plot.Statustext = ZeitMonteCarloText(s.KurvenAnzahl, ToleranzProzent(k));
  } else {
    const TNachKurve nach =
        StatusNachKurve(kurve, s.KurvenAnzahl, s.schirm.Teilverlaeufe, Farbwort(k.farben));
    plot.Statustext = nach.statustext;
    if (nach.cursorFrei) plot.Optionen.Knopfzustand(OK_BCURSOR) = KZ_FREI;
  }
  // Pen width and colours are restored, since the curve used width 2.
  lw.stift.breite = 1;
  lw.stift.farbe = k.farben.vordergrund;
  lw.schrift.farbe = k.farben.vordergrund;
}

// ---- the picture ---------------------------------------------------------------

void Zeitbild::Vorbereiten(TBildKontext& k, int signal) {
  // Stored unclamped; Rechnen clamps it to 1..5.
  k.plot.Zeitverlauf_Art = signal;
  k.s.schirm.Teilverlaeufe = false;
  k.plot.Kennwertmarken = false;
}

void Zeitbild::ZeichneKurve(TBildKontext& k, int kurve) {
  // A Monte-Carlo picture shows all its curves already; a sample drawn again would cover the
  // envelopes.
  if (k.s.MonteCarloAktiv) return;
  // Uses the default field ZEITFELD.
  NaechsterZeitverlauf(k, kurve);
}

TAuftrag Zeitbild::Knopf(TBildKontext& k, int knopf) {
  return ZeitfamilieKnopf(k, knopf);
}

TAuftrag Zeitbild::Statusleiste(TBildKontext& k) {
  Sitzung& s = k.s;
  // Another pending curve takes precedence; only after the last one does a click change the view.
  if (auto kurve = NaechsteKurveAuftrag(k)) return *kurve;
  if (s.schirm.Ansicht == Ansicht::ZeitTeilkurven) {
    // After the last partial curve the click goes back to the ordinary plot.
    s.schirm.Ansicht = Ansicht::Zeit;
    s.schirm.Teilverlaeufe = false;
    s.schirm.KurvenGezeichnet = 1;
    return TAuftrag::Neu(Ansicht::Zeit);
  }
  // The variable-parameter button is freed only outside partial mode and only when the data set
  // has variable parameters.
  if (!s.schirm.Teilverlaeufe && s.ds.HatVariablenParameter())
    k.plot.Optionen.Knopfzustand(OK_BVARPAR) = KZ_FREI;
  k.plot.Optionen.Knopfzustand(OK_BCURSOR) = KZ_FREI;
  return TAuftrag::KnoepfeUebernehmen();
}

TAuftrag Zeitanzeige::Knopf(TBildKontext& k, int knopf) {
  return ZeitfamilieKnopf(k, knopf);
}

// Any click on a text display leaves partial mode and asks for the plain time plot.
TAuftrag Zeitanzeige::Statusleiste(TBildKontext& k) {
  k.s.schirm.Ansicht = Ansicht::Zeit;
  k.s.schirm.Teilverlaeufe = false;
  k.s.schirm.KurvenGezeichnet = 1;
  return TAuftrag::Neu(Ansicht::Zeit);
}

TAuftrag ZeitfamilieKnopf(TBildKontext& k, int knopf) {
  Sitzung& s = k.s;
  const Ansicht a = s.schirm.Ansicht;
  const bool plot = a == Ansicht::Zeit || a == Ansicht::ZeitTeilkurven;
  const bool anzeige = a == Ansicht::Zeitterme || a == Ansicht::Partialbrueche;
  // Here a variation is detected through varpar, not through HatVariablenParameter as in
  // ZeitKnoepfe.
  const bool variabel = s.ds.varpar != 0;
  switch (knopf) {
    case OK_BFKT1:
      // The partial-curve plot keeps "Teil- Verläufe" enabled: a click there draws the partial
      // curves anew from the first one.
      if (plot && variabel) return TAuftrag::Variationsverbot();
      // From a text display the view is first set to Zeit, then partial mode is switched on.
      if (anzeige) s.schirm.Ansicht = Ansicht::Zeit;
      s.schirm.Teilverlaeufe = true;
      return TAuftrag::Neu(Ansicht::Zeit);
    case OK_BFKT2:
      // From the plain plot, partial mode is switched on for the time terms; from the partial
      // curves or the partial fractions, the view goes back to Zeit with partial mode off first.
      if (a == Ansicht::Zeit) {
        if (variabel) return TAuftrag::Variationsverbot();
        s.schirm.Teilverlaeufe = true;
        return TAuftrag::Neu(Ansicht::Zeitterme);
      }
      if (a == Ansicht::ZeitTeilkurven || a == Ansicht::Partialbrueche) {
        s.schirm.Ansicht = Ansicht::Zeit;
        s.schirm.Teilverlaeufe = false;
        return TAuftrag::Neu(Ansicht::Zeitterme);
      }
      return TAuftrag::Nichts();
    case OK_BFKT3:
      if (variabel) return TAuftrag::Variationsverbot();
      s.schirm.Teilverlaeufe = true;
      return TAuftrag::Neu(Ansicht::Partialbrueche);
    case OK_BFKT5:
      // Kennwerte respond only in the plain plot view.
      if (a != Ansicht::Zeit) return TAuftrag::Nichts();
      if (variabel) return TAuftrag::Variationsverbot();
      return TAuftrag::Zeige(Anzeige::Kennwerte);
    case OK_BXACHSE:
    case OK_BYACHSE1:
      // The curve counter goes back to 1, so the picture drawn after the range window starts again
      // at the first curve.
      s.schirm.KurvenGezeichnet = 1;
      return TAuftrag::Bereichsfenster(a, knopf);
    case OK_BBLOCKBILD:
      // Clip and colours are reset before leaving for the block diagram, so it is not drawn with
      // the plot's clip or curve colours.
      k.lw.KeinClip();
      s.schirm.Teilverlaeufe = false;
      k.lw.stift.farbe = k.farben.vordergrund;
      k.lw.schrift.farbe = k.farben.vordergrund;
      return TAuftrag::ZumBlockbild();
    case OK_BFKT4:
    case OK_BYACHSE2:
      return TAuftrag::Nichts();
    default:
      return BildBasisKnopf(k, knopf);
  }
}

}  // namespace korvane
