/*
 * Holds the main window's menu structure as two static tables: menus with their parent menu, and
 * commands with the menu they sit in, caption, object name, separators, condition, view, signal
 * and whether they work on several data sets. Each table is built once on the first call and
 * returned by reference. Befehlszeile finds a command's row by linear search, and Menuepfad walks
 * parent links from a menu up to the top. Rows appear in the order they are listed, and nothing in
 * this code changes them after they are built.
 */
#include "fenster/haupt/befehlstabelle.h"

#include <algorithm>
#include <cassert>

#include "core/ablauf/rechnung.h"

namespace korvane {

// Each row names a menu and its parent; Keins as the parent marks a top-level menu, and a menu can
// sit inside another, as Bildbereich inside UMRECHNUNGEN. Captions keep their padding blanks. The
// last three rows have a blank caption and an object name and carry true in their last field.
const std::vector<TMenuezeile>& Menuetabelle() {
  // A function-local static is initialised once, on the first call, even when several threads call
  // at once; the returned reference stays valid to the end of the run.
  static const std::vector<TMenuezeile> tabelle = {
      {Menue::Programm, Menue::Keins, "PROGRAMM", "", false},
      {Menue::Datensatz, Menue::Keins, "  DATENSATZ    ", "", false},
      {Menue::Berechnung, Menue::Keins, "  BERECHNUNG WÄHLEN    ", "", false},
      {Menue::Zeitverhalten, Menue::Berechnung, "ZEITVERHALTEN", "", false},
      {Menue::Eingeschwungen, Menue::Berechnung, "EINGESCHWUNGENER ZUSTAND", "", false},
      {Menue::Umrechnungen, Menue::Keins, "  UMRECHNUNGEN  ", "", false},
      {Menue::Bildbereich, Menue::Umrechnungen, "AUS DER FUNKTION IM BILDBEREICH", "", false},
      {Menue::Einheiten, Menue::Keins, "   ", "Menue_einheiten", true},
      {Menue::Mehrere, Menue::Keins, "   ", "Menue_mehrere", true},
      {Menue::Frequenz, Menue::Keins, "   ", "Menue_frequenz", true},
  };
  return tabelle;
}

// Designated initializers let each row name only the fields it sets; the others keep their member
// defaults. The using aliases only shorten the rows.
const std::vector<TBefehlszeile>& Befehlstabelle() {
  using B = Befehl;
  using M = Menue;
  using U = Uefkt;
  using A = Ansicht;
  using S = Signalart;
  // Each Befehl may appear only once: Befehlszeile returns the first matching row, so a later row
  // for the same Befehl would never be found.
  static const std::vector<TBefehlszeile> tabelle = {
      {.befehl = B::Beenden, .menue = M::Programm, .text = "BEENDEN", .objektname = "M_Beenden"},
      {.befehl = B::Info,
       .menue = M::Programm,
       .text = "INFO  ZUM PROGRAMM",
       .objektname = "M_Info",
       .trennerDavor = true},
      {.befehl = B::DsEinlesen,
       .menue = M::Datensatz,
       .text = "EINLESEN",
       .objektname = "M_Einlesen"},
      {.befehl = B::DsAbspeichern,
       .menue = M::Datensatz,
       .text = "ABSPEICHERN",
       .objektname = "M_Abspeichern"},
      {.befehl = B::DsLoeschen,
       .menue = M::Datensatz,
       .text = "ENDGÜLTIG  LÖSCHEN",
       .objektname = "M_Loeschen"},
      {.befehl = B::Ruecksetzen,
       .menue = M::Datensatz,
       .text = "ALLE   TEILFUNKTIONEN   RÜCKSETZEN",
       .objektname = "M_Ruecksetzen",
       .trennerDavor = true},
      {.befehl = B::TeilfunktionenAnzeigen,
       .menue = M::Datensatz,
       .text = "AKTUELLE   TEILFUNKTIONEN    ANZEIGEN",
       .objektname = "M_Teilfunktionen",
       .trennerDavor = true,
       .trennerDanach = true},
      {.befehl = B::Ruecktransformation,
       .menue = M::Zeitverhalten,
       .text = "RÜCKTRANSFORMATION  VON  A(s)",
       .objektname = "M_Ruecktransformation",
       .bedingung = U::NurA,
       .bild = A::Zeit,
       .signal = S::Impuls},
      {.befehl = B::Eia,
       .menue = M::Zeitverhalten,
       .text = "EINHEITS-IMPULS-ANTWORT [ EIA ]",
       .objektname = "M_EIA",
       .bedingung = U::NurG,
       .bild = A::Zeit,
       .signal = S::Impuls},
      {.befehl = B::Esa,
       .menue = M::Zeitverhalten,
       .text = "EINHEITS-SPRUNG-ANTWORT [ ESA ]",
       .objektname = "M_ESA",
       .bedingung = U::NurG,
       .bild = A::Zeit,
       .signal = S::Sprung},
      {.befehl = B::Era,
       .menue = M::Zeitverhalten,
       .text = "EINHEITS-RAMPEN-ANTWORT [ ERA ]",
       .objektname = "M_ERA",
       .bedingung = U::NurG,
       .bild = A::Zeit,
       .signal = S::Rampe},
      // The input commands open their input panel first; the window starts the time plot after
      // "EINGABE  BEENDEN".
      {.befehl = B::Sinus,
       .menue = M::Zeitverhalten,
       .text = "ANTWORT AUF SINUS- SIGNAL",
       .objektname = "M_Sinus",
       .bedingung = U::NurG,
       .signal = S::Sinus},
      {.befehl = B::Allgemein,
       .menue = M::Zeitverhalten,
       .text = "ANTWORT AUF ALLGEMEINES SIGNAL",
       .objektname = "M_Allgemein",
       .bedingung = U::NurG,
       .signal = S::Allgemein},
      {.befehl = B::Bode,
       .menue = M::Eingeschwungen,
       .text = "BODE-DIAGRAMM",
       .objektname = "M_Bode",
       .trennerDavor = true,
       .bild = A::Bode},
      {.befehl = B::Ortskurve,
       .menue = M::Eingeschwungen,
       .text = "ORTSKURVE",
       .objektname = "M_Ortskurve",
       .bild = A::Ortskurve},
      {.befehl = B::Nichols,
       .menue = M::Eingeschwungen,
       .text = "NICHOLS-DIAGRAMM",
       .objektname = "M_Nichols",
       .bild = A::Nichols},
      {.befehl = B::PnPlan,
       .menue = M::Berechnung,
       .text = "PLAN DER POL- UND NULLSTELLEN  [ PN-PLAN ]",
       .objektname = "M_PnPlan",
       .trennerDavor = true,
       .bild = A::PnPlan},
      {.befehl = B::Wurzelort,
       .menue = M::Berechnung,
       .text = "WURZELORTSKURVE",
       .objektname = "M_Wurzelort",
       .bedingung = U::NurG,
       .bild = A::Wurzelort},
      {.befehl = B::Entwurf,
       .menue = M::Berechnung,
       .text = "ENTWURF",
       .objektname = "M_Entwurf",
       .bedingung = U::NurG},
      {.befehl = B::MonteCarlo,
       .menue = M::Berechnung,
       .text = "MONTE-CARLO-ANALYSE",
       .objektname = "M_MonteCarlo",
       .bedingung = U::NurG,
       .trennerDavor = true},
      {.befehl = B::Polynom,
       .menue = M::Umrechnungen,
       .text = "POLYNOM [ SUMMENFORM <---> PRODUKTFORM ]",
       .objektname = "M_Polynom"},
      {.befehl = B::UmrSumme,
       .menue = M::Bildbereich,
       .text = "IN DER SUMMENFORM",
       .objektname = "M_UmrSumme",
       .trennerDavor = true},
      {.befehl = B::UmrProdukt,
       .menue = M::Bildbereich,
       .text = "IN DER PRODUKTFORM",
       .objektname = "M_UmrProdukt"},
      {.befehl = B::UmrPartialbruch,
       .menue = M::Bildbereich,
       .text = "ALS PARTIAL-BRUCH-ZERLEGUNG",
       .objektname = "M_UmrPartialbruch"},
      {.befehl = B::UmrZeitfunktion,
       .menue = M::Umrechnungen,
       .text = "AUS DER ZEITFUNKTION",
       .objektname = "M_UmrZeitfunktion",
       .trennerDavor = true},
      {.befehl = B::MitEinheiten,
       .menue = M::Einheiten,
       .text = "Größen  MIT EINHEITEN  anzeigen",
       .objektname = "M_MitEinheiten"},
      {.befehl = B::OhneEinheiten,
       .menue = M::Einheiten,
       .text = "Größen OHNE EINHEITEN  anzeigen",
       .objektname = "M_OhneEinheiten"},
      {.befehl = B::BodeMehrere,
       .menue = M::Mehrere,
       .text = "BODE-DIAGRAMM ( mehrere Datensätze )",
       .objektname = "M_BodeMehrere",
       .bedingung = U::NurG,
       .bild = A::Bode,
       .mehrere = true},
      {.befehl = B::EiaMehrere,
       .menue = M::Mehrere,
       .text = "EIA ( mehrere Datensätze )",
       .objektname = "M_EiaMehrere",
       .bedingung = U::NurG,
       .bild = A::Zeit,
       .signal = S::Impuls,
       .mehrere = true},
      {.befehl = B::EsaMehrere,
       .menue = M::Mehrere,
       .text = "ESA ( mehrere Datensätze )",
       .objektname = "M_EsaMehrere",
       .bedingung = U::NurG,
       .bild = A::Zeit,
       .signal = S::Sprung,
       .mehrere = true},
      {.befehl = B::EraMehrere,
       .menue = M::Mehrere,
       .text = "ERA ( mehrere Datensätze )",
       .objektname = "M_EraMehrere",
       .bedingung = U::NurG,
       .bild = A::Zeit,
       .signal = S::Rampe,
       .mehrere = true},
      {.befehl = B::FrequenzOmega,
       .menue = M::Frequenz,
       .text = "FREQUENZGÄNGE als Funktion von OMEGA ",
       .objektname = "M_FrequenzOmega"},
      {.befehl = B::FrequenzF,
       .menue = M::Frequenz,
       .text = "FREQUENZGÄNGE als Funktion der FREQUENZ",
       .objektname = "M_FrequenzF"},
  };
  return tabelle;
}

// Linear search over the command table; the assert checks, in builds that keep asserts, that b has
// a row.
const TBefehlszeile& Befehlszeile(Befehl b) {
  const auto& t = Befehlstabelle();
  auto it = std::find_if(t.begin(), t.end(), [b](const TBefehlszeile& z) { return z.befehl == b; });
  assert(it != t.end());
  return *it;
}

// Builds the path from the top menu down to m: each step puts the current menu at the front and
// moves on to its parent. Example: Bildbereich gives Umrechnungen, Bildbereich; Zeitverhalten
// gives Berechnung, Zeitverhalten; Keins gives an empty path.
std::vector<Menue> Menuepfad(Menue m) {
  std::vector<Menue> pfad;
  while (m != Menue::Keins) {
    pfad.insert(pfad.begin(), m);
    const auto& t = Menuetabelle();
    auto it = std::find_if(t.begin(), t.end(), [m](const TMenuezeile& z) { return z.menue == m; });
    // A menu missing from the table ends the walk as if it were top-level, so the path starts with
    // it.
    m = it == t.end() ? Menue::Keins : it->eltern;
  }
  return pfad;
}

}  // namespace korvane
