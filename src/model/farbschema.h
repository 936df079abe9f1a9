#pragma once
// The colour scheme: every window and picture takes its colours from here by
// role, so switching the background or the black-and-white display is one
// call. Colours are plain 0xRRGGBB integers so the core can hold them without Qt;
// the canvas (platform/leinwand.h) takes the same type.

#include <cstdint>
#include <string>

namespace korvane {

// A colour as 0xRRGGBB (no alpha).
using Farbe = std::uint32_t;

constexpr Farbe Rgb(int r, int g, int b) {
  return (static_cast<Farbe>(r & 0xFF) << 16) | (static_cast<Farbe>(g & 0xFF) << 8) |
         static_cast<Farbe>(b & 0xFF);
}
constexpr int RotAnteil(Farbe f) {
  return static_cast<int>((f >> 16) & 0xFF);
}
constexpr int GruenAnteil(Farbe f) {
  return static_cast<int>((f >> 8) & 0xFF);
}
constexpr int BlauAnteil(Farbe f) {
  return static_cast<int>(f & 0xFF);
}

// Named colours the pictures use outside the scheme (red warning boxes etc.).
inline constexpr Farbe kSchwarz = Rgb(0, 0, 0);
inline constexpr Farbe kWeiss = Rgb(255, 255, 255);
inline constexpr Farbe kRot = Rgb(255, 0, 0);
inline constexpr Farbe kGelb = Rgb(255, 255, 0);
inline constexpr Farbe kGruen = Rgb(0, 128, 0);
inline constexpr Farbe kHellgruen = Rgb(0, 255, 0);
inline constexpr Farbe kBlau = Rgb(0, 0, 255);
inline constexpr Farbe kFuchsie = Rgb(255, 0, 255);
inline constexpr Farbe kAqua = Rgb(0, 255, 255);
inline constexpr Farbe kGrau = Rgb(128, 128, 128);
inline constexpr Farbe kSilber = Rgb(192, 192, 192);

struct TFarbschema {
  Farbe hintergrund;      // window background
  Farbe statusleiste;     // status bar (its name is the Farbwort)
  Farbe vordergrund;      // texts, frames, axes, ticks
  Farbe gitterBetont;     // decade lines, 0 dB and -180 degree lines, Nyquist axes
  Farbe gitter;           // ordinary grid
  Farbe panel;            // option panel, cursor panels, header strip, range-window panels
  Farbe stabilText;       // stable-root texts; also the current-blocks display
  Farbe monteCarloProbe;  // Monte-Carlo sample curves
  Farbe kurven[5];        // curve colours 1..5, through Kurvenfarbe()
  std::string farbwort;   // "ROTEN", "GELBEN" or "WEISSEN"
  bool hellerGrund;       // the flags the scheme was built from
  bool farbanzeige;

  // Colour of curve k (k counted from 1). Curves beyond 5 cycle through 2..5,
  // for any k: partial curves reach 23 and more, so this never indexes a table.
  Farbe Kurvenfarbe(int k) const;
  const std::string& Farbwort() const { return farbwort; }
};

// Index 1..5 of the curve colour used for curve k (k <= 1 gives 1).
int KurvenfarbIndex(int k);

// The scheme for the display flags: black background (HellerGrund false, the
// start-up state), white background in colour, or white background in black
// and white (HellerGrund true, Farbanzeige false). Farbanzeige matters only on
// a white background.
TFarbschema Farbschema(bool hellerGrund, bool farbanzeige);

}  // namespace korvane
