#include "bilder/blockbild/blockbild.h"

#include <algorithm>
#include <cmath>

#include "bilder/blockbild/kreisbild.h"
#include "core/model/katalog.h"
#include "core/plattform/zahltext.h"

namespace korvane {

namespace {

// Left edge of block box i (1..4).
constexpr int BlockLinks(int i) {
  return 125 + 130 * i;
}

void Eingang(Leinwand& lw) {
  lw.Rectangle(60, 250, 181, 381);
  lw.TextOut(80, 255, "EINGANGS-");
  lw.TextOut(80, 273, "    SIGNAL");
  lw.Linie(60, 295, 180, 295);
  lw.TextOut(100, 330, "E ( s )");
  lw.Linie(180, 340, 255, 340);
  lw.Linie(253, 340, 242, 329);
  lw.Linie(253, 340, 242, 351);
}

void Ausgang(Leinwand& lw, bool uefkt, Kreisverhalten kreis) {
  // Drawn twice, as it always was; the second pass changes nothing.
  lw.Rectangle(850, 250, 971, 381);
  lw.Rectangle(850, 250, 971, 381);
  lw.TextOut(870, 255, "AUSGANGS-");
  lw.TextOut(870, 273, "    SIGNAL");
  lw.Linie(850, 295, 970, 295);
  if (uefkt)
    lw.TextOut(860, 330, std::string("A(s)=E(s)·") + KreisFormel(kreis).substr(0, 4));
  else
    lw.TextOut(890, 330, "A ( s )");
}

void System(Leinwand& lw, bool uefkt) {
  lw.Rectangle(255, 250, 776, 381);
  if (uefkt) {
    lw.TextOut(305, 255, "ÜBERTRAGUNGS-FUNKTION  DES  LINEAREN  SYSTEMS");
    lw.TextOut(355, 273, "G ( s ) = G1 ( s ) · G2 ( s ) · G3 ( s ) · G4 ( s )");
  } else {
    lw.TextOut(305, 255, "BILDFUNKTION  DES  UNTERSUCHTEN SYSTEM-VERHALTENS");
    lw.TextOut(355, 273, "A ( s ) = A1 ( s ) · A2 ( s ) · A3 ( s ) · A4 ( s )");
  }
}

void Block(Leinwand& lw, const TDatensatz& ds, int i) {
  const int a = BlockLinks(i);
  const std::string n = std::to_string(i);
  lw.Rectangle(a, 295, a + 131, 381);
  lw.TextOut(a + 15, 307, "Teil-Funktion " + n);
  lw.TextOut(a + 40, 330, (ds.uefkt ? "G" : "A") + n + " ( s )");
  lw.TextOut(a + 40, 350, ds.teilfkt(i).typname);
  if (ds.varblock == i && ds.varpar != 0) {
    lw.TextOut(a + 25, 390, "VARIABLER");
    lw.TextOut(a + 20, 407, "PARAMETER");
  }
}

void AusgangsPfeil(Leinwand& lw) {
  lw.Linie(775, 340, 850, 340);
  lw.Linie(848, 340, 837, 329);
  lw.Linie(848, 340, 837, 351);
}

// Name of parameter j of a block; a type number outside the catalogue (only a
// damaged file can bring one) has no names.
std::string Parametername(const TTeilfunktion& b, int j) {
  if (!GueltigerTyp(b.typnr) || j < 1 || j > MAXPAR) return {};
  return Katalogtyp(b.typnr).partext(j);
}

struct Platz {
  int x, y;
};
constexpr Platz kPlaetze[KREISBLOECKE] = {{450, 55}, {450, 315}, {592, 55}, {592, 315}};

// Lists block i at its place; true when it listed the variable parameter.
bool Teilfunktion(Leinwand& lw, const TDatensatz& ds, int i) {
  const auto [x, y] = kPlaetze[i - 1];
  const TTeilfunktion& b = ds.teilfkt(i);
  lw.TextOut(x, y, "TEILFUNKTION NR." + std::to_string(i));
  lw.Linie(x - 8, y + 17, x + 133, y + 17);
  // A damaged file may carry any count; the block has 15 parameters at most.
  const int anzahl = std::clamp(b.anzahl, 1, MAXPAR);
  bool variabel = false;
  int yj = y;
  for (int j = 1; j <= anzahl; ++j) {
    yj = y + 4 + 15 * j;
    lw.TextOut(x, yj, Parametername(b, j) + " = ");
    if (ds.varblock == i && ds.varpar == j) {
      lw.TextOut(x + 50, yj, ">>VARIABEL<<");
      variabel = true;
    } else {
      lw.TextOut(x + 50, yj, Parameterwerttext(b.par(j)));
    }
  }
  lw.Rectangle(x - 8, y - 3, x + 133, yj + 21);
  lw.Linie(x - 8, y + 17, x + 133, y + 17);
  return variabel;
}

void VariablerParameterKasten(Leinwand& lw, const TDatensatz& ds) {
  lw.Rectangle(2, 566, 143, 669);
  lw.Linie(2, 602, 143, 602);
  lw.TextOut(10, 570, "   WERTE FÜR DEN");
  lw.TextOut(10, 585, " VARIABLEN PARAMETER");
  const std::string name = Parametername(ds.teilfkt(ds.varblock), ds.varpar);
  for (int k = 1; k <= VARWERTE; ++k)
    lw.TextOut(10, 589 + 15 * k,
               name + "," + std::to_string(k) + " = " + Parameterwerttext(ds.varwert(k)));
}

}  // namespace

std::string TeilfunktionenStatustext(const TFarbschema& schema) {
  return "                         BEENDEN DER ANZEIGE :  KLICKEN SIE MIT DER MAUS IN DIESEM " +
         schema.Farbwort() + " RECHTECK";
}

std::string Parameterwerttext(long double wert) {
  if (wert == 0.0L) return " 0.00000";
  return (std::signbit(wert) ? "-" : "+") + Format("%.6e", std::fabs(wert));
}

void ZeichneBlockbild(Leinwand& lw, const TDatensatz& ds, const TFarbschema& schema,
                      Kreisverhalten kreis) {
  const int alteHoehe = lw.schrift.hoehe;
  lw.stift.farbe = schema.vordergrund;
  lw.stift.breite = 3;
  lw.stift.stil = StiftStil::Durchgezogen;
  lw.stift.modus = StiftModus::Kopieren;
  lw.schrift.farbe = schema.vordergrund;
  lw.schrift.hoehe = -15;

  if (ds.uefkt) Eingang(lw);
  if (!ds.uefkt) kreis = Kreisverhalten::Offen;
  Ausgang(lw, ds.uefkt, kreis);
  System(lw, ds.uefkt);
  for (int i = 1; i <= KREISBLOECKE; ++i) Block(lw, ds, i);
  AusgangsPfeil(lw);
  ZeichneRueckfuehrung(lw, kreis, schema);

  lw.schrift.hoehe = alteHoehe;
}

void BlockbildZeigen(Leinwand& lw, const TDatensatz& ds, const TFarbschema& schema,
                     Kreisverhalten kreis) {
  lw.KeinClip();
  lw.Leeren(schema.hintergrund);
  lw.pinsel = {schema.hintergrund, PinselStil::Voll};
  lw.schrift = {"Arial", -12, false, schema.vordergrund, false};
  ZeichneBlockbild(lw, ds, schema, kreis);
}

void TeilfunktionenZeigen(Leinwand& lw, const TDatensatz& ds, const TFarbschema& schema) {
  lw.KeinClip();
  lw.Leeren(schema.hintergrund);
  // The frames were drawn for a face narrower than the substitute's 0.48-em pitch: a value of
  // 15 characters at x + 50 must end inside the frame at x + 133, and "alpha,1 = " with a
  // value inside the box of the variable parameter. Half a pixel less per character does both.
  lw.schrift = {"Letter Gothic", -12, true, schema.stabilText, false, -0.5};
  lw.stift = {schema.stabilText, 1, StiftStil::Durchgezogen, StiftModus::Kopieren};
  lw.pinsel.stil = PinselStil::Leer;

  bool variabelGelistet = false;
  for (int i = 1; i <= KREISBLOECKE; ++i) variabelGelistet |= Teilfunktion(lw, ds, i);
  if (variabelGelistet) VariablerParameterKasten(lw, ds);
}

void BlockbildZeigen(Leinwand& lw, const Sitzung& s) {
  BlockbildZeigen(lw, s.ds, Farbschema(s.HellerGrund, s.Farbanzeige), UntersuchterKreis(s));
}

void TeilfunktionenZeigen(Leinwand& lw, const Sitzung& s) {
  TeilfunktionenZeigen(lw, s.ds, Farbschema(s.HellerGrund, s.Farbanzeige));
}

int BlockAnPunkt(int x, int y) {
  if (y < 250 || y > 380) return 0;
  for (int i = 1; i <= KREISBLOECKE; ++i) {
    const int a = BlockLinks(i);
    // Block i owns a..a+129 and, the last one, its own right border a+130.
    const int links = i == 1 ? a : a + 1;
    const int rechts = i == KREISBLOECKE ? a + 130 : a + 129;
    if (x >= links && x <= rechts) return i;
  }
  return 0;
}

}  // namespace korvane
