#include "core/datei/datensatzdatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "core/model/katalog.h"
#include "core/plattform/ansi.h"
#include "core/plattform/zahltext.h"

namespace korvane {

namespace fs = std::filesystem;

namespace {

// ---- Writing --------------------------------------------------------------

void Zeile(std::string& aus, std::string_view text) {
  aus.append(text);
  aus += "\r\n";
}

void Ganzzahlzeile(std::string& aus, int wert) {
  Zeile(aus, std::to_string(wert));
}

void Zahlzeile(std::string& aus, long double wert) {
  Zeile(aus, DateiZahl(wert));
}

// A caption is one line of the file: a line break inside it would shift every
// later field, so it is written as a blank.
std::string KennungAlsZeile(const std::string& kennung) {
  std::string k = kennung;
  std::replace(k.begin(), k.end(), '\r', ' ');
  std::replace(k.begin(), k.end(), '\n', ' ');
  return Utf8ZuWin1252(k, '?');
}

// ---- Reading --------------------------------------------------------------

// Hands out the lines of a file one by one, LF or CR LF ended.
class Zeilenleser {
 public:
  explicit Zeilenleser(std::string_view inhalt) : rest_(inhalt) {}

  // Next line without its line end; false at the end of the file.
  bool Naechste(std::string_view& zeile) {
    if (rest_.empty()) return false;
    ++nummer_;
    const std::size_t lf = rest_.find('\n');
    zeile = rest_.substr(0, lf);
    rest_ = lf == std::string_view::npos ? std::string_view{} : rest_.substr(lf + 1);
    if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
    return true;
  }
  int Nummer() const { return nummer_; }

 private:
  std::string_view rest_;
  int nummer_ = 0;
};

// Reads the fields line by line. Each read stores only a value that
// converted, so a damaged file leaves every field read before it intact; the
// first line that is missing or does not convert is remembered.
class Leser {
 public:
  explicit Leser(std::string_view inhalt) : zeilen_(inhalt) {}

  bool Text(std::string_view& z) {
    if (zeilen_.Naechste(z)) return true;
    fehlerzeile_ = zeilen_.Nummer() + 1;
    return false;
  }
  bool Ganzzahl(int& wert) {
    std::string_view z;
    if (!Text(z)) return false;
    const GanzzahlErgebnis e = TextZuGanzzahl(z);
    if (!e.ok || e.wert < INT_MIN || e.wert > INT_MAX) return Fehler();
    wert = static_cast<int>(e.wert);
    return true;
  }
  // Only "." is a decimal point; "nan", "inf" and overflows are no number.
  bool Zahl(long double& wert) {
    std::string_view z;
    if (!Text(z)) return false;
    const ZahlErgebnis e = TextZuZahl(z);
    if (!e.ok()) return Fehler();
    wert = e.wert;
    return true;
  }
  bool Typ(int& typ) {
    int t = 0;
    if (!Ganzzahl(t)) return false;
    if (!GueltigerTyp(t)) return Fehler();
    typ = t;
    return true;
  }
  int Fehlerzeile() const { return fehlerzeile_; }

