#include "bilder/plots/analyseanzeige.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "bilder/plots/plotrahmen.h"
#include "core/ablauf/analysetexte.h"
#include "core/ablauf/sprungkennwerte.h"
#include "core/ablauf/stabilitaetstest.h"
#include "core/plattform/zahltext.h"

namespace korvane {

namespace {

constexpr int ZEILENHOEHE = 18;
constexpr int ERSTE_ZEILE = 110;
constexpr int LETZTE_ZEILE = 565;

Farbe Zeilenfarbe(const TFarbschema& farben, Zeilenart art) {
  switch (art) {
    case Zeilenart::Gut:
      return farben.stabilText;
    case Zeilenart::Schlecht:
      return Rot(farben);
    default:
      return farben.vordergrund;
  }
}

// Lines from (x, ERSTE_ZEILE) down in the fixed-pitch font; what does not fit above the heading
// strip is left out, with "…" as the last line.
void Spalte(TBildKontext& k, int x, const std::vector<TErgebniszeile>& zeilen) {
  Leinwand& lw = k.lw;
  int y = ERSTE_ZEILE;
  for (const TErgebniszeile& z : zeilen) {
    if (y + ZEILENHOEHE > LETZTE_ZEILE) {
      lw.schrift.farbe = k.farben.vordergrund;
      lw.TextOut(x, y, "   …");
      return;
    }
    if (z.art == Zeilenart::Titel && y > ERSTE_ZEILE) y += ZEILENHOEHE / 2;
    lw.schrift.farbe = Zeilenfarbe(k.farben, z.art);
    lw.TextOut(x, y, z.text);
    y += ZEILENHOEHE;
  }
}

// The frame both displays share: cleared area with the option panel hidden, the spaced title,
// the subtitle and the double rule, the heading strip and the status text.
void Rahmen(TBildKontext& k, const char* titel, const std::string& untertitel,
            const std::string& kopfleiste, const std::string& bildueberschrift) {
  Sitzung& s = k.s;
  Leinwand& lw = k.lw;
  s.CursorAn = false;
  s.Neuzeichnen_nach_Anzeige = true;
  k.plot.Optionen.Zeile({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  Grundzustand(lw, k.farben);
  lw.pinsel = LPinsel{k.farben.hintergrund, PinselStil::Voll};
  LoescheZeichenflaeche(lw, k.farben);
  Grundzustand(lw, k.farben);
  lw.schrift.name = "Letter Gothic";
  lw.schrift.festeTeilung = true;
  lw.schrift.hoehe = -14;
  lw.TextOut(200, 55, titel);
  lw.schrift.hoehe = -12;
  lw.TextOut(10, 75, untertitel);
  lw.stift.farbe = k.farben.vordergrund;
  for (int y : {95, 97}) {
    lw.MoveTo(0, y);
    lw.LineTo(1018, y);
  }
  ZeichneKopfleiste(lw, k.farben, kopfleiste, k.farben.vordergrund);
  s.einstellungen.Bildueberschrift = bildueberschrift;
  ZeichneZweiteLeiste(lw, k.farben);
  LoescheCursorzeile(lw, k.farben);
  k.plot.Statustext = AnzeigeZuruecktext(Farbwort(k.farben));
}

void Strichlinie(Leinwand& lw, int x1, int y1, int x2, int y2, Farbe farbe) {
  lw.stift = LStift{farbe, 1, StiftStil::Punktiert, StiftModus::Kopieren};
  lw.pinsel.stil = PinselStil::Leer;
  lw.MoveTo(x1, y1);
  lw.LineTo(x2, y2);
}

// Column of value x in a field, or -1 when it lies outside.
int Spaltenpixel(const TPlotRahmen& f, long double xmin, long double xmax, long double x) {
  if (!(xmax > xmin) || !(x >= xmin && x <= xmax)) return -1;
  return f.Links + static_cast<int>(Runde((x - xmin) / (xmax - xmin) * f.Breite()));
}

int Zeilenpixel(const TPlotRahmen& f, long double ymin, long double ymax, long double y) {
  if (!(ymax > ymin) || !(y >= ymin && y <= ymax)) return -1;
  return f.Unten - static_cast<int>(Runde((y - ymin) / (ymax - ymin) * f.Hoehe()));
}

}  // namespace

std::string AnzeigeZuruecktext(const std::string& farbwort) {
  return "                     ZURÜCK ZUR LETZTEN GRAFIK :  KLICKEN SIE MIT DER MAUS IN DIESEM " +
         farbwort + " RECHTECK";
}

bool Stabilitaetsanzeige::Zeichnen(TBildKontext& k) {
  const TStabilitaetsTest t = StabilitaetsTest(k.s.ds, k.s.zufall, k.meldungen);
  if (!t.ok) return false;
  k.plot.Reserven = t.reserven;
  k.plot.Reservenmarken = true;
  Rahmen(k, STABILITAETS_TITEL,
         "O F F E N E R   K R E I S   G( s )   U N D   G E S C H L O S S E N E R   K R E I S "
         "  G( s ) / ( 1 + G( s ) )",
         // The tests belong to the open loop whatever the pictures show; the heading says so.
         UntersuchterKreis(k.s) == Kreisverhalten::Offen
             ? "STABILITÄTS-TESTS [ EXAKT AUS DEN NULLSTELLEN, OMEGA AUF 1E-12 GENAU ]"
             : "STABILITÄTS-TESTS  STETS AM OFFENEN KREIS  G(s)  [ EXAKT, OMEGA AUF 1E-12 GENAU ]",
         "STABILITÄTS-TESTS DES OFFENEN UND DES GESCHLOSSENEN KREISES");
  Leinwand& lw = k.lw;
  lw.stift.farbe = k.farben.vordergrund;
  for (int x : {618, 620}) {
    lw.MoveTo(x, 97);
    lw.LineTo(x, 583);
  }
  lw.schrift.name = "Letter Gothic";
  lw.schrift.festeTeilung = true;
  Spalte(k, 10, OffenerKreisZeilen(t));
  Spalte(k, 630, GeschlossenerKreisZeilen(t));
  Grundzustand(lw, k.farben);
  return true;
}

bool Kennwertanzeige::Zeichnen(TBildKontext& k) {
  const Kreisverhalten kreis = UntersuchterKreis(k.s);
  const TKennwertRechnung r = SprungKennwerteRechnung(k.s.ds, k.s.zufall, k.meldungen, kreis);
  if (!r.ok) return false;
  k.plot.Kennwerte = r.werte;
  k.plot.Kennwertmarken = r.werte.gueltig;
  Rahmen(k, KENNWERTE_TITEL,
         "E X A K T   A U F   D E R   Z E I T F U N K T I O N   ( U N A B H Ä N G I G   V O M  "
         " Z E I T G I T T E R )",
         kreis == Kreisverhalten::Offen
             ? "KENNWERTE DER EINHEITS-SPRUNG-ANTWORT [ AUF 1E-12 GENAU ]"
             : "KENNWERTE DER " + KreisZeitUeberschrift(kreis, 2) + "  [ AUF 1E-12 GENAU ]",
         kreis == Kreisverhalten::Offen ? "KENNWERTE DER EINHEITS-SPRUNG-ANTWORT"
                                        : "KENNWERTE DER " + KreisZeitUeberschrift(kreis, 2));
  k.lw.schrift.name = "Letter Gothic";
  k.lw.schrift.festeTeilung = true;
  Spalte(k, 10, KennwertZeilen(r));
  Grundzustand(k.lw, k.farben);
  return true;
}

void ZeichneReservenmarken(TBildKontext& k) {
  if (!k.plot.Reservenmarken || k.s.KurvenAnzahl != 1) return;
  Leinwand& lw = k.lw;
  const TPlotRahmen& b = k.plot.Feld;
  const TPlotRahmen& p = k.plot.Phasenfeld;
  const TWertebereich& x = k.plot.Bereich;
  auto spalte = [&](long double omega) {
    const long double w =
        k.s.FrequenzAchse == 1 ? omega / (2 * std::numbers::pi_v<long double>) : omega;
    return Spaltenpixel(b, x.xmin, x.xmax, std::log10(w));
  };
  auto marke = [&](const TDurchtritt& d, const std::string& text, bool unten) {
    const int sx = spalte(d.omega);
    if (sx < 0) return;
    const Farbe farbe = d.reserve > 0.0L ? k.farben.stabilText : Rot(k.farben);
    Strichlinie(lw, sx, b.Oben, sx, b.Unten, farbe);
    Strichlinie(lw, sx, p.Oben, sx, p.Unten, farbe);
    lw.stift.stil = StiftStil::Durchgezogen;
    lw.schrift = LSchrift{"Arial", -11, false, farbe, false};
    const TPlotRahmen& f = unten ? p : b;
    lw.TextOut(std::min(sx + 3, f.Rechts - 90), unten ? f.Unten - 16 : f.Oben + 3, text);
  };
  for (const TDurchtritt& d : k.plot.Reserven.amplitudendurchtritte)
    marke(d, "PR = " + FormatF(d.reserve, 2) + " °", false);
  for (const TDurchtritt& d : k.plot.Reserven.phasendurchtritte)
    marke(d, "AR = " + FormatF(d.reserve, 2) + " dB", true);
  Grundzustand(lw, k.farben);
}

void ZeichneKennwertmarken(TBildKontext& k) {
  const TSprungKennwerte& w = k.plot.Kennwerte;
  if (!k.plot.Kennwertmarken || !w.gueltig || k.s.KurvenAnzahl != 1 || k.s.Teilverlaeufe) return;
  Leinwand& lw = k.lw;
  const TPlotRahmen& f = k.plot.Feld;
  const TWertebereich& r = k.plot.Bereich;
  auto senkrecht = [&](long double t, const std::string& text, Farbe farbe, int zeile) {
    const int x = Spaltenpixel(f, r.xmin, r.xmax, t);
    if (x < 0) return;
    Strichlinie(lw, x, f.Oben, x, f.Unten, farbe);
    lw.schrift = LSchrift{"Arial", -11, false, farbe, false};
    lw.TextOut(std::min(x + 3, f.Rechts - 60), f.Unten - 16 - 14 * zeile, text);
  };
  auto waagerecht = [&](long double y, Farbe farbe) {
    const int z = Zeilenpixel(f, r.ymin, r.ymax, y);
    if (z >= 0) Strichlinie(lw, f.Links, z, f.Rechts, z, farbe);
  };
  const long double band = EINSCHWINGBAND * std::fabs(w.endwert);
  waagerecht(w.endwert, k.farben.vordergrund);
  waagerecht(w.endwert + band, k.farben.gitterBetont);
  waagerecht(w.endwert - band, k.farben.gitterBetont);
  senkrecht(w.t10, "t10", k.farben.vordergrund, 0);
  senkrecht(w.t90, "t90", k.farben.vordergrund, 1);
  if (w.ueberschwingen) senkrecht(w.spitzenzeit, "T max", Rot(k.farben), 2);
  senkrecht(w.einschwingzeit, "T ein", k.farben.stabilText, 3);
  Grundzustand(lw, k.farben);
}

}  // namespace korvane
