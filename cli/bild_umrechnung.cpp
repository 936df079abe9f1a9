// The three-form result page of the conversion window as a picture of korvane-cli render, for
// an image function given in sum form.
#include <string>

#include "befehl.h"
#include "bild.h"
#include "bilder/umrechnung/ergebnisseite.h"
#include "core/plattform/zahltext.h"
#include "core/plattform/zufall.h"

namespace {

int Umrechnung(korvane::cli::BildKontext& k) {
  using namespace korvane;
  TBildfunktion f = SummenformStart();
  f.Nenner = NullPolynom;
  TKoeffPolynom* ziel = nullptr;
  int n = 0;
  for (const std::string& a : k.argumente) {
    if (a == "--num" || a == "--den") {
      ziel = a == "--num" ? &f.Zaehler : &f.Nenner;
      n = 0;
      continue;
    }
    const ZahlErgebnis z = EingabeZuZahl(a);
    if (!ziel || n > UMRECHNUNG_GRAD || !z.ok())
      return cli::Falsch("umrechnung: --num Z0 Z1 ... --den N0 N1 ... erwartet");
    (*ziel)[n++] = z.wert;
  }
  Zufall zufall(160548);
  if (!SummenformUmrechnen(f, zufall, k.meldungen).ok) return 1;
  ZeigeErgebnis(k.leinwand, f, Farbschema(k.sitzung.HellerGrund, k.sitzung.Farbanzeige));
  return 0;
}

korvane::cli::RenderBild reg(
    "umrechnung",
    "  umrechnung --num Z0 Z1 ... --den N0 N1 ...\n"
    "                   die Ergebnisseite des Umrechnungsfensters fuer F(s) = Z/N",
    &Umrechnung);

}  // namespace