 private:
  bool Fehler() {
    fehlerzeile_ = zeilen_.Nummer();
    return false;
  }
  Zeilenleser zeilen_;
  int fehlerzeile_ = 0;
};

bool LiesFelder(Leser& l, TDatensatz& ds) {
  std::string_view z;
  // Header and warning: their text is not compared, so an edited header reads.
  if (!l.Text(z) || !l.Text(z)) return false;
  if (!l.Text(z)) return false;
  ds.kennung = Win1252ZuUtf8(z);
  if (!l.Text(z)) return false;
  ds.datum = std::string(z.substr(0, 15));
  if (!l.Text(z)) return false;
  ds.uefkt = z == "true";  // exact and case-sensitive: "TRUE" means A(s)
  for (int n = 1; n <= KREISBLOECKE; ++n)
    if (!l.Typ(ds.teilfkt(n).typnr)) return false;
  for (int n = 1; n <= KREISBLOECKE; ++n) {
    TTeilfunktion& b = ds.teilfkt(n);
    const Twahl_typ& w = Katalogtyp(b.typnr);
    b.typname = w.typ;
    b.anzahl = w.anzpar;
    b.par_.fill(0.0L);
  }
  for (int n = 1; n <= KREISBLOECKE; ++n)
    for (int j = 1; j <= MAXPAR; ++j)
      if (!l.Zahl(ds.teilfkt(n).par(j))) return false;
  if (!l.Ganzzahl(ds.varblock) || !l.Ganzzahl(ds.varpar)) return false;
  for (int k = 1; k <= VARWERTE; ++k)
    if (!l.Zahl(ds.varwert(k))) return false;
  if (!l.Ganzzahl(ds.nzeit) || !l.Zahl(ds.tmin) || !l.Zahl(ds.tmax)) return false;
  if (!l.Ganzzahl(ds.nfreq) || !l.Zahl(ds.omin) || !l.Zahl(ds.omax)) return false;
  return l.Text(z);  // end marker: it must exist, its text is not compared
}

// A file can hold values the entry windows never let through (edited by
// hand, or from a foreign program). They are brought into the data set's
// bounds silently, the way the entry windows would have done it, so that no
// later calculation indexes out of range or divides by a zero-width range.
void InGrenzenBringen(TDatensatz& ds) {
  ds.nzeit = std::clamp(ds.nzeit, MIN_PUNKTE, MAX_PUNKTE);
  ds.nfreq = std::clamp(ds.nfreq, MIN_PUNKTE, MAX_PUNKTE);

  // Times within the entry bounds, ascending, never an empty range.
  constexpr long double ZEITGRENZE = 1e10L;
  ds.tmin = std::clamp(ds.tmin, -ZEITGRENZE, ZEITGRENZE);
  ds.tmax = std::clamp(ds.tmax, -ZEITGRENZE, ZEITGRENZE);
  if (ds.tmin > ds.tmax) std::swap(ds.tmin, ds.tmax);
  if (ds.tmin == ds.tmax) {
    const long double v = ds.tmin;
    if (v > 0) {
      ds.tmin = v * 0.999L;
      ds.tmax = v * 1.001L;
    } else if (v < 0) {
      ds.tmin = v * 1.001L;
      ds.tmax = v * 0.999L;
    } else {
      ds.tmax = 1e-6L;
    }
  }
  if (!(ds.tmin < ds.tmax)) {  // a subnormal time could still collapse
    ds.tmin = 0.0L;
    ds.tmax = TDatensatz{}.tmax;
  }

  // Frequencies as exact powers of ten, so that the calculation grid (from
  // omin and the decades) and the axes start at the same point.
  if (!(ds.omin > 0) || !(ds.omax > 0)) {
    const TDatensatz vorgabe;
    ds.omin = vorgabe.omin;
    ds.omax = vorgabe.omax;
  }
  int emin = static_cast<int>(
      RundeBegrenzt(std::log10(ds.omin), MIN_FREQ_EXP, MAX_FREQ_EXP, MIN_FREQ_EXP));
  int emax = static_cast<int>(
      RundeBegrenzt(std::log10(ds.omax), MIN_FREQ_EXP, MAX_FREQ_EXP, MAX_FREQ_EXP));
  if (emin > emax) std::swap(emin, emax);
  if (emin == emax) {
    emin = std::max(MIN_FREQ_EXP, emin - 1);
    emax = std::min(MAX_FREQ_EXP, emax + 1);
  }
  ds.omin_exp = emin;
  ds.omax_exp = emax;
  ds.dekaden = emax - emin;
  ds.omin = Zehnerpotenz(emin);
  ds.omax = Zehnerpotenz(emax);

  // The variable parameter must name a parameter the entry window could
  // have marked: a loop block that is not "E I N S", within its parameters.
  const bool gueltig = ds.varblock >= 1 && ds.varblock <= KREISBLOECKE && ds.varpar >= 1 &&
                       ds.varpar <= MAXPAR && ds.varpar <= ds.teilfkt(ds.varblock).anzahl &&
                       ds.teilfkt(ds.varblock).typnr != 1;
  if (!gueltig) {
    ds.varblock = 0;
    ds.varpar = 0;
  }
}

// ---- Files ----------------------------------------------------------------

bool GleichOhneGross(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

fs::path ImOrdner(const std::string& ordner, const std::string& name) {
  return ordner.empty() ? fs::path(name) : fs::path(ordner) / name;
}

bool AllesSchreiben(int fd, std::string_view daten) {
  while (!daten.empty()) {
    const ssize_t n = ::write(fd, daten.data(), daten.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    daten.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Access rights for the new file: those of the file it replaces, else what
// a plainly created file would get.
mode_t Zugriffsrechte(const std::string& pfad) {
  struct stat st;
  if (::stat(pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
  const mode_t maske = ::umask(0);
  ::umask(maske);
  return 0666 & ~maske;
}

// A file the user may not write is not replaced by a new one, although the folder would allow
// the rename: the access check refuses it for an ordinary user, and a file without any write
// bit counts as write-protected for everyone (also for the administrator, whom the access
// check lets pass).
bool Schreibgeschuetzt(const std::string& pfad) {
  struct stat st;
  if (::stat(pfad.c_str(), &st) != 0) return false;  // not there yet: it is created
  return (st.st_mode & 0222) == 0 || ::access(pfad.c_str(), W_OK) != 0;
}

// Flushes the folder entry of a rename to the disk; a failure here loses
// nothing that the rename has not already made visible.
void OrdnerSichern(const std::string& pfad) {
  fs::path ordner = fs::path(pfad).parent_path();
  if (ordner.empty()) ordner = ".";
  const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// Writes `inhalt` to a temporary file beside `pfad` and renames it over
// `pfad`. Every step is checked; on failure the temporary file is removed and
// the old file is untouched.
bool SicherErsetzen(const std::string& pfad, std::string_view inhalt) {
  std::vector<char> vorlage(pfad.begin(), pfad.end());
  const std::string endung = ".XXXXXX";
  vorlage.insert(vorlage.end(), endung.begin(), endung.end());
  vorlage.push_back('\0');
  const mode_t rechte = Zugriffsrechte(pfad);
  const int fd = ::mkstemp(vorlage.data());
  if (fd < 0) return false;
  const std::string temp(vorlage.data());
  bool ok = ::fchmod(fd, rechte) == 0;
  ok = ok && AllesSchreiben(fd, inhalt);
  ok = ok && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && std::rename(temp.c_str(), pfad.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  OrdnerSichern(pfad);
  return true;
}

// The file a write goes to: `pfad` itself, or the target of the link `pfad` is,
// so that replacing it leaves the link in place. Empty when the link leads
// nowhere a data set can be written.
std::string Schreibziel(const std::string& pfad) {
  std::error_code fehler;
  if (!fs::is_symlink(pfad, fehler)) return pfad;
  char* echt = ::realpath(pfad.c_str(), nullptr);
  if (!echt) return {};
  const std::string ziel(echt);
  std::free(echt);
  return fs::is_regular_file(ziel, fehler) ? ziel : std::string{};
}

}  // namespace

DateiInhalt LiesBegrenzt(const std::string& pfad, std::size_t grenze) {
  DateiInhalt erg;
  // O_NONBLOCK: opening a pipe without a writer would otherwise wait for one.
  const int fd = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    erg.lage = DateiLage::NichtGeoeffnet;
    return erg;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    erg.lage = DateiLage::KeineDatei;
    return erg;
  }
  // One byte beyond the limit tells a file of exactly `grenze` bytes from a
  // longer one, also when the size changes while it is read.
  erg.inhalt.resize(grenze + 1);
  std::size_t gelesen = 0;
  while (gelesen < erg.inhalt.size()) {
    const ssize_t n = ::read(fd, erg.inhalt.data() + gelesen, erg.inhalt.size() - gelesen);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      erg.lage = DateiLage::Lesefehler;
      break;
    }
    if (n == 0) break;
    gelesen += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (gelesen > grenze) {
    erg.lage = DateiLage::ZuGross;
    gelesen = grenze;
  }
  erg.inhalt.resize(gelesen);
  return erg;
}

std::string Slotdateiname(int slot) {
  if (slot <= 0) return {};
  if (slot >= SLOT_LETZTER_LAUF) return "KORVANE_XX.DAT";
  char puffer[32];
  std::snprintf(puffer, sizeof puffer, "KORVANE_%02d.DAT", slot);
  return puffer;
}

std::string Slotpfad(const std::string& ordner, int slot) {
  const std::string name = Slotdateiname(slot);
  if (name.empty()) return {};
  const fs::path genau = ImOrdner(ordner, name);
  std::error_code fehler;
  if (fs::exists(genau, fehler)) return genau.string();
  // Files copied from Windows may arrive as korvane_07.dat.
  for (fs::directory_iterator it(ordner.empty() ? fs::path(".") : fs::path(ordner), fehler), ende;
       !fehler && it != ende; it.increment(fehler)) {
    const std::string kandidat = it->path().filename().string();
    if (GleichOhneGross(kandidat, name) && it->is_regular_file(fehler))
      return ImOrdner(ordner, kandidat).string();
  }
  return genau.string();
}

std::string DatensatzText(const TDatensatz& ds) {
  std::string aus;
  aus.reserve(DATEIZEILEN * 25);
  Zeile(aus, Utf8ZuWin1252(DATEI_KOPFZEILE));
  Zeile(aus, Utf8ZuWin1252(DATEI_WARNZEILE));
  Zeile(aus, KennungAlsZeile(ds.kennung));
  Zeile(aus, ds.datum);
  Zeile(aus, ds.uefkt ? "true" : "false");
  for (int n = 1; n <= KREISBLOECKE; ++n) Ganzzahlzeile(aus, ds.teilfkt(n).typnr);
  for (int n = 1; n <= KREISBLOECKE; ++n)
    for (int j = 1; j <= MAXPAR; ++j) Zahlzeile(aus, ds.teilfkt(n).par(j));
  Ganzzahlzeile(aus, ds.varblock);
  Ganzzahlzeile(aus, ds.varpar);
  for (int k = 1; k <= VARWERTE; ++k) Zahlzeile(aus, ds.varwert(k));
  Ganzzahlzeile(aus, ds.nzeit);
  Zahlzeile(aus, ds.tmin);
  Zahlzeile(aus, ds.tmax);
  Ganzzahlzeile(aus, ds.nfreq);
  Zahlzeile(aus, ds.omin);
  Zahlzeile(aus, ds.omax);
  Zeile(aus, DATEI_ENDEZEILE);
  return aus;
}

LeseErgebnis DatensatzAusText(std::string_view inhalt, TDatensatz& ds) {
  LeseErgebnis erg;
  Leser leser(inhalt);
  if (!LiesFelder(leser, ds)) {
    DefektwerteSetzen(ds);
    erg.status = LeseStatus::Beschaedigt;
    erg.fehlerzeile = leser.Fehlerzeile();
    return erg;
  }
  InGrenzenBringen(ds);
  return erg;
}

std::string MeldungNichtAngelegt(const std::string& name) {
  return "Die Datei mit dem Namen  " + name + "  konnte nicht angelegt werden !\r\r";
}

std::string MeldungNichtGeoeffnet(const std::string& name) {
  return "Die Datei mit dem Namen  " + name + "  konnte nicht geöffnet werden !\r\r";
}

std::string MeldungBeschaedigt(const std::string& name) {
  return "Beim Lesen der Datei mit dem Namen  " + name + "  trat ein Fehler auf :\r\r" +
         "   Der Datensatz ist fehlerhaft / nicht vollständig / beschädigt !";
}

LeseErgebnis LiesDatensatzDatei(const std::string& pfad, const std::string& name, TDatensatz& ds,
                                Meldungen& meldungen) {
  const DateiInhalt datei = LiesBegrenzt(pfad, MAX_DATEIGROESSE);
  switch (datei.lage) {
    case DateiLage::Ok:
      break;
    case DateiLage::NichtGeoeffnet:
      meldungen.Information(MeldungNichtGeoeffnet(name));
      return {LeseStatus::NichtGeoeffnet, 0};
    case DateiLage::KeineDatei:
    case DateiLage::ZuGross:
    case DateiLage::Lesefehler:
      // Nothing of it was taken over, so the data set stays as it was.
      meldungen.Fehler(MeldungBeschaedigt(name));
      return {LeseStatus::Abgewiesen, 0};
  }
  const LeseErgebnis erg = DatensatzAusText(datei.inhalt, ds);
  if (erg.status == LeseStatus::Beschaedigt) meldungen.Fehler(MeldungBeschaedigt(name));
  return erg;
}

LeseErgebnis LiesSlot(const std::string& ordner, int slot, TDatensatz& ds, Meldungen& meldungen) {
  if (slot <= 0) return {LeseStatus::KeinSlot, 0};
  return LiesDatensatzDatei(Slotpfad(ordner, slot), Slotdateiname(slot), ds, meldungen);
}

std::function<bool(int slot, TDatensatz& ds, Meldungen& meldungen)> SlotLeser(std::string ordner) {
  return [ordner = std::move(ordner)](int slot, TDatensatz& ds, Meldungen& meldungen) {
    return LiesSlot(ordner, slot, ds, meldungen).ok();
  };
}

bool SchreibeDatensatzDatei(const std::string& pfad, const std::string& name, TDatensatz& ds,
                            const Zeitpunkt& jetzt, Meldungen& meldungen) {
  // The stamp and the cleared half-set variable parameter go into the data
  // set only once the file is safely in place.
  TDatensatz geschrieben = ds;
  geschrieben.datum = Datumsstempel(jetzt);
  if (geschrieben.varblock == 0 || geschrieben.varpar == 0) {
    geschrieben.varblock = 0;
    geschrieben.varpar = 0;
  }
  const std::string ziel = Schreibziel(pfad);
  if (ziel.empty() || Schreibgeschuetzt(ziel) ||
      !SicherErsetzen(ziel, DatensatzText(geschrieben))) {
    meldungen.Information(MeldungNichtAngelegt(name));
    return false;
  }
  ds.datum = geschrieben.datum;
  ds.varblock = geschrieben.varblock;
  ds.varpar = geschrieben.varpar;
  return true;
}

bool SchreibeSlot(const std::string& ordner, int slot, TDatensatz& ds, const Zeitpunkt& jetzt,
                  Meldungen& meldungen) {
  const std::string name = Slotdateiname(slot);
  return SchreibeDatensatzDatei(ImOrdner(ordner, name).string(), name, ds, jetzt, meldungen);
}

}  // namespace korvane
