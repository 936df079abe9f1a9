#include "plots/kurvenbildfenster.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <cstdlib>

#include "app/hauptfenster.h"
#include "plots/bode.h"
#include "plots/zeitverlauf.h"

namespace korvane {

namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

TBildKontext Kontext(Hauptfenster& h, TPlotZustand& plot) {
  return {h.sitzung(), plot, h.leinwand(), h.Schema(), h.meldungen()};
}

// The window takes over what the picture decided: buttons, status text, heading; then the canvas
// is shown.
void Anwenden(Hauptfenster& h, const TPlotZustand& plot) {
  for (int k = 1; k <= OPTIONSKNOEPFE; ++k) {
    h.Knopfzustand(k) = plot.Optionen.Knopfzustand(k);
    if (QPushButton* b = h.Optionsknopf(k)) b->setText(Q(plot.Optionen.Beschriftung(k)));
  }
  h.WendeKnopfzustaendeAn();
  h.SetzeStatustext(Q(plot.Statustext));
  if (auto* e = h.findChild<QLineEdit*>("E_ueber"))
    e->setText(Q(h.sitzung().einstellungen.Bildueberschrift));
  if (auto* f = h.findChild<QWidget*>("Zeichenflaeche")) f->update();
}

// A new picture replaces the panels of the block diagram and of the cursors.
void NeuesBild(Hauptfenster& h) {
  Sitzung& s = h.sitzung();
  s.BlockbildAngezeigt = false;
  s.TeilfunktionenAngezeigt = false;
  s.CursorAn = false;
  for (const char* name : {"Punten", "Pcursor1", "Pcursor2", "RG_uefkt", "TForm2"})
    if (auto* w = h.findChild<QWidget*>(name)) w->hide();
  h.ZeigeOptionen();
}

// Computes and draws a whole picture with the wait cursor; a failed calculation leaves the
// screen as it was (or returns to the block diagram after a refused data-set list).
void Bild(Hauptfenster& h, TPlotZustand& plot, bool (*zeichne)(TBildKontext&)) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TBildKontext k = Kontext(h, plot);
  const bool ok = zeichne(k);
  QApplication::restoreOverrideCursor();
  if (!ok) {
    if (h.sitzung().ergebnis.ZumBlockbild) h.ZeigeBlockbild();
    return;
  }
  NeuesBild(h);
  Anwenden(h, plot);
}

void Zeitbild(Hauptfenster& h, TPlotZustand& plot, Signalart art) {
  plot.Zeitverlauf_Art = static_cast<int>(art);
  h.sitzung().Teilverlaeufe = false;
  Bild(h, plot, &ZeichneZeitverlauf);
}

void Bodebild(Hauptfenster& h, TPlotZustand& plot) {
  plot.Polygonzug = false;
  Bild(h, plot, &ZeichneBode);
}

}  // namespace

void VerbindeKurvenbilder(Hauptfenster& h, TPlotZustand& plot) {
  for (auto [befehl, art] :
       {std::pair{Befehl::Ruecktransformation, Signalart::Impuls},
        std::pair{Befehl::Eia, Signalart::Impuls}, std::pair{Befehl::Esa, Signalart::Sprung},
        std::pair{Befehl::Era, Signalart::Rampe}, std::pair{Befehl::EiaMehrere, Signalart::Impuls},
        std::pair{Befehl::EsaMehrere, Signalart::Sprung},
        std::pair{Befehl::EraMehrere, Signalart::Rampe}})
    h.SetzeBefehl(befehl, [&h, &plot, art = art] { Zeitbild(h, plot, art); });
  h.SetzeBefehl(Befehl::Bode, [&h, &plot] { Bodebild(h, plot); });
  h.SetzeBefehl(Befehl::BodeMehrere, [&h, &plot] { Bodebild(h, plot); });

  h.SetzeAufruf(Aufruf::ZeitplotNeu, [&h, &plot] { Bild(h, plot, &ZeichneZeitverlauf); });
  h.SetzeAufruf(Aufruf::BodePolygon, [&h, &plot] {
    TBildKontext k = Kontext(h, plot);
    if (BodePolygonUmschalten(k)) Anwenden(h, plot);
  });

  auto kurveVorher = h.zeichneKurve;
  h.zeichneKurve = [&h, &plot, kurveVorher](int ansicht, int kurve) {
    const bool zeit = ansicht == ANSICHT_ZEIT || ansicht == ANSICHT_ZEIT_TEILKURVEN;
    if (!zeit && ansicht != ANSICHT_BODE) {
      if (kurveVorher) kurveVorher(ansicht, kurve);
      return;
    }
    // A Monte-Carlo picture shows all its curves already; a sample drawn again would cover the
    // envelopes.
    if (h.sitzung().MonteCarloAktiv) return;
    TBildKontext k = Kontext(h, plot);
    if (zeit)
      NaechsterZeitverlauf(k, kurve);
    else
      NaechsterBodeverlauf(k, kurve);
    Anwenden(h, plot);
  };

  auto neuVorher = h.bildNeuZeichnen;
  h.bildNeuZeichnen = [&h, &plot, neuVorher](int ansicht) {
    if (ansicht == ANSICHT_BODE)
      Bild(h, plot, &ZeichneBode);
    else if (neuVorher)
      neuVorher(ansicht);
  };
}

}  // namespace korvane
