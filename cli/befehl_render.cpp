// korvane-cli render: draws a picture without a screen and saves it as PNG, SVG or PDF.
#include <QString>
#include <cstdio>
#include <map>

#include "befehl.h"
#include "bild.h"
#include "bilder/leinwand/bilddatei.h"
#include "core/datei/datensatzdatei.h"
#include "core/model/farbschema.h"
#include "render.h"

namespace korvane::cli {

namespace {

// One registered picture: its help line for render --help and the function that draws it into a
// BildKontext.
struct BildEintrag {
  std::string hilfe;
  BildFunktion funktion;
};

// One registered option. Its funktion gets the session and the value and returns an error text,
// where an empty text means success.
struct OptionsEintrag {
  std::string wertname;  // empty: a switch without a value
  std::string hilfe;
  OptionsFunktion funktion;
};

// A function-local static is built on first use. This lets RenderBild and BildOption objects in
// other files register during static initialization, whatever order those files are initialized
// in.
std::map<std::string, BildEintrag>& Bilder() {
  static std::map<std::string, BildEintrag> bilder;
  return bilder;
}

std::map<std::string, OptionsEintrag>& Optionen() {
  static std::map<std::string, OptionsEintrag> optionen;
  return optionen;
}

// Lists the pictures and options in the sorted key order of the maps, not in the order they were
// registered.
void RenderHilfe() {
  std::printf(
      "korvane-cli render BILD -o DATEI [--format png|svg|pdf] [OPTIONEN] [ARGUMENTE DES "
      "BILDES]\n"
      "  zeichnet ein Bild mit dem Start-Datensatz auf eine 1024 x 740 Leinwand; SVG und PDF\n"
      "  als Vektorgrafik derselben Zeichenaufrufe (Vorgabe: nach der Endung von DATEI,\n"
      "  sonst PNG)\n\nBilder:\n");
  for (const auto& [name, e] : Bilder()) std::printf("%s\n", e.hilfe.c_str());
  std::printf("\nOptionen:\n");
  for (const auto& [name, o] : Optionen()) {
    // The value name follows the option, so --schema prints as "--schema schwarz|weiss|sw" while
    // --bildfunktion stands alone. %-28s pads that head to 28 columns.
    std::string kopf = name + (o.wertname.empty() ? "" : " " + o.wertname);
    std::printf("  %-28s %s\n", kopf.c_str(), o.hilfe.c_str());
  }
}

// Each accepted value sets both session flags, so the last --schema on the command line decides
// the whole scheme.
std::string Schema(Sitzung& s, const std::string& wert) {
  if (wert == "schwarz") {
    s.HellerGrund = false;
    s.Farbanzeige = true;
  } else if (wert == "weiss") {
    s.HellerGrund = true;
    s.Farbanzeige = true;
  } else if (wert == "sw") {
    s.HellerGrund = true;
    s.Farbanzeige = false;
  } else {
    return "--schema erwartet schwarz, weiss oder sw, nicht '" + wert + "'";
  }
  return {};
}

// Takes no value: its wertname is empty, so Render never consumes a following argument for it and
// wert arrives empty.
std::string Bildfunktion(Sitzung& s, const std::string&) {
  s.ds.uefkt = false;
  return {};
}

BildOption regSchema("--schema", "schwarz|weiss|sw",
                     "Farbschema: schwarzer Grund (Vorgabe), weisser Grund farbig, weisser "
                     "Grund schwarz-weiss",
                     &Schema);
BildOption regBildfunktion("--bildfunktion", "",
                           "Eingabe zur Bildfunktion A(s) statt zur Uebertragungsfunktion G(s)",
                           &Bildfunktion);

// Reads the picture name, -o, --format and the registered options, prepares a session and a
// canvas, lets the picture draw and saves the canvas in the chosen format.
int Render(const std::vector<std::string>& argumente) {
  if (argumente.empty()) return Falsch("render: welches Bild? (render --help)");
  if (argumente[0] == "--help" || argumente[0] == "-h") {
    RenderHilfe();
    return 0;
  }
  // The picture name must come first. "render -o a.png X" fails because -o is looked up as a
  // picture.
  auto bild = Bilder().find(argumente[0]);
  if (bild == Bilder().end()) return Falsch("render: unbekanntes Bild '" + argumente[0] + "'");

  Sitzung sitzung;
  Startwerte(sitzung);
  sitzung.slotLeser = SlotLeser({});
  std::string ausgabe;
  Bildformat format = Bildformat::Unbekannt;
  std::vector<std::string> eigene;
  for (size_t i = 1; i < argumente.size(); ++i) {
    const std::string& a = argumente[i];
    // A repeated -o or --format simply overwrites the earlier value.
    if (a == "-o") {
      if (i + 1 >= argumente.size()) return Falsch("render: -o braucht einen Dateinamen");
      ausgabe = argumente[++i];
      continue;
    }
    if (a == "--format") {
      if (i + 1 >= argumente.size()) return Falsch("render: --format braucht png, svg oder pdf");
      format = BildformatAusText(argumente[++i]);
      if (format == Bildformat::Unbekannt)
        return Falsch("render: --format erwartet png, svg oder pdf, nicht '" + argumente[i] + "'");
      continue;
    }
    auto opt = Optionen().find(a);
    if (opt == Optionen().end()) {
      // Any token that is neither -o, --format nor a registered option, even one starting with --,
      // is passed on to the picture in order. Pictures that take no arguments reject it through
      // KeineArgumente.
      eigene.push_back(a);
      continue;
    }
    std::string wert;
    if (!opt->second.wertname.empty()) {
      if (i + 1 >= argumente.size())
        return Falsch("render: " + a + " braucht einen Wert (" + opt->second.wertname + ")");
      wert = argumente[++i];
    }
    // Options act on the session in command-line order, all before the canvas is cleared, so the
    // scheme they set decides the background colour.
    std::string fehler = opt->second.funktion(sitzung, wert);
    if (!fehler.empty()) return Falsch("render: " + fehler);
  }
  if (ausgabe.empty()) return Falsch("render: -o DATEI.png fehlt");

  // An explicit --format beats the file ending. So "-o bild.svg" gives SVG, while "-o bild.svg
  // --format png" gives PNG.
  if (format == Bildformat::Unbekannt) format = BildformatAusName(ausgabe);
  if (format == Bildformat::Unbekannt) format = Bildformat::Png;

  Leinwand leinwand;
  // A PNG file is the pixels themselves; only SVG and PDF replay the drawing calls.
  leinwand.SpurAn(format != Bildformat::Png);
  leinwand.Leeren(Farbschema(sitzung.HellerGrund, sitzung.Farbanzeige).hintergrund);
  MeldungenAufStrom meldungen(stderr);
  BildKontext k{sitzung, leinwand, meldungen, eigene};
  // A nonzero status from the picture is returned as it is, and nothing is saved.
  if (int status = bild->second.funktion(k); status != 0) return status;

  std::string fehler;
  if (!BildSpeichern(leinwand, ausgabe, format, sitzung.einstellungen.Bildueberschrift, fehler)) {
    std::fprintf(stderr, "korvane-cli: %s\n", fehler.c_str());
    // A failed save prints the error text and returns 1.
    return 1;
  }
  return 0;
}

Befehl reg("render", RENDER_HILFE, &Render);

}  // namespace

RenderBild::RenderBild(const char* name, const char* hilfe, BildFunktion f) {
  Bilder()[name] = {hilfe, f};
}

BildOption::BildOption(const char* name, const char* wertname, const char* hilfe,
                       OptionsFunktion f) {
  Optionen()[name] = {wertname, hilfe, f};
}

// Helper for pictures without arguments: an empty list passes, otherwise the first extra token is
// named in the error.
int KeineArgumente(const BildKontext& k) {
  if (k.argumente.empty()) return 0;
  return Falsch("render: unbekanntes Argument '" + k.argumente[0] + "'");
}

}  // namespace korvane::cli
