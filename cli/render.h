#pragma once
// `render` lives in a program of its own, korvane-cli-render, so that korvane-cli itself needs
// no Qt: korvane-cli lists the command and hands it over (weiterleitung.cpp).

namespace korvane::cli {

inline constexpr const char* RENDER_PROGRAMM = "korvane-cli-render";

inline constexpr const char* RENDER_HILFE =
    "  render BILD -o DATEI [--format png|svg|pdf] [--schema schwarz|weiss|sw]\n"
    "         [--bildfunktion] ...\n"
    "      zeichnet ein Bild ohne Bildschirm als PNG, SVG oder PDF (Vorgabe nach der\n"
    "      Endung; render --help nennt Bilder und Optionen)\n"
    "      Status 2: Aufruf falsch, Datei fehlt oder beschaedigt; 1: Bild nicht\n"
    "      geschrieben oder Umrechnung abgelehnt; 3: Rechnung gescheitert; Meldungen\n"
    "      auf stderr";

}  // namespace korvane::cli
