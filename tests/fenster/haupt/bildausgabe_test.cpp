// Saving, printing and exporting the values of the picture on screen, and the two analysis
// buttons, through the main window.
#include "fenster/haupt/bildausgabe.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/cli_lauf.h"
#include "core/datei/datensatzdatei.h"
#include "fenster/haupt/hauptfenster.h"

namespace korvane {
namespace {

// Reads the whole file as raw bytes; a missing or unreadable file gives an empty string, so the
// checks that follow fail instead of throwing.
std::string Inhalt(const std::filesystem::path& p) {
  std::ifstream ein(p, std::ios::binary);
  std::stringstream s;
  s << ein.rdbuf();
  return s.str();
}

// Fixture with a main window over a session whose first block is type 16. Every save dialog is
// replaced by dateiWahl, so a test picks its target by setting datei before it triggers an action.
class Ausgabe : public ::testing::Test {
 protected:
  Ausgabe() {
    Startwerte(s);
    SetzeTyp(s.ds, 1, 16);  // PT2, ω0 = 1, D = 0.5
    s.ds.teilfkt(1).par(1) = 1.0L;
    s.ds.teilfkt(1).par(2) = 1.0L;
    s.ds.teilfkt(1).par(3) = 0.5L;
    haupt = std::make_unique<Hauptfenster>(s, meldungen);
    ausgabe = haupt->findChild<Bildausgabe*>("Bildausgabe");
    // The process id in the folder name keeps concurrently running test processes apart. The
    // destructor removes the whole folder.
    ordner =
        std::filesystem::temp_directory_path() / ("korvane_ausgabe_" + std::to_string(::getpid()));
    std::filesystem::create_directories(ordner);
    // The lambda reads datei when it is called, not when it is created, so each later assignment
    // to datei takes effect. It also keeps the suggested path the window passed in, which
    // BodeAlsSvgUndPdf checks.
    ausgabe->dateiWahl = [this](const QString&, const QString& vorschlag, const QString&) {
      vorgeschlagen = vorschlag;
      return QString::fromStdString((ordner / datei).string());
    };
  }
  ~Ausgabe() override { std::filesystem::remove_all(ordner); }
  void Ausloesen(const char* name) { haupt->findChild<QAction*>(name)->trigger(); }

