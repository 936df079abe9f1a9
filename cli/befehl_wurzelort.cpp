// korvane-cli rlocus / wok: the root locus of a data set's loop, over the gain or over one block
// parameter: its special points as text or JSON, or its branches as CSV.
#include <cstdio>
#include <memory>

#include "befehl.h"
#include "core/kernel/polynom.h"
#include "core/kernel/wurzelort.h"
#include "ortsparameter.h"
#include "rechenargumente.h"

namespace korvane::cli {

namespace {

std::string JsonPunkt(const TKomplex& s) {
  return "[" + Zahl(s.real()) + ", " + Zahl(s.imag()) + "]";
}

// Comma-separated [re, im] pairs. An empty list gives [].
std::string JsonListe(const std::vector<TKomplex>& w) {
  std::string t = "[";
  for (std::size_t i = 0; i < w.size(); ++i) t += (i ? ", " : "") + JsonPunkt(w[i]);
  return t + "]";
}

// On the axis only the imaginary part is written, as omega, and without a branch count. A crossing
// at (0, 2.5) with value 4 gives {"omega": 2.5, "value": 4}.
std::string JsonOrtspunkte(const std::vector<TOrtspunkt>& p, bool achse) {
  std::string t = "[";
  for (std::size_t i = 0; i < p.size(); ++i) {
    t += i ? ", {" : "{";
    if (achse)
      t += "\"omega\": " + Zahl(p[i].s.imag());
    else
      t += "\"s\": " + JsonPunkt(p[i].s) + ", \"branches\": " + std::to_string(p[i].aeste);
    t += ", \"value\": " + Zahl(p[i].wert) + "}";
  }
  return t + "]";
}

// Builds the JSON answer. A parameter locus names its root lists start_roots and end_roots and
// adds block, parameter and range. A gain locus names them poles and zeros and adds centroid,
// asymptotes, angles and breakaway_computed.
std::string Json(const TWurzelort& o) {
  std::string t = "{\"locus\": \"";
  t += o.parameterOrt ? "parameter" : "gain";
  t += "\"";
  if (o.parameterOrt)
    t += ", \"block\": " + std::to_string(o.parameter.block) +
         ", \"parameter\": " + std::to_string(o.parameter.par) +
         ", \"min\": " + Zahl(o.parameter.min) + ", \"max\": " + Zahl(o.parameter.max) +
         ", \"log\": " + (o.parameter.logarithmisch ? "true" : "false") +
         ", \"start_roots\": " + JsonListe(o.pole) + ", \"end_roots\": " + JsonListe(o.nullstellen);
  else
    t += ", \"poles\": " + JsonListe(o.pole) + ", \"zeros\": " + JsonListe(o.nullstellen);
  t += ", \"nominal\": " + Zahl(o.nennwert);
  if (!o.parameterOrt) {
    // centroid is null when mitAsymptoten is false, while the asymptotes list is still written for
    // every gain locus, possibly empty.
    t += ", \"centroid\": " + (o.mitAsymptoten ? Zahl(o.schwerpunkt) : std::string("null"));
    t += ", \"asymptotes\": [";
    for (std::size_t i = 0; i < o.asymptoten.size(); ++i)
      t += (i ? ", " : "") + Zahl(o.asymptoten[i]);
    t += "], \"angles\": [";
    for (std::size_t i = 0; i < o.richtungen.size(); ++i) {
      const TOrtsrichtung& r = o.richtungen[i];
      t += std::string(i ? ", " : "") + "{\"at\": " + JsonPunkt(r.s) + ", \"kind\": \"" +
           (r.abfahrt ? "departure" : "arrival") + "\", \"degrees\": " + Zahl(r.winkel) + "}";
    }
    t += "]";
    t += std::string(", \"breakaway_computed\": ") + (o.verzweigungenBerechnet ? "true" : "false");
  }
  // Breakaway points, axis crossings and closed-loop poles follow for both kinds of locus.
  t += ", \"breakaway\": " + JsonOrtspunkte(o.verzweigungen, false);
  t += ", \"crossings\": " + JsonOrtspunkte(o.achsenpunkte, true);
  t += ", \"closed_loop_poles\": " + JsonListe(o.nennpunkte);
  // steps counts the sampled parameter values, which are the data rows --csv would print.
  t += ", \"steps\": " + std::to_string(o.verlauf.werte.size());
  return t + "}";
}

// Writes the sampled branches as CSV. Each row holds the parameter value, then the real and
// imaginary part of each root at that value.
void Csv(const TWurzelort& o) {
  std::string kopf = o.parameterOrt ? "p" : "K";
  // The header width comes from Aeste(). For a gain locus with 3 branches the header is
  // K,re_1,im_1,re_2,im_2,re_3,im_3.
  for (int i = 1; i <= o.verlauf.Aeste(); ++i)
    kopf += ",re_" + std::to_string(i) + ",im_" + std::to_string(i);
  std::printf("%s\n", kopf.c_str());
  // Rows follow werte, and punkte is read with the same index, so row k prints every point stored
  // for value k.
  for (std::size_t k = 0; k < o.verlauf.werte.size(); ++k) {
    std::string z = Zahl(o.verlauf.werte[k]);
    for (const TKomplex& s : o.verlauf.punkte[k]) z += "," + Zahl(s.real()) + "," + Zahl(s.imag());
    std::printf("%s\n", z.c_str());
  }
}

void TextListe(const char* titel, const std::vector<TKomplex>& w) {
  std::printf("%s (%zu):\n", titel, w.size());
  for (const TKomplex& s : w)
    std::printf("  (%s, %s)\n", Zahl(s.real()).c_str(), Zahl(s.imag()).c_str());
}

// Human-readable report. wert is the letter printed beside each parameter value: p for a parameter
// locus, K for a gain locus.
void Text(const TWurzelort& o) {
  const char* wert = o.parameterOrt ? "p" : "K";
  if (o.parameterOrt) {
    std::printf("Wurzelortskurve ueber Parameter %d von Block %d, %s bis %s %s\n", o.parameter.par,
                o.parameter.block, Zahl(o.parameter.min).c_str(), Zahl(o.parameter.max).c_str(),
                o.parameter.logarithmisch ? "logarithmisch" : "linear");
    TextListe("Wurzeln am Anfang", o.pole);
    TextListe("Wurzeln am Ende", o.nullstellen);
  } else {
    std::printf("Wurzelortskurve ueber der Verstaerkung K (K = 1: Kreis wie eingegeben)\n");
    TextListe("Pole des offenen Kreises", o.pole);
    TextListe("Nullstellen des offenen Kreises", o.nullstellen);
    if (o.mitAsymptoten) {
      std::printf("Schwerpunkt der Asymptoten: %s\nAsymptotenwinkel (Grad):",
                  Zahl(o.schwerpunkt).c_str());
      for (long double a : o.asymptoten) std::printf(" %s", Zahl(a).c_str());
      std::printf("\n");
    }
    for (const TOrtsrichtung& r : o.richtungen)
      std::printf("%s bei (%s, %s): %s Grad\n", r.abfahrt ? "Austrittswinkel" : "Eintrittswinkel",
                  Zahl(r.s.real()).c_str(), Zahl(r.s.imag()).c_str(), Zahl(r.winkel).c_str());
    // Only the gain locus reports that breakaway points were skipped; the JSON carries the same
    // fact as breakaway_computed.
    if (!o.verzweigungenBerechnet)
      std::printf("Verzweigungspunkte: Polynom ueber Grad 22, nicht berechnet\n");
  }
  std::printf("Verzweigungspunkte (%zu):\n", o.verzweigungen.size());
  for (const TOrtspunkt& p : o.verzweigungen)
    std::printf("  s = (%s, %s)  %s = %s  Aeste %d\n", Zahl(p.s.real()).c_str(),
                Zahl(p.s.imag()).c_str(), wert, Zahl(p.wert).c_str(), p.aeste);
  std::printf("Schnittpunkte mit der imaginaeren Achse (%zu):\n", o.achsenpunkte.size());
  for (const TOrtspunkt& p : o.achsenpunkte)
    std::printf("  omega = %s  %s = %s\n", Zahl(p.s.imag()).c_str(), wert, Zahl(p.wert).c_str());
  // Closed-loop poles are printed only when the nominal value lies in the range, while the JSON
  // always writes closed_loop_poles.
  if (o.nennwertImBereich) {
    std::printf("bei %s = %s:\n", wert, Zahl(o.nennwert).c_str());
    TextListe("Pole des geschlossenen Kreises", o.nennpunkte);
  }
}

// Reads the file name and options, computes the gain locus or, with --param, the locus over one
// block parameter, and prints it as text, JSON or CSV.
int Wurzelort(const std::vector<std::string>& argumente) {
  std::string datei;
  bool json = false, csv = false, mitParameter = false;
  TOrtsparameter wahl;
  for (std::size_t i = 0; i < argumente.size(); ++i) {
    const std::string& a = argumente[i];
    if (a == "--json") {
      json = true;
    } else if (a == "--csv") {
      csv = true;
    } else if (a == "--param") {
      // --param takes the next argument as its value, so that text never reaches the file-name
      // branch.
      if (i + 1 >= argumente.size()) return Falsch("rlocus: --param braucht B,P,MIN,MAX[,log]");
      const std::string f = LiesOrtsparameter(argumente[++i], wahl);
      if (!f.empty()) return Falsch("rlocus: " + f);
      mitParameter = true;
    } else if (a.rfind("--", 0) == 0) {
      return Falsch("rlocus: unbekannte Option '" + a + "'");
    } else if (!datei.empty()) {
      // Exactly one file is allowed, and a second name stops the command.
      return Falsch("rlocus: mehr als eine Datei: '" + a + "'");
    } else {
      datei = a;
    }
  }
  if (datei.empty()) return Falsch("rlocus: welche Datei?");
  if (json && csv) return Falsch("rlocus: --json oder --csv, nicht beide");

  MeldungenAufStrom meldungen(stderr);
  auto s = std::make_unique<Sitzung>();
  Startwerte(*s);
  if (!LiesDatensatz(datei, *s, meldungen)) return 2;
  // The parameter choice was only parsed above. Whether that block and parameter exist can be
  // checked only against the loaded data set.
  if (mitParameter) {
    const std::string f = PruefeOrtsparameter(s->ds, wahl);
    if (!f.empty()) return Falsch("rlocus: " + f);
  }
  // The fixed seed makes the random start points, and so the printed locus, the same on every run.
  s->zufall.Saat(RECHNUNG_SAAT);
  auto ort = std::make_unique<TWurzelort>();
  bool ok;
  if (mitParameter) {
    ok = ParameterOrtBerechnen(s->ds, wahl, s->zufall, meldungen, *ort);
  } else {
    // The gain locus is built from UebertragungsfunktionBilden directly, because this command has
    // no loop option.
    const TUebertragungsfunktion tf = UebertragungsfunktionBilden(s->ds, meldungen);
    ok = VerstaerkungsOrtBerechnen(tf.Z, tf.N, s->zufall, meldungen, *ort);
  }
  // On failure nothing is written to stdout.
  if (!ok) return STATUS_RECHNUNG;
  if (json)
    std::printf("%s\n", Json(*ort).c_str());
  else if (csv)
    Csv(*ort);
  else
    Text(*ort);
  return 0;
}

constexpr const char* HILFE =
    "  rlocus DATEI [--param B,P,MIN,MAX[,log]] [--json|--csv]\n"
    "      Wurzelortskurve des Kreises: ueber der Verstaerkung K (Pole, Nullstellen,\n"
    "      Schwerpunkt und Winkel der Asymptoten, Aus- und Eintrittswinkel) oder ueber\n"
    "      Parameter P von Block B von MIN bis MAX (linear oder logarithmisch); die\n"
    "      Verzweigungspunkte und Achsenschnittpunkte mit ihrem Parameterwert; --csv die\n"
    "      Aeste (Parameter, re_1, im_1, ...)";

Befehl regRlocus("rlocus", HILFE, &Wurzelort);
Befehl regWok("wok", "  wok DATEI [--param ...] [--json|--csv]    wie rlocus", &Wurzelort);

}  // namespace

}  // namespace korvane::cli
