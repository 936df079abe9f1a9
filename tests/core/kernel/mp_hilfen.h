/*
 * Tests turn decimal texts into kernel numbers with MP, which places the digits directly into
 * limbs, and print them through PrintTo and Zeige. To bound a kernel result, a test converts
 * operands and result with Exakt::Aus and forms the exact answer with Exakt's operators, which
 * never round or cap. It then passes result, answer and bound to HoechstensAbstand, which prints
 * all three on failure. Exakt keeps zero as an empty limb vector with sign +1 and tief 0, and
 * Kuerzen restores this after sums and products.
 */
#pragma once
// Test helpers for the multi-precision kernel: exact decimal input, readable
// printing, and an exact reference arithmetic (arbitrary length, base 10^8) to
// measure truncation errors against.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/kernel/mpzahl.h"

namespace korvane {

// gtest finds this PrintTo by argument-dependent lookup, so failed comparisons of TMPZahl show the
// sign, the exponent in steps of 10^8 and every limb.
inline void PrintTo(const TMPZahl& a, std::ostream* os) {
  *os << (a.Vorzeichen < 0 ? "-" : "+") << "E" << a.Exponent << "[";
  for (int i = 0; i < MP_LIMBS; ++i) *os << (i ? " " : "") << a.Ziffern[i];
  *os << "]";
}

}  // namespace korvane

namespace mptest {

using korvane::TMPZahl;

// A decimal text ("-12.5e-3", at most 72 significant digits) as the exact
// number it names.
inline TMPZahl MP(const std::string& text) {
  std::size_t p = 0;
  int vz = 1;
  if (p < text.size() && (text[p] == '-' || text[p] == '+')) vz = text[p++] == '-' ? -1 : 1;
  std::string ziffern;
  long long punkt = -1;
  // Digits gather until an exponent mark; punkt records how many digits stood before the point,
  // and the point itself is dropped.
  for (; p < text.size() && text[p] != 'e' && text[p] != 'E'; ++p) {
    if (text[p] == '.')
      punkt = static_cast<long long>(ziffern.size());
    else
      ziffern += text[p];
  }
  long long e10 = p < text.size() ? std::stoll(text.substr(p + 1)) : 0;
  if (punkt < 0) punkt = static_cast<long long>(ziffern.size());
  // value = 0.ziffern * 10^(punkt + e10)
  std::size_t erste = ziffern.find_first_not_of('0');
  // A text of zeros only is zero whatever its exponent.
  if (erste == std::string::npos) return korvane::MP_NULLZAHL;
  long long dez = punkt + e10 - static_cast<long long>(erste);  // digits before the point
  ziffern = ziffern.substr(erste);
  // leading digit has decimal exponent dez - 1; limb 0 holds exponents 8E..8E+7
  long long e = dez - 1;
  // This is floor division by 8, also for negative e. Trace of "-12.5e-3": digits 125, punkt 2,
  // e10 -3, so dez = -1 and e = -2. Then E = -1 and k = 6, one zero is prepended, and limb 0 reads
  // 01250000, giving 1250000·10^-8 = 0.0125.
  long long E = e >= 0 ? e / 8 : -((-e + 7) / 8);
  long long k = e - 8 * E;
  std::string voll = ziffern;
  voll.insert(0, static_cast<std::size_t>(7 - k), '0');
  // The digits fill nine limbs of eight; any past the 72nd are cut off, not rounded.
  voll.resize(72, '0');
  TMPZahl x;
  x.Vorzeichen = static_cast<std::int8_t>(vz);
  x.Exponent = static_cast<std::int32_t>(E);
  for (int i = 0; i < korvane::MP_LIMBS; ++i) x.Ziffern[i] = std::stoll(voll.substr(8 * i, 8));
  return x;
}

inline std::string Zeige(const TMPZahl& a) {
  std::ostringstream os;
  korvane::PrintTo(a, &os);
  return os.str();
}

// Exact signed decimal: vz * sum z[i] * 10^(8 * (tief + i)), z[i] < 10^8.
struct Exakt {
  int vz = 1;
  long long tief = 0;
  std::vector<std::int64_t> z;

  static Exakt Aus(const TMPZahl& a) {
    Exakt x;
    x.vz = a.Vorzeichen;
    // Ziffern[0] sits at the place 10^(8·Exponent), so the last limb sits MP_LIMBS − 1 places
    // lower. The loop starts there because z is stored lowest first.
    x.tief = a.Exponent - (korvane::MP_LIMBS - 1);
    for (int i = korvane::MP_LIMBS - 1; i >= 0; --i) x.z.push_back(a.Ziffern[i]);
    x.Kuerzen();
    return x;
  }
  // k units of 10^(8 * stelle).
  static Exakt Einheiten(std::int64_t k, long long stelle) {
    Exakt x;
    x.tief = stelle;
    // Splits k into base-10^8 limbs, lowest first; k is taken as non-negative and the sign stays
    // +1.
    while (k) {
      x.z.push_back(k % 100000000);
      k /= 100000000;
    }
    return x;
  }
  bool Null() const { return z.empty(); }
  // Only zero limbs at the top are dropped. Low zero limbs stay with tief unchanged, which the
  // arithmetic tolerates because it reads limbs by place.
  void Kuerzen() {
    while (!z.empty() && z.back() == 0) z.pop_back();
    if (z.empty()) vz = 1, tief = 0;
  }
  std::int64_t Limb(long long stelle) const {
    long long i = stelle - tief;
    // Places outside the stored limbs read as 0, so operands of different tief and length line up.
    return (i >= 0 && i < static_cast<long long>(z.size())) ? z[i] : 0;
  }
  long long Hoch() const { return tief + static_cast<long long>(z.size()); }

