/*
 * Base window that draws its canvas image under an optional overlay, shows a clock in its title
 * bar and asks SchliessenErlaubt before it closes. StarteTiteluhr keeps only the address of the
 * Uhr it is given, so that clock must outlive the running timer.
 */
#include "fenster/basis/festfenster.h"

#include <QCloseEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

namespace korvane {

const char* const TITELZEILE =
    "KORVANE  -  Untersuchung linearer Regelkreise im Bildbereich    Version 07.01    Stand "
    "06.09.15";

namespace {

QString ZweiStellen(int n) {
  return QString::asprintf("%02d", n);
}

}  // namespace

Festfenster::Festfenster(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

Festfenster::~Festfenster() = default;

void Festfenster::BildZeigen() {
  update();
}

void Festfenster::Vorzeigen() {
  if (QWidget* eltern = parentWidget()) {
    // The handle exists from here on, so the tie is in place before the window is first mapped.
    winId();
    eltern->window()->winId();
    windowHandle()->setTransientParent(eltern->window()->windowHandle());
  }
  show();
  raise();
  activateWindow();
}

QString Festfenster::TitelMitUhr(const Zeitpunkt& z) {
  // The title ends in day.month.two-digit year and hours:minutes:seconds, each part padded to two
  // digits.
  return QString::fromUtf8(TITELZEILE) + "    " + ZweiStellen(z.tag) + "." + ZweiStellen(z.monat) +
         "." + ZweiStellen(z.jahr % 100) + "    " + ZweiStellen(z.stunde) + ":" +
         ZweiStellen(z.minute) + ":" + ZweiStellen(z.sekunde) + " UHR";
}

void Festfenster::StarteTiteluhr(const Uhr& uhr) {
  uhr_ = &uhr;
  // The timer is created once; later calls only restart it.
  if (!titeluhr_) {
    titeluhr_ = new QTimer(this);
    titeluhr_->setInterval(100);
    connect(titeluhr_, &QTimer::timeout, this, [this] { Titeluhr(); });
  }
  titeluhr_->start();
  // The title is refreshed at once instead of after the first 100 ms.
  Titeluhr();
}

void Festfenster::StoppeTiteluhr() {
  if (titeluhr_) titeluhr_->stop();
}

void Festfenster::Titeluhr() {
  if (uhr_) setWindowTitle(TitelMitUhr(uhr_->Jetzt()));
}

void Festfenster::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The image sits leinwandOben_ pixels down, and the painter is moved by the same amount so the
  // overlay draws in canvas coordinates.
  p.drawImage(QPoint(0, leinwandOben_), leinwand_.Bild());
  if (ueberlagerung_) {
    p.translate(0, leinwandOben_);
    ueberlagerung_(p);
  }
}

void Festfenster::closeEvent(QCloseEvent* e) {
  // A refused close is ignored and Geschlossen is not emitted.
  if (!SchliessenErlaubt()) {
    e->ignore();
    return;
  }
  e->accept();
  emit Geschlossen();
}

}  // namespace korvane
