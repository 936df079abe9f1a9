// The pole-zero plan, the Nyquist plot and the Nichols diagram as pictures of korvane-cli render.
#include <algorithm>
#include <cstdlib>

#include "befehl.h"
#include "bild.h"
#include "bildargumente.h"
#include "bilder/plots/nichols.h"
#include "bilder/plots/ortskurve.h"
#include "bilder/plots/pnplan.h"

namespace korvane::cli {

namespace {

using Zeichner = bool (*)(TBildKontext&);
using Kurvenzeichner = void (*)(TBildKontext&, int);

// [DATEI] [--hz] [--kurve K]; --hz only where the picture has a frequency axis.
int Ebenenbild(BildKontext& k, const std::string& name, bool mitHz, Zeichner zeichne,
               Kurvenzeichner naechste) {
  // The session is changed directly: --hz and a read data set both act on it before drawing.
  Sitzung& s = k.sitzung;
  std::string datei;
  int kurven = 0;
  const auto& a = k.argumente;
  for (size_t i = 0; i < a.size(); ++i) {
    // When mitHz is false, "--hz" falls through to the last branch and is refused as an unknown
    // argument, because it starts with "--".
    if (mitHz && a[i] == "--hz") {
      s.FrequenzAchse = 1;
    } else if (a[i] == "--kurve") {
      // --kurve takes the next argument. If it is missing, or KurvenZahl rejects it, the picture
      // ends with the usage message.
      if (i + 1 >= a.size() || !KurvenZahl(a[++i], kurven))
        return Falsch("render " + name + ": --kurve erwartet eine Zahl ab 1");
    } else if (datei.empty() && a[i].rfind("--", 0) != 0) {
      datei = a[i];
    } else {
      return Falsch("render " + name + ": unbekanntes Argument '" + a[i] + "'");
    }
  }
  // An unreadable data-set file ends the picture with status 2 before anything is drawn.
  if (!datei.empty() && !LiesBildDatensatz(datei, s, k.meldungen)) return 2;

  // Each picture starts from a default-constructed plot state.
  TPlotZustand plot;
  const TFarbschema farben = Farbschema(s.HellerGrund, s.Farbanzeige);
  TBildKontext bild{s, plot, k.leinwand, farben, k.meldungen};
  // Only the first picture can fail with status 3. The further curves are drawn by functions that
  // return nothing.
  if (!zeichne(bild)) return 3;
  const int alle = std::abs(s.KurvenAnzahl);
  // Example: KurvenAnzahl 3 with --kurve 5 gives bis = min(5, 3) = 3. With no --kurve, kurven
  // stays 0 and all 3 are drawn.
  const int bis = kurven > 0 ? std::min(kurven, alle) : alle;
  // Curve 1 comes from zeichne, and the loop adds curves 2 to bis in order.
  for (int kurve = 2; kurve <= bis; ++kurve) {
    // KurvenGezeichnet is set before each call, so it names the curve being added.
    s.schirm.KurvenGezeichnet = kurve;
    naechste(bild, kurve);
  }
  return 0;
}

// The pole-zero plan has no frequency axis, so it does not accept --hz.
int PnPlan(BildKontext& k) {
  return Ebenenbild(k, "pnplan", false, &ZeichnePNPlan, &NaechsterPNPlan);
}
int Ortskurve(BildKontext& k) {
  return Ebenenbild(k, "ortskurve", true, &ZeichneOrtskurve, &NaechsteOrtskurve);
}
int Nichols(BildKontext& k) {
  return Ebenenbild(k, "nichols", true, &ZeichneNichols, &NaechsterNicholsverlauf);
}

Bild pnplan("pnplan",
            "  pnplan [DATEI] [--kurve K]\n"
            "                   Plan der Pol- und Nullstellen des Datensatzes DATEI (sonst des\n"
            "                   Start-Datensatzes), Plaene 1..K (Vorgabe alle)",
            &PnPlan);
Bild ortskurve("ortskurve",
               "  ortskurve [DATEI] [--hz] [--kurve K]\n"
               "                   Ortskurve des Datensatzes DATEI (sonst des Start-Datensatzes),\n"
               "                   Kurven 1..K (Vorgabe alle); Frequenz in Hz",
               &Ortskurve);
Bild nichols("nichols",
             "  nichols [DATEI] [--hz] [--kurve K]\n"
             "                   Nichols-Diagramm des Datensatzes DATEI (sonst des\n"
             "                   Start-Datensatzes), Kurven 1..K (Vorgabe alle); Frequenz in Hz",
             &Nichols);

}  // namespace

}  // namespace korvane::cli
