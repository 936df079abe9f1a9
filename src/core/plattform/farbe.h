#pragma once
// Colour values as plain 0xRRGGBB integers, so the core can hold them without Qt
// and the canvas takes the same type.

#include <cstdint>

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

}  // namespace korvane
