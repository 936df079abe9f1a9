#pragma once
// The user guide in the program: a window with a text browser that shows the
// Markdown chapters of the guide with their pictures, opened at the chapter of
// the window or picture in front.

#include <QList>
#include <QString>
#include <QWidget>

#include "core/ablauf/sitzung.h"

class QTextBrowser;

namespace korvane {

// The folder `name` ("handbuch", "beispiele") of the program's data: beside an
// installed program in ../share/korvane/<name>, in the build folder beside the
// program itself. Empty when neither exists.
QString Datenordner(const QString& name);
// The same for a program in `programmordner`.
QString Datenordner(const QString& name, const QString& programmordner);

// The chapter (file name of the guide without ".md") that explains the window
// `vorn` (by its object name) or, for the main window, the picture `ansicht`.
QString Kapitel(const QString& fensterName, Ansicht ansicht, bool monteCarlo = false);

class Handbuchfenster : public QWidget {
 public:
  explicit Handbuchfenster(QString ordner, QWidget* parent = nullptr);

  // Shows the window at chapter `kapitel`; a guide that is not there is said
  // so in the window itself. True when the chapter was found.
  bool ZeigeKapitel(const QString& kapitel);
  QTextBrowser* Browser() const { return browser_; }

 private:
  QString ordner_;
  QTextBrowser* browser_ = nullptr;
};

}  // namespace korvane
