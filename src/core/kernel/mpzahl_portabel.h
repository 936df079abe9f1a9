#pragma once
// The column sums of products in plain C++, for processors without SSE2 and
// for the build that leaves every instruction set out (KORVANE_PORTABEL). Part
// of mpzahl_intern.h, which includes it in place of mpzahl_sse2.h.

#include <cstdint>

namespace korvane::mpintern {

// The column sums s[k] = sum x[i]*y[j], i + j = k, k = 0..8 (s[9] is scratch).
inline void Spaltensummen(const std::int64_t* x, const std::int64_t* y, std::uint64_t* s) {
  for (int k = 0; k <= L; ++k) s[k] = 0;
  for (int i = 0; i < L; ++i)
    for (int j = 0; j < L - i; ++j)
      s[i + j] += static_cast<std::uint64_t>(x[i]) * static_cast<std::uint64_t>(y[j]);
}

// The column sums of a * P and a * Q (as Spaltensummen forms them) for the
// padded limbs p, q of the prepared point (p[1 + j] = P.Ziffern[j], p[0] = p[10] = 0).
[[gnu::always_inline]] inline void Spaltensummen2(const std::int64_t* a, const std::int64_t* p,
                                                  const std::int64_t* q, std::uint64_t* s,
                                                  std::uint64_t* t) {
  for (int k = 0; k <= L; ++k) s[k] = t[k] = 0;
  for (int i = 0; i < L; ++i)
    for (int j = 0; j < L - i; ++j) {
      s[i + j] += static_cast<std::uint64_t>(a[i]) * static_cast<std::uint64_t>(p[1 + j]);
      t[i + j] += static_cast<std::uint64_t>(a[i]) * static_cast<std::uint64_t>(q[1 + j]);
    }
}

}  // namespace korvane::mpintern
