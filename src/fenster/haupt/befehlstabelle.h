#pragma once
// The menus of the main window as two tables: the menus themselves (caption, object name, the
// menu they hang in) and one row per menu item (its menu, text, object name, the G/A choice it
// needs, whether the menu prelude runs first, and the picture it starts). The window builds its
// menu bar, enables the items by the G/A choice and dispatches the picture commands by looping
// over these rows.

#include <optional>
#include <vector>

#include "core/ablauf/rechnung.h"
#include "core/ablauf/sitzung.h"

namespace korvane {

// Menu commands, one per menu item.
enum class Befehl {
  Beenden,
  Info,
  DsEinlesen,
  DsAbspeichern,
  DsLoeschen,
  Ruecksetzen,
  TeilfunktionenAnzeigen,
  Ruecktransformation,
  Eia,
  Esa,
  Era,
  Sinus,
  Allgemein,
  Bode,
  Ortskurve,
  Nichols,
  PnPlan,
  Wurzelort,
  Entwurf,
  MonteCarlo,
  Polynom,
  UmrSumme,
  UmrProdukt,
  UmrPartialbruch,
  UmrZeitfunktion,
  MitEinheiten,
  OhneEinheiten,
  BodeMehrere,
  EiaMehrere,
  EsaMehrere,
  EraMehrere,
  FrequenzOmega,
  FrequenzF,
};

enum class Menue {
  Programm,
  Datensatz,
  Berechnung,
  Zeitverhalten,
  Eingeschwungen,
  Umrechnungen,
  Bildbereich,
  Einheiten,
  Mehrere,
  Frequenz,
  Keins,  // the menu bar itself, as the parent of the top menus
};

// The three top menus with a blank caption are shown only with the block diagram.
struct TMenuezeile {
  Menue menue;
  Menue eltern;
  const char* text;
  const char* objektname;
  bool leer;  // one of the blank-caption menus
};

// Which choice of the G/A radio group a command needs.
enum class Uefkt { Immer, NurG, NurA };

struct TBefehlszeile {
  Befehl befehl;
  Menue menue;
  const char* text;
  const char* objektname;
  Uefkt bedingung = Uefkt::Immer;
  bool trennerDavor = false;   // a separator before the item, where its branch leaves the last
  bool trennerDanach = false;  // a separator after the item, in its own menu
  // The picture the command starts (Blockbild: the window's own command), the kind of input of
  // a time response, and whether the picture compares the data sets listed in the heading.
  Ansicht bild = Ansicht::Blockbild;
  std::optional<Signalart> signal = std::nullopt;  // none: the command starts no time response
  bool mehrere = false;
};

// The menus in the order of the menu bar, parents before their submenus.
const std::vector<TMenuezeile>& Menuetabelle();
// The menu items in menu order.
const std::vector<TBefehlszeile>& Befehlstabelle();
const TBefehlszeile& Befehlszeile(Befehl b);
// The menus from the menu bar down to `m` (the top menu first).
std::vector<Menue> Menuepfad(Menue m);

}  // namespace korvane
