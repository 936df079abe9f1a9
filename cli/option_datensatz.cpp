// Render options that set the data before a picture is drawn: a data-set file
// for every picture, and the list of slots compared by the several-data-set
// pictures (read from the working folder, as the window reads them).
#include <cstdio>

#include "bild.h"
#include "core/datei/datensatzdatei.h"
#include "core/model/dsliste.h"

namespace korvane::cli {

namespace {

std::string Datensatz(Sitzung& s, const std::string& datei) {
  MeldungenAufStrom meldungen(stderr);
  if (!LiesDatensatzDatei(datei, datei, s.ds, meldungen).ok())
    return "der Datensatz " + datei + " ist nicht lesbar";
  return {};
}

std::string Liste(Sitzung& s, const std::string& text) {
  s.dsliste.leeren();
  for (int nr : ZerlegeDsliste(text)) s.dsliste.anhaengen(nr);
  if (s.dsliste.leer()) return "--liste erwartet Nummern von 1 bis 99, etwa \"4 10 13\"";
  return {};
}

BildOption regDatensatz("--datensatz", "DATEI", "liest den Datensatz aus DATEI", &Datensatz);
BildOption regListe("--liste", "\"N N ...\"",
                    "vergleicht die Datensaetze dieser Nummern (KORVANE_NN.DAT im Arbeitsordner)",
                    &Liste);

}  // namespace

}  // namespace korvane::cli
