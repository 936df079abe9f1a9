// korvane-cli-render: the pictures of `korvane-cli render`, started by korvane-cli with the
// arguments it was given.
#include <QFont>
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
  // Pictures need fonts, which need a GUI application; there is no screen here. The minimal
  // platform with the system's font database draws the same pixels as the offscreen one and
  // starts quicker: it loads no OpenGL and sets up no offscreen surfaces.
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "minimal:enable_fonts");
  QGuiApplication app(argc, argv);
  // The painter's starting font goes into an SVG file as the default of its groups; this is the
  // one the offscreen platform gives, so files stay as they were.
  QGuiApplication::setFont(QFont(QStringLiteral("Sans Serif"), 9));
  return korvane::cli::Ausfuehren(argc, argv);
}
