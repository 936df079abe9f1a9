// korvane-cli-render: the pictures of `korvane-cli render`, started by korvane-cli with the
// arguments it was given.
#include <fontconfig/fontconfig.h>

#include <QFont>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "befehl.h"
#include "bilder/leinwand/leinwand_schrift.h"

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
  // The pictures draw with the font files they load themselves (leinwand_schrift.cpp) and merge
  // no other font into them. Where all three faces are there, the system's font configuration,
  // some forty files read at every start, and its list of installed fonts are not needed: an
  // empty configuration, unless the user names one.
  if (qgetenv("FONTCONFIG_FILE").isEmpty() && korvane::EigeneSchriftenVorhanden())
    FcConfigSetCurrent(FcConfigCreate());
  QGuiApplication app(argc, argv);
  // The painter's starting font goes into an SVG file as the default of its groups; this is the
  // one the offscreen platform gives, so files stay as they were.
  QGuiApplication::setFont(QFont(QStringLiteral("Sans Serif"), 9));
  const int status = korvane::cli::Ausfuehren(argc, argv);
  // The picture is written and its file closed; taking the application, its fonts and its
  // platform apart again would only cost time.
  std::fflush(nullptr);
  std::_Exit(status);
}
