/*
 * Tests two environment helpers. LadeQtDeutsch installs a translator that turns Qt's own dialog
 * strings into German, checked through QCoreApplication::translate on three known strings.
 * FluechtigeEinstellungen redirects QSettings for its lifetime: a file written for the "QtProject"
 * user scope lies outside ~/.config, and the file and its folder are gone once the guard is
 * destroyed.
 */
#include "fenster/basis/umgebung.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTranslator>

namespace korvane {
namespace {

TEST(Umgebung, QtEigeneDialogeSprechenDeutsch) {
  QTranslator* deutsch = LadeQtDeutsch(*QCoreApplication::instance());
  ASSERT_NE(deutsch, nullptr) << "Qt's German translation is missing (scripts/einrichten)";
  struct Fall {
    const char* kontext;
    const char* englisch;
    const char* deutsch;
  };
  const Fall faelle[] = {{"QPlatformTheme", "Save", "Speichern"},
                         {"QPlatformTheme", "Cancel", "Abbrechen"},
                         {"QFileDialog", "File &name:", "Datei&name:"}};
  for (const Fall& f : faelle)
    EXPECT_EQ(QCoreApplication::translate(f.kontext, f.englisch), QString::fromUtf8(f.deutsch))
        << f.englisch;
  // The translator is removed and deleted so that later tests in the same process see Qt's
  // untranslated strings again.
  QCoreApplication::removeTranslator(deutsch);
  delete deutsch;
}

TEST(Umgebung, EinstellungenBleibenNichtUeberDenLaufHinaus) {
  QString datei, ordner;
  {
    const FluechtigeEinstellungen fluechtig;
    QSettings qt(QSettings::UserScope, "QtProject");
    qt.setValue("FileDialog/lastVisited", "irgendwo");
    // sync writes the file now, so QFileInfo::exists can find it.
    qt.sync();
    datei = qt.fileName();
    ordner = QFileInfo(datei).absolutePath();
    EXPECT_TRUE(QFileInfo::exists(datei));
    EXPECT_FALSE(datei.startsWith(QDir::homePath() + "/.config")) << datei.toStdString();
  }
  EXPECT_FALSE(QFileInfo::exists(datei));
  EXPECT_FALSE(QFileInfo::exists(ordner));
}

}  // namespace
}  // namespace korvane
