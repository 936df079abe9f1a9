/*
 * Implements the two Meldungen sinks that need no widgets. MeldungsProtokoll appends each box to
 * `meldungen` and answers questions from the queue filled by Antworten, falling back to
 * standardAntwort once that queue is empty. MeldungenAufStrom prints each box to its stream as a
 * bracketed kind-and-caption line followed by the text, and gives every question the fixed answer
 * from its constructor.
 */
#include "core/plattform/meldungen.h"

namespace korvane {

void MeldungsProtokoll::Fehler(const std::string& text, const std::string& titel) {
  meldungen.push_back({MeldungsArt::Fehler, titel, text});
}

void MeldungsProtokoll::Information(const std::string& text, const std::string& titel) {
  meldungen.push_back({MeldungsArt::Information, titel, text});
}

bool MeldungsProtokoll::Frage(const std::string& text, const std::string& titel, bool neinVorgabe,
                              bool warnung) {
  // A question drawn with the warning icon is recorded as Warnung, not Frage, so a test can tell
  // the two apart.
  meldungen.push_back(
      {warnung ? MeldungsArt::Warnung : MeldungsArt::Frage, titel, text, neinVorgabe});
  // Scripted answers are used front first: after Antworten({false, true}) the first question gets
  // No, the second Yes and every later one standardAntwort.
  if (antworten_.empty()) return standardAntwort;
  bool a = antworten_.front();
  antworten_.pop_front();
  return a;
}

void MeldungsProtokoll::Schlicht(const std::string& titel, const std::string& text) {
  meldungen.push_back({MeldungsArt::Schlicht, titel, text});
}

// Beeps are only counted, not recorded as boxes; leeren resets the count together with the list.
void MeldungsProtokoll::Piep() {
  ++piepser;
}

void MeldungsProtokoll::Antworten(std::initializer_list<bool> antworten) {
  antworten_.insert(antworten_.end(), antworten.begin(), antworten.end());
}

void MeldungenAufStrom::schreibe(const char* art, const std::string& titel,
                                 const std::string& text) {
  std::string t = text;
  // Texts use \r as their line break, so the stream gets real newlines instead.
  for (char& c : t)
    if (c == '\r') c = '\n';
  if (titel.empty())
    std::fprintf(strom_, "[%s]\n%s\n", art, t.c_str());
  else
    std::fprintf(strom_, "[%s: %s]\n%s\n", art, titel.c_str(), t.c_str());
}

void MeldungenAufStrom::Fehler(const std::string& text, const std::string& titel) {
  schreibe("Fehler", titel, text);
}

void MeldungenAufStrom::Information(const std::string& text, const std::string& titel) {
  schreibe("Information", titel, text);
}

bool MeldungenAufStrom::Frage(const std::string& text, const std::string& titel, bool, bool) {
  schreibe("Frage", titel, text);
  return antwort_;
}

void MeldungenAufStrom::Schlicht(const std::string& titel, const std::string& text) {
  schreibe("Meldung", titel, text);
}

}  // namespace korvane
