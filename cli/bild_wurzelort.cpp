// The root locus as a picture of korvane-cli render.
#include "befehl.h"
#include "bild.h"
#include "bildargumente.h"
#include "ortsparameter.h"

namespace korvane::cli {

namespace {

// [DATEI] [--param B,P,MIN,MAX[,log]]
int Wurzelort(BildKontext& k) {
  // The parameter locus settings go straight into the session, together with the parameterort
  // switch, not into local state.
  Sitzung& s = k.sitzung;
  std::string datei;
  const auto& a = k.argumente;
  for (size_t i = 0; i < a.size(); ++i) {
    // --param takes the next argument. LiesOrtsparameter parses it into s.ortsparameter, and a
    // non-empty text from it is the error message.
    if (a[i] == "--param") {
      if (i + 1 >= a.size()) return Falsch("render wok: --param braucht B,P,MIN,MAX[,log]");
      const std::string f = LiesOrtsparameter(a[++i], s.ortsparameter);
      if (!f.empty()) return Falsch("render wok: " + f);
      s.parameterort = true;
    } else if (datei.empty() && a[i].rfind("--", 0) != 0) {
      datei = a[i];
    } else {
      return Falsch("render wok: unbekanntes Argument '" + a[i] + "'");
    }
  }
  if (!datei.empty() && !LiesBildDatensatz(datei, s, k.meldungen)) return 2;
  // The parameter is checked only after the file is read, against the data set that will actually
  // be drawn.
  if (s.parameterort) {
    const std::string f = PruefeOrtsparameter(s.ds, s.ortsparameter);
    if (!f.empty()) return Falsch("render wok: " + f);
  }
  TPlotZustand plot;
  // The status is that of Tafelbild drawing the root-locus view.
  return Tafelbild(k, plot).Zeichne(Ansicht::Wurzelort);
}

RenderBild wok(
    "wok",
    "  wok [DATEI] [--param B,P,MIN,MAX[,log]]\n"
    "                   Wurzelortskurve des Datensatzes DATEI (sonst des Start-Datensatzes)\n"
    "                   ueber der Verstaerkung oder ueber Parameter P von Block B",
    &Wurzelort);

}  // namespace

}  // namespace korvane::cli
