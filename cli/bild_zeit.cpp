// The time-response plot as a picture of korvane-cli render.
#include <cmath>
#include <sstream>
#include <utility>

#include "befehl.h"
#include "bild.h"
#include "bildargumente.h"
#include "core/model/bereichsregeln.h"
#include "core/plattform/zahltext.h"
#include "rechenargumente.h"

namespace korvane::cli {

namespace {

// Numbers after "name:" separated by commas.
bool Zahlenliste(const std::string& text, std::vector<long double>& zahlen, size_t anzahl) {
  // getline splits the text at commas, and each piece must pass TextZuZahl. The count must equal
  // anzahl, so "1,2" with anzahl 3 gives false.
  std::stringstream strom(text);
  std::string teil;
  zahlen.clear();
  while (std::getline(strom, teil, ',')) {
    const ZahlErgebnis z = TextZuZahl(teil);
    if (!z.ok()) return false;
    zahlen.push_back(z.wert);
  }
  return zahlen.size() == anzahl;
}

// SIGNAL: impulse, step, ramp, sine:A,OMEGA,PHI or general:z2,z1,z0,n2,n1,n0.
// The German names of the other commands (impuls, sprung, rampe, sinus:, allgemein:) work too.
// A sine or general input passes the checks of its input panel: `meldung` gets the panel's
// message when it fails.
bool Signal(const std::string& eingabe, TPlotZustand& plot, Einstellungen& e,
            std::string& meldung) {
  // A German name is replaced by its English one. Names ending in ':' are matched as a prefix, and
  // the others only as the whole text. So "sinus:1,2,0" becomes "sine:1,2,0", and "sprungx" stays
  // unchanged and is refused.
  std::string text = eingabe;
  for (const auto& [deutsch, englisch] : {std::pair<std::string, std::string>{"impuls", "impulse"},
                                          {"sprung", "step"},
                                          {"rampe", "ramp"},
                                          {"sinus:", "sine:"},
                                          {"allgemein:", "general:"}})
    if (text.rfind(deutsch, 0) == 0 && (deutsch.back() == ':' || text == deutsch))
      text = englisch + text.substr(deutsch.size());
  std::vector<long double> z;
  if (text == "impulse") {
    plot.Zeitverlauf_Art = static_cast<int>(Signalart::Impuls);
  } else if (text == "step") {
    plot.Zeitverlauf_Art = static_cast<int>(Signalart::Sprung);
  } else if (text == "ramp") {
    plot.Zeitverlauf_Art = static_cast<int>(Signalart::Rampe);
  } else if (text.rfind("sine:", 0) == 0 && Zahlenliste(text.substr(5), z, 3)) {
    meldung = SignalwertePruefen(text.substr(5), z);
    if (!meldung.empty()) return false;
    plot.Zeitverlauf_Art = static_cast<int>(Signalart::Sinus);
    // OMEGA is stored as its absolute value, so -2 becomes 2. SinusPruefen then checks the stored
    // triple.
    e.sinus = {z[0], std::fabs(z[1]), z[2]};
    meldung = SinusPruefen(e.sinus).meldung;
    return meldung.empty();
  } else if (text.rfind("general:", 0) == 0 && Zahlenliste(text.substr(8), z, 6)) {
    meldung = SignalwertePruefen(text.substr(8), z);
    if (!meldung.empty()) return false;
    plot.Zeitverlauf_Art = static_cast<int>(Signalart::Allgemein);
    e.allgemein.z2 = z[0];
    e.allgemein.z1 = z[1];
    e.allgemein.z0 = z[2];
    e.allgemein.n2 = z[3];
    e.allgemein.n1 = z[4];
    e.allgemein.n0 = z[5];
    meldung = AllgemeinPruefen(e.allgemein).meldung;
    return meldung.empty();
  } else {
    // An unrecognised signal returns false and leaves meldung empty, so the caller shows the
    // general usage text.
    return false;
  }
  return true;
}

int Zeit(BildKontext& k) {
  Sitzung& s = k.sitzung;
  TPlotZustand plot;
  // The input defaults to impulse, as the help text states.
  plot.Zeitverlauf_Art = static_cast<int>(Signalart::Impuls);
  std::string datei;
  int kurven = 0;
  int mcAnzahl = 0;
  long double mcToleranz = 0.0L;
  const auto& a = k.argumente;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] == "--input") {
      std::string meldung;
      // A non-empty meldung carries the input panel's own message. Otherwise the usage text is
      // shown.
      if (i + 1 >= a.size() || !Signal(a[++i], plot, s.einstellungen, meldung))
        return Falsch(!meldung.empty() ? "render zeit: " + meldung
                                       : "render zeit: --input erwartet impulse, step, ramp, "
                                         "sine:A,OMEGA,PHI oder general:z2,z1,z0,n2,n1,n0");
    } else if (a[i] == "--montecarlo") {
      if (i + 1 >= a.size()) return Falsch("render zeit: --montecarlo braucht N,TOL");
      const std::string fehler = LiesMonteCarlo(a[++i], mcAnzahl, mcToleranz);
      if (!fehler.empty()) return Falsch("render zeit: " + fehler);
    } else if (a[i] == "--kurve") {
      if (i + 1 >= a.size() || !KurvenZahl(a[++i], kurven))
        return Falsch("render zeit: --kurve erwartet eine Zahl ab 1");
    } else if (a[i] == "--teilverlaeufe") {
      // The partial responses are switched on in the session's screen state.
      s.schirm.Teilverlaeufe = true;
    } else if (datei.empty() && a[i].rfind("--", 0) != 0) {
      datei = a[i];
    } else {
      return Falsch("render zeit: unbekanntes Argument '" + a[i] + "'");
    }
  }
  if (!datei.empty() && !LiesBildDatensatz(datei, s, k.meldungen)) return 2;
  // These checks run after all arguments are parsed and the file is read. That way the order of
  // --input and --montecarlo does not matter, and the variable parameters come from the data set
  // that will be drawn.
  if (mcAnzahl > 0) {
    // The window's Monte-Carlo run: the unit step response only, without a variable parameter.
    if (plot.Zeitverlauf_Art != static_cast<int>(Signalart::Sprung))
      return Falsch("render zeit: --montecarlo nur mit --input step");
    if (s.schirm.Teilverlaeufe || s.ds.HatVariablenParameter())
      return Falsch("render zeit: --montecarlo nur ohne Teilverlaeufe und variablen Parameter");
    MonteCarloEinstellen(s, mcAnzahl, mcToleranz);
  }

  // kurven is passed on unchanged. It stays 0 when --kurve is not given.
  return Tafelbild(k, plot).Zeichne(Ansicht::Zeit, kurven);
}

RenderBild reg(
    "zeit",
    "  zeit [DATEI] [--input SIGNAL] [--kurve K] [--teilverlaeufe] [--montecarlo N,TOL]\n"
    "                   Zeitverlauf des Datensatzes DATEI (sonst des Start-Datensatzes),\n"
    "                   Kurven 1..K (Vorgabe alle); SIGNAL: impulse (Vorgabe), step, ramp,\n"
    "                   sine:A,OMEGA,PHI, general:z2,z1,z0,n2,n1,n0; --montecarlo mit\n"
    "                   --input step: Monte-Carlo-Analyse wie im Fenster",
    &Zeit);

}  // namespace

}  // namespace korvane::cli
