/*
 * Prepares the application before its windows open: it installs Qt's German texts and points the
 * settings paths at a temporary folder for the run.
 */
#include "fenster/basis/umgebung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace korvane {

QTranslator* LadeQtDeutsch(QCoreApplication& app) {
  auto* deutsch = new QTranslator(&app);
  // If loading or installing fails, the translator is deleted right away, so nothing half set up
  // stays attached to app.
  if (!deutsch->load(QLocale(QLocale::German, QLocale::Germany), "qtbase", "_",
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(deutsch)) {
    delete deutsch;
    return nullptr;
  }
  return deutsch;
}

FluechtigeEinstellungen::FluechtigeEinstellungen() {
  // If the temporary folder could not be made, the settings paths are left unchanged.
  if (!ordner_.isValid()) return;
  for (QSettings::Format f : {QSettings::NativeFormat, QSettings::IniFormat})
    QSettings::setPath(f, QSettings::UserScope, ordner_.path());
}

}  // namespace korvane
