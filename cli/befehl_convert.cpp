// korvane-cli convert: the conversion tools without a window. A polynomial between sum and
// product form, and an image function entered as sum form, product form, partial fractions or
// time function, printed in all three forms with the summands of f(t), as JSON.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "befehl.h"
#include "core/plattform/meldungen.h"
#include "core/plattform/zahltext.h"
#include "core/plattform/zufall.h"
#include "core/umrechnung/bildfunktion.h"
#include "core/umrechnung/pbzumrechnung.h"
#include "core/umrechnung/polyumrechnung.h"
#include "core/umrechnung/zeitumrechnung.h"
#include "rechenargumente.h"

namespace korvane::cli {

namespace {

// The seed the calculations use, so a restart draws the same start points as in the program.
constexpr std::uint32_t SAAT = 160548;
// Exit status when a check of the conversion refuses the input (its message is on stderr).
constexpr int STATUS_ABGELEHNT = 1;

// A number as typed: decimal comma allowed, finite, within ±1E+99 like every grid cell.
bool LiesZahl(const std::string& text, long double& x) {
  // Parsing goes through EingabeZuZahl. A finite value outside ±1E+99 counts as unreadable, and x
  // keeps its old value on any failure.
  const ZahlErgebnis z = EingabeZuZahl(text);
  if (!z.ok() || z.wert < -1e99L || z.wert > 1e99L) return false;
  x = z.wert;
  return true;
}

// "TYP:W1,W2,..." -> type and values (decimal point only; the comma separates).
bool LiesZeile(const std::string& text, int& typ, std::vector<long double>& werte) {
  // The type is the integer before the first colon. Each comma then closes one value: "2:1.5,-2"
  // gives typ 2 and werte {1.5, -2}. On failure werte may already hold the values read so far.
  const std::size_t doppelpunkt = text.find(':');
  if (doppelpunkt == std::string::npos) return false;
  const GanzzahlErgebnis t = TextZuGanzzahl(text.substr(0, doppelpunkt));
  if (!t.ok) return false;
  typ = static_cast<int>(t.wert);
  werte.clear();
  std::size_t anfang = doppelpunkt + 1;
  while (true) {
    const std::size_t ende = text.find(',', anfang);
    // For the last value, ende is npos, so ende - anfang is huge and substr simply takes the rest
    // of the text.
    const ZahlErgebnis z = TextZuZahl(text.substr(anfang, ende - anfang));
    if (!z.ok() || z.wert < -1e99L || z.wert > 1e99L) return false;
    werte.push_back(z.wert);
    if (ende == std::string::npos) return true;
    anfang = ende + 1;
  }
}

// True only for whole numbers from 0 to grenze. With grenze 5, the values 3 and 0 pass, while 2.5,
// -1 and 6 fail.
bool Ganz(long double x, long double grenze) {
  return x == static_cast<long double>(static_cast<long long>(x)) && x >= 0 && x <= grenze;
}

// Prints coefficients C0 up to the degree PolyGrad reports, so the array has degree + 1 entries.
std::string Polynom(const TKoeffPolynom& p) {
  std::string t = "[";
  const int n = PolyGrad(p);
  for (int i = 0; i <= n; ++i) t += (i ? ", " : "") + Zahl(p[i]);
  return t + "]";
}

// Tables are 1-based up to BF_WURZELN. Slots with multiplicity 0 are empty and left out, so the
// array lists only present roots.
std::string Wurzeln(const TWurzeltabelle& w) {
  std::string t = "[";
  bool erste = true;
  for (int i = 1; i <= BF_WURZELN; ++i) {
    if (w.Vielfachheit[i] == 0) continue;
    t += std::string(erste ? "" : ", ") + "{\"re\": " + Zahl(w.Re[i]) +
         ", \"im\": " + Zahl(w.Im[i]) + ", \"multiplicity\": " + std::to_string(w.Vielfachheit[i]) +
         "}";
    erste = false;
  }
  return t + "]";
}

// Prints one JSON line. Without a product form, the remaining keys are still written, as null or
// empty arrays, so readers always find the same keys.
void DruckeBildfunktion(const TBildfunktion& f) {
  std::printf("{\"sum\": {\"num\": %s, \"den\": %s}, ", Polynom(f.Zaehler).c_str(),
              Polynom(f.Nenner).c_str());
  if (!f.ProduktOK) {
    std::printf("\"product\": null, \"partial_fractions\": [], \"time_summands\": []}\n");
    return;
  }
  std::printf(
      "\"product\": {\"qz\": %s, \"nz\": %d, \"zeros\": %s, \"qn\": %s, \"nn\": %d, \"poles\": "
      "%s}, \"partial_fractions\": [",
      Zahl(f.Qz).c_str(), f.GradZ, Wurzeln(f.Nullstellen).c_str(), Zahl(f.Qn).c_str(), f.GradN,
      Wurzeln(f.Polstellen).c_str());
  bool erste = true;
  for (const TResiduumzeile& z : Residuumzeilen(f.Pbz)) {
    std::printf("%s{\"residue\": [%s, %s], \"pole\": [%s, %s], \"power\": %d}", erste ? "" : ", ",
                Zahl(z.RRe).c_str(), Zahl(z.RIm).c_str(), Zahl(z.PRe).c_str(), Zahl(z.PIm).c_str(),
                z.n);
    erste = false;
  }
  std::printf("], \"time_summands\": [");
  erste = true;
  for (const TZeitsummand& s : Zeitsummanden(f.Pbz)) {
    std::printf("%s{\"factor\": %s, \"t_power\": %d, \"sigma\": %s", erste ? "" : ", ",
                Zahl(s.Faktor).c_str(), s.Potenz, Zahl(s.Sigma).c_str());
    if (s.Schwingung)
      std::printf(", \"omega\": %s, \"phi_deg\": %s", Zahl(s.Omega).c_str(),
                  Zahl(s.PhiGrad).c_str());
    std::printf("}");
    erste = false;
  }
  std::printf("]}\n");
}

// A refused conversion prints nothing and returns 1. Otherwise the sum form is printed either way,
// and a failed product form turns the status into STATUS_RECHNUNG.
int Ende(const TUmrechnungsErgebnis& e, const TBildfunktion& f) {
  if (!e.ok) return STATUS_ABGELEHNT;
  DruckeBildfunktion(f);
  return f.ProduktOK ? 0 : STATUS_RECHNUNG;
}

// a[0] is "poly". With --product, a[2] is Q and each later argument is one root. Otherwise a[1..]
// are the sum coefficients C0..CN.
int Poly(const std::vector<std::string>& a) {
  MeldungenAufStrom m(stderr);
  Zufall zufall(SAAT);
  TPolyZustand p;
  if (a.size() >= 2 && a[1] == "--product") {
    if (a.size() < 3 || !LiesZahl(a[2], p.Q))
      return Falsch("convert poly: Q fehlt oder ist keine Zahl");
    if (!(std::fabs(p.Q) > EPS_KOEFF))
      return Falsch("convert poly: DER BETRAG DER KONSTANTE | Q |  MUSS  > 1E-100  SEIN");
    // a.size() - 3 is the number of root arguments after "poly --product Q".
    if (a.size() - 3 > static_cast<std::size_t>(POLY_WURZELN))
      return Falsch("convert poly: hoechstens 20 Nullstellen");
    for (std::size_t i = 3; i < a.size(); ++i) {
      int typ = 0;
      std::vector<long double> w;
      // RE,IM,V is read like the values of a row.
      if (!LiesZeile("0:" + a[i], typ, w) || w.size() != 3 || !Ganz(w[2], 5))
        return Falsch("convert poly: Nullstelle '" + a[i] + "' ist nicht RE,IM,VIELFACH (0..5)");
      // The first root argument (i = 3) goes to slot 1, because the root tables are 1-based.
      const int k = static_cast<int>(i) - 2;
      p.WurzelRe[k] = w[0];
      p.WurzelIm[k] = w[1];
      p.Vielfach[k] = static_cast<std::uint8_t>(w[2]);
    }
    // The refusal message has already gone to stderr through m.
    if (!PolyProduktZuSumme(p, m)) return STATUS_ABGELEHNT;
    std::printf("{\"sum\": %s, \"degree\": %d}\n", Polynom(p.SumForm).c_str(), PolySummenGrad(p));
    return 0;
  }
  // a.size() includes "poly", so 22 arguments mean 21 coefficients, which is degree 20.
  if (a.size() < 2 || a.size() > 22) return Falsch("convert poly: 1 bis 21 Koeffizienten C0 .. CN");
  for (std::size_t i = 1; i < a.size(); ++i)
    if (!LiesZahl(a[i], p.SumForm[i - 1]))
      return Falsch("convert poly: '" + a[i] + "' ist keine Zahl im Bereich -1E+99 ... +1E+99");
  // Even on failure the JSON line is printed, with degree 0 and whatever roots the table holds,
  // before the status STATUS_RECHNUNG is returned.
  const bool ok = PolySummeZuProdukt(p, zufall, m);
  // The roots are copied into a TWurzeltabelle so the same printer as for F(s) can be reused.
  TWurzeltabelle w;
  w.Re = p.WurzelRe;
  w.Im = p.WurzelIm;
  w.Vielfachheit = p.Vielfach;
  std::printf("{\"q\": %s, \"degree\": %d, \"roots\": %s}\n", Zahl(p.Q).c_str(),
              ok ? PolyProduktGrad(p) : 0, Wurzeln(w).c_str());
  return ok ? 0 : STATUS_RECHNUNG;
}

int Summe(const std::vector<std::string>& a) {
  // The denominator is cleared so it holds only the coefficients typed after --den.
  TBildfunktion f = SummenformStart();
  f.Nenner = NullPolynom;
  TKoeffPolynom* ziel = nullptr;
  int n = 0;
  for (std::size_t i = 1; i < a.size(); ++i) {
    // Each --num or --den switches the target and restarts at C0, so repeating a flag overwrites
    // that polynomial from the start.
    if (a[i] == "--num" || a[i] == "--den") {
      ziel = a[i] == "--num" ? &f.Zaehler : &f.Nenner;
      n = 0;
      continue;
    }
    if (!ziel) return Falsch("convert sum: --num oder --den vor den Koeffizienten");
    // Once UMRECHNUNG_GRAD + 1 coefficients are stored, the next one is refused; the message names
    // 21.
    if (n > UMRECHNUNG_GRAD) return Falsch("convert sum: hoechstens 21 Koeffizienten je Polynom");
    if (!LiesZahl(a[i], (*ziel)[n++]))
      return Falsch("convert sum: '" + a[i] + "' ist keine Zahl im Bereich -1E+99 ... +1E+99");
  }
  MeldungenAufStrom m(stderr);
  Zufall zufall(SAAT);
  return Ende(SummenformUmrechnen(f, zufall, m), f);
}

int Pbz(const std::vector<std::string>& a) {
  // The count of rows excludes the "pfd" in a[0].
  if (a.size() - 1 > static_cast<std::size_t>(PBZ_ZEILEN))
    return Falsch("convert pfd: hoechstens 20 Zeilen");
  TPbzTabelle t;
  for (std::size_t i = 1; i < a.size(); ++i) {
    int typ = 0;
    std::vector<long double> w;
    // Argument i becomes table row i, so the first row lands in row 1, and its values in columns 1
    // and up.
    const int r = static_cast<int>(i);
    if (!LiesZeile(a[i], typ, w) || typ < 1 || typ > 3 ||
        static_cast<int>(w.size()) != PbzSpalten(typ))
      return Falsch("convert pfd: Zeile '" + a[i] + "' passt zu keinem Typ (siehe --help)");
    // 1-based position of N within the row: third value for type 1, fifth for type 2, none for
    // type 3. For "1:2,-1,3", N = 3 passes the check.
    const int nSpalte = typ == 1 ? 3 : typ == 2 ? 5 : 0;
    if (nSpalte && !Ganz(w[nSpalte - 1], 5))
      return Falsch("convert pfd: N in '" + a[i] + "' ist keine ganze Zahl 0..5");
    t.Typ[r] = typ;
    for (std::size_t c = 0; c < w.size(); ++c) t.Wert[r][c + 1] = w[c];
  }
  // Nobody to ask: a row with K = 0 or N = 0 is ignored, as "No" does in the window.
  MeldungenAufStrom m(stderr, false);
  Zufall zufall(SAAT);
  TBildfunktion f;
  return Ende(PbzUmrechnen(t, f, zufall, m), f);
}

// Values are taken in help order: w[0] KONST, w[1] N, w[2] ALPHA, w[3] BETA, w[4] PHI. Shorter
// types leave the later fields as TZeitzeile holds them.
int Zeit(const std::vector<std::string>& a) {
  if (a.size() - 1 > static_cast<std::size_t>(ZEIT_ZEILEN))
    return Falsch("convert time: hoechstens 20 Zeilen");
  TZeitTabelle t;
  for (std::size_t i = 1; i < a.size(); ++i) {
    int typ = 0;
    std::vector<long double> w;
    if (!LiesZeile(a[i], typ, w) || typ < 1 || typ > 4 ||
        static_cast<int>(w.size()) != ZeitSpalten(typ))
      return Falsch("convert time: Zeile '" + a[i] + "' passt zu keinem Typ (siehe --help)");
    // N is limited to 0..4 here, while partial-fraction rows allow 0..5.
    if (w.size() >= 2 && !Ganz(w[1], 4))
      return Falsch("convert time: N in '" + a[i] + "' ist keine ganze Zahl 0..4");
    if (w.size() >= 5 && (w[4] < -360 || w[4] > 360))
      return Falsch("convert time: PHI in '" + a[i] + "' liegt nicht in -360 ... +360");
    TZeitzeile& z = t.Zeile[i];
    z.Typ = typ;
    z.Konst = w[0];
    if (w.size() >= 2) z.N = static_cast<int>(w[1]);
    if (w.size() >= 3) z.Alpha = w[2];
    if (w.size() >= 5) {
      z.Beta = w[3];
      z.Phi = w[4];
    }
  }
  MeldungenAufStrom m(stderr, false);
  Zufall zufall(SAAT);
  TBildfunktion f;
  return Ende(ZeitUmrechnen(t, f, zufall, m), f);
}

// Each handler receives the full vector with the kind still in a[0], so its own arguments start at
// index 1.
int Convert(const std::vector<std::string>& a) {
  if (a.empty()) return Falsch("convert: poly, sum, pfd oder time erwartet");
  if (a[0] == "poly") return Poly(a);
  if (a[0] == "sum") return Summe(a);
  if (a[0] == "pfd") return Pbz(a);
  if (a[0] == "time") return Zeit(a);
  return Falsch("convert: unbekannte Art '" + a[0] + "'");
}

// Registered during static initialization; the help text lists the formats and statuses that the
// handlers above enforce.
Befehl regConvert(
    "convert",
    "  convert poly C0 C1 ... CN\n"
    "      Polynom (N <= 20) von der Summen- in die Produktform: {q, degree, roots}, je\n"
    "      Paar nur das Glied mit IM > 0\n"
    "  convert poly --product Q RE,IM,V ...\n"
    "      Produkt- in die Summenform (IM <> 0: das Paar RE +/- j IM; V 0..5, Gesamtgrad <= 20)\n"
    "  convert sum --num Z0 Z1 ... --den N0 N1 ...\n"
    "  convert pfd ZEILE ...      ZEILE: 1:K,alpha,N   2:K_real,K_imag,alpha,beta,N\n"
    "                                    3:b1,b0,a2,a1,a0\n"
    "  convert time ZEILE ...     ZEILE: 1:KONST,N,ALPHA,BETA,PHI   2:KONST,N,ALPHA\n"
    "                                    3:KONST,N   4:KONST      (PHI in Grad)\n"
    "      F(s) in drei Formen als JSON: sum {num, den}, product {qz, nz, zeros, qn, nn,\n"
    "      poles}, partial_fractions [{residue, pole, power}], time_summands [{factor,\n"
    "      t_power, sigma[, omega, phi_deg]}]. Zahlen in Zeilen mit Dezimalpunkt. Zeilen\n"
    "      mit K = 0 oder N = 0 werden ignoriert.\n"
    "      Status 2: Aufruf falsch (Art, Zahl ausserhalb -1E+99 ... +1E+99, Zeile passt zu\n"
    "      keinem Typ, |Q| <= 1E-100, zu viele Werte); 1: von einer Pruefung der\n"
    "      Umrechnung abgelehnt (Gradverhaeltnis, Gesamtgrad, leere Tabelle ...);\n"
    "      3: Nullstellensuche gescheitert (product null); Meldungen auf stderr",
    &Convert);

}  // namespace

}  // namespace korvane::cli
