#pragma once
// `render` lives in a program of its own, korvane-cli-render, so that korvane-cli itself needs
// no Qt: korvane-cli lists the command and hands it over (weiterleitung.cpp).

namespace korvane::cli {

inline constexpr const char* RENDER_PROGRAMM = "korvane-cli-render";

inline constexpr const char* RENDER_HILFE =
    "  render BILD -o DATEI.png [--schema schwarz|weiss|sw] [--bildfunktion] ...\n"
    "      zeichnet ein Bild ohne Bildschirm als PNG (render --help nennt Bilder und "
    "Optionen)";

}  // namespace korvane::cli