  static int BetragVergleich(const Exakt& a, const Exakt& b) {
    if (a.Null() || b.Null()) return a.Null() ? (b.Null() ? 0 : -1) : 1;
    long long hi = std::max(a.Hoch(), b.Hoch()), lo = std::min(a.tief, b.tief);
    for (long long s = hi; s >= lo; --s) {
      if (a.Limb(s) != b.Limb(s)) return a.Limb(s) < b.Limb(s) ? -1 : 1;
    }
    return 0;
  }
  static Exakt BetragPlus(const Exakt& a, const Exakt& b) {
    Exakt r;
    if (a.Null()) return b;
    if (b.Null()) return a;
    r.tief = std::min(a.tief, b.tief);
    long long hi = std::max(a.Hoch(), b.Hoch());
    std::int64_t c = 0;
    // The loop runs one place past the top limb so that a final carry gets its own limb.
    for (long long s = r.tief; s <= hi; ++s) {
      std::int64_t v = a.Limb(s) + b.Limb(s) + c;
      r.z.push_back(v % 100000000);
      c = v / 100000000;
    }
    r.Kuerzen();
    return r;
  }
  // |a| - |b| for |a| >= |b|.
  static Exakt BetragMinus(const Exakt& a, const Exakt& b) {
    Exakt r;
    r.tief = std::min(a.tief, b.tief);
    if (a.Null()) r.tief = b.tief;
    if (b.Null()) return a;
    long long hi = std::max(a.Hoch(), b.Hoch());
    std::int64_t c = 0;
    for (long long s = r.tief; s <= hi; ++s) {
      std::int64_t v = a.Limb(s) - b.Limb(s) - c;
      // A borrow of one passes to the next place; with |a| ≥ |b| none is left after the top.
      c = v < 0;
      if (v < 0) v += 100000000;
      r.z.push_back(v);
    }
    r.Kuerzen();
    return r;
  }
  friend Exakt operator+(const Exakt& a, const Exakt& b) {
    if (a.Null()) return b;
    if (b.Null()) return a;
    if (a.vz == b.vz) {
      Exakt r = BetragPlus(a, b);
      r.vz = r.Null() ? 1 : a.vz;
      return r;
    }
    int c = BetragVergleich(a, b);
    if (c == 0) return Exakt{};
    Exakt r = c > 0 ? BetragMinus(a, b) : BetragMinus(b, a);
    r.vz = c > 0 ? a.vz : b.vz;
    return r;
  }
  friend Exakt operator-(const Exakt& a, Exakt b) {
    b.vz = -b.vz;
    if (b.Null()) b.vz = 1;
    return a + b;
  }
  friend Exakt operator*(const Exakt& a, const Exakt& b) {
    Exakt r;
    if (a.Null() || b.Null()) return r;
    // Each limb product is below 10^16, and a column holds at most as many products as the shorter
    // operand has limbs, so 128 bits hold its sum. The extra slot takes the last carry.
    std::vector<unsigned __int128> acc(a.z.size() + b.z.size() + 1, 0);
    for (std::size_t i = 0; i < a.z.size(); ++i)
      for (std::size_t j = 0; j < b.z.size(); ++j)
        acc[i + j] += static_cast<unsigned __int128>(a.z[i]) * b.z[j];
    unsigned __int128 c = 0;
    for (auto& v : acc) {
      v += c;
      r.z.push_back(static_cast<std::int64_t>(v % 100000000));
      c = v / 100000000;
    }
    r.vz = a.vz * b.vz;
    r.tief = a.tief + b.tief;
    r.Kuerzen();
    return r;
  }
  std::string Text() const {
    std::ostringstream os;
    os << (vz < 0 ? "-" : "+");
    for (long long i = static_cast<long long>(z.size()) - 1; i >= 0; --i) {
      if (i == static_cast<long long>(z.size()) - 1)
        os << z[i];
      else
        os << std::string(8 - std::to_string(z[i]).size(), '0') << z[i];
    }
    // The suffix gives the place of the lowest limb: Exakt::Einheiten(2, -7) prints as +2e8*-7,
    // that is 2·10^-56.
    os << "e8*" << tief;
    return os.str();
  }
};

inline Exakt Betrag(Exakt x) {
  x.vz = 1;
  return x;
}

// |a - b| <= grenze, with the numbers printed when it fails.
inline ::testing::AssertionResult HoechstensAbstand(const Exakt& a, const Exakt& b,
                                                    const Exakt& grenze) {
  Exakt d = Betrag(a - b);
  if (Exakt::BetragVergleich(d, grenze) <= 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "|" << a.Text() << " - " << b.Text() << "| = " << d.Text() << " > " << grenze.Text();
}

}  // namespace mptest
