#include "bilder/leinwand/leinwand.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "bilder/leinwand/leinwand_schrift.h"

namespace korvane {

namespace {

QColor AlsQColor(Farbe f) {
  return QColor(RotAnteil(f), GruenAnteil(f), BlauAnteil(f));
}

// Dash patterns of the original's 1-pixel pens, in pixels (on, off, ...).
const QList<qreal>& Muster(StiftStil stil) {
  static const QList<qreal> punkt{3, 3};
  static const QList<qreal> strichPunktPunkt{9, 3, 3, 3, 3, 3};
  return stil == StiftStil::Punktiert ? punkt : strichPunktPunkt;
}

}  // namespace

Leinwand::Leinwand(int breite, int hoehe) : bild_(breite, hoehe, QImage::Format_RGB32) {
  bild_.fill(AlsQColor(kWeiss));
}

Leinwand::~Leinwand() = default;

void Leinwand::MerkeFigur(Zeichenschritt::Art art, int l, int t, int r, int b, bool mitPinsel) {
  const bool voll = mitPinsel && pinsel.stil == PinselStil::Voll;
  Merke({art,
         l,
         t,
         r,
         b,
         stift.farbe,
         mitPinsel ? pinsel.farbe : 0,
         voll,
         stift.breite,
         stift.stil,
         {},
         {},
         0});
}

void Leinwand::Merke(Zeichenschritt s) {
  if (protokollAn_) protokoll_.push_back(std::move(s));
}

std::vector<Zeichenschritt> Leinwand::Texte() const {
  std::vector<Zeichenschritt> r;
  for (const auto& s : protokoll_)
    if (s.art == Zeichenschritt::Art::Text) r.push_back(s);
  return r;
}

void Leinwand::Vorbereiten(QPainter& p) const {
  p.setRenderHint(QPainter::Antialiasing, false);
  if (clipAn_) p.setClipRect(QRect(clipL_, clipT_, clipR_ - clipL_, clipB_ - clipT_));
  switch (stift.modus) {
    case StiftModus::Kopieren:
      p.setCompositionMode(QPainter::CompositionMode_SourceOver);
      break;
    case StiftModus::Xor:
      p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
      break;
    case StiftModus::Nicht:
      p.setCompositionMode(QPainter::RasterOp_NotDestination);
      break;
  }
  // Gaps of patterned lines show the brush colour, as the original draws them.
  if (pinsel.stil == PinselStil::Voll) {
    p.setBackgroundMode(Qt::OpaqueMode);
    p.setBackground(AlsQColor(pinsel.farbe));
  } else {
    p.setBackgroundMode(Qt::TransparentMode);
  }
}

void Leinwand::StiftSetzen(QPainter& p) const {
  int b = std::max(1, stift.breite);
  QPen pen(AlsQColor(stift.farbe));
  pen.setWidth(b);
  if (b == 1) {
    // A flat cap leaves out the end pixel of a 1-pixel line.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    if (stift.stil != StiftStil::Durchgezogen) pen.setDashPattern(Muster(stift.stil));
  } else {
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
  }
  p.setPen(pen);
}

void Leinwand::Leeren(Farbe farbe) {
  bild_.fill(AlsQColor(farbe));
  protokoll_.clear();
}

void Leinwand::MoveTo(int x, int y) {
  px_ = x;
  py_ = y;
}

// 1-pixel lines are stepped here rather than by QPainter: the pixel rule must
// not depend on the direction (start pixel drawn, end pixel left out), which
// Qt's flat caps do not promise for lines drawn right to left or upwards.
void Leinwand::DuenneLinie(int x0, int y0, int x1, int y1) {
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  const bool muster = stift.stil != StiftStil::Durchgezogen;
  const QList<qreal>& m = Muster(stift.stil);
  int musterStelle = 0, musterRest = muster ? static_cast<int>(m[0]) : 0;
  const QRgb stiftRgb = 0xFF000000u | stift.farbe;
  const QRgb pinselRgb = 0xFF000000u | pinsel.farbe;
  const bool lueckenFuellen = pinsel.stil == PinselStil::Voll;
  int err = dx + dy;
  int x = x0, y = y0;
  while (x != x1 || y != y1) {
    const bool an = !muster || musterStelle % 2 == 0;
    if (x >= 0 && y >= 0 && x < bild_.width() && y < bild_.height() &&
        (!clipAn_ || (x >= clipL_ && x < clipR_ && y >= clipT_ && y < clipB_))) {
      QRgb* zeile = reinterpret_cast<QRgb*>(bild_.scanLine(y));
      if (an) {
        switch (stift.modus) {
          case StiftModus::Kopieren:
            zeile[x] = stiftRgb;
            break;
          case StiftModus::Xor:
            zeile[x] = 0xFF000000u | ((zeile[x] ^ stift.farbe) & 0xFFFFFFu);
            break;
          case StiftModus::Nicht:
            zeile[x] = 0xFF000000u | (~zeile[x] & 0xFFFFFFu);
            break;
        }
      } else if (lueckenFuellen) {
        zeile[x] = pinselRgb;
      }
    }
    if (muster && --musterRest == 0) {
      musterStelle = (musterStelle + 1) % static_cast<int>(m.size());
      musterRest = static_cast<int>(m[musterStelle]);
    }
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

void Leinwand::LineTo(int x, int y) {
  MerkeFigur(Zeichenschritt::Art::Linie, px_, py_, x, y, false);
  if (x != px_ || y != py_) {
    // Far-off ends (beyond what any picture maps to) are left to QPainter's
    // clipping rather than stepped pixel by pixel.
    constexpr int kWeit = 32767;
    const bool weit = std::abs(px_) > kWeit || std::abs(py_) > kWeit || std::abs(x) > kWeit ||
                      std::abs(y) > kWeit;
    if (std::max(1, stift.breite) == 1 && !weit) {
      DuenneLinie(px_, py_, x, y);
    } else {
      QPainter p(&bild_);
      Vorbereiten(p);
      StiftSetzen(p);
      p.drawLine(QPointF(px_ + 0.5, py_ + 0.5), QPointF(x + 0.5, y + 0.5));
    }
  }
  px_ = x;
  py_ = y;
}

void Leinwand::Rectangle(int l, int t, int r, int b) {
  bool voll = pinsel.stil == PinselStil::Voll;
  MerkeFigur(Zeichenschritt::Art::Rechteck, l, t, r, b, true);
  if (r < l) std::swap(l, r);
  if (b < t) std::swap(t, b);
  if (r - l < 1 || b - t < 1) return;
  QPainter p(&bild_);
  Vorbereiten(p);
  if (voll && r - l > 2 && b - t > 2)
    p.fillRect(QRect(l + 1, t + 1, r - l - 2, b - t - 2), AlsQColor(pinsel.farbe));
  StiftSetzen(p);
  p.setBrush(Qt::NoBrush);
  if (r - l == 1 && b - t == 1) {
    p.drawPoint(l, t);
  } else if (std::max(1, stift.breite) == 1) {
    p.drawRect(QRect(l, t, r - l - 1, b - t - 1));
  } else {
    QPen pen = p.pen();
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.drawRect(QRectF(l + 0.5, t + 0.5, r - l - 1, b - t - 1));
  }
}

void Leinwand::Ellipse(int l, int t, int r, int b) {
  bool voll = pinsel.stil == PinselStil::Voll;
  MerkeFigur(Zeichenschritt::Art::Ellipse, l, t, r, b, true);
  if (r < l) std::swap(l, r);
  if (b < t) std::swap(t, b);
  if (r - l < 1 || b - t < 1) return;
  QPainter p(&bild_);
  Vorbereiten(p);
  StiftSetzen(p);
  if (voll)
    p.setBrush(AlsQColor(pinsel.farbe));
  else
    p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(l + 0.5, t + 0.5, r - l - 1, b - t - 1));
}

void Leinwand::FillRect(int l, int t, int r, int b) {
  Merke({Zeichenschritt::Art::Fuellen,
         l,
         t,
         r,
         b,
         pinsel.farbe,
         pinsel.farbe,
         true,
         0,
         StiftStil::Durchgezogen,
         {},
         {},
         0});
  if (r < l) std::swap(l, r);
  if (b < t) std::swap(t, b);
  if (r == l || b == t) return;
  QPainter p(&bild_);
  Vorbereiten(p);
  // Fills with the brush as they are; the pen mode is for pen and shapes.
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.fillRect(QRect(l, t, r - l, b - t), AlsQColor(pinsel.farbe));
}

void Leinwand::FrameRect(int l, int t, int r, int b) {
  Merke({Zeichenschritt::Art::Rahmen,
         l,
         t,
         r,
         b,
         pinsel.farbe,
         0,
         false,
         1,
         StiftStil::Durchgezogen,
         {},
         {},
         0});
  if (r < l) std::swap(l, r);
  if (b < t) std::swap(t, b);
  if (r == l || b == t) return;
  QPainter p(&bild_);
  Vorbereiten(p);
  // Fills with the brush as they are; the pen mode is for pen and shapes.
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  QColor c = AlsQColor(pinsel.farbe);
  p.fillRect(QRect(l, t, r - l, 1), c);
  p.fillRect(QRect(l, b - 1, r - l, 1), c);
  p.fillRect(QRect(l, t, 1, b - t), c);
  p.fillRect(QRect(r - 1, t, 1, b - t), c);
}

void Leinwand::Arc(int l, int t, int r, int b, int x3, int y3, int x4, int y4) {
  MerkeFigur(Zeichenschritt::Art::Bogen, l, t, r, b, false);
  if (r < l) std::swap(l, r);
  if (b < t) std::swap(t, b);
  if (r - l < 2 || b - t < 2) return;
  double cx = (l + r - 1) / 2.0, cy = (t + b - 1) / 2.0;
  // Screen y grows downwards; angles count counter-clockwise as seen on screen.
  double a1 = std::atan2(-(y3 - cy), x3 - cx) * 180.0 / M_PI;
  double a2 = std::atan2(-(y4 - cy), x4 - cx) * 180.0 / M_PI;
  double spann = a2 - a1;
  while (spann <= 0) spann += 360.0;
  QPainter p(&bild_);
  Vorbereiten(p);
  StiftSetzen(p);
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(l + 0.5, t + 0.5, r - l - 1, b - t - 1), static_cast<int>(std::lround(a1 * 16)),
            static_cast<int>(std::lround(spann * 16)));
}

QFont Leinwand::AktuelleSchrift() const {
  // Fonts are looked up once per (name, height, bold): the pictures switch
  // fonts often. The cache lives with the canvas, so no font outlives the
  // application object.
  auto key = std::make_tuple(schrift.name, schrift.hoehe, schrift.fett, schrift.abstand);
  auto it = schriften_.find(key);
  if (it != schriften_.end()) return it->second;
  QString name = QString::fromStdString(schrift.name);
  QFont f;
  if (schrift.hoehe <= 0) {
    f = SchriftFuer(name, schrift.hoehe == 0 ? -12 : schrift.hoehe, schrift.fett);
  } else {
    // A positive height is the whole cell: take the largest em size whose
    // ascent + descent fits.
    int p = schrift.hoehe;
    f = SchriftFuer(name, p, schrift.fett);
    while (p > 1 && QFontMetrics(f).ascent() + QFontMetrics(f).descent() > schrift.hoehe) {
      --p;
      f = SchriftFuer(name, p, schrift.fett);
    }
  }
  if (schrift.abstand != 0.0)
    f.setLetterSpacing(QFont::AbsoluteSpacing, f.letterSpacing() + schrift.abstand);
  schriften_.emplace(key, f);
  return f;
}

int Leinwand::TextWidth(const QString& text) const {
  return QFontMetrics(AktuelleSchrift()).horizontalAdvance(text);
}

int Leinwand::TextWidth(const std::string& text) const {
  return TextWidth(QString::fromStdString(text));
}

int Leinwand::TextHeight(const QString&) const {
  QFontMetrics m(AktuelleSchrift());
  return m.ascent() + m.descent();
}

void Leinwand::TextOut(int x, int y, const std::string& text) {
  TextOut(x, y, QString::fromStdString(text));
}

void Leinwand::TextOut(int x, int y, const QString& text) {
  bool voll = pinsel.stil == PinselStil::Voll;
  Merke({Zeichenschritt::Art::Text, x, y, 0, 0, schrift.farbe, pinsel.farbe, voll, 0,
         StiftStil::Durchgezogen, text.toStdString(), schrift.name, schrift.hoehe});
  QFont f = AktuelleSchrift();
  QFontMetrics m(f);
  int w = m.horizontalAdvance(text);
  {
    QPainter p(&bild_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    if (clipAn_) p.setClipRect(QRect(clipL_, clipT_, clipR_ - clipL_, clipB_ - clipT_));
    if (voll) p.fillRect(QRect(x, y, w, m.ascent() + m.descent()), AlsQColor(pinsel.farbe));
    p.setFont(f);
    p.setPen(AlsQColor(schrift.farbe));
    p.drawText(QPoint(x, y + m.ascent()), text);
  }
  px_ = x + w;
  py_ = y;
}

Farbe Leinwand::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= bild_.width() || y >= bild_.height()) return 0;
  return static_cast<Farbe>(bild_.pixel(x, y) & 0xFFFFFFu);
}

void Leinwand::SetzePixel(int x, int y, Farbe farbe) {
  if (x < 0 || y < 0 || x >= bild_.width() || y >= bild_.height()) return;
  if (clipAn_ && (x < clipL_ || x >= clipR_ || y < clipT_ || y >= clipB_)) return;
  bild_.setPixel(x, y, 0xFF000000u | farbe);
}

void Leinwand::Clip(int l, int t, int r, int b) {
  if (r < l) std::swap(l, r);
  if (b < t) std::swap(t, b);
  clipAn_ = true;
  clipL_ = l;
  clipT_ = t;
  clipR_ = r;
  clipB_ = b;
}

void Leinwand::KeinClip() {
  clipAn_ = false;
}

}  // namespace korvane
