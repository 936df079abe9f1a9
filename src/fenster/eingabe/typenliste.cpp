/*
 * Builds the two texts of a catalogue type for the entry window's type list: number, name and
 * non-empty formula lines, or the non-blank hint lines with their runs of blanks closed up.
 */
#include "fenster/eingabe/typenliste.h"

#include <QStringList>

#include "core/model/katalog.h"

namespace korvane {

QString Typenlistentext(int t) {
  const Twahl_typ& w = Katalogtyp(t);
  // Width 2 right-aligns the number, so type 5 gives " 5  " before its name.
  QStringList zeilen{QString("%1  %2").arg(t, 2).arg(QString::fromStdString(w.typ))};
  for (const std::string* z : {&w.fkt1, &w.fkt2, &w.fkt3})
    if (!z->empty()) zeilen << QString::fromStdString(*z);
  return zeilen.join('\n');
}

QString Typenhinweis(int t) {
  QStringList zeilen;
  for (int j = 1; j <= HINWEISZEILEN; ++j) {
    const QString z = QString::fromStdString(Hinweiszeile(j, t)).simplified();
    if (!z.isEmpty()) zeilen << z;
  }
  return zeilen.join('\n');
}

}  // namespace korvane
