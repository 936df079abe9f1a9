#pragma once
// Help for the user in the main window: the menu "HILFE" with "Handbuch" (F1), F1 in the
// secondary windows, the examples in the data-set menu, the status texts of the blank-caption
// menus and the short tooltips of every window.

#include <QList>
#include <QString>

class QWidget;

namespace korvane {

class Handbuchfenster;
class Hauptfenster;

// Hangs the menu "HILFE" into the main window's menu bar, binds F1 in the main
// window and in each of `fenster` to the chapter of the window in front, puts
// "BEISPIEL LADEN …" with the examples of `beispielordner` into the data-set
// menu, the status texts on the blank-caption menus and the tooltip filter on
// the application. The guide window belongs to the main window.
Handbuchfenster* VerbindeHilfe(Hauptfenster& haupt, const QList<QWidget*>& fenster,
                               const QString& handbuchordner, const QString& beispielordner);

}  // namespace korvane
