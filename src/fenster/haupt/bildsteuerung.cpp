#include "fenster/haupt/bildsteuerung.h"

#include <QApplication>

#include "core/ablauf/sitzung.h"

namespace korvane {

Bildsteuerung::Bildsteuerung(Sitzung& s, Meldungen& m, Bildflaeche& flaeche)
    : s_(s), m_(m), flaeche_(flaeche) {}

TBildKontext Bildsteuerung::Kontext() {
  TBildKontext k{s_, plot_, flaeche_.BildLeinwand(), flaeche_.BildSchema(), m_};
  k.optionen.mitToleranz = s_.einstellungen.MC_mitToleranz;
  return k;
}

void Bildsteuerung::Uebernehmen() {
  flaeche_.BildUebernehmen(plot_.Optionen, QString::fromStdString(plot_.Statustext),
                           QString::fromStdString(s_.einstellungen.Bildueberschrift));
}

// Computes and draws a whole picture with the wait cursor; a failed calculation leaves the
// screen as it was (or returns to the block diagram after a refused data-set list).
void Bildsteuerung::Zeichne(Bild& bild) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TBildKontext k = Kontext();
  const bool ok = bild.Erstellen(k);
  QApplication::restoreOverrideCursor();
  if (!ok) {
    if (s_.ergebnis.ZumBlockbild) flaeche_.ZeigeBlockbild();
    return;
  }
  s_.schirm.BildGezeigt();
  flaeche_.NeuesBild();
  Uebernehmen();
}

void Bildsteuerung::Starte(Ansicht a, std::optional<Signalart> signal) {
  Bild* bild = tafel_.Fuer(a);
  if (!bild) return;
  TBildKontext k = Kontext();
  // The pictures still take the kind as its number; 0 where the command has none.
  bild->Vorbereiten(k, signal ? static_cast<int>(*signal) : 0);
  Zeichne(*bild);
}

void Bildsteuerung::Vorspann() {
  s_.schirm.Vorspann();
}

void Bildsteuerung::BlockbildGezeigt() {
  s_.schirm.BlockbildGezeigt();
}

void Bildsteuerung::TeilfunktionenGezeigt() {
  s_.schirm.TeilfunktionenGezeigt();
}

void Bildsteuerung::Neuzeichnen(Ansicht a) {
  s_.schirm.KurvenGezeichnet = 1;
  Ausfuehren(TAuftrag::Neu(a));
}

void Bildsteuerung::Sbar_klick() {
  // The cursors go off properly (buttons back, read-out strip cleared) before the click moves on.
  if (s_.schirm.CursorAn && cursor_) cursor_->CursorSchalten();
  TBildKontext k = Kontext();
  Ausfuehren(tafel_.Sbar_klick(k));
}

void Bildsteuerung::Optionsknopf(int knopf) {
  TBildKontext k = Kontext();
  Ausfuehren(tafel_.Optionsknopf(k, knopf));
}

void Bildsteuerung::Ausfuehren(const TAuftrag& auftrag) {
  switch (auftrag.art) {
    case AuftragArt::Nichts:
      return;
    case AuftragArt::Bild:
      // Only the Monte-Carlo picture itself is drawn as a run again (after a range change).
      if (auftrag.ansicht != s_.schirm.Ansicht) s_.MonteCarloAktiv = false;
      if (Bild* bild = tafel_.Fuer(auftrag.ansicht)) Zeichne(*bild);
      return;
    case AuftragArt::Kurve:
      if (Bild* bild = tafel_.Fuer(auftrag.ansicht)) {
        TBildKontext k = Kontext();
        bild->ZeichneKurve(k, auftrag.kurve);
        Uebernehmen();
      }
      return;
    case AuftragArt::Knoepfe:
      Uebernehmen();
      return;
    case AuftragArt::Anzeige:
      s_.MonteCarloAktiv = false;
      if (Bild* anzeige = tafel_.Fuer(auftrag.anzeige)) Zeichne(*anzeige);
      return;
    case AuftragArt::Bereich:
      if (bereich_) bereich_->BereichOeffnen(auftrag.ansicht, auftrag.knopf);
      return;
    case AuftragArt::Cursor:
      if (cursor_) cursor_->CursorSchalten();
      return;
    case AuftragArt::Verbot:
      flaeche_.Variationsverbot();
      return;
    case AuftragArt::Blockbild:
      flaeche_.ZeigeBlockbild();
      return;
  }
}

}  // namespace korvane
