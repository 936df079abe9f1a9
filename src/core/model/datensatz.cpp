#include "core/model/datensatz.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <utility>

#include "core/model/katalog.h"
#include "core/plattform/zahltext.h"

namespace korvane {

namespace {

// Length in characters of a UTF-8 text (continuation bytes do not count).
int Zeichenzahl(const std::string& s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// The first `n` characters of a UTF-8 text.
std::string ErsteZeichen(const std::string& s, int n) {
  int gezaehlt = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (gezaehlt == n) return s.substr(0, i);
      ++gezaehlt;
    }
  }
  return s;
}

void TypUebernehmen(TTeilfunktion& b, int t) {
  const Twahl_typ& w = Katalogtyp(t);
  b.typnr = t;
  b.typname = w.typ;
  b.anzahl = w.anzpar;
}

}  // namespace

std::string Datumsstempel(const Zeitpunkt& z) {
  char puffer[32];
  std::snprintf(puffer, sizeof puffer, " %02d.%02d.%02d_%02d:%02d", z.tag % 100, z.monat % 100,
                z.jahr % 100, z.stunde % 100, z.minute % 100);
  return puffer;
}

void SetzeEinsBlock(TTeilfunktion& block) {
  TypUebernehmen(block, 1);
  const Twahl_typ& w = Katalogtyp(1);
  for (int j = 1; j <= MAXPAR; ++j) block.par(j) = w.vorpar(j);
}

void Startwerte(TDatensatz& ds, const Zeitpunkt& jetzt) {
  ds = TDatensatz{};
  Ruecksetzen(ds, jetzt);
}

void Ruecksetzen(TDatensatz& ds, const Zeitpunkt& jetzt) {
  ds.varblock = 0;
  ds.varpar = 0;
  ds.datum = Datumsstempel(jetzt);
  for (int n = 1; n <= BLOCKTABELLE; ++n) SetzeEinsBlock(ds.teilfkt(n));
}

void SetzeTyp(TDatensatz& ds, int n, int t) {
  assert(n >= 1 && n <= KREISBLOECKE && GueltigerTyp(t));
  TTeilfunktion& b = ds.teilfkt(n);
  const int alt = b.typnr;
  TypUebernehmen(b, t);
  if (t == alt) return;
  const Twahl_typ& w = Katalogtyp(t);
  for (int j = 1; j <= b.anzahl; ++j) b.par(j) = w.vorpar(j);
  if (ds.varblock == n) {
    ds.varblock = 0;
    ds.varpar = 0;
    ds.varwert_ = VARVORGABE;
  }
}

void UmschaltenVariabel(TDatensatz& ds, int n, int j) {
  assert(n >= 1 && n <= KREISBLOECKE && j >= 1 && j <= MAXPAR);
  if (ds.varblock == n && ds.varpar == j) {
    ds.varblock = 0;
    ds.varpar = 0;
  } else {
    ds.varblock = n;
    ds.varpar = j;
  }
  ds.varwert_ = VARVORGABE;
}

void DefektwerteSetzen(TDatensatz& ds) {
  for (int n = 1; n <= KREISBLOECKE; ++n) SetzeEinsBlock(ds.teilfkt(n));
  ds.varblock = 0;
  ds.varpar = 0;
  const TDatensatz vorgabe;
  ds.nzeit = vorgabe.nzeit;
  ds.tmin = vorgabe.tmin;
  ds.tmax = vorgabe.tmax;
  ds.nfreq = vorgabe.nfreq;
  ds.omin = vorgabe.omin;
  ds.omax = vorgabe.omax;
  BerechneFrequenzExponenten(ds);
}

void BerechneFrequenzExponenten(TDatensatz& ds) {
  // Clamped only to keep a nonsense range from reaching an int undefined;
  // callers keep omin/omax positive and within 10^-9..10^12.
  ds.omin_exp = static_cast<int>(RundeBegrenzt(std::log10(ds.omin), -100000, 100000, 0));
  ds.omax_exp = static_cast<int>(RundeBegrenzt(std::log10(ds.omax), -100000, 100000, 0));
  ds.dekaden = ds.omax_exp - ds.omin_exp;
}

long double Zehnerpotenz(int e) {
  // Built from an exact power of ten (up to 10^27 in extended) so that 10^3
  // is exactly 1000; negative exponents divide once, as a typed 1E-3 would be.
  long double p = 1.0L;
  for (int i = 0; i < std::abs(e); ++i) p *= 10.0L;
  return e < 0 ? 1.0L / p : p;
}

void SetzeFrequenzExponenten(TDatensatz& ds, int emin, int emax) {
  if (emin == emax) {
    --emin;
    ++emax;
  } else if (emin > emax) {
    std::swap(emin, emax);
  }
  ds.omin_exp = emin;
  ds.omax_exp = emax;
  ds.dekaden = emax - emin;
  ds.omin = Zehnerpotenz(emin);
  ds.omax = Zehnerpotenz(emax);
}

std::string KennungAuffuellen(const std::string& text, int laenge) {
  std::string s = ErsteZeichen(text, laenge);
  s.append(static_cast<std::size_t>(laenge - Zeichenzahl(s)), '_');
  return s;
}

std::string KennungNormalisieren(const std::string& text, int laenge) {
  // By hand on purpose: a library upper-casing would also turn ß into "SS"
  // (changing the length) and touch letters such as é.
  std::string s;
  s.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 'a' && c <= 'z') {
      s += static_cast<char>(c - 'a' + 'A');
    } else if (c == 0xC3 && i + 1 < text.size()) {
      const unsigned char d = static_cast<unsigned char>(text[i + 1]);
      // ä ö ü are C3 A4 / B6 / BC; Ä Ö Ü are C3 84 / 96 / 9C.
      const bool umlaut = d == 0xA4 || d == 0xB6 || d == 0xBC;
      s += static_cast<char>(c);
      s += static_cast<char>(umlaut ? d - 0x20 : d);
      ++i;
    } else {
      s += static_cast<char>(c);
    }
  }
  return KennungAuffuellen(s, laenge);
}

}  // namespace korvane
