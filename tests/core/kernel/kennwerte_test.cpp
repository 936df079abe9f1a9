// The sine, cosine and exponential of the step-response searches against 60-digit references and,
// over a million arguments, against the library's own (an implementation of its own reduction).
#include "core/kernel/kennwerte.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace korvane {
namespace {

// Each case feeds one exactly representable binary argument; the reference values belong to that
// binary value, not to the decimal it approximates.
TEST(SinCosErweitert, GegenReferenzwerte) {
  struct Fall {
    long double x;
    long double sin, cos;
  };
  // x exactly as written (binary), sin and cos of that value to 25 digits.
  const Fall faelle[] = {
      {0.0L, 0.0L, 1.0L},
      {0x1.4484bfeebc2a0p-100L, 1.000000000000000083336421e-30L, 1.0L},
      {0x1.91eb851eb851fp-1L, 0.7068251811053659457361838L, 0.7073882691671997409307573L},
      {0x1.921fb54442d18p+0L, 1.0L, 6.12323399573676588613033e-17L},
      {0x1.921fb54442d18p+1L, 1.224646799147353177226066e-16L, -1.0L},
      {-0x1.2d97c7f3321d2p+1L, -0.7071067811865475893475486L, -0.7071067811865474594541401L},
      {0x1.9000000000000p+6L, -0.5063656411097587936565576L, 0.8623188722876839341019385L},
      {0x1.f440000000000p+9L, 0.9952739571052135427740424L, 0.09710690144438526412263887L},
      {0x1.f410000000000p+10L, 0.8102158811969797805499803L, -0.5861315772556547273521673L},
      {0x1.81cd6c8b43958p+13L, -0.7040813137533815854145665L, 0.710119358716062773648716L},
      {-0x1.e612000000000p+12L, 0.9936913335726854175025255L, 0.1121496035772665531562453L},
      // next to 1000·π/2, where the reduction cancels 13 digits
      {0x1.88b2f704a9409p+10L, -1.607083229637816848832607e-13L, 1.0L},
      // beyond 2^24 quadrants the library's reduction
      {0x1.7d78400000000p+24L, -0.4668043330729645895050902L, -0.8843606247590994696668897L},
      {0x1.dcd6500000000p+29L, 0.5458434494486995642443873L, 0.8378871813639023343897756L},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(static_cast<double>(f.x));
    long double s = 0, c = 0;
    SinCosErweitert(f.x, s, c);
    // The bound is an absolute floor plus a relative part. For cos = 1 it allows about 1e-17. For
    // sin near 0 it allows only about 4e-19.
    EXPECT_LE(std::fabs(s - f.sin), 4e-19L + 1e-17L * std::fabs(f.sin));
    EXPECT_LE(std::fabs(c - f.cos), 4e-19L + 1e-17L * std::fabs(f.cos));
    // relative, where the value itself is tiny
    if (std::fabs(f.sin) < 1e-10L) {
      // Next to 1000·π/2, sin is about 1.6e-13, where the floor alone would allow a relative error
      // near 2.5e-6; this check holds it to 1e-17 relatively. At x = 0 the bound is 1e-40, so
      // sin(0) must come out as 0.
      EXPECT_LE(std::fabs(s - f.sin), 1e-17L * std::fabs(f.sin) + 1e-40L);
    }
  }
}

TEST(SinCosErweitert, WieDieBibliothekUeberEineMillionArgumente) {
  // The fixed seed makes every run draw the same million arguments.
  std::mt19937_64 zufall(20261214);
  std::uniform_real_distribution<double> weit(-4e4, 4e4), eng(-1.0, 1.0);
  long double schlimmste = 0;
  for (int i = 0; i < 1000000; ++i) {
    // Odd i draw wide arguments and scale them by 1 + k·2^-60 with k = i % 7. Near |x| = 4e4 that
    // changes bits below a double's 53-bit mantissa but inside the extended one, so the arguments
    // use the extended mantissa's extra bits. Even i draw small arguments in [-1, 1].
    const long double x = i % 2
                              ? static_cast<long double>(weit(zufall)) * (1.0L + 0x1p-60L * (i % 7))
                              : static_cast<long double>(eng(zufall));
    long double s = 0, c = 0;
    SinCosErweitert(x, s, c);
    // Only the worst absolute deviation of either function is kept, so a single bad argument fails
    // the test.
    schlimmste = std::max({schlimmste, std::fabs(s - std::sin(x)), std::fabs(c - std::cos(x))});
  }
  EXPECT_LE(schlimmste, 3e-19L);
}

TEST(ExpErweitert, GegenReferenzwerteUndDieBibliothek) {
  struct Fall {
    long double x, e;
  };
  const Fall faelle[] = {
      {0.0L, 1.0L},
      {0x1.79ca10c924223p-67L, 1.00000000000000000001L},
      {0x1.62e42fefa39efp-2L, 1.414213562373095032403551L},  // about ln 2 / 2, the reduction's edge
      {-0x1.0000000000000p-1L, 6.065306597126334236037995e-1L},
      {0x1.0000000000000p+0L, 2.718281828459045235360287L},
      {-0x1.4000000000000p+1L, 8.208499862389879516952867e-2L},
      {-0x1.9080000000000p+6L, 3.282955526217753338652026e-44L},
      {-0x1.74c0000000000p+9L, 1.711842250493576839594086e-324L},
      {-0x1.57c0000000000p+13L, 5.763669429168183696272823e-4778L},
      {0x1.57c0000000000p+13L, 1.735005819277738509638425e+4777L},
      {-0x1.3880000000000p+14L, 0.0L},  // 1.3e-8686, below the extended range
      {0x1.62e42fefa39efp-1L, 1.999999999999999953619064L},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(static_cast<double>(f.x));
    // The bound is relative to the reference, so it leaves no room where the reference is 0: for
    // the case below the extended range, ExpErweitert must return exactly 0.
    EXPECT_LE(std::fabs(ExpErweitert(f.x) - f.e), 4e-19L * f.e);
  }
  std::mt19937_64 zufall(14122026);
  std::uniform_real_distribution<double> weit(-11000, 50), eng(-2.0, 2.0);
  long double schlimmste = 0;
  for (int i = 0; i < 1000000; ++i) {
    // Odd i reach e^-11000, which is still a normal extended value. So e is never 0 and the
    // division in the relative error stays defined.
    const long double x = static_cast<long double>(i % 2 ? weit(zufall) : eng(zufall));
    const long double e = std::exp(x);
    schlimmste = std::max(schlimmste, std::fabs(ExpErweitert(x) - e) / e);
  }
  EXPECT_LE(schlimmste, 4e-19L);
}

}  // namespace
}  // namespace korvane
