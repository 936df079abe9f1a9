#pragma once
// Message boxes behind an interface, so the core reports trouble without knowing
// about widgets and tests can read every text and answer every question.
//
// Texts are UTF-8. A line break inside a text is "\r" (the original's carriage
// return); the GUI implementation turns it into a real line break.

#include <cstdio>
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

namespace korvane {

enum class MeldungsArt { Fehler, Information, Frage, Warnung, Schlicht };

struct Meldung {
  MeldungsArt art;
  std::string titel;  // caption of the box; empty = the program's default caption
  std::string text;
  bool neinIstVorgabe = false;  // questions only
};

class Meldungen {
 public:
  virtual ~Meldungen() = default;

  // Modal error box: error icon, OK.
  virtual void Fehler(const std::string& text, const std::string& titel = {}) = 0;
  // Modal information box: OK.
  virtual void Information(const std::string& text, const std::string& titel = {}) = 0;
  // Yes/No box; true for Yes. `neinVorgabe` makes No the default button.
  // `warnung` draws the warning icon instead of the question mark.
  virtual bool Frage(const std::string& text, const std::string& titel = {},
                     bool neinVorgabe = false, bool warnung = false) = 0;
  // Plain box with a caption and an OK button, no icon.
  virtual void Schlicht(const std::string& titel, const std::string& text) = 0;
  // The system beep that precedes the kernel's argument messages.
  virtual void Piep() = 0;
};

// Records every box and answers questions from a script (default: Yes).
// Used by the tests and by korvane-cli, which has nobody to ask.
class MeldungsProtokoll : public Meldungen {
 public:
  void Fehler(const std::string& text, const std::string& titel = {}) override;
  void Information(const std::string& text, const std::string& titel = {}) override;
  bool Frage(const std::string& text, const std::string& titel = {}, bool neinVorgabe = false,
             bool warnung = false) override;
  void Schlicht(const std::string& titel, const std::string& text) override;
  void Piep() override;

  // Answers for the next questions, in order; when empty, `standardAntwort` is used.
  void Antworten(std::initializer_list<bool> antworten);
  bool standardAntwort = true;

  std::vector<Meldung> meldungen;
  int piepser = 0;

  bool leer() const { return meldungen.empty(); }
  const Meldung& letzte() const { return meldungen.back(); }
  void leeren() {
    meldungen.clear();
    piepser = 0;
  }

 private:
  std::deque<bool> antworten_;
};

// Writes every box to a stream (stderr) instead of showing it; questions get `antwort`.
class MeldungenAufStrom : public Meldungen {
 public:
  explicit MeldungenAufStrom(std::FILE* strom, bool antwort = true)
      : strom_(strom), antwort_(antwort) {}
  void Fehler(const std::string& text, const std::string& titel = {}) override;
  void Information(const std::string& text, const std::string& titel = {}) override;
  bool Frage(const std::string& text, const std::string& titel = {}, bool neinVorgabe = false,
             bool warnung = false) override;
  void Schlicht(const std::string& titel, const std::string& text) override;
  void Piep() override {}

 private:
  void schreibe(const char* art, const std::string& titel, const std::string& text);
  std::FILE* strom_;
  bool antwort_;
};

}  // namespace korvane