  Sitzung s;
  MeldungsProtokoll meldungen;
  std::unique_ptr<Hauptfenster> haupt;
  Bildausgabe* ausgabe = nullptr;
  std::filesystem::path ordner;
  std::string datei;
  QString vorgeschlagen;
};

TEST_F(Ausgabe, KontextmenueUndTasten) {
  auto* flaeche = haupt->findChild<QWidget*>("Zeichenflaeche");
  ASSERT_NE(flaeche, nullptr);
  EXPECT_EQ(flaeche->contextMenuPolicy(), Qt::ActionsContextMenu);
  // The three actions come in a fixed order. Only the first two carry standard shortcuts.
  ASSERT_EQ(flaeche->actions().size(), 3);
  EXPECT_EQ(flaeche->actions()[0]->text(), "Bild speichern …");
  EXPECT_EQ(flaeche->actions()[1]->text(), "Drucken …");
  EXPECT_EQ(flaeche->actions()[2]->text(), "Werte speichern …");
  EXPECT_EQ(flaeche->actions()[0]->shortcut(), QKeySequence(QKeySequence::Save));
  EXPECT_EQ(flaeche->actions()[1]->shortcut(), QKeySequence(QKeySequence::Print));
}

TEST_F(Ausgabe, BodeAlsSvgUndPdf) {
  haupt->Ausfuehren(Befehl::Bode);
  ASSERT_EQ(s.schirm.Ansicht, Ansicht::Bode);
  datei = "bode.svg";
  Ausloesen("A_BildSpeichern");
  const std::string svg = Inhalt(ordner / "bode.svg");
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  for (const char* text : {"BETRAG / dB", "WINKEL / °", "BODE-DIAGRAMM [ EXAKT BERECHNET AN"})
    EXPECT_NE(svg.find(text), std::string::npos) << text;
  // The next dialog starts in the folder of this file.
  EXPECT_EQ(ausgabe->Ordner().toStdString(), ordner.string());

  datei = "bode.pdf";
  Ausloesen("A_BildSpeichern");
  // The second dialog's suggestion must start in the folder remembered from the first save.
  EXPECT_TRUE(vorgeschlagen.startsWith(QString::fromStdString(ordner.string())));
  const std::string pdf = Inhalt(ordner / "bode.pdf");
  EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
  // Texts are set in the canvas fonts, not drawn as pixels.
  EXPECT_NE(pdf.find("/BaseFont /LiberationSans"), std::string::npos);

  // A name without an extension is saved as PNG with ".png" appended. substr(1, 3) skips the first
  // byte of the PNG signature.
  datei = "ohne_endung";
  Ausloesen("A_BildSpeichern");
  EXPECT_EQ(Inhalt(ordner / "ohne_endung.png").substr(1, 3), "PNG");
  EXPECT_TRUE(meldungen.leer());
}

TEST_F(Ausgabe, WerteWieKorvaneCli) {
  haupt->Ausfuehren(Befehl::Esa);
  ASSERT_EQ(s.schirm.Ansicht, Ansicht::Zeit);
  datei = "werte.csv";
  Ausloesen("A_WerteSpeichern");
  const std::filesystem::path ds = ordner / "pt2.dat";
  // The data set is written in the text form the CLI reads, so both compute from the same values.
  // The CSV must equal the stdout of "time … --input step" byte for byte.
  std::ofstream(ds, std::ios::binary) << DatensatzText(s.ds);
  const CliLauf l = StarteCli("time " + ds.string() + " --input step");
  ASSERT_EQ(l.status, 0) << l.fehler;
  EXPECT_EQ(Inhalt(ordner / "werte.csv"), l.aus);

  haupt->Ausfuehren(Befehl::Bode);
  datei = "bode.csv";
  Ausloesen("A_WerteSpeichern");
  // After switching to Bode, the same action writes what the freq command prints.
  EXPECT_EQ(Inhalt(ordner / "bode.csv"), StarteCli("freq " + ds.string()).aus);
}

TEST_F(Ausgabe, VollesZielWirdGemeldet) {
  // A target that takes nothing (a full disk: links to /dev/full) is reported in German; nothing
  // claims success.
  haupt->Ausfuehren(Befehl::Bode);
  // name[5] picks the action: "voll.png"[5] is 'p', so it saves the picture; "voll.csv"[5] is 'c',
  // so it saves the values.
  for (const char* name : {"voll.png", "voll.csv"}) {
    // Each name is a symlink to /dev/full, where every write fails for lack of space. Emptying the
    // messages first lets exactly one report per file be counted.
    std::filesystem::create_symlink("/dev/full", ordner / name);
    datei = name;
    meldungen.leeren();
    Ausloesen(name[5] == 'p' ? "A_BildSpeichern" : "A_WerteSpeichern");
    ASSERT_EQ(meldungen.meldungen.size(), 1u) << name;
    EXPECT_EQ(meldungen.meldungen[0].text,
              "Die Datei  " + (ordner / name).string() +
                  "  konnte nicht geschrieben werden (kein Platz mehr auf dem Datenträger). Eine "
                  "schon vorhandene Datei dieses Namens ist unverändert.")
        << name;
  }
}

TEST_F(Ausgabe, DruckenAufDemSeitenformat) {
  haupt->Ausfuehren(Befehl::Bode);
  const std::string pfad = (ordner / "druck.pdf").string();
  // The print dialog returns true as if confirmed and sends grayscale PDF output to a file, so
  // printing can be checked without a printer.
  ausgabe->druckDialog = [&](QPrinter& drucker) {
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(QString::fromStdString(pfad));
    drucker.setColorMode(QPrinter::GrayScale);
    return true;
  };
  Ausloesen("A_Drucken");
  // rfind with start 0 only matches at the very beginning, so this checks that the file starts
  // with "%PDF".
  EXPECT_EQ(Inhalt(pfad).rfind("%PDF", 0), 0u);
  EXPECT_TRUE(meldungen.leer());
}

TEST_F(Ausgabe, KennwerteUndStabilitaetsTestsImFenster) {
  haupt->Ausfuehren(Befehl::Esa);
  QPushButton* fuenf = haupt->Optionsknopf(OK_BFKT5);
  EXPECT_EQ(fuenf->text(), "Kennwerte");
  EXPECT_TRUE(fuenf->isEnabled());
  // Clicking button 5 in the time view shows a status hint. The status-bar click then returns to
  // the time plot with the value marks on.
  haupt->OptionsknopfClick(OK_BFKT5);
  EXPECT_TRUE(haupt->Statustext().contains("ZURÜCK ZUR LETZTEN GRAFIK"));
  haupt->Sbar_klick();
  EXPECT_EQ(s.schirm.Ansicht, Ansicht::Zeit);
  EXPECT_TRUE(haupt->steuerung().plot().Kennwertmarken);

  haupt->Ausfuehren(Befehl::Bode);
  EXPECT_EQ(haupt->Optionsknopf(OK_BFKT2)->text(), "Stabilitäts-Tests");
  // In the Bode view, button 2 switches on the margin marks.
  haupt->OptionsknopfClick(OK_BFKT2);
  EXPECT_TRUE(haupt->steuerung().plot().Reservenmarken);
  EXPECT_TRUE(meldungen.leer());
}

}  // namespace
}  // namespace korvane
