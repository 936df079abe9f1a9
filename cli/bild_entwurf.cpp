// The design view as a picture of korvane-cli render, so that a design can be documented with
// the values its sliders had.
#include <vector>

#include "befehl.h"
#include "bild.h"
#include "bildargumente.h"
#include "bilder/plots/entwurfsbild.h"
#include "core/ablauf/entwurf.h"
#include "core/plattform/zahltext.h"

namespace korvane::cli {

namespace {

// Splits at every comma and keeps empty pieces. "1,,3" gives "1", "", "3", and "" gives one empty
// piece. When no comma remains, komma is npos, so substr takes the rest of the text.
std::vector<std::string> Teile(const std::string& text) {
  std::vector<std::string> t;
  std::size_t anfang = 0;
  while (true) {
    const std::size_t komma = text.find(',', anfang);
    t.push_back(text.substr(anfang, komma - anfang));
    if (komma == std::string::npos) break;
    anfang = komma + 1;
  }
  return t;
}

// "B,P,WERT[,MIN,MAX[,log|lin]]" or "K,WERT[,MIN,MAX[,log|lin]]" onto slider i of the design.
std::string LiesSchieber(const std::string& text, Entwurfsrechner& r, int i) {
  const std::string form =
      "--param erwartet B,P,WERT[,MIN,MAX[,log]] oder K,WERT[,MIN,MAX[,log]], nicht '" + text + "'";
  std::vector<std::string> t = Teile(text);
  if (t.empty()) return form;
  // K stands for block and parameter at once.
  if (t[0] == "K" || t[0] == "k") t[0] = "0", t.insert(t.begin() + 1, "1");
  // Only three parts (B,P,WERT), five (with MIN,MAX) or six (with a scale word) are accepted.
  if (t.size() != 3 && t.size() != 5 && t.size() != 6) return form;
  std::vector<long double> z;
  // Only the first five parts must be numbers. The sixth part is the word log or lin.
  for (std::size_t j = 0; j < t.size() && j < 5; ++j) {
    const ZahlErgebnis e = TextZuZahl(t[j]);
    if (!e.ok()) return form;
    z.push_back(e.wert);
  }
  // Block 0 is allowed here because it is what K turns into. Non-integers and values outside 0 to
  // 4 are refused.
  if (z[0] != static_cast<int>(z[0]) || z[0] < 0 || z[0] > 4)
    return "--param: Block 1 bis 4 oder K";
  if (z[1] != static_cast<int>(z[1]) || z[1] < 1 || z[1] > 15) return "--param: Parameter 1 bis 15";
  TEntwurf& e = r.entwurf();
  // The default slider is read from a copy whose data set is rebuilt by EntwurfsDatensatz(e,
  // false). The design e itself is not changed until the slider is stored below.
  TEntwurf mitWerten = e;
  mitWerten.ds = EntwurfsDatensatz(e, false);
  TSchieber s = SchieberVorgabe(mitWerten, static_cast<int>(z[0]), static_cast<int>(z[1]));
  // With MIN,MAX the range replaces the default and the scale is linear unless "log" is given. Any
  // other sixth word is refused. With only WERT, the default range and scale stay.
  if (t.size() >= 5) {
    s.min = z[3];
    s.max = z[4];
    s.logarithmisch = false;
    if (t.size() == 6) {
      if (t[5] == "log")
        s.logarithmisch = true;
      else if (t[5] != "lin")
        return form;
    }
  }
  s.wert = z[2];
  // The slider is checked against the design before it is stored. The value is checked only after
  // the slider is in place in slot i.
  if (const std::string f = SchieberPruefen(e, i, s); !f.empty()) return "--param: " + f;
  e.schieber(i) = s;
  if (const std::string f = WertPruefen(e, i, z[2]); !f.empty()) return "--param: " + f;
  return {};
}

// [DATEI] [--param B,P,WERT ...] (at most three)
int Entwurf(BildKontext& k) {
  Sitzung& s = k.sitzung;
  std::string datei;
  std::vector<std::string> schieber;
  const auto& a = k.argumente;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] == "--param") {
      if (i + 1 >= a.size()) return Falsch("render entwurf: --param braucht B,P,WERT");
      // The raw texts are only collected here. They are parsed after the data set is read, because
      // the sliders depend on it.
      schieber.push_back(a[++i]);
    } else if (datei.empty() && a[i].rfind("--", 0) != 0) {
      datei = a[i];
    } else {
      return Falsch("render entwurf: unbekanntes Argument '" + a[i] + "'");
    }
  }
  // The count is checked before the data-set file is read.
  if (schieber.size() > ENTWURF_SCHIEBER) return Falsch("render entwurf: hoechstens drei --param");
  if (!datei.empty() && !LiesBildDatensatz(datei, s, k.meldungen)) return 2;
  // A design needs the transfer function G(s), so a data set without one is refused.
  if (!s.ds.uefkt)
    return Falsch("render entwurf: der Entwurf braucht eine Uebertragungsfunktion G(s)");

  Entwurfsrechner r(s.ds);
  // When any --param is given, all slider slots are reset to a default-constructed TSchieber
  // first. The i-th --param then fills slot i+1.
  if (!schieber.empty())
    for (int i = 1; i <= ENTWURF_SCHIEBER; ++i) r.entwurf().schieber(i) = TSchieber{};
  for (std::size_t i = 0; i < schieber.size(); ++i)
    if (const std::string f = LiesSchieber(schieber[i], r, static_cast<int>(i) + 1); !f.empty())
      return Falsch("render entwurf: " + f);
  // The locus over the last slider named, as if it had just been moved.
  r.Greifen(schieber.empty() ? 1 : static_cast<int>(schieber.size()));
  r.Auswerten();
  const TFarbschema farben = Farbschema(s.HellerGrund, s.Farbanzeige);
  const TEntwurfsErgebnis& e = r.ergebnis();
  // Each active slider adds "  NAME = WERT ;" to the status line.
  std::string status = "ENTWURF  MIT ";
  for (int i = 1; i <= ENTWURF_SCHIEBER; ++i)
    if (r.entwurf().schieber(i).aktiv)
      status += "  " + SchieberName(r.entwurf(), i) + " = " +
                EntwurfsZahl(r.entwurf().schieber(i).wert) + " ;";
  // If evaluation failed, its error text is shown in place of the status line.
  ZeichneEntwurf(k.leinwand, farben, r, e.ok ? status : e.fehler, true);
  // The picture is drawn either way. The exit status is 3 when the stability result is not ok.
  return e.stabilitaet.ok ? 0 : 3;
}

RenderBild entwurf(
    "entwurf",
    "  entwurf [DATEI] [--param B,P,WERT[,MIN,MAX[,log]] | --param K,WERT ...]\n"
    "                   Entwurfsansicht: Wurzelort, Bode-Diagramm, Fuehrungs-Sprung und\n"
    "                   Kennwerte, bis zu drei Parameter (oder die Kreisverstaerkung K)\n"
    "                   auf WERT gesetzt",
    &Entwurf);

}  // namespace

}  // namespace korvane::cli
