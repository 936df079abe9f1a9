// korvane-cli-render: the pictures of `korvane-cli render`, started by korvane-cli with the
// arguments it was given.
#include <QGuiApplication>
#include <cstdio>

#include "befehl.h"

namespace {

// The picture program speaks through its own messages only: what Qt says about the platform
// (no runtime folder, no screen) does not concern a picture written to a file. A fatal error
// still explains itself before the program ends.
void NurEigeneMeldungen(QtMsgType art, const QMessageLogContext&, const QString& text) {
  if (art == QtFatalMsg) std::fprintf(stderr, "korvane-cli: %s\n", qPrintable(text));
}

}  // namespace

int main(int argc, char** argv) {
  qInstallMessageHandler(NurEigeneMeldungen);
  // Pictures need fonts, which need a GUI application; there is no screen here.
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  return korvane::cli::Ausfuehren(argc, argv);
}
