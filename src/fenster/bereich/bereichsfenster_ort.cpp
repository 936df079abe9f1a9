// The range window's panel of the parameter locus: which block parameter the root locus runs
// over (block 1..4, parameter number), its range p_min..p_max, linear or logarithmic, and the
// way back to the locus over the loop gain.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "bilder/leinwand/leinwand_schrift.h"
#include "core/model/katalog.h"
#include "core/plattform/meldungen.h"
#include "core/plattform/zahltext.h"
#include "fenster/bereich/bereichsfenster.h"

namespace korvane {

namespace {

constexpr int ZEILE = 50;

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

std::string Wert(long double x) {
  return " " + Format(BEREICH_FORMAT, x);
}

std::string Ganz(long double x) {
  return " " + FormatF(x, 0);
}

// A sensible first range when the locus has run over the gain so far: the first parameter of
// the first block in use, a decade either side of its value (logarithmic when it is positive).
TOrtsparameter Vorschlag(const TDatensatz& ds) {
  TOrtsparameter w;
  w.block = 1;
  w.par = 1;
  for (int b = 1; b <= KREISBLOECKE; ++b)
    if (GueltigerTyp(ds.teilfkt(b).typnr) && ds.teilfkt(b).anzahl >= 1) {
      w.block = b;
      break;
    }
  const long double x = ds.teilfkt(w.block).par(w.par);
  if (x > 0.0L) {
    w.min = x / 10.0L;
    w.max = x * 10.0L;
    w.logarithmisch = true;
  } else {
    w.min = x - 1.0L;
    w.max = x + 1.0L;
  }
  return w;
}

}  // namespace

void TForm4::BaueOrtPanel() {
  QFrame* p = Panel(Bereichspanel::Portspar);
  Text(p, "Lortue1", "EINGABE DES PARAMETERS FÜR DIE WURZELORTSKURVE", 20, 12, 600, 24)
      ->setFont(SchriftFuer("Arial", 14, true));
  Text(p, "Lortue2", QString(), 20, 40, 600, 24)->setFont(SchriftFuer("Arial", 14));
  Spalten(p, 80, "LETZTES BILD MIT                 BEZEICHNUNG                   NEUES BILD MIT");
  auto ganz = [this](int TOrtsparameter::*feld) {
    return [this, feld](QLineEdit& ed, long double x) {
      const long double r = std::round(std::fabs(x));
      ort_.*feld = r > 99.0L ? 99 : static_cast<int>(r);
      ed.setText(Q(Ganz(ort_.*feld)));
      OrtTexte();
    };
  };
  Zeile(p, 125, "Lortblockist", "Lortblock", "E_ortblock", ganz(&TOrtsparameter::block));
  Zeile(p, 125 + ZEILE, "Lortparist", "Lortpar", "E_ortpar", ganz(&TOrtsparameter::par));
  Zeile(p, 125 + 2 * ZEILE, "Lortminist", "Lortmin", "E_ortmin",
        [this](QLineEdit&, long double x) { ort_.min = x; });
  Zeile(p, 125 + 3 * ZEILE, "Lortmaxist", "Lortmax", "E_ortmax",
        [this](QLineEdit&, long double x) { ort_.max = x; });
  L("Lortblock")->setText(QString::fromUtf8("=  TEILFUNKTION  (1 ... 4)  ="));
  L("Lortpar")->setText(QString::fromUtf8("=  NUMMER DES PARAMETERS  ="));
  L("Lortmin")->setText(QString::fromUtf8("=  ANFANGSWERT  p min  ="));
  L("Lortmax")->setText(QString::fromUtf8("=  ENDWERT  p max  ="));
  const int y = 125 + 4 * ZEILE + 5;
  Knopf(p, "Bortlog", "", 20, y, 290, &TForm4::BortlogClick);
  Knopf(p, "Bortk", "VERSTÄRKUNG  K", p->width() - 310, y, 290, &TForm4::BortverstaerkungClick);
  Schliessknoepfe(p, "Bortabbr", "Bortende", &TForm4::BortabbrClick, &TForm4::BortendeClick);
}

// The heading names the parameter chosen; the division button shows the division chosen.
void TForm4::OrtTexte() {
  const TDatensatz& ds = s_.ds;
  std::string name = "?";
  if (ort_.block >= 1 && ort_.block <= KREISBLOECKE) {
    const TTeilfunktion& b = ds.teilfkt(ort_.block);
    if (GueltigerTyp(b.typnr) && ort_.par >= 1 && ort_.par <= b.anzahl && ort_.par <= MAXPAR)
      name = Katalogtyp(b.typnr).partext(ort_.par);
  }
  L("Lortue2")->setText(Q(name + "  IN DER TEILFUNKTION  " + (ds.uefkt ? "G" : "A") +
                          std::to_string(ort_.block) + "(s)"));
  findChild<QPushButton*>("Bortlog")->setText(
      QString::fromUtf8(ort_.logarithmisch ? "TEILUNG:  LOGARITHMISCH" : "TEILUNG:  LINEAR"));
}

void TForm4::OeffneOrt() {
  ansicht_ = Ansicht::Wurzelort;
  ort_ = s_.parameterort ? s_.ortsparameter : Vorschlag(s_.ds);
  Setze("E_ortblock", Ganz(ort_.block));
  Setze("E_ortpar", Ganz(ort_.par));
  Setze("E_ortmin", Wert(ort_.min));
  Setze("E_ortmax", Wert(ort_.max));
  // The left column: the last picture's parameter, or "K" when it ran over the gain.
  const TOrtsparameter& alt = s_.ortsparameter;
  L("Lortblockist")->setText(s_.parameterort ? Q(Ganz(alt.block)) : "K");
  L("Lortparist")->setText(s_.parameterort ? Q(Ganz(alt.par)) : "K");
  L("Lortminist")->setText(s_.parameterort ? Q(Wert(alt.min)) : "K");
  L("Lortmaxist")->setText(s_.parameterort ? Q(Wert(alt.max)) : "K");
  OrtTexte();
  Oeffnen(Bereichspanel::Portspar);
  E("E_ortblock")->setFocus(Qt::OtherFocusReason);
}

void TForm4::BortlogClick() {
  ort_.logarithmisch = !ort_.logarithmisch;
  OrtTexte();
}

void TForm4::BortendeClick() {
  if (!VorigeEingabeOk()) return;
  if (const std::string f = PruefeOrtsparameter(s_.ds, ort_); !f.empty()) {
    m_.Fehler(f);
    E("E_ortmin")->setFocus(Qt::OtherFocusReason);
    return;
  }
  s_.parameterort = true;
  s_.ortsparameter = ort_;
  Schliessen();
  Zeichne(Ansicht::Wurzelort);
}

void TForm4::BortabbrClick() {
  Schliessen();
  Zeichne(Ansicht::Wurzelort);
}

void TForm4::BortverstaerkungClick() {
  s_.parameterort = false;
  Schliessen();
  Zeichne(Ansicht::Wurzelort);
}

}  // namespace korvane
