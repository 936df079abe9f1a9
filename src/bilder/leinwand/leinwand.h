#pragma once
// The canvas every picture draws on: a 1024 x 740 image with the drawing state
// and the calls of the toolkit the pictures were laid out for, with that
// toolkit's pixel rules:
//   - LineTo draws from the pen position up to, but not including, the end pixel
//     (a 1-pixel pen); the pen position moves to the end point.
//   - Rectangle(l, t, r, b) and Ellipse(l, t, r, b) cover l..r-1 and t..b-1:
//     the interior is filled with the brush (unless the brush is clear) and the
//     outline is drawn with the pen.
//   - FillRect fills l..r-1 x t..b-1 with the brush and draws no outline;
//     FrameRect draws a 1-pixel frame in the brush colour (not the pen's).
//   - TextOut(x, y) puts the top-left corner of the text cell at (x, y); the cell
//     (ascent + descent high, text-width wide) is filled with the brush colour
//     unless the brush is clear. Afterwards the pen stands at (x + width, y).
//   - Dotted and dash-dot-dot styles apply to 1-pixel pens only; their gaps take
//     the brush colour unless the brush is clear. Wider pens draw solid lines
//     with round ends.
//   - Pen modes Xor and Nicht (not) combine the pen with the pixels below, so a
//     line drawn twice vanishes; text, FillRect and FrameRect ignore the pen mode.
//   - The clip region applies to every call except Leeren.
//
// Colours are `Farbe` values (0xRRGGBB, core/plattform/farbe.h), the same type the
// colour scheme hands out. The drawing state is held in public members, set
// just like the toolkit's canvas properties and read at every call:
//   lw.stift.farbe = schema.vordergrund; lw.stift.breite = 3;
//   lw.schrift = {"Arial", -12, false, schema.vordergrund};
//
// Draw log: with ProtokollAn(true) every text, line, rectangle, ellipse, fill,
// frame and arc is recorded in order with its position and colours, so tests can
// check what a picture writes where without comparing images (font rasterising
// differs between machines). Leeren() empties the log: it describes what has
// been drawn since the canvas was last cleared.

#include <QFont>
#include <QImage>
#include <QString>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/plattform/farbe.h"

class QPainter;

namespace korvane {

enum class StiftStil { Durchgezogen, Punktiert, StrichPunktPunkt };
enum class StiftModus { Kopieren, Xor, Nicht };
enum class PinselStil { Voll, Leer };

struct LStift {
  Farbe farbe = kSchwarz;
  int breite = 1;
  StiftStil stil = StiftStil::Durchgezogen;
  StiftModus modus = StiftModus::Kopieren;
};

struct LPinsel {
  Farbe farbe = kWeiss;
  PinselStil stil = PinselStil::Voll;
};

struct LSchrift {
  // Original font name: "Arial", "Letter Gothic" or "Courier" (see leinwand_schrift.h).
  std::string name = "Arial";
  // Negative: character height (em size) in pixels, the usual case (-12).
  // Positive: height of the whole text cell in pixels.
  int hoehe = -12;
  // Fixed pitch wanted. The face follows from the name; this is kept for
  // completeness, as the original sets it alongside the name.
  bool festeTeilung = false;
  Farbe farbe = kSchwarz;
  bool fett = false;
  // Pixels added to (negative: taken from) the pitch of every character, for a display
  // whose frames were drawn for a narrower face than the substitute font.
  double abstand = 0.0;
};

// One recorded drawing call.
struct Zeichenschritt {
  enum class Art { Text, Linie, Rechteck, Ellipse, Fuellen, Rahmen, Bogen };
  Art art;
  // Text: (x1, y1) = top-left of the cell. Linie: from (x1, y1) to (x2, y2).
  // Rechteck/Ellipse/Fuellen/Rahmen/Bogen: (x1, y1, x2, y2) = (l, t, r, b).
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Farbe farbe = 0;        // text: font colour; lines and outlines: pen colour; fills: brush colour
  Farbe fuellung = 0;     // Rechteck/Ellipse: brush colour (when gefuellt)
  bool gefuellt = false;  // Rechteck/Ellipse/Text: brush not clear
  int breite = 1;         // pen width
  StiftStil stil = StiftStil::Durchgezogen;
  std::string text;      // UTF-8, texts only
  std::string schrift;   // texts: original font name
  int schrifthoehe = 0;  // texts: font height as set
};

// One drawing call as the vector replay needs it: the call with its drawing state at that moment
// and the rectangle it covers at most.
struct Vektorschritt {
  Zeichenschritt s;
  int x3 = 0, y3 = 0, x4 = 0, y4 = 0;  // Bogen: the two rays
  // Linie: further end points. A curve drawn as a chain of LineTo calls in one pen is kept as one
  // step, s.x1/s.y1 -> s.x2/s.y2 -> zug[0] -> zug[1] ..., and replayed segment by segment.
  std::vector<std::pair<int, int>> zug;
  bool fett = false;     // Text: bold font
  double abstand = 0.0;  // Text: extra letter spacing
  LPinsel pinsel;        // brush at the call (gaps of patterned lines)
  StiftModus modus = StiftModus::Kopieren;
  bool clip = false;
  int clipL = 0, clipT = 0, clipR = 0, clipB = 0;
  int l = 0, t = 0, r = 0, b = 0;  // covered rectangle, right and bottom exclusive
};

class Leinwand {
 public:
  static constexpr int kBreite = 1024;
  static constexpr int kHoehe = 740;

  explicit Leinwand(int breite = kBreite, int hoehe = kHoehe);
  ~Leinwand();
  Leinwand(const Leinwand&) = delete;
  Leinwand& operator=(const Leinwand&) = delete;

