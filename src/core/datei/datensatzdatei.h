#pragma once
// The data-set file: 82 lines of Windows-1252 text with CR LF, one field per
// line, in the slots KORVANE_01.DAT .. KORVANE_98.DAT and KORVANE_XX.DAT of the
// working folder.
//
// Reading and writing report through the Meldungen they are given and return
// what happened; they redraw nothing. The slot window then shows the read data
// set (G/A switch, block diagram); the several-data-set calculation just goes
// on with the next slot or stops.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "core/model/datensatz.h"
#include "core/plattform/meldungen.h"
#include "core/plattform/uhr.h"

namespace korvane {

inline constexpr int DATEIZEILEN = 82;
inline constexpr int SLOT_LETZTER_LAUF = 99;  // KORVANE_XX.DAT, written on quit
// A written file has about 2 KB (82 short lines); a longer caption typed by hand
// still fits. Anything larger is no data set and is not read into memory.
inline constexpr std::size_t MAX_DATEIGROESSE = 64 * 1024;

inline constexpr const char* DATEI_KOPFZEILE =
    ">>>DATENSATZ ERSTELLT ODER BEARBEITET MIT   KORVANE : VERSION = 07.01   STAND = 06.09.15  <<<";
inline constexpr const char* DATEI_WARNZEILE =
    "NEHMEN SIE KEINE MANUELLEN ÄNDERUNGEN AM DATENSATZ VOR !";
inline constexpr const char* DATEI_ENDEZEILE = ">>> ENDE DES KORVANE- DATENSATZES <<<";

// File name of slot n: "KORVANE_07.DAT" for 1..98, "KORVANE_XX.DAT" for 99 and
// above; empty for slot 0 (no file).
std::string Slotdateiname(int slot);

// Path of slot n in `ordner` (empty = the working directory). When the exact
// upper-case name is missing but a file differing only in case exists (copied
// from Windows), that file's path is returned, so reading and listing find it.
std::string Slotpfad(const std::string& ordner, int slot);

enum class LeseStatus {
  Ok,
  KeinSlot,        // slot 0: nothing read, nothing shown
  NichtGeoeffnet,  // information box shown, data set unchanged
  Beschaedigt,     // error box shown, damaged-file defaults applied (the caption
                   // edit then shows OHNE_BEZEICHNUNG)
  Abgewiesen,      // not a regular file (folder, pipe, device), larger than
                   // MAX_DATEIGROESSE or unreadable: the damaged-file error box,
                   // data set unchanged
};

struct LeseErgebnis {
  LeseStatus status = LeseStatus::Ok;
  int fehlerzeile = 0;  // damaged: the line (1..82) that was missing or did not convert
  bool ok() const { return status == LeseStatus::Ok; }
};

// ---- Pure text form (no files, no messages) -----------------------------

// The complete file content of `ds`: 82 lines, Windows-1252, every line ended
// by CR LF. Writes the fields as they are (datum, varblock, varpar included).
std::string DatensatzText(const TDatensatz& ds);

// Reads file content into `ds`. Lines may end in LF or CR LF; a missing final
// line end is accepted. On damage the damaged-file defaults are applied (what
// was read before stays) and the status is Beschaedigt. After a complete read
// the values are brought into their bounds (see the .cpp).
LeseErgebnis DatensatzAusText(std::string_view inhalt, TDatensatz& ds);

// ---- Files ----------------------------------------------------------------

enum class DateiLage {
  Ok,
  NichtGeoeffnet,  // missing or no access
  KeineDatei,      // a folder, a pipe, a device
  ZuGross,         // more than the limit; `inhalt` holds its first `grenze` bytes
  Lesefehler,
};
struct DateiInhalt {
  DateiLage lage = DateiLage::Ok;
  std::string inhalt;
};

// At most `grenze` bytes of the regular file at `pfad`. Never blocks: a pipe
// without a writer or a device is refused before anything is read.
DateiInhalt LiesBegrenzt(const std::string& pfad, std::size_t grenze);

// Reads the file at `pfad`; `name` is the name the messages show.
LeseErgebnis LiesDatensatzDatei(const std::string& pfad, const std::string& name, TDatensatz& ds,
                                Meldungen& meldungen);

// Reads slot n (0..99, above 98 the XX file) from `ordner`.
LeseErgebnis LiesSlot(const std::string& ordner, int slot, TDatensatz& ds, Meldungen& meldungen);

// The reader of the several-data-set pictures (`Sitzung::slotLeser`): slots of `ordner`, read as
// LiesSlot reads them, true when the data set is usable.
std::function<bool(int slot, TDatensatz& ds, Meldungen& meldungen)> SlotLeser(std::string ordner);

// Writes `ds` to `pfad` so that the old file is replaced only by a complete
// new one (temporary file in the same folder, then rename). A `pfad` that is a
// symbolic link is written through: its target is replaced that way and the
// link stays; a link whose target is missing or is no regular file is refused
// like a file that cannot be created. On success datum
// holds the new stamp and a half-set variable parameter (one of varblock,
// varpar 0) is cleared in `ds` too. On failure the information box is shown,
// the old file and `ds` stay as they were, and the result is false.
bool SchreibeDatensatzDatei(const std::string& pfad, const std::string& name, TDatensatz& ds,
                            const Zeitpunkt& jetzt, Meldungen& meldungen);

// Writes slot n (1..99) into `ordner`, always under the exact upper-case name.
bool SchreibeSlot(const std::string& ordner, int slot, TDatensatz& ds, const Zeitpunkt& jetzt,
                  Meldungen& meldungen);

// The data set of the last run, written by "BEENDEN".
inline bool SchreibeLetztenLauf(const std::string& ordner, TDatensatz& ds, const Zeitpunkt& jetzt,
                                Meldungen& meldungen) {
  return SchreibeSlot(ordner, SLOT_LETZTER_LAUF, ds, jetzt, meldungen);
}

// The message texts, for callers that report on their own.
std::string MeldungNichtAngelegt(const std::string& name);
std::string MeldungNichtGeoeffnet(const std::string& name);
std::string MeldungBeschaedigt(const std::string& name);

}  // namespace korvane
