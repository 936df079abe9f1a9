/*
 * Parses and checks the command-line values of the calculating commands, and formats their
 * numbers. ZerlegeAufruf splits the arguments into the file, the value options and the plain
 * switches. LiesSignal, LiesKreis with KreisEinstellen, and LiesMonteCarlo with
 * MonteCarloEinstellen then turn the value texts into session settings, each returning an empty
 * text on success or the message to print. KreisEinstellen reads s.ds.uefkt, so it must run after
 * the data set has been read. Numbers leave through Zahl at full precision, or through the short
 * forms for bulk output.
 */
#include "rechenargumente.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/datei/datensatzdatei.h"
#include "core/model/bereichsregeln.h"
#include "core/plattform/zahltext.h"

namespace korvane::cli {

namespace {

// The messages of the panels break their lines with "\r".
std::string Zeilen(std::string text) {
  // A panel message such as "A\rB" becomes "A\nB" for the terminal.
  std::replace(text.begin(), text.end(), '\r', '\n');
  return text;
}

// Comma-separated texts.
std::vector<std::string> Teile(const std::string& text) {
  std::vector<std::string> teile;
  std::size_t anfang = 0;
  while (true) {
    const std::size_t komma = text.find(',', anfang);
    // The last piece is taken with npos as its end, so "1,2" gives {"1","2"}, "a,,b" keeps an
    // empty middle piece and a text without commas gives one piece.
    teile.push_back(text.substr(anfang, komma - anfang));
    if (komma == std::string::npos) return teile;
    anfang = komma + 1;
  }
}

// Comma-separated numbers; false when one does not convert or the count is wrong.
bool Zahlenliste(const std::string& text, std::size_t anzahl, std::vector<long double>& werte) {
  werte.clear();
  std::size_t anfang = 0;
  while (true) {
    const std::size_t komma = text.find(',', anfang);
    const ZahlErgebnis z = TextZuZahl(text.substr(anfang, komma - anfang));
    // A piece that does not convert ends the scan at once, so `werte` then holds only the numbers
    // before it.
    if (!z.ok()) return false;
    werte.push_back(z.wert);
    if (komma == std::string::npos) break;
    anfang = komma + 1;
  }
  // The count is checked only after every piece has converted: "1,2,3" with anzahl 2 converts all
  // three and then fails.
  return werte.size() == anzahl;
}

bool Praefix(const std::string& text, const std::string& p, std::string& rest) {
  // rfind from position 0 matches only at the start, so this is a prefix test; `rest` is set only
  // on a match.
  if (text.rfind(p, 0) != 0) return false;
  rest = text.substr(p.size());
  return true;
}

}  // namespace

bool Rechenaufruf::Hat(const std::string& name) const {
  return std::find(schalter.begin(), schalter.end(), name) != schalter.end();
}

std::string ZerlegeAufruf(const std::vector<std::string>& argumente,
                          const std::vector<std::string>& erlaubt, Rechenaufruf& aufruf) {
  for (std::size_t i = 0; i < argumente.size(); ++i) {
    const std::string& a = argumente[i];
    // Any argument without a leading "--" counts as the file, and a second one is refused.
    if (a.rfind("--", 0) != 0) {
      if (!aufruf.datei.empty()) return "mehr als eine Datei: '" + a + "'";
      aufruf.datei = a;
      continue;
    }
    // The allowed list is checked before the value options, so a command that does not list
    // --input refuses it even with a value.
    if (std::find(erlaubt.begin(), erlaubt.end(), a) == erlaubt.end())
      return "unbekannte Option '" + a + "'";
    if (a == "--input") {
      if (i + 1 >= argumente.size()) return "--input braucht ein Signal";
      // The value options consume the next argument and never enter `schalter`; a missing value is
      // reported instead of being read past the end.
      aufruf.signal = argumente[++i];
      continue;
    }
    if (a == "--montecarlo") {
      if (i + 1 >= argumente.size()) return "--montecarlo braucht N,TOL";
      aufruf.montecarlo = argumente[++i];
      continue;
    }
    if (a == "--loop" || a == "--kreis") {
      if (i + 1 >= argumente.size()) return a + " braucht open, closed oder sensitivity";
      aufruf.kreis = argumente[++i];
      continue;
    }
    // --json both sets the flag and stays in `schalter`, so Hat("--json") also finds it.
    if (a == "--json") aufruf.json = true;
    aufruf.schalter.push_back(a);
  }
  // A call made only of switches is refused for want of a file.
  if (aufruf.datei.empty()) return "welche Datensatz-Datei?";
  return {};
}

std::string SignalwertePruefen(const std::string& liste, std::vector<long double>& werte) {
  werte.clear();
  for (const std::string& t : Teile(liste)) {
    // Each value passes the panel's number check within plus or minus BEREICH_GRENZE; the first
    // refusal returns its message.
    const ZahlBefund b = PruefeZahltext(t, BEREICH_FORMAT, -BEREICH_GRENZE, BEREICH_GRENZE);
    if (!b.ok) return Zeilen(b.meldung);
    werte.push_back(b.wert);
  }
  return {};
}

std::string LiesSignal(const std::string& text, Signalart& art, TEingangsbild& bild) {
  std::string rest;
  std::vector<long double> w;
  if (text == "impulse" || text == "impuls") {
    art = Signalart::Impuls;
  } else if (text == "step" || text == "sprung") {
    art = Signalart::Sprung;
  } else if (text == "ramp" || text == "rampe") {
    art = Signalart::Rampe;
  } else if (Praefix(text, "sine:", rest) || Praefix(text, "sinus:", rest)) {
    // The count is checked on the raw pieces before any value is converted, so "sine:1,2" fails on
    // the count and not on a number.
    if (Teile(rest).size() != 3) return "sine:A,OMEGA,PHI erwartet drei Zahlen";
    if (std::string f = SignalwertePruefen(rest, w); !f.empty()) return f;
    // Only the magnitude of OMEGA is kept: "sine:1,-2,0" is checked and drawn with omega 2.
    const SinusEingang e{w[0], std::fabs(w[1]), w[2]};
    const TBereichsbefund b = SinusPruefen(e);
    if (!b.ok()) return Zeilen(b.meldung);
    art = Signalart::Sinus;
    bild = SinusBild(e.amplitude, e.omega, e.phi);
    return {};
  } else if (Praefix(text, "general:", rest) || Praefix(text, "allgemein:", rest)) {
    if (Teile(rest).size() != 6) return "general:z2,z1,z0,n2,n1,n0 erwartet sechs Zahlen";
    if (std::string f = SignalwertePruefen(rest, w); !f.empty()) return f;
    AllgemeinerEingang a;
    a.z2 = w[0], a.z1 = w[1], a.z0 = w[2], a.n2 = w[3], a.n1 = w[4], a.n0 = w[5];
    const TBereichsbefund b = AllgemeinPruefen(a);
    if (!b.ok()) return Zeilen(b.meldung);
    art = Signalart::Allgemein;
    bild = AllgemeinesBild(a);
    return {};
  } else {
    return "unbekanntes Signal '" + text + "'";
  }
  // The three plain signals get their picture from default settings; an unknown name returns
  // earlier, leaving `art` and `bild` untouched.
  bild = Eingangsbild(art, Einstellungen{});
  return {};
}

std::string LiesKreis(const std::string& text, Kreisverhalten& kreis) {
  if (text == "open" || text == "offen") {
    kreis = Kreisverhalten::Offen;
  } else if (text == "closed" || text == "geschlossen") {
    // "closed" selects the reference behaviour T(s) and "sensitivity" the disturbance behaviour
    // S(s); on an unknown text `kreis` keeps its value.
    kreis = Kreisverhalten::Fuehrung;
  } else if (text == "sensitivity" || text == "stoerung") {
    kreis = Kreisverhalten::Stoerung;
  } else {
    return "--loop erwartet open, closed oder sensitivity (--kreis offen, geschlossen oder "
           "stoerung), nicht '" +
           text + "'";
  }
  return {};
}

std::string KreisEinstellen(const Rechenaufruf& aufruf, Sitzung& s) {
  // Without --loop/--kreis the session's setting is left as it is.
  if (aufruf.kreis.empty()) return {};
  Kreisverhalten kreis = Kreisverhalten::Offen;
  if (std::string fehler = LiesKreis(aufruf.kreis, kreis); !fehler.empty()) return fehler;
  // The open loop is accepted for an A(s) data set too; only the closed-loop forms need G(s).
  if (kreis != Kreisverhalten::Offen && !s.ds.uefkt)
    return "--loop gilt nur fuer eine Uebertragungsfunktion G(s), der Datensatz enthaelt die "
           "Bildfunktion A(s)";
  s.einstellungen.kreis = kreis;
  return {};
}

std::string LiesMonteCarlo(const std::string& text, int& anzahl, long double& toleranz) {
  std::vector<long double> w;
  const std::string fehler =
      "--montecarlo erwartet N,TOL mit N aus 10, 20, 30, 40, 50, 60, 80, 100, 200, 500 und "
      "0 < TOL < 1 (0.05 = +/- 5 %)";
  if (!Zahlenliste(text, 2, w)) return fehler;
  const auto n = std::find(MC_ANZAHLEN.begin(), MC_ANZAHLEN.end(), w[0]);
  // N must equal one of MC_ANZAHLEN exactly, so "15,0.05" or "10.5,0.05" fail. The negated range
  // test also refuses a tolerance that is not a number.
  if (n == MC_ANZAHLEN.end() || !(w[1] > 0.0L && w[1] < 1.0L)) return fehler;
  anzahl = *n;
  toleranz = w[1];
  return {};
}

void MonteCarloEinstellen(Sitzung& s, int anzahl, long double toleranz) {
  s.einstellungen.MC_Anzahl = anzahl;
  s.einstellungen.MC_Toleranz = toleranz;
  s.einstellungen.MC_mitToleranz = true;
  s.MonteCarloAktiv = true;
}

THuelle Huelle(const TKurvenSpeicher& k, int n, int i, int (*zeile)(int)) {
  // Row zeile(1) seeds both bounds, and rows 2..n only widen them.
  THuelle h{k.Wert(zeile(1), i), k.Wert(zeile(1), i)};
  for (int c = 2; c <= n; ++c) {
    h.oben = std::max(h.oben, k.Wert(zeile(c), i));
    h.unten = std::min(h.unten, k.Wert(zeile(c), i));
  }
  return h;
}

bool LiesDatensatz(const std::string& datei, Sitzung& s, Meldungen& m) {
  return LiesDatensatzDatei(datei, datei, s.ds, m).ok();
}

std::string Zahl(long double x) {
  char puffer[64];
  // %.20Lg prints 20 significant digits of the long double; 64 bytes hold that with sign and
  // exponent.
  std::snprintf(puffer, sizeof puffer, "%.20Lg", x);
  return puffer;
}

void HaengeKurzeZahlAn(std::string& text, long double x) {
  char puffer[32];
  // to_chars without a format writes the shortest text that reads back as the same double; the
  // value is narrowed to double first.
  const auto r = std::to_chars(puffer, puffer + sizeof puffer, static_cast<double>(x));
  text.append(puffer, r.ptr);
}

void HaengeKurzeZahlAnUndGibAus(std::string& text, long double x) {
  HaengeKurzeZahlAn(text, x);
  // Output goes out only in pieces of at least kAusgabeStueck bytes; whatever stays below that is
  // left in `text` for the caller to write at the end.
  if (text.size() >= kAusgabeStueck) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    text.clear();
  }
}

void WarnungUnvollstaendig() {
  // Written to stderr, keeping standard output for the data.
  std::fprintf(stderr,
               "  Die dargestellte Zeitfunktion ist\nnicht richtig oder nicht vollständig !\n"
               "Bei der zugehörigen Bildfunktion ist\nZÄHLERGRAD >= NENNERGRAD\n");
}

}  // namespace korvane::cli
