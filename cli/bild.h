#pragma once
// Pictures of `korvane-cli render`.
//
//   korvane-cli render NAME -o FILE.png [OPTION ...] [PICTURE ARGUMENTS ...]
//
// The render command builds a session with the start-up data set, applies the
// registered options in the order given, clears a 1024 x 740 canvas in the
// window colour of the session's scheme, calls the picture and saves the
// canvas as PNG. So each picture and each option is one file that registers
// itself; nobody edits the render command to add one.
//
// A picture, in cli/bild_<name>.cpp:
//
//   namespace {
//   int Zeit(korvane::cli::BildKontext& k) {
//     ... parse k.argumente; a picture of the table of pictures then draws through
//     ... Tafelbild (bildargumente.h), anything else on k.leinwand from k.sitzung;
//     ... report trouble to k.meldungen ...
//     return 0;  // or korvane::cli::Falsch("...") for a bad picture argument
//   }
//   korvane::cli::RenderBild reg("zeit", "  zeit [--kurven N]   time response ...", &Zeit);
//   }  // namespace
//
// Arguments that no registered option takes are handed to the picture in
// k.argumente, in order; a picture that takes none must refuse them
// (KeineArgumente below). A return value other than 0 ends the command with
// that status and writes no file.
//
// An option that changes the session before any picture is drawn (for example
// reading a data-set file), in its own cli/option_<name>.cpp:
//
//   std::string Lies(korvane::Sitzung& s, const std::string& wert) {
//     ... return "message" on failure, "" on success ...
//   }
//   korvane::cli::BildOption reg("--datensatz", "DATEI", "reads the data set from DATEI", &Lies);
//
// An option registered with an empty value name is a switch and gets "" as its
// value. The render command itself registers --schema schwarz|weiss|sw and
// --bildfunktion (A(s) instead of G(s)).

#include <string>
#include <vector>

#include "bilder/leinwand/leinwand.h"
#include "core/ablauf/sitzung.h"
#include "core/plattform/meldungen.h"

namespace korvane::cli {

struct BildKontext {
  Sitzung& sitzung;
  Leinwand& leinwand;
  Meldungen& meldungen;  // writes every box to stderr; questions are answered Yes
  std::vector<std::string> argumente;
};

using BildFunktion = int (*)(BildKontext& k);

// The registration of a picture under its name (the picture interface of the pictures
// themselves is korvane::Bild).
struct RenderBild {
  RenderBild(const char* name, const char* hilfe, BildFunktion f);
};

// Returns an error text, or an empty string when the value was taken.
using OptionsFunktion = std::string (*)(Sitzung& s, const std::string& wert);

struct BildOption {
  BildOption(const char* name, const char* wertname, const char* hilfe, OptionsFunktion f);
};

// For pictures without arguments of their own: 0 when there are none, else the
// exit status of the bad-arguments message.
int KeineArgumente(const BildKontext& k);

}  // namespace korvane::cli
