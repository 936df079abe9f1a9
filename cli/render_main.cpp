// korvane-cli-render: the pictures of `korvane-cli render`, started by korvane-cli with the
// arguments it was given.
#include <QGuiApplication>

#include "befehl.h"

int main(int argc, char** argv) {
  // Pictures need fonts, which need a GUI application; there is no screen here.
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  return korvane::cli::Ausfuehren(argc, argv);
}
