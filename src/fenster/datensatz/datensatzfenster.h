#pragma once
// The data-set window: lists the 99 slots of the working folder with the
// caption and date of the data set stored in each, and reads, saves or deletes
// the slot the user picks. Slot 99 (KORVANE_XX.DAT) belongs to the program: it
// can be read, but neither saved to nor deleted.

#include <QFont>
#include <QString>
#include <QWidget>
#include <array>
#include <string>

#include "fenster/basis/festfenster.h"

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace korvane {

class Meldungen;
struct Sitzung;
struct TFarbschema;

inline constexpr int SLOTANZAHL = 99;  // slots 1..99; item 0 is "back without action"

// What one slot holds, as the list shows it.
struct TSlotEintrag {
  bool belegt = false;
  QString kennung;  // caption line of the file (line 3)
  QString datum;    // first 15 characters of line 4
};

// Reads the caption and date of the slot file at `pfad` for the list. A file
// that exists but cannot be opened is occupied, with "?" for its caption, so it
// is never overwritten without the warning.
TSlotEintrag LiesSlotEintrag(const std::string& pfad);

// The width an item of the slot list has for its text (right of the radio dot), and the
// fitting of its text into it: the list font (Letter Gothic), set closer or smaller where the
// text is longer.
int TextPlatz(const QRadioButton* r);
void TextEinpassen(QRadioButton* r, const QFont& schrift);

// The data-set window with the polynomial conversion; `TForm3` is the name the original program
// gives it.
class TForm3 : public Festfenster {
  Q_OBJECT

 public:
  enum class Modus { Keiner, Lesen, Speichern, Loeschen };

  // `ordner` is the folder of the slot files (empty: the working directory).
  TForm3(Sitzung& sitzung, Meldungen& meldungen, std::string ordner = {},
         QWidget* parent = nullptr);
  ~TForm3() override;

  void OeffneZumLesen();
  // `beschriftung` is the text of the main window's caption edit; it becomes
  // the data set's caption (padded and cut to 46 characters) before the list
  // is built.
  void OeffneZumSpeichern(const QString& beschriftung);
  void OeffneZumLoeschen();

  Modus modus() const { return modus_; }
  const TSlotEintrag& Slot(int j) const { return slots_[j]; }
  // Text of item i (0..99) of the slot list.
  QString Eintragstext(int i) const;

 signals:
  // A slot 1..99 was read; `status` is the LeseStatus of the reader (a damaged
  // file has brought the damaged-file defaults). The main window shows the
  // caption, date and G/A choice of the data set.
  void DatensatzGelesen(int status);
  // Geschlossen() (of the base) follows AUSFÜHREN and the title bar alike; the
  // main window then shows the block diagram.

 protected:
  bool SchliessenErlaubt() override;

 private:
  void Oeffnen(Modus m);
  void Aktivieren();
  void ListeAufbauen();
  void ZeichneSeitentext();
  void B_ausfuehrenClick();
  void Speichern(int i);
  void Loeschen(int i);
  TFarbschema Schema() const;

  Sitzung& sitzung_;
  Meldungen& meldungen_;
  std::string ordner_;
  Modus modus_ = Modus::Keiner;
  std::array<TSlotEintrag, SLOTANZAHL + 1> slots_{};

  QGroupBox* RGDatensaetze_ = nullptr;
  QButtonGroup* gruppe_ = nullptr;
  std::array<QRadioButton*, SLOTANZAHL + 1> eintraege_{};
  QPushButton* B_ausfuehren_ = nullptr;
};

}  // namespace korvane
