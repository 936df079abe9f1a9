// korvane-cli pfd / pbz: the partial fractions of A(s) = G(s)·E(s) after cancellation, and the
// terms of its time function.
#include <cstdio>
#include <memory>

#include "befehl.h"
#include "core/ablauf/rechnung.h"
#include "rechenargumente.h"

namespace korvane::cli {

namespace {

// Poles are listed from 1 to p.d. Each pole carries one [re, im] coefficient pair per power
// 1..multiplicity, so a double pole has two pairs.
void JsonAusgabe(const Rechenergebnis& r, bool konstante, long double q, bool mitTermen) {
  const TPartialbruchzerlegung& p = r.pbz;
  std::printf("{\"poles\": [");
  for (int k = 1; k <= p.d; ++k) {
    std::printf("%s{\"re\": %s, \"im\": %s, \"multiplicity\": %d, \"coefficients\": [",
                k > 1 ? ", " : "", Zahl(p.Re(k)).c_str(), Zahl(p.Im(k)).c_str(), p.Vielfachheit(k));
    for (int l = 1; l <= p.Vielfachheit(k); ++l)
      std::printf("%s[%s, %s]", l > 1 ? ", " : "", Zahl(p.KoeffRe(k, l)).c_str(),
                  Zahl(p.KoeffIm(k, l)).c_str());
    std::printf("]}");
  }
  // The constant appears only when the degrees are equal; otherwise it is null.
  std::printf("], \"constant\": %s", konstante ? Zahl(q).c_str() : "null");
  // The time terms appear in JSON only for pbz.
  if (mitTermen) {
    std::printf(", \"terms\": [");
    for (int j = 1; j <= r.zeitterme.anzahl; ++j) {
      const TZeitterm& z = r.zeitterme.term(j);
      std::printf(
          "%s{\"K\": %s, \"N\": %d, \"alpha\": %s, \"beta\": %s, \"phi\": %s, \"sigma\": %d}",
          j > 1 ? ", " : "", Zahl(z.K).c_str(), z.N, Zahl(z.alpha).c_str(), Zahl(z.beta).c_str(),
          Zahl(z.phi).c_str(), z.sigma);
    }
    std::printf("]");
  }
  std::printf("}\n");
}

// The text form always lists the time terms, for pfd as well as pbz.
void TextAusgabe(const Rechenergebnis& r, bool konstante, long double q) {
  const TPartialbruchzerlegung& p = r.pbz;
  std::printf("Pole nach dem Kuerzen: %d\n", p.d);
  for (int k = 1; k <= p.d; ++k) {
    std::printf("Pol %d: (%s, %s)  Vielfachheit %d\n", k, Zahl(p.Re(k)).c_str(),
                Zahl(p.Im(k)).c_str(), p.Vielfachheit(k));
    for (int l = 1; l <= p.Vielfachheit(k); ++l)
      std::printf("  c%d = (%s, %s)\n", l, Zahl(p.KoeffRe(k, l)).c_str(),
                  Zahl(p.KoeffIm(k, l)).c_str());
  }
  if (konstante)
    std::printf("Konstante: %s\n", Zahl(q).c_str());
  else
    std::printf("Konstante: keine\n");
  std::printf("Zeitterme K * t^N * e^(alpha t) * (sin(beta t + phi) + sigma): %d\n",
              r.zeitterme.anzahl);
  for (int j = 1; j <= r.zeitterme.anzahl; ++j) {
    const TZeitterm& z = r.zeitterme.term(j);
    std::printf("  %d: K = %s  N = %d  alpha = %s  beta = %s  phi = %s  sigma = %d\n", j,
                Zahl(z.K).c_str(), z.N, Zahl(z.alpha).c_str(), Zahl(z.beta).c_str(),
                Zahl(z.phi).c_str(), z.sigma);
  }
}

// Shared by pfd and pbz. mitTermen affects only the JSON output, and name prefixes the error
// messages.
int Zerlegen(const std::vector<std::string>& argumente, bool mitTermen, const char* name) {
  Rechenaufruf aufruf;
  const std::string fehler =
      ZerlegeAufruf(argumente, {"--input", "--json", "--loop", "--kreis"}, aufruf);
  if (!fehler.empty()) return Falsch(std::string(name) + ": " + fehler);
  // Impuls is the starting value passed to LiesSignal along with the --input text.
  Signalart art = Signalart::Impuls;
  TEingangsbild bild;
  const std::string signalFehler = LiesSignal(aufruf.signal, art, bild);
  if (!signalFehler.empty()) return Falsch(std::string(name) + ": " + signalFehler);

  MeldungenAufStrom meldungen(stderr);
  auto s = std::make_unique<Sitzung>();
  Startwerte(*s);
  if (!LiesDatensatz(aufruf.datei, *s, meldungen)) return 2;
  if (const std::string k = KreisEinstellen(aufruf, *s); !k.empty())
    return Falsch(std::string(name) + ": " + k);
  // ZeitRechnung fills s->ergebnis with the reduced polynomials, the partial fractions and the
  // time terms read below.
  if (!ZeitRechnung(*s, bild, meldungen)) return STATUS_RECHNUNG;

  // Equal degrees leave the constant K_Z/K_N beside the fractions (the Dirac part of a(t)).
  const Rechenergebnis& r = s->ergebnis;
  const bool konstante = r.zaehler.Grad == r.nenner.Grad;
  // Computed in every case but used only when konstante holds. For leading coefficients 2 and 4, q
  // = 0.5.
  const long double q = r.zaehler.Leitkoeffizient / r.nenner.Leitkoeffizient;
  if (aufruf.json)
    JsonAusgabe(r, konstante, q, mitTermen);
  else
    TextAusgabe(r, konstante, q);
  return 0;
}

// pfd: partial fractions only in JSON.
int Pfd(const std::vector<std::string>& a) {
  return Zerlegen(a, false, "pfd");
}
// pbz: partial fractions plus time terms.
int Pbz(const std::vector<std::string>& a) {
  return Zerlegen(a, true, "pbz");
}

const std::string HILFE_PFD =
    std::string(
        "  pfd DATEI [--input SIGNAL] [--loop LOOP] [--json]\n"
        "      Partialbrueche von A(s) = G(s)*E(s) nach dem Kuerzen: je Pol Real- und\n"
        "      Imaginaerteil, Vielfachheit und die Koeffizienten der Potenzen 1..m;\n"
        "      die Konstante bei gleichem Zaehler- und Nennergrad\n") +
    KREIS_HILFE +
    "\n      Status 2: Aufruf falsch oder Signal abgelehnt, Datei fehlt oder\n"
    "      beschaedigt; 3: Nullstellensuche gescheitert; Meldungen auf stderr";
// Registered during static initialization, after HILFE_PFD, which is defined earlier in this file.
Befehl regPfd("pfd", HILFE_PFD.c_str(), &Pfd);
Befehl regPbz("pbz",
              "  pbz DATEI [--input SIGNAL] [--kreis KREIS] [--json]\n"
              "      wie pfd, dazu die Terme der Zeitfunktion",
              &Pbz);

}  // namespace

}  // namespace korvane::cli