  LStift stift;
  LPinsel pinsel;
  LSchrift schrift;

  int Breite() const { return bild_.width(); }
  int Hoehe() const { return bild_.height(); }

  // Fills the whole image with a colour (ignores the clip region) and empties the log.
  void Leeren(Farbe farbe);

  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  // A line from (x1, y1) up to (x2, y2) in the current pen; the pen then stands at (x2, y2).
  void Linie(int x1, int y1, int x2, int y2) {
    MoveTo(x1, y1);
    LineTo(x2, y2);
  }
  int StiftX() const { return px_; }
  int StiftY() const { return py_; }

  void Rectangle(int l, int t, int r, int b);
  void Ellipse(int l, int t, int r, int b);
  void FillRect(int l, int t, int r, int b);
  void FrameRect(int l, int t, int r, int b);
  // Elliptic arc in the box (l, t, r, b), counter-clockwise from the ray towards
  // (x3, y3) to the ray towards (x4, y4), as the original toolkit draws it.
  void Arc(int l, int t, int r, int b, int x3, int y3, int x4, int y4);

  void TextOut(int x, int y, const QString& text);
  void TextOut(int x, int y, const std::string& text);
  void TextOut(int x, int y, const char* text) { TextOut(x, y, std::string(text)); }
  int TextWidth(const QString& text) const;
  int TextWidth(const std::string& text) const;
  int TextWidth(const char* text) const { return TextWidth(std::string(text)); }
  // Height of the text cell (ascent + descent) of the current font.
  int TextHeight(const QString& text = QString()) const;
  int TextHeight(const std::string& text) const { return TextHeight(QString::fromStdString(text)); }
  int TextHeight(const char* text) const { return TextHeight(std::string(text)); }
  // The Qt font the current `schrift` maps to.
  QFont AktuelleSchrift() const;

  // Pixels outside the image read as 0 (black); writes there, or outside the
  // clip region, are ignored.
  Farbe Pixel(int x, int y) const;
  void SetzePixel(int x, int y, Farbe farbe);

  // Clip region l..r-1 x t..b-1 for every later call; KeinClip() lifts it.
  void Clip(int l, int t, int r, int b);
  void KeinClip();
  bool HatClip() const { return clipAn_; }

  // The image itself. Paint from the reference; a copy kept between draws would
  // make every later draw copy the whole image first.
  const QImage& Bild() const { return bild_; }
  QImage& Bild() { return bild_; }

  void ProtokollAn(bool an) { protokollAn_ = an; }
  bool ProtokollIstAn() const { return protokollAn_; }
  const std::vector<Zeichenschritt>& Protokoll() const { return protokoll_; }
  void ProtokollLeeren() { protokoll_.clear(); }
  // Only the recorded texts, in order.
  std::vector<Zeichenschritt> Texte() const;

  // Vector replay: every call since the canvas was last cleared is kept (a large fill drops the
  // calls it covers), and Wiedergeben draws them again on any painter (SVG, PDF, printer) with
  // the same coordinates, fonts and colours, as lines and texts rather than pixels. Calls in
  // the Xor and Nicht pen modes (the cursors) are left out: they only mark the screen. `farbe`,
  // when given, maps every colour (the black-and-white print).
  void Wiedergeben(QPainter& p, Farbe (*farbe)(Farbe, Farbe) = nullptr) const;
  const std::vector<Vektorschritt>& Vektorspur() const { return spur_; }
  // Whether the calls are kept for the replay (the default). A canvas that only ever becomes
  // pixels, a PNG file, turns it off: a Monte-Carlo picture would keep every point of its 500
  // curves a second time. The pixels are the same either way; turning it off empties the trace.
  void SpurAn(bool an);
  bool SpurIstAn() const { return spurAn_; }
  // The background colour of the last Leeren (the page colour of the replay).
  Farbe Grundfarbe() const { return grund_; }

 private:
  void Vorbereiten(QPainter& p) const;
  void StiftSetzen(QPainter& p) const;
  void Merke(Zeichenschritt s);
  // Records a figure drawn with the pen (and, for closed figures, the brush).
  void MerkeFigur(Zeichenschritt::Art art, int l, int t, int r, int b, bool mitPinsel);
  void DuenneLinie(int x0, int y0, int x1, int y1);
  // A line of a wider pen (ends within +-32767), drawn from the pixel pattern QPainter gives that
  // line (see BreiteLinie in the .cpp file).
  void BreiteLinie(int x0, int y0, int x1, int y1);
  // The line drawn by QPainter with the current pen, from pixel centre to pixel centre.
  void DirekteLinie(int x0, int y0, int x1, int y1);
  // Records the line from the pen position to (x, y): continues the last step when it is a line
  // in the same pen that ends where this one starts.
  void MerkeLinie(int x, int y);
  void Spur(const Zeichenschritt& s, int l, int t, int r, int b, int x3 = 0, int y3 = 0, int x4 = 0,
            int y4 = 0);
  QFont SchriftVon(const std::string& name, int hoehe, bool fett, double abstand = 0.0) const;

  QImage bild_;
  int px_ = 0, py_ = 0;
  bool clipAn_ = false;
  int clipL_ = 0, clipT_ = 0, clipR_ = 0, clipB_ = 0;
  bool protokollAn_ = false;
  std::vector<Zeichenschritt> protokoll_;
  std::vector<Vektorschritt> spur_;
  bool spurAn_ = true;
  Farbe grund_ = kWeiss;
  mutable std::map<std::tuple<std::string, int, bool, double>, QFont> schriften_;
  // Pixel patterns of wide short lines, see BreiteLinie.
  struct Linienmuster;
  std::unique_ptr<Linienmuster> muster_;
};

}  // namespace korvane
