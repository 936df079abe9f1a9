/*
 * Builds each message box by hand as a modal QDialog. Zeige lays out an optional standard icon, a
 * plain-text label that never wraps, and a centred row of buttons. It then runs the dialog with
 * exec() while the arrow cursor is forced, and turns the answer into 1 or 0. The MeldungenFenster
 * methods only choose the kind, the buttons and the default button, and pass their parent widget
 * along. Frage turns 1 into true.
 */
#include "fenster/basis/meldungen_gui.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace korvane {

namespace {

// "\r\n" must be replaced before the lone "\r", or a pair would become two line breaks. Example:
// "a\r\nb\rc" becomes "a\nb\nc".
QString Text(const std::string& text) {
  QString t = QString::fromStdString(text);
  t.replace("\r\n", "\n");
  t.replace('\r', '\n');
  return t;
}

// An empty caption falls back to the program's name. Any other caption is shown as given.
QString Titel(const std::string& titel) {
  return titel.empty() ? QStringLiteral("KORVANE") : QString::fromStdString(titel);
}

// A box may come up while the wait cursor or the blank drawing cursor is set;
// the user needs the arrow to answer it.
class PfeilWaehrendBox {
 public:
  // The override cursor works as a stack. The constructor pushes the arrow and the destructor pops
  // that one entry, so the cursor set before the box comes back once the box is gone. Copying is
  // deleted so that one push can never be popped twice.
  PfeilWaehrendBox() { QGuiApplication::setOverrideCursor(Qt::ArrowCursor); }
  ~PfeilWaehrendBox() { QGuiApplication::restoreOverrideCursor(); }
  PfeilWaehrendBox(const PfeilWaehrendBox&) = delete;
  PfeilWaehrendBox& operator=(const PfeilWaehrendBox&) = delete;
};

// Schlicht, and any kind without a case, gets a null icon, so Zeige leaves the icon cell empty.
QIcon Symbol(MeldungsArt art) {
  QStyle* stil = QApplication::style();
  switch (art) {
    case MeldungsArt::Fehler:
      return stil->standardIcon(QStyle::SP_MessageBoxCritical);
    case MeldungsArt::Information:
      return stil->standardIcon(QStyle::SP_MessageBoxInformation);
    case MeldungsArt::Frage:
      return stil->standardIcon(QStyle::SP_MessageBoxQuestion);
    case MeldungsArt::Warnung:
      return stil->standardIcon(QStyle::SP_MessageBoxWarning);
    case MeldungsArt::Schlicht:
      break;
  }
  return {};
}

// QMessageBox re-wraps every text wider than about 500 pixels and swallows the blanks at the
// wrap, which tears the program's aligned texts apart. This box shows the lines exactly as
// they are laid out, in a label that never wraps, and grows to the longest line.
int Zeige(QWidget* eltern, MeldungsArt art, const std::string& titel, const std::string& text,
          bool frage, bool neinVorgabe) {
  // The dialog lives on the stack. Every widget created below with &box as parent is deleted with
  // it when Zeige returns.
  QDialog box(eltern);
  box.setObjectName("Meldung");
  box.setWindowTitle(Titel(titel));
  box.setModal(true);
  auto* raster = new QGridLayout(&box);
  // SetFixedSize gives the dialog exactly the size its layout asks for. That is what lets it grow
  // to the longest line and keeps the user from resizing it.
  raster->setSizeConstraint(QLayout::SetFixedSize);
  const QIcon symbol = Symbol(art);
  if (!symbol.isNull()) {
    auto* bildchen = new QLabel(&box);
    // The icon side is taken from the style's message-box metric, so it matches the size of the
    // platform's standard boxes.
    const int seite = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    bildchen->setPixmap(symbol.pixmap(seite, seite));
    bildchen->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    raster->addWidget(bildchen, 0, 0);
  }
  auto* zeilen = new QLabel(&box);
  zeilen->setObjectName("Meldungstext");
  // Plain text keeps characters such as "<" from being read as markup. Together with no word wrap,
  // every line keeps its blanks and breaks exactly.
  zeilen->setTextFormat(Qt::PlainText);
  zeilen->setWordWrap(false);
  zeilen->setText(Text(text));
  // The text can be selected and copied with the mouse, but not edited.
  zeilen->setTextInteractionFlags(Qt::TextSelectableByMouse);
  raster->addWidget(zeilen, 0, 1);
  // Only the text column takes extra width. The icon column stays as narrow as the icon.
  raster->setColumnStretch(1, 1);

  auto* knoepfe = new QDialogButtonBox(&box);
  QPushButton* ja = nullptr;
  QPushButton* nein = nullptr;
  if (frage) {
    ja = knoepfe->addButton(QStringLiteral("Ja"), QDialogButtonBox::YesRole);
    nein = knoepfe->addButton(QStringLiteral("Nein"), QDialogButtonBox::NoRole);
    ja->setObjectName("Ja");
    nein->setObjectName("Nein");
    (neinVorgabe ? nein : ja)->setDefault(true);
    (neinVorgabe ? nein : ja)->setFocus();
    // Yes accepts the dialog and No rejects it. Escape and the title bar's close button reject it
    // as well, so they count as No.
    QObject::connect(ja, &QPushButton::clicked, &box, &QDialog::accept);
    QObject::connect(nein, &QPushButton::clicked, &box, &QDialog::reject);
  } else {
    QPushButton* ok = knoepfe->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName("OK");
    ok->setDefault(true);
    ok->setFocus();
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
  }
  knoepfe->setCenterButtons(true);
  raster->addWidget(knoepfe, 1, 0, 1, 2);

  // The arrow is pushed only right before exec(). It is popped when Zeige returns, after the
  // answer is in.
  PfeilWaehrendBox pfeil;
  // Escape and the title bar's close button answer No (or OK).
  const int ergebnis = box.exec();
  // Without a question the result is always 1, whatever closed the box. With a question only an
  // accepted dialog (Yes) gives 1.
  return frage ? (ergebnis == QDialog::Accepted ? 1 : 0) : 1;
}

}  // namespace

void MeldungenFenster::Fehler(const std::string& text, const std::string& titel) {
  Zeige(eltern_, MeldungsArt::Fehler, titel, text, false, false);
}

void MeldungenFenster::Information(const std::string& text, const std::string& titel) {
  Zeige(eltern_, MeldungsArt::Information, titel, text, false, false);
}

bool MeldungenFenster::Frage(const std::string& text, const std::string& titel, bool neinVorgabe,
                             bool warnung) {
  // The warning flag only swaps the icon. The buttons and the choice of default button stay the
  // same.
  return Zeige(eltern_, warnung ? MeldungsArt::Warnung : MeldungsArt::Frage, titel, text, true,
               neinVorgabe) == 1;
}

// Here the caption comes first and the text second, the reverse of Fehler and Information.
void MeldungenFenster::Schlicht(const std::string& titel, const std::string& text) {
  Zeige(eltern_, MeldungsArt::Schlicht, titel, text, false, false);
}

void MeldungenFenster::Piep() {
  QApplication::beep();
}

}  // namespace korvane
