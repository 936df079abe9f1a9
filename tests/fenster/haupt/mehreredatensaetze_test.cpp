// The several-data-set pictures in the main window, with slot files of a temporary folder: the
// header and the block table after the list was drawn and after it was refused.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QAction>
#include <QLineEdit>
#include <QRadioButton>
#include <filesystem>

#include "core/ablauf/sitzung.h"
#include "core/datei/datensatzdatei.h"
#include "core/model/katalog.h"
#include "core/plattform/meldungen.h"
#include "fenster/haupt/hauptfenster.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

class MehrereDatensaetze : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string vorlage = (fs::temp_directory_path() / "korvane_mehrere_XXXXXX").string();
    ASSERT_NE(mkdtemp(vorlage.data()), nullptr);
    ordner = vorlage;
    s.uhr.Setze({2015, 9, 6, 14, 5, 30});
    Startwerte(s);
    s.slotLeser = SlotLeser(ordner);
    f = std::make_unique<Hauptfenster>(s, m);
    f->programmEnde = [] {};
    f->show();
  }
  void TearDown() override {
    f.reset();
    fs::remove_all(ordner);
  }

  // Slot `nr` with a PT1 of time constant `T` in block 1, saved at `stunde`:00.
  TDatensatz Speichere(int nr, const char* kennung, int stunde, long double T, bool variabel) {
    TDatensatz ds;
    Startwerte(ds, {});
    SetzeTyp(ds, 1, 13);
    ds.teilfkt(1).par(2) = T;
    ds.kennung = KennungAuffuellen(kennung);
    if (variabel) UmschaltenVariabel(ds, 1, 2);
    EXPECT_TRUE(SchreibeSlot(ordner, nr, ds, {2016, 3, 4, stunde, 0, 0}, m));
    return ds;
  }
  QString Kennungsfeld() { return f->findChild<QLineEdit*>("E_kenn")->text(); }
  QString Datumsfeld() { return f->findChild<QLineEdit*>("E_datum")->text(); }
  void Liste(const char* text) { f->findChild<QLineEdit*>("E_ueber")->setText(text); }

  std::string ordner;
  Sitzung s;
  MeldungsProtokoll m;
  std::unique_ptr<Hauptfenster> f;
};

TEST_F(MehrereDatensaetze, DerLetzteGeleseneIstDerAktuelle) {
  Speichere(4, "VIER", 10, 1, false);
  Speichere(10, "ZEHN", 11, 2, false);
  const TDatensatz dreizehn = Speichere(13, "DREIZEHN", 12, 3, false);
  for (Befehl b : {Befehl::EsaMehrere, Befehl::BodeMehrere}) {
    SCOPED_TRACE(static_cast<int>(b));
    s.ds.kennung = "VORHER";
    Liste("4 10 13");
    f->Menuepunkt(b)->trigger();
    EXPECT_TRUE(m.leer()) << m.letzte().text;
    EXPECT_EQ(s.KurvenAnzahl, -3);
    EXPECT_EQ(Kennungsfeld().toStdString(), dreizehn.kennung);
    EXPECT_EQ(Datumsfeld().toStdString(), " 04.03.16_12:00");
    EXPECT_EQ(s.ds.kennung, dreizehn.kennung);
    EXPECT_EQ(s.ds.teilfkt(1).par(2), 3.0L);

    // The next return to the block diagram resets the block table read over the old one.
    f->ZeigeBlockbild();
    EXPECT_TRUE(s.dsliste.leer());
    EXPECT_EQ(s.ds.teilfkt(1).typname, "E I N S");
  }
}

TEST_F(MehrereDatensaetze, AbgewieseneListeLaesstDenDatensatzDavor) {
  Speichere(4, "VIER", 10, 1, false);
  Speichere(10, "ZEHN", 11, 2, true);  // a variable parameter refuses the list
  SetzeTyp(s.ds, 2, 13);
  s.ds.teilfkt(2).par(2) = 7.0L;
  s.ds.kennung = KennungAuffuellen("MEIN KREIS");
  f->ZeigeDatensatz();
  const TDatensatz vorher = s.ds;
  const QString kennung = Kennungsfeld(), datum = Datumsfeld();

  Liste("4 10 13");
  f->Menuepunkt(Befehl::EsaMehrere)->trigger();
  ASSERT_EQ(m.meldungen.size(), 1u);
  EXPECT_EQ(m.letzte().text, ParametervariationsMeldung(2));
  EXPECT_TRUE(s.schirm.BlockbildAngezeigt);
  EXPECT_EQ(s.ds, vorher);
  EXPECT_EQ(Kennungsfeld(), kennung);
  EXPECT_EQ(Datumsfeld(), datum);

  // A listed slot without a file: its message, and the data set stays as well.
  m.leeren();
  Liste("4 22");
  f->Menuepunkt(Befehl::BodeMehrere)->trigger();
  ASSERT_EQ(m.meldungen.size(), 1u);
  EXPECT_EQ(m.letzte().text, MeldungNichtGeoeffnet("KORVANE_22.DAT"));
  EXPECT_EQ(s.ds, vorher);
  EXPECT_EQ(Kennungsfeld(), kennung);
}

}  // namespace
}  // namespace korvane
