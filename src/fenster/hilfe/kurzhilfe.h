#pragma once
// Short German tooltips for the controls of the windows: the option buttons of
// the pictures (by their present caption, which the picture sets), the controls
// of the block entry, range and conversion windows (by their object names), and
// the three menus whose captions are blank.

#include <QObject>
#include <QString>

class QWidget;

namespace korvane {

// The tooltip of an option button with caption `beschriftung`; empty for a
// caption that stands for nothing (an empty button).
QString KurzhilfeOptionsknopf(const QString& beschriftung);

// The tooltip of a control of the entry, range or conversion window, by its
// object name; empty when the name is not one of theirs.
QString KurzhilfeSteuerelement(const QString& objektname);

// The tooltip a widget shows: an option button by its caption, another control
// by its name.
QString Kurzhilfe(const QWidget* w);

// What the three menus with blank captions hold, by their object names.
QString KurzhilfeLeermenue(const QString& objektname);

// Put on the application: answers a tooltip request of any widget that has no
// tooltip of its own with its short help, and of the menu bar with the status
// text of the menu under the mouse. Tooltips of the option buttons follow their
// captions, so they are looked up at the moment they are asked for.
class KurzhilfeFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
};

}  // namespace korvane
