/*
 * Pure arithmetic for the two cursors, with no widgets. It covers the accelerating point step, the
 * wrap at curve ends and between curves, the mapping of a value pair to a mark pixel, the mark
 * shape and the read-out strip texts. Cursoranzeige calls these in sequence on each click: step,
 * then position, then pixel and text.
 */
#include "fenster/cursor/cursorlogik.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/plattform/zahltext.h"

namespace korvane {

namespace {

// Scientific notation with four decimals, for example 1.2345e+03.
std::string Eps(long double v) {
  return Format("%.4e", v);
}

std::string Fix(long double v) {
  return FormatF(v, 3, 8);
}

// One coordinate: `lo`/`hi` the value bounds, `a`/`b` the pixels they map to (a for lo).
int Achse(long double v, long double lo, long double hi, int a, int b, int unterhalb,
          int oberhalb) {
  // A NaN value or an empty or inverted value range both land on the low side. Otherwise the value
  // is interpolated linearly. Example: v = 5 in 0..10 onto pixels 100..300 gives 100 + 0.5 * 200 =
  // 200. b may be smaller than a, as on the y axis.
  if (std::isnan(v) || !(hi > lo)) return unterhalb;
  if (v < lo) return unterhalb;
  if (v > hi) return oberhalb;
  return a + static_cast<int>(Runde((v - lo) / (hi - lo) * (b - a)));
}

}  // namespace

int Punktschritt(int schritt, bool plus, long long vergangenMs) {
  // A negative elapsed time, as from a clock that was reset, counts as slow.
  const bool schnell = vergangenMs >= 0 && vergangenMs <= CURSOR_SCHNELL_MS;
  if (plus) {
    // A change of direction starts over at one point in the new direction.
    if (schritt < 0) return 1;
    // Fast clicks double the step up to the cap (1, 2, 4, ..., 32). A slow click keeps the current
    // step rather than resetting it.
    return schnell ? std::min(2 * schritt, CURSOR_MAX_SCHRITT) : schritt;
  }
  if (schritt > 0) return -1;
  return schnell ? std::max(2 * schritt, -CURSOR_MAX_SCHRITT) : schritt;
}

// The wrap goes to the opposite end, not by modulo. With N = 100, 98 + 8 gives 1 and 3 - 8 gives
// 100.
int PunktWeiter(int punkt, int schritt, int N) {
  const int p = punkt + schritt;
  if (p > N) return 1;
  if (p < 1) return N;
  return p;
}

int KurveWeiter(int kurve, bool plus, int anzahl) {
  // A count below 1 is treated as a single curve, so the curve stays 1.
  anzahl = std::max(anzahl, 1);
  if (plus) return kurve + 1 > anzahl ? 1 : kurve + 1;
  return kurve <= 1 ? anzahl : kurve - 1;
}

TMarkenpixel Markenpixel(const TPlotRahmen& r, const TWertebereich& b, long double x,
                         long double y) {
  // The x axis maps xmin to the left edge. The y axis maps ymin to the bottom edge, so larger
  // values stand higher. Out-of-range values sit 3 pixels beyond the frame on their side.
  return {Achse(x, b.xmin, b.xmax, r.Links, r.Rechts, r.Links - 3, r.Rechts + 3),
          Achse(y, b.ymin, b.ymax, r.Unten, r.Oben, r.Unten + 3, r.Oben - 3)};
}

std::vector<QRect> Markenrechtecke(int c, int x, int y) {
  // The gap around the centre is wider for cursor 2, so the two marks stay distinguishable when
  // they overlap.
  const int innen = c == 1 ? 1 : 3;
  std::vector<QRect> r;
  for (int d : {-innen - 1, -innen, innen, innen + 1}) {
    r.emplace_back(x + d, y - 6, 1, 13);
    r.emplace_back(x - 6, y + d, 13, 1);
  }
  return r;
}

std::vector<TAblesetext> Ablesetexte(Ansicht a, int frequenzAchse, const TCursorwert& c1,
                                     const TCursorwert& c2) {
  std::vector<TAblesetext> t;
  // Time pictures use one row at y 602: label and values for each cursor, then t and a
  // differences.
  if (a == Ansicht::Zeit || a == Ansicht::ZeitTeilkurven) {
    t.push_back({5, 602, "C1 :"});
    t.push_back({60, 602, "t1 = " + Eps(c1.x) + ",   " + "a ( t1 ) = " + Eps(c1.w1)});
    t.push_back({320, 602, "C2 :"});
    t.push_back({375, 602, "t2 = " + Eps(c2.x) + ",   " + "a ( t2 ) = " + Eps(c2.w1)});
    t.push_back({650, 602,
                 "t1-t2 = " + Eps(c1.x - c2.x) + " ,   " + "a ( t1 ) - " +
                     "a ( t2 ) = " + Eps(c1.w1 - c2.w1)});
    return t;
  }
  // The frequency variable is f when frequenzAchse is 1, otherwise w.
  const std::string v = frequenzAchse == 1 ? "f" : "w";
  const std::string v1 = v + "1", v2 = v + "2";
  t.push_back({5, 602, "C1 :"});
  t.push_back({505, 602, "C2 :"});
  if (a == Ansicht::Ortskurve) {
    const auto zeile = [&](const std::string& n, const TCursorwert& c) {
      return n + " = " + Eps(c.x) + " ,    RE{G(" + n + ")} = " + Eps(c.w1) + " ;    IM{G(" + n +
             ")} = " + Eps(c.w2);
    };
    t.push_back({60, 602, zeile(v1, c1)});
    t.push_back({560, 602, zeile(v2, c2)});
    t.push_back({400, 586,
                 "C1 - C2 :   " + v1 + "-" + v2 + " = " + Eps(c1.x - c2.x) + ";   RE{G(" + v1 +
                     ")}-RE{G(" + v2 + ")} = " + Eps(c1.w1 - c2.w1) + ";   IM{G(" + v1 +
                     ")}-IM{G(" + v2 + ")} = " + Eps(c1.w2 - c2.w2)});
    return t;
  }
  // Converts dB back to a magnitude: 20 dB gives 1.0000e+01. Applied to a dB difference, it gives
  // the ratio of the two magnitudes.
  const auto betrag = [](long double dB) { return Eps(std::pow(10.0L, dB / 20.0L)); };
  const auto zeile = [&](const std::string& n, const TCursorwert& c) {
    return n + " = " + Eps(c.x) + " ,    |G(" + n + ")| = " + Fix(c.w1) + "dB = " + betrag(c.w1) +
           ";   Phi(" + n + ") = " + Fix(c.w2) + "°";
  };
  t.push_back({60, 602, zeile(v1, c1)});
  t.push_back({560, 602, zeile(v2, c2)});
  t.push_back({400, 586,
               "C1 - C2 :   " + v1 + "-" + v2 + " = " + Eps(c1.x - c2.x) + ";   |G(" + v1 +
                   ")-|G(" + v2 + ")| = " + Fix(c1.w1 - c2.w1) + "dB = " + betrag(c1.w1 - c2.w1) +
                   ";    Phi(" + v1 + ")-Phi(" + v2 + ") = " + Fix(c1.w2 - c2.w2) + "°"});
  return t;
}

TMarkenpixel Beschriftungsmarke(Ansicht a, int c) {
  if (c == 1) return {40, 609};
  // The second label moves right in the frequency pictures, where the C2 text starts at x 505.
  return IstFrequenzbild(a) ? TMarkenpixel{540, 609} : TMarkenpixel{355, 609};
}

bool IstFrequenzbild(Ansicht a) {
  return a == Ansicht::Bode || a == Ansicht::Ortskurve || a == Ansicht::Nichols;
}

bool HatCursor(Ansicht a) {
  return a == Ansicht::Zeit || a == Ansicht::ZeitTeilkurven || IstFrequenzbild(a);
}

}  // namespace korvane
