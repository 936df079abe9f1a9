// The Bode diagram as a picture of korvane-cli render.
#include <cstdlib>

#include "befehl.h"
#include "bild.h"
#include "bildargumente.h"
#include "bilder/plots/bode.h"
#include "rechenargumente.h"

namespace korvane::cli {

namespace {

// Options with a value take the next argument by advancing i. The first argument not starting with
// "--" is the data-set file, and a second one is refused. All checks that depend on the data set
// wait until the file has been read.
int Bode(BildKontext& k) {
  Sitzung& s = k.sitzung;
  TPlotZustand plot;
  bool polygon = false;
  std::string datei;
  int kurven = 0;
  int mcAnzahl = 0;
  long double mcToleranz = 0.0L;
  const auto& a = k.argumente;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] == "--montecarlo") {
      // A trailing --montecarlo with no N,TOL after it is refused.
      if (i + 1 >= a.size()) return Falsch("render bode: --montecarlo braucht N,TOL");
      const std::string fehler = LiesMonteCarlo(a[++i], mcAnzahl, mcToleranz);
      if (!fehler.empty()) return Falsch("render bode: " + fehler);
    } else if (a[i] == "--polygon") {
      polygon = true;
    } else if (a[i] == "--hz") {
      // --hz changes the session's frequency axis, not the local plot state.
      s.FrequenzAchse = 1;
    } else if (a[i] == "--kurve") {
      if (i + 1 >= a.size() || !KurvenZahl(a[++i], kurven))
        return Falsch("render bode: --kurve erwartet eine Zahl ab 1");
    } else if (datei.empty() && a[i].rfind("--", 0) != 0) {
      datei = a[i];
    } else {
      return Falsch("render bode: unbekanntes Argument '" + a[i] + "'");
    }
  }
  if (!datei.empty() && !LiesBildDatensatz(datei, s, k.meldungen)) return 2;
  // Monte-Carlo is checked only after the file is read, because the variable parameters of the
  // data set actually drawn decide whether it is allowed.
  if (mcAnzahl > 0) {
    if (polygon || s.ds.HatVariablenParameter())
      return Falsch("render bode: --montecarlo nur ohne --polygon und variablen Parameter");
    MonteCarloEinstellen(s, mcAnzahl, mcToleranz);
  }

  const TFarbschema farben = Farbschema(s.HellerGrund, s.Farbanzeige);
  TBildKontext bild{s, plot, k.leinwand, farben, k.meldungen};
  // If the exact first picture fails, the result is status 3 and no further curves are drawn.
  if (!ZeichneBode(bild)) return 3;
  // The polygon is switched on as the window's button does it: the exact picture comes first, and
  // with several curves or complex roots the refusal box is shown and the exact curves stay.
  if (polygon && !BodePolygonUmschalten(bild) && bild.plot.Polygonzug) return 3;
  // With Monte-Carlo active, alle is 1, so the loop below never runs. The sign of KurvenAnzahl is
  // dropped.
  const int alle = s.MonteCarloAktiv ? 1 : std::abs(s.KurvenAnzahl);
  // Example: KurvenAnzahl -4 with --kurve 2 gives alle 4 and bis 2, so curve 2 is added to the
  // curve 1 drawn by ZeichneBode. Without --kurve, curves 2 to 4 are added.
  const int bis = kurven > 0 ? std::min(kurven, alle) : alle;
  for (int kurve = 2; kurve <= bis; ++kurve) {
    // KurvenGezeichnet is updated before each further curve is drawn.
    s.schirm.KurvenGezeichnet = kurve;
    NaechsterBodeverlauf(bild, kurve);
  }
  return 0;
}

Bild reg("bode",
         "  bode [DATEI] [--polygon] [--hz] [--kurve K] [--montecarlo N,TOL]\n"
         "                   Bode-Diagramm des Datensatzes DATEI (sonst des Start-Datensatzes),\n"
         "                   Kurven 1..K (Vorgabe alle); Polygonzug-Naeherung, Achse in Hz;\n"
         "                   Monte-Carlo-Analyse wie im Fenster",
         &Bode);

}  // namespace

}  // namespace korvane::cli
