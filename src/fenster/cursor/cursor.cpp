/*
 * Drives the two cursors of the curve pictures. It builds the two button panels, switches the
 * cursors on and off, and turns button clicks into new cursor positions with the step, wrap and
 * text helpers of cursorlogik. Each cursor's curve, point, step and last click time live in
 * cursor_, and every handler that changes them ends in Bewegen, which rewrites the read-out strip
 * in the canvas and shows the picture. The marks are painted by Ueberlagern at each paint, at
 * positions Orte derives from the session's curve store. The session flag t_.s.schirm.CursorAn
 * gates the point and curve buttons.
 */
#include "fenster/cursor/cursor.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "bilder/leinwand/qfarbe.h"
#include "bilder/plots/plotrahmen.h"
#include "core/model/farbschema.h"

namespace korvane {

Cursoranzeige::Cursoranzeige(TCursorteile teile, QObject* parent)
    : QObject(parent), t_(std::move(teile)) {
  // The lambda holds the timer through the shared pointer, so every copy of uhrMs reads the same
  // running clock. Tests may replace uhrMs after construction.
  auto uhr = std::make_shared<QElapsedTimer>();
  uhr->start();
  uhrMs = [uhr] { return static_cast<long long>(uhr->elapsed()); };
  BaueTafel(t_.pcursor1, 1);
  BaueTafel(t_.pcursor2, 2);
  // The marks are drawn only through this overlay at each paint and are never written into the
  // canvas.
  t_.fenster.SetzeUeberlagerung([this](QPainter& p) { Ueberlagern(p); });
}

// c is 1 or 2 and indexes unten_ and kurvenTeile_ as c - 1. The lower label is left empty here
// because Einschalten sets its text by picture type.
void Cursoranzeige::BaueTafel(QFrame* tafel, int c) {
  const QString n = QString::number(c);
  auto* titel = new QLabel(QString("CURSOR %1").arg(c), tafel);
  titel->setGeometry(0, 6, 150, 18);
  titel->setAlignment(Qt::AlignHCenter);
  auto* oben = new QLabel("KURVE  wechseln", tafel);
  oben->setObjectName("Lc" + n + "_oben");
  oben->setGeometry(5, 30, 140, 16);
  oben->setAlignment(Qt::AlignHCenter);
  auto* unten = new QLabel(tafel);
  unten->setObjectName("Lc" + n + "_unten");
  unten->setGeometry(5, 88, 140, 16);
  unten->setAlignment(Qt::AlignHCenter);
  unten_[c - 1] = unten;
  const auto knopf = [&](const QString& name, const char* text, int x, int y, auto klick) {
    auto* b = new QPushButton(text, tafel);
    b->setObjectName(name);
    b->setGeometry(x, y, 50, 25);
    b->setFocusPolicy(Qt::NoFocus);
    // Every press counts: two quick clicks are two steps, as a double-click would be.
    connect(b, &QPushButton::clicked, this, klick);
    return b;
  };
  QPushButton* km =
      knopf("B" + n + "kurve_minus", "-", 20, 50, [this, c] { Kurvenknopf(c, false); });
  QPushButton* kp = knopf("B" + n + "kurve_plus", "+", 80, 50, [this, c] { Kurvenknopf(c, true); });
  knopf("B" + n + "achse_minus", "-", 20, 108, [this, c] { Punktknopf(c, false); });
  knopf("B" + n + "achse_plus", "+", 80, 108, [this, c] { Punktknopf(c, true); });
  // The curve label and its two buttons are kept together so Einschalten can show or hide all
  // three at once.
  kurvenTeile_[c - 1] = {oben, km, kp};
}

// Clamped to 1..LetzterPunkt so that PunktWeiter wraps within the curve store even when
// plot.Punkte is 0 or too large.
int Cursoranzeige::Punkte() const {
  return std::clamp(t_.plot.Punkte, 1, TKurvenSpeicher::LetzterPunkt);
}

// A negative count is taken by its magnitude and 0 becomes 1. For example, -3 gives 3 curves.
int Cursoranzeige::Kurven() const {
  return std::max(1, std::abs(t_.s.KurvenAnzahl));
}

// When the cursors are off and the picture has no cursors, the call does nothing.
void Cursoranzeige::CursorSchalten() {
  if (t_.s.schirm.CursorAn)
    Ausschalten();
  else if (HatCursor(t_.s.schirm.Ansicht))
    Einschalten();
}

void Cursoranzeige::Einschalten() {
  Sitzung& s = t_.s;
  const bool frequenz = IstFrequenzbild(s.schirm.Ansicht);
  for (QPushButton* b : {t_.bYachse1, t_.bXachse, t_.bVarpar}) b->hide();
  if (frequenz) t_.bYachse2->hide();
  t_.bCursor->setText("Cursor ausschalten");
  t_.plot.Optionen.Beschriftung(OK_BCURSOR) = "Cursor ausschalten";
  t_.pcursor1->move(0, 0);
  t_.pcursor2->move(0, 155);
  for (int c = 0; c < 2; ++c) {
    // The curve parts are shown whenever KurvenAnzahl is not exactly 1, which includes negative
    // counts.
    for (QWidget* w : kurvenTeile_[c]) w->setVisible(s.KurvenAnzahl != 1);
    unten_[c]->setText(!frequenz              ? "Z E I T   ändern"
                       : s.FrequenzAchse == 1 ? "FREQUENZ  ändern"
                                              : "OMEGA   ändern");
  }
  for (QFrame* p : {t_.pcursor1, t_.pcursor2}) {
    p->show();
    p->raise();
  }
  // The flag must be set before Bewegen and before any button click, since Punktknopf and
  // Kurvenknopf check it.
  s.schirm.CursorAn = true;
  const long long jetzt = uhrMs();
  // Both cursors restart on curve 1 at the last point with step 1. Because the last click is set
  // to now, a point click within CURSOR_SCHNELL_MS after switching on already counts as fast.
  for (TCursor& c : cursor_) c = {1, Punkte(), 1, jetzt};
  Bewegen();
}

void Cursoranzeige::Ausschalten() {
  Sitzung& s = t_.s;
  s.schirm.CursorAn = false;
  t_.bCursor->setText("Cursor einschalten");
  t_.plot.Optionen.Beschriftung(OK_BCURSOR) = "Cursor einschalten";
  t_.pcursor1->hide();
  t_.pcursor2->hide();
  // Back as the picture set them: a button it had hidden stays hidden.
  const auto zurueck = [&](QPushButton* b, int knopf) {
    b->setVisible(t_.plot.Optionen.Knopfzustand(knopf) != KZ_VERSTECKT);
  };
  zurueck(t_.bYachse1, OK_BYACHSE1);
  zurueck(t_.bXachse, OK_BXACHSE);
  zurueck(t_.bVarpar, OK_BVARPAR);
  if (IstFrequenzbild(s.schirm.Ansicht)) zurueck(t_.bYachse2, OK_BYACHSE2);
  AblesezeileLoeschen();
  Leinwand& lw = t_.fenster.leinwand();
  // This clears the band where the frequency pictures' difference line stands. It is done in every
  // picture type.
  lw.pinsel = LPinsel{t_.schema().hintergrund, PinselStil::Voll};
  lw.FillRect(400, 586, 1017, 601);
  // The brush is set back to empty so later shapes on the canvas are drawn unfilled.
  lw.pinsel.stil = PinselStil::Leer;
  t_.fenster.BildZeigen();
}

void Cursoranzeige::Punktknopf(int c, bool plus) {
  if (!t_.s.schirm.CursorAn) return;
  TCursor& z = cursor_[c - 1];
  const long long jetzt = uhrMs();
  // Example: step 4, "+" clicked 150 ms after the last click gives step 8. Point 95 of 100 then
  // moves to 103, which wraps to 1.
  z.schritt = Punktschritt(z.schritt, plus, jetzt - z.letzterKlick);
  z.punkt = PunktWeiter(z.punkt, z.schritt, Punkte());
  z.letzterKlick = jetzt;
  Bewegen();
}

void Cursoranzeige::Kurvenknopf(int c, bool plus) {
  if (!t_.s.schirm.CursorAn) return;
  TCursor& z = cursor_[c - 1];
  z.kurve = KurveWeiter(z.kurve, plus, Kurven());
  Bewegen();
}

// The strip is erased first because its text lives in the canvas and would otherwise overprint the
// old values.
void Cursoranzeige::Bewegen() {
  AblesezeileLoeschen();
  // Only the frequency pictures write a second line at (400, 586), so only they need that band
  // cleared.
  if (IstFrequenzbild(t_.s.schirm.Ansicht)) {
    Leinwand& lw = t_.fenster.leinwand();
    lw.pinsel = LPinsel{t_.schema().hintergrund, PinselStil::Voll};
    lw.FillRect(400, 586, 1017, 601);
    lw.pinsel.stil = PinselStil::Leer;
  }
  AblesezeileSchreiben();
  t_.fenster.BildZeigen();
}

void Cursoranzeige::AblesezeileLoeschen() {
  Leinwand& lw = t_.fenster.leinwand();
  const TFarbschema& f = t_.schema();
  // The clip is lifted because the strip lies below the plot fields. It gets a foreground border
  // and a background fill.
  lw.KeinClip();
  lw.stift = LStift{f.vordergrund, 1};
  lw.pinsel = LPinsel{f.hintergrund, PinselStil::Voll};
  lw.Rectangle(0, 601, 1018, 618);
  lw.pinsel.stil = PinselStil::Leer;
}

void Cursoranzeige::AblesezeileSchreiben() {
  Leinwand& lw = t_.fenster.leinwand();
  const TFarbschema& f = t_.schema();
  const Ansicht a = t_.s.schirm.Ansicht;
  lw.schrift = {"Arial", -12, false, f.vordergrund};
  lw.pinsel.stil = PinselStil::Leer;
  // Both cursors' values are passed each time, since the strip also shows their differences.
  for (const TAblesetext& t : Ablesetexte(a, t_.s.FrequenzAchse, Wert(1), Wert(2)))
    lw.TextOut(t.x, t.y, t.text);
  lw.pinsel = LPinsel{f.vordergrund, PinselStil::Voll};
  for (int c = 1; c <= 2; ++c) {
    const TMarkenpixel m = Beschriftungsmarke(a, c);
    for (const QRect& r : Markenrechtecke(c, m.x, m.y))
      lw.FillRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
  }
  lw.pinsel.stil = PinselStil::Leer;
}

TCursorwert Cursoranzeige::Wert(int c) const {
  const TCursor& z = cursor_[c - 1];
  const TKurvenSpeicher& k = t_.s.kurven;
  const int p = std::clamp(z.punkt, 1, TKurvenSpeicher::LetzterPunkt);
  TCursorwert w;
  w.x = k.Wert(TKurvenSpeicher::AbszissenZeile(), p);
  if (IstFrequenzbild(t_.s.schirm.Ansicht)) {
    // Frequency pictures keep two rows per curve, magnitude and phase, so the highest curve index
    // is half that of the time pictures.
    const int kurve = std::clamp(z.kurve, 1, (TKurvenSpeicher::LetzteZeile - 1) / 2);
    w.w1 = k.Wert(TKurvenSpeicher::BetragZeile(kurve), p);
    w.w2 = k.Wert(TKurvenSpeicher::PhasenZeile(kurve), p);
  } else {
    const int kurve = std::clamp(z.kurve, 1, TKurvenSpeicher::LetzteZeile - 1);
    w.w1 = k.Wert(TKurvenSpeicher::ZeitZeile(kurve), p);
  }
  return w;
}

std::vector<TMarkenpixel> Cursoranzeige::Orte(int c) const {
  const TCursorwert w = Wert(c);
  const TPlotZustand& p = t_.plot;
  switch (t_.s.schirm.Ansicht) {
    case Ansicht::Bode: {
      // A non-positive abscissa has no logarithm. NaN is passed instead, and Markenpixel places it
      // left of the field.
      const long double lx = w.x > 0.0L ? std::log10(w.x) : std::nanl("");
      return {Markenpixel(p.Feld, p.Bereich, lx, w.w1),
              Markenpixel(p.Phasenfeld, p.Phasenbereich, lx, w.w2)};
    }
    case Ansicht::Nichols:
      // Nichols plots phase (w2) across and dB (w1) upward.
      return {Markenpixel(p.Feld, p.Bereich, w.w2, w.w1)};
    case Ansicht::Ortskurve:
      return {Markenpixel(p.Feld, p.Bereich, w.w1, w.w2)};
    default:
      return {Markenpixel(p.Feld, p.Bereich, w.x, w.w1)};
  }
}

void Cursoranzeige::Ueberlagern(QPainter& p) const {
  // It checks the picture type too, since the flag may still be set after switching to a picture
  // without cursors.
  if (!t_.s.schirm.CursorAn || !HatCursor(t_.s.schirm.Ansicht)) return;
  const QColor farbe = AlsQColor(t_.schema().vordergrund);
  for (int c = 1; c <= 2; ++c)
    for (const TMarkenpixel& m : Orte(c))
      for (const QRect& r : Markenrechtecke(c, m.x, m.y)) p.fillRect(r, farbe);
}

}  // namespace korvane
