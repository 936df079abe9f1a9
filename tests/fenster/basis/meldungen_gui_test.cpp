// The message boxes on screen show the program's long texts line by line as they are laid out:
// no line wrapped, no blank dropped, every line inside the box.
#include "fenster/basis/meldungen_gui.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "core/datei/datensatzdatei.h"
#include "fenster/basis/zahleneingabe.h"

namespace korvane {
namespace {

// Records what the box showed. umbruch starts true, so a box that was never inspected fails the
// later EXPECT_FALSE(g.umbruch).
struct Gesehen {
  std::vector<std::string> zeilen;
  bool umbruch = true;
  std::vector<std::string> zuBreit;  // lines wider than the label or the label outside the box
};

// Answers the next box with `knopf` after noting what it shows.
void BeantworteNaechsteBox(Gesehen& g, const char* knopf) {
  // With a zero timeout the lambda runs from the event queue, which means it runs inside the modal
  // loop that Frage or Information start and block on. It captures g by reference, which holds
  // because the box call returns before g goes out of scope.
  QTimer::singleShot(0, [&g, knopf] {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    auto* text = box->findChild<QLabel*>("Meldungstext");
    ASSERT_NE(text, nullptr);
    g.umbruch = text->wordWrap();
    const QFontMetrics fm(text->font());
    // The label text is split at '\n', so the expected lines show each '\r' of the program's texts
    // turned into a line break. For example, the file message ends in two breaks and so yields two
    // empty lines.
    for (const QString& z : text->text().split('\n')) {
      g.zeilen.push_back(z.toStdString());
      // A line counts as too wide if its pixel width in the label's font exceeds the label's
      // width, or if the label's geometry is not inside the box.
      if (fm.horizontalAdvance(z) > text->width() || !box->rect().contains(text->geometry()))
        g.zuBreit.push_back(z.toStdString());
    }
    auto* b = box->findChild<QPushButton*>(knopf);
    ASSERT_NE(b, nullptr);
    // Clicking the named button closes the box, which returns control to the call that was waiting
    // on it.
    QTest::mouseClick(b, Qt::LeftButton);
  });
}

TEST(MeldungenFenster, LangeTexteZeileFuerZeileMitAllenBlanks) {
  struct Fall {
    const char* name;
    std::string text;
    bool frage;
    std::vector<std::string> zeilen;
  };
  // The range message is taken from the number check itself, so the box is tested with exactly the
  // text that check produces.
  const std::string bereich = PruefeZahltext("2E11", "%.9e", -1e10L, 1e10L).meldung;
  const Fall faelle[] = {
      {"Bereichsmeldung der Zahlenpruefung",
       bereich,
       false,
       {"Ihre Eingabe   2E11   liegt ausserhalb des zulässigen Wertebereiches!",
        std::string(23, ' ') + "-1.000000000E+010 <= Zahl <= 1.000000000E+010"}},
      {"Datei nicht geoeffnet",
       MeldungNichtGeoeffnet("KORVANE_XX.DAT"),
       false,
       {"Die Datei mit dem Namen  KORVANE_XX.DAT  konnte nicht geöffnet werden !", "", ""}},
      {"Ueberschreiben eines belegten Platzes",
       "Die Nummer  7  ist bereits mit Daten belegt. Der Text zu diesem Datensatz lautet:\r\r"
       "REGELKREIS MIT PT2___________________________\r"
       "erstellt oder zuletzt bearbeitet am   06.09.15_14:05\r\r"
       "> SOLLEN DIESE  ALTEN DATEN <   WIRKLICH DURCH DEN\r"
       "AKTUELLEN DATENSATZ  ÜBERSCHRIEBEN  UND DAMIT  > ENDGÜLTIG GELÖSCHT  WERDEN < ?",
       true,
       {"Die Nummer  7  ist bereits mit Daten belegt. Der Text zu diesem Datensatz lautet:", "",
        "REGELKREIS MIT PT2___________________________",
        "erstellt oder zuletzt bearbeitet am   06.09.15_14:05", "",
        "> SOLLEN DIESE  ALTEN DATEN <   WIRKLICH DURCH DEN",
        "AKTUELLEN DATENSATZ  ÜBERSCHRIEBEN  UND DAMIT  > ENDGÜLTIG GELÖSCHT  WERDEN < ?"}},
  };
  MeldungenFenster m;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Gesehen g;
    // The answer is queued before the call because Frage and Information do not return until the
    // box is answered.
    BeantworteNaechsteBox(g, f.frage ? "Nein" : "OK");
    if (f.frage)
      EXPECT_FALSE(m.Frage(f.text, "VORSICHT", true, true));
    else
      m.Information(f.text);
    EXPECT_EQ(g.zeilen, f.zeilen);
    EXPECT_FALSE(g.umbruch);
    // The streamed front() is only evaluated when the expectation fails, that is, when zuBreit is
    // not empty.
    EXPECT_TRUE(g.zuBreit.empty()) << g.zuBreit.front();
  }
}

TEST(MeldungenFenster, FrageMitJaUndNeinVorgabe) {
  MeldungenFenster m;
  Gesehen g;
  BeantworteNaechsteBox(g, "Ja");
  // The leading and trailing '\r' come out as an empty first line and an empty last line.
  EXPECT_TRUE(m.Frage("\rPROGRAMM     KORVANE    BEENDEN ?\r"));
  EXPECT_EQ(g.zeilen, (std::vector<std::string>{"", "PROGRAMM     KORVANE    BEENDEN ?", ""}));

  // Escape answers No whatever the default.
  QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
  EXPECT_FALSE(m.Frage("SICHER ?"));
}

}  // namespace
}  // namespace korvane
