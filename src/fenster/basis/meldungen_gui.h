#pragma once
// Message boxes on screen. Texts are shown line by line exactly as given, as
// plain text that is never wrapped, so runs of blanks that align the program's
// messages survive; "\r" becomes a line break. The box is as wide as its
// longest line. Boxes without a caption get the program's name. The text label
// is "Meldungstext", the buttons "Ja"/"Nein" or "OK".

#include <QPointer>
#include <QWidget>

#include "core/plattform/meldungen.h"

namespace korvane {

class MeldungenFenster : public Meldungen {
 public:
  // Boxes are modal to `eltern` (may be null: application-modal).
  explicit MeldungenFenster(QWidget* eltern = nullptr) : eltern_(eltern) {}
  void SetzeEltern(QWidget* eltern) { eltern_ = eltern; }

  void Fehler(const std::string& text, const std::string& titel = {}) override;
  void Information(const std::string& text, const std::string& titel = {}) override;
  bool Frage(const std::string& text, const std::string& titel = {}, bool neinVorgabe = false,
             bool warnung = false) override;
  void Schlicht(const std::string& titel, const std::string& text) override;
  void Piep() override;

 private:
  QPointer<QWidget> eltern_;
};

}  // namespace korvane
