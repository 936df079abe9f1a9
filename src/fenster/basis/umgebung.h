#pragma once
// What the program sets up around its windows before the first one opens: the German texts of
// Qt's own dialogs, and settings that last for the run only.

#include <QTemporaryDir>
#include <memory>

class QCoreApplication;
class QTranslator;

namespace korvane {

// Installs Qt's own German translation (buttons and labels of the save and print dialogs, of the
// message boxes) in `app` and returns it (owned by `app`); nullptr when the translation is not
// installed, and the dialogs stay English.
QTranslator* LadeQtDeutsch(QCoreApplication& app);

// Qt's file dialog keeps its state (folders visited, view) in the user's settings. While an object
// of this class lives, such settings go to a temporary folder that goes with it: the program
// stores nothing but its data-set files.
class FluechtigeEinstellungen {
 public:
  FluechtigeEinstellungen();
  FluechtigeEinstellungen(const FluechtigeEinstellungen&) = delete;
  FluechtigeEinstellungen& operator=(const FluechtigeEinstellungen&) = delete;

 private:
  QTemporaryDir ordner_;
};

}  // namespace korvane
