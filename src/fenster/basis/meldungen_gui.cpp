#include "fenster/basis/meldungen_gui.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

namespace korvane {

namespace {

QString Text(const std::string& text) {
  QString t = QString::fromStdString(text);
  t.replace("\r\n", "\n");
  t.replace('\r', '\n');
  return t;
}

QString Titel(const std::string& titel) {
  return titel.empty() ? QStringLiteral("KORVANE") : QString::fromStdString(titel);
}

// A box may come up while the wait cursor or the blank drawing cursor is set;
// the user needs the arrow to answer it.
class PfeilWaehrendBox {
 public:
  PfeilWaehrendBox() { QGuiApplication::setOverrideCursor(Qt::ArrowCursor); }
  ~PfeilWaehrendBox() { QGuiApplication::restoreOverrideCursor(); }
  PfeilWaehrendBox(const PfeilWaehrendBox&) = delete;
  PfeilWaehrendBox& operator=(const PfeilWaehrendBox&) = delete;
};

int Zeige(QWidget* eltern, QMessageBox::Icon symbol, const std::string& titel,
          const std::string& text, bool frage, bool neinVorgabe) {
  QMessageBox box(symbol, Titel(titel), Text(text), QMessageBox::NoButton, eltern);
  box.setTextFormat(Qt::PlainText);
  if (frage) {
    QPushButton* ja = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
    QPushButton* nein = box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
    box.setDefaultButton(neinVorgabe ? nein : ja);
    box.setEscapeButton(nein);
    PfeilWaehrendBox pfeil;
    box.exec();
    return box.clickedButton() == ja ? 1 : 0;
  }
  QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  PfeilWaehrendBox pfeil;
  box.exec();
  return 1;
}

}  // namespace

void MeldungenFenster::Fehler(const std::string& text, const std::string& titel) {
  Zeige(eltern_, QMessageBox::Critical, titel, text, false, false);
}

void MeldungenFenster::Information(const std::string& text, const std::string& titel) {
  Zeige(eltern_, QMessageBox::Information, titel, text, false, false);
}

bool MeldungenFenster::Frage(const std::string& text, const std::string& titel, bool neinVorgabe,
                             bool warnung) {
  return Zeige(eltern_, warnung ? QMessageBox::Warning : QMessageBox::Question, titel, text, true,
               neinVorgabe) == 1;
}

void MeldungenFenster::Schlicht(const std::string& titel, const std::string& text) {
  Zeige(eltern_, QMessageBox::NoIcon, titel, text, false, false);
}

void MeldungenFenster::Piep() {
  QApplication::beep();
}

}  // namespace korvane
