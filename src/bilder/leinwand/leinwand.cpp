#include "bilder/leinwand/leinwand.h"

#include <sys/mman.h>

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>

#include "bilder/leinwand/leinwand_schrift.h"
#include "bilder/leinwand/qfarbe.h"

namespace korvane {

namespace {

// Dash patterns of the original's 1-pixel pens, in pixels (on, off, ...).
const QList<qreal>& Muster(StiftStil stil) {
  static const QList<qreal> punkt{3, 3};
  static const QList<qreal> strichPunktPunkt{9, 3, 3, 3, 3, 3};
  return stil == StiftStil::Punktiert ? punkt : strichPunktPunkt;
}

// An image of the canvas's size in memory of its own. The kernel hands fresh memory out page by
// page, one fault at the first touch of each; for the 3 MB of a canvas those faults cost more than
// drawing a whole picture (most on a virtual machine). Asked for as huge pages, where the system
// grants them on request, the same memory comes in two faults. Elsewhere the request is ignored
// and the memory is ordinary memory.
QImage BildInGrossenSeiten(int breite, int hoehe) {
  constexpr std::size_t kSeite = std::size_t{2} << 20;
  const qsizetype zeile = static_cast<qsizetype>(std::max(breite, 0)) * 4;
  const std::size_t groesse = static_cast<std::size_t>(zeile) * std::max(hoehe, 0);
  if (groesse < kSeite / 2) return QImage(breite, hoehe, QImage::Format_RGB32);
  const std::size_t gerundet = (groesse + kSeite - 1) & ~(kSeite - 1);
  const std::size_t gesamt = gerundet + kSeite;  // room to start on a page boundary
  void* roh = ::mmap(nullptr, gesamt, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (roh == MAP_FAILED) return QImage(breite, hoehe, QImage::Format_RGB32);
  auto* anfang = reinterpret_cast<uchar*>((reinterpret_cast<std::uintptr_t>(roh) + kSeite - 1) &
                                          ~std::uintptr_t{kSeite - 1});
  ::madvise(anfang, gerundet, MADV_HUGEPAGE);
  struct Abbildung {
    void* anfang;
    std::size_t laenge;
  };
  auto* freigeben = new Abbildung{roh, gesamt};
  return QImage(
      anfang, breite, hoehe, zeile, QImage::Format_RGB32,
      [](void* info) {
        auto* a = static_cast<Abbildung*>(info);
        ::munmap(a->anfang, a->laenge);
        delete a;
      },
      freigeben);
}

}  // namespace

Leinwand::Leinwand(int breite, int hoehe) : bild_(BildInGrossenSeiten(breite, hoehe)) {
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

namespace {

// How far a figure drawn with a pen of this width reaches beyond its coordinates: a 1-pixel line
// covers its own pixels only, a wider one half its width around them.
int Rand(int breite) {
  return breite <= 1 ? 0 : (breite + 1) / 2;
}

}  // namespace

void Leinwand::Merke(Zeichenschritt s) {
  if (!spurAn_) {
    if (protokollAn_) protokoll_.push_back(std::move(s));
    return;
  }
  int l = std::min(s.x1, s.x2), t = std::min(s.y1, s.y2);
  int r = std::max(s.x1, s.x2), b = std::max(s.y1, s.y2);
  if (s.art == Zeichenschritt::Art::Text) {
    const QFontMetrics m(SchriftVon(s.schrift, s.schrifthoehe, schrift.fett, schrift.abstand));
    l = s.x1;
    t = s.y1;
    r = s.x1 + m.horizontalAdvance(QString::fromStdString(s.text));
    b = s.y1 + m.ascent() + m.descent();
  } else {
    const int rand = Rand(s.breite);
    l -= rand;
    t -= rand;
    r += rand + 1;
    b += rand + 1;
  }
  Spur(s, l, t, r, b);
  if (protokollAn_) protokoll_.push_back(std::move(s));
}

void Leinwand::Spur(const Zeichenschritt& s, int l, int t, int r, int b, int x3, int y3, int x4,
                    int y4) {
  using A = Zeichenschritt::Art;
  const bool stiftfigur =
      s.art == A::Linie || s.art == A::Rechteck || s.art == A::Ellipse || s.art == A::Bogen;
  if (stiftfigur && stift.modus != StiftModus::Kopieren) return;
  // An opaque area (a field cleared, a filled box, a text cell with its background) hides what
  // lies wholly under it. Such steps are dropped, so the trace holds what the picture shows and no
  // text of an earlier picture lives on under a later fill in a saved file.
  if (s.art == A::Fuellen || (s.art == A::Rechteck && s.gefuellt) ||
      (s.art == A::Text && s.gefuellt)) {
    int dl = l, dt = t, dr = r, db = b;
    if (s.art != A::Text) {  // the exact area, not the margin kept for the pen
      dl = std::min(s.x1, s.x2);
      dt = std::min(s.y1, s.y2);
      dr = std::max(s.x1, s.x2);
      db = std::max(s.y1, s.y2);
    }
    if (clipAn_) {
      dl = std::max(dl, clipL_);
      dt = std::max(dt, clipT_);
      dr = std::min(dr, clipR_);
      db = std::min(db, clipB_);
    }
    if (dr > dl && db > dt)
      std::erase_if(spur_, [&](const Vektorschritt& v) {
        return v.l >= dl && v.t >= dt && v.r <= dr && v.b <= db;
      });
  }
  Vektorschritt v;
  v.s = s;
  v.x3 = x3;
  v.y3 = y3;
  v.x4 = x4;
  v.y4 = y4;
  v.fett = schrift.fett;
  v.abstand = schrift.abstand;
  v.pinsel = pinsel;
  v.modus = stift.modus;
  v.clip = clipAn_;
  v.clipL = clipL_;
  v.clipT = clipT_;
  v.clipR = clipR_;
  v.clipB = clipB_;
  v.l = l;
  v.t = t;
  v.r = r;
  v.b = b;
  spur_.push_back(std::move(v));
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
  spur_.clear();
  grund_ = farbe;
}

void Leinwand::SpurAn(bool an) {
  spurAn_ = an;
  if (!an) spur_.clear();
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
  const int breite = bild_.width(), hoehe = bild_.height();
  uchar* const pixel = bild_.bits();  // once: every scanLine() call checks for sharing again
  const qsizetype zeilenlaenge = bild_.bytesPerLine();
  while (x != x1 || y != y1) {
    const bool an = !muster || musterStelle % 2 == 0;
    if (x >= 0 && y >= 0 && x < breite && y < hoehe &&
        (!clipAn_ || (x >= clipL_ && x < clipR_ && y >= clipT_ && y < clipB_))) {
      QRgb* zeile = reinterpret_cast<QRgb*>(pixel + static_cast<qsizetype>(y) * zeilenlaenge);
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

// A wide pen strokes round-capped outlines, which QPainter flattens into polygons for every
// segment: a curve of a Monte-Carlo picture would spend most of its time there. So short segments
// take the pixels QPainter sets for them from a cache, filled by letting QPainter draw the segment
// on a probe image:
//   - A slanted segment runs from pixel centre to pixel centre and its outline passes through no
//     pixel centre, so a whole-pixel shift moves its pixels exactly: the pattern depends only on
//     (dx, dy) and the width and is drawn once on a small image.
//   - A horizontal or vertical outline runs through pixel centres, and which of those QPainter
//     sets depends on where the segment lies. Its pattern is drawn at the segment's own place
//     on a probe of the canvas's size, clipped like the canvas, and kept for that place: the 500
//     curves of a Monte-Carlo picture cross the same places again and again.
struct Leinwand::Linienmuster {
  // Offsets from the start pixel. A pattern reaches at most kSpanne + kBreiteste + 2 pixels from
  // its start, so a byte holds each: the 200000 places of a Monte-Carlo picture keep their
  // patterns in a quarter of the memory, which is fresh memory the first time it is written.
  using Punkt = std::pair<std::int8_t, std::int8_t>;
  using Muster = std::vector<Punkt>;
  static constexpr int kSpanne = 64;     // longest dx, dy kept (axes and frames are drawn directly)
  static constexpr int kBreiteste = 16;  // widest pen kept
  static_assert(kSpanne + kBreiteste + 2 <= 127);
  // Slanted patterns by width, then by (dx, dy): filled as met.
  std::array<std::vector<std::unique_ptr<Muster>>, kBreiteste + 1> schraeg;
  // The straight patterns by place: an open hash table of keys (0: free) with the start and
  // length of each pattern in one pool. A Monte-Carlo picture looks a place up for most of its
  // segments, so the table is flat: one probe of the table and one read of the pool, no node
  // and no vector of its own per place.
  struct Platz {
    std::uint64_t schluessel = 0;
    std::uint32_t anfang = 0, anzahl = 0;
  };
  std::vector<Platz> gerade;
  std::size_t geradeAnzahl = 0;
  Muster geradePunkte;
  // The probe of the straight segments, black, with a painter kept open on it; the clip
  // regions met so far (none for no clip), whose number is part of the key.
  QImage probe;
  std::unique_ptr<QPainter> maler;
  std::vector<std::optional<QRect>> clips;
  int clipNr = -1;  // the probe painter's clip
  int breite = 0;

  static constexpr std::size_t kGrenze = 200000;  // kept places before the cache starts anew

  static constexpr int kClips = 8;

  static std::uint64_t Schluessel(int x0, int y0, int dx, int dy, int b, int clipNr) {
    return (static_cast<std::uint64_t>(clipNr) << 56) |
           (static_cast<std::uint64_t>(x0 + 65536) << 39) |
           (static_cast<std::uint64_t>(y0 + 65536) << 21) |
           (static_cast<std::uint64_t>(dx + 128) << 13) |
           (static_cast<std::uint64_t>(dy + 128) << 5) | static_cast<std::uint64_t>(b);
  }

  static QPen Stift(int b) {
    QPen pen(Qt::white);
    pen.setWidth(b);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
  }

  static void Ablesen(QImage& bild, int l, int t, int r, int u, int x0, int y0, Muster& m) {
    l = std::max(l, 0);
    t = std::max(t, 0);
    r = std::min(r, bild.width());
    u = std::min(u, bild.height());
    for (int y = t; y < u; ++y) {
      QRgb* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
      for (int x = l; x < r; ++x) {
        if ((zeile[x] & 0xFFFFFFu) != 0) {
          m.emplace_back(static_cast<std::int8_t>(x - x0), static_cast<std::int8_t>(y - y0));
          zeile[x] = 0xFF000000u;
        }
      }
    }
  }

  const Muster& Schraeg(int dx, int dy, int b) {
    std::vector<std::unique_ptr<Muster>>& zuBreite = schraeg[b];
    if (zuBreite.empty()) zuBreite.resize((2 * kSpanne + 1) * (2 * kSpanne + 1));
    std::unique_ptr<Muster>& platz = zuBreite[(dy + kSpanne) * (2 * kSpanne + 1) + dx + kSpanne];
    if (platz) return *platz;
    const int rand = b + 2;
    const int ox = rand + std::max(0, -dx), oy = rand + std::max(0, -dy);
    QImage bild(std::abs(dx) + 2 * rand + 1, std::abs(dy) + 2 * rand + 1, QImage::Format_RGB32);
    bild.fill(Qt::black);
    {
      QPainter p(&bild);
      p.setRenderHint(QPainter::Antialiasing, false);
      p.setPen(Stift(b));
      p.drawLine(QPointF(ox + 0.5, oy + 0.5), QPointF(ox + dx + 0.5, oy + dy + 0.5));
    }
    platz = std::make_unique<Muster>();
    Ablesen(bild, 0, 0, bild.width(), bild.height(), ox, oy, *platz);
    return *platz;
  }

  static std::size_t Streuung(std::uint64_t k, std::size_t maske) {
    return static_cast<std::size_t>((k * 0x9E3779B97F4A7C15ull) >> 40) & maske;
  }

  // The slot of key k: its own or the free one where it belongs.
  Platz& Suchen(std::uint64_t k) {
    const std::size_t maske = gerade.size() - 1;
    std::size_t i = Streuung(k, maske);
    while (gerade[i].schluessel != 0 && gerade[i].schluessel != k) i = (i + 1) & maske;
    return gerade[i];
  }

  void Wachsen() {
    std::vector<Platz> alt(std::max<std::size_t>(4096, 2 * gerade.size()));
    alt.swap(gerade);
    for (const Platz& p : alt)
      if (p.schluessel != 0) Suchen(p.schluessel) = p;
  }

  std::span<const Punkt> Gerade(const Leinwand& lw, int x0, int y0, int dx, int dy, int b) {
    std::optional<QRect> c;
    if (lw.clipAn_) c = QRect(lw.clipL_, lw.clipT_, lw.clipR_ - lw.clipL_, lw.clipB_ - lw.clipT_);
    // The curves of a picture draw segment after segment in the same clip on the same canvas.
    if (maler && clipNr >= 0 && clips[clipNr] == c && geradeAnzahl < kGrenze &&
        probe.width() == lw.bild_.width() && probe.height() == lw.bild_.height())
      return Nachsehen(x0, y0, dx, dy, b);
    auto nr = std::find(clips.begin(), clips.end(), c);
    if (probe.size() != lw.bild_.size() || geradeAnzahl >= kGrenze ||
        (nr == clips.end() && clips.size() >= kClips)) {
      maler.reset();
      gerade.clear();
      geradeAnzahl = 0;
      geradePunkte.clear();
      clips.clear();
      if (probe.size() != lw.bild_.size())
        probe = BildInGrossenSeiten(lw.bild_.width(), lw.bild_.height());
      probe.fill(Qt::black);
      nr = clips.end();
    }
    if (!maler) {
      maler = std::make_unique<QPainter>(&probe);
      maler->setRenderHint(QPainter::Antialiasing, false);
      clipNr = -1;
      breite = 0;
    }
    if (nr == clips.end()) nr = clips.insert(clips.end(), c);
    const int n = static_cast<int>(nr - clips.begin());
    if (n != clipNr) {
      if (c)
        maler->setClipRect(*c);
      else
        maler->setClipping(false);
      clipNr = n;
    }
    return Nachsehen(x0, y0, dx, dy, b);
  }

  // The pattern at this place in the probe painter's clip, drawn on the probe when first met.
  std::span<const Punkt> Nachsehen(int x0, int y0, int dx, int dy, int b) {
    const std::uint64_t k = Schluessel(x0, y0, dx, dy, b, clipNr);
    if (2 * (geradeAnzahl + 1) > gerade.size()) Wachsen();
    Platz& platz = Suchen(k);
    if (platz.schluessel == k) return {geradePunkte.data() + platz.anfang, platz.anzahl};
    if (breite != b) {
      maler->setPen(Stift(b));
      breite = b;
    }
    maler->drawLine(QPointF(x0 + 0.5, y0 + 0.5), QPointF(x0 + dx + 0.5, y0 + dy + 0.5));
    const int rand = b + 2;
    platz.schluessel = k;
    platz.anfang = static_cast<std::uint32_t>(geradePunkte.size());
    Ablesen(probe, std::min(x0, x0 + dx) - rand, std::min(y0, y0 + dy) - rand,
            std::max(x0, x0 + dx) + rand + 1, std::max(y0, y0 + dy) + rand + 1, x0, y0,
            geradePunkte);
    platz.anzahl = static_cast<std::uint32_t>(geradePunkte.size() - platz.anfang);
    ++geradeAnzahl;
    return {geradePunkte.data() + platz.anfang, platz.anzahl};
  }
};

void Leinwand::DirekteLinie(int x0, int y0, int x1, int y1) {
  QPainter p(&bild_);
  Vorbereiten(p);
  StiftSetzen(p);
  p.drawLine(QPointF(x0 + 0.5, y0 + 0.5), QPointF(x1 + 0.5, y1 + 0.5));
}

void Leinwand::BreiteLinie(int x0, int y0, int x1, int y1) {
  const int b = std::max(1, stift.breite);
  const int dx = x1 - x0, dy = y1 - y0;
  if (stift.modus != StiftModus::Kopieren || std::abs(dx) > Linienmuster::kSpanne ||
      std::abs(dy) > Linienmuster::kSpanne || b > Linienmuster::kBreiteste) {
    DirekteLinie(x0, y0, x1, y1);
    return;
  }
  if (!muster_) muster_ = std::make_unique<Linienmuster>();
  const std::span<const Linienmuster::Punkt> m =
      dx != 0 && dy != 0 ? std::span<const Linienmuster::Punkt>(muster_->Schraeg(dx, dy, b))
                         : muster_->Gerade(*this, x0, y0, dx, dy, b);
  int l = 0, t = 0, r = bild_.width(), u = bild_.height();
  if (clipAn_) {
    l = std::max(l, clipL_);
    t = std::max(t, clipT_);
    r = std::min(r, clipR_);
    u = std::min(u, clipB_);
  }
  const QRgb farbe = 0xFF000000u | stift.farbe;
  uchar* const pixel = bild_.bits();  // once: every scanLine() call checks for sharing again
  const qsizetype zeile = bild_.bytesPerLine();
  for (const auto& [mx, my] : m) {
    const int x = x0 + mx, y = y0 + my;
    if (x >= l && x < r && y >= t && y < u)
      reinterpret_cast<QRgb*>(pixel + static_cast<qsizetype>(y) * zeile)[x] = farbe;
  }
}

void Leinwand::MerkeLinie(int x, int y) {
  if (spurAn_ && !spur_.empty() && stift.modus == StiftModus::Kopieren) {
    Vektorschritt& v = spur_.back();
    const auto [ex, ey] = v.zug.empty() ? std::pair{v.s.x2, v.s.y2} : v.zug.back();
    const bool gleicheClip =
        v.clip == clipAn_ && (!clipAn_ || (v.clipL == clipL_ && v.clipT == clipT_ &&
                                           v.clipR == clipR_ && v.clipB == clipB_));
    if (v.s.art == Zeichenschritt::Art::Linie && ex == px_ && ey == py_ &&
        v.s.farbe == stift.farbe && v.s.breite == stift.breite && v.s.stil == stift.stil &&
        v.pinsel.farbe == pinsel.farbe && v.pinsel.stil == pinsel.stil && gleicheClip) {
      const int rand = Rand(stift.breite);
      v.zug.emplace_back(x, y);
      v.l = std::min(v.l, x - rand);
      v.t = std::min(v.t, y - rand);
      v.r = std::max(v.r, x + rand + 1);
      v.b = std::max(v.b, y + rand + 1);
      if (protokollAn_)
        protokoll_.push_back({Zeichenschritt::Art::Linie,
                              px_,
                              py_,
                              x,
                              y,
                              stift.farbe,
                              0,
                              false,
                              stift.breite,
                              stift.stil,
                              {},
                              {},
                              0});
      return;
    }
  }
  MerkeFigur(Zeichenschritt::Art::Linie, px_, py_, x, y, false);
}

void Leinwand::LineTo(int x, int y) {
  if (spurAn_ || protokollAn_) MerkeLinie(x, y);
  if (x != px_ || y != py_) {
    // Far-off ends (beyond what any picture maps to) are left to QPainter's
    // clipping rather than stepped pixel by pixel.
    constexpr int kWeit = 32767;
    const bool weit = std::abs(px_) > kWeit || std::abs(py_) > kWeit || std::abs(x) > kWeit ||
                      std::abs(y) > kWeit;
    if (std::max(1, stift.breite) == 1 && !weit) {
      DuenneLinie(px_, py_, x, y);
    } else if (!weit) {
      BreiteLinie(px_, py_, x, y);
    } else {
      DirekteLinie(px_, py_, x, y);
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
  if (!spur_.empty() && spur_.back().s.art == Zeichenschritt::Art::Bogen) {
    spur_.back().x3 = x3;
    spur_.back().y3 = y3;
    spur_.back().x4 = x4;
    spur_.back().y4 = y4;
  }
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
  return SchriftVon(schrift.name, schrift.hoehe, schrift.fett, schrift.abstand);
}

QFont Leinwand::SchriftVon(const std::string& schriftname, int hoehe, bool fett,
                           double abstand) const {
  // Fonts are looked up once per (name, height, bold): the pictures switch
  // fonts often. The cache lives with the canvas, so no font outlives the
  // application object.
  auto key = std::make_tuple(schriftname, hoehe, fett, abstand);
  auto it = schriften_.find(key);
  if (it != schriften_.end()) return it->second;
  QString name = QString::fromStdString(schriftname);
  QFont f;
  if (hoehe <= 0) {
    f = SchriftFuer(name, hoehe == 0 ? -12 : hoehe, fett);
  } else {
    // A positive height is the whole cell: take the largest em size whose
    // ascent + descent fits.
    int p = hoehe;
    f = SchriftFuer(name, p, fett);
    while (p > 1 && QFontMetrics(f).ascent() + QFontMetrics(f).descent() > hoehe) {
      --p;
      f = SchriftFuer(name, p, fett);
    }
  }
  if (abstand != 0.0) f.setLetterSpacing(QFont::AbsoluteSpacing, f.letterSpacing() + abstand);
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
  Zeichenschritt punkt{Zeichenschritt::Art::Fuellen, x,  y,  x + 1, y + 1, farbe, farbe, true, 0,
                       StiftStil::Durchgezogen,      {}, {}, 0};
  Spur(punkt, x, y, x + 1, y + 1);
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

void Leinwand::Wiedergeben(QPainter& p, Farbe (*umfaerben)(Farbe, Farbe)) const {
  using A = Zeichenschritt::Art;
  auto farbe = [&](Farbe f) { return AlsQColor(umfaerben ? umfaerben(f, grund_) : f); };
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.fillRect(QRect(0, 0, Breite(), Hoehe()), farbe(grund_));
  for (const Vektorschritt& v : spur_) {
    const Zeichenschritt& s = v.s;
    p.setClipping(v.clip);
    if (v.clip) p.setClipRect(QRect(v.clipL, v.clipT, v.clipR - v.clipL, v.clipB - v.clipT));
    QPen stift(farbe(s.farbe));
    stift.setWidthF(std::max(1, s.breite));
    if (s.breite <= 1) {
      stift.setCapStyle(Qt::FlatCap);
      stift.setJoinStyle(Qt::MiterJoin);
      if (s.stil != StiftStil::Durchgezogen) stift.setDashPattern(Muster(s.stil));
    } else {
      stift.setCapStyle(Qt::RoundCap);
      stift.setJoinStyle(Qt::RoundJoin);
    }
    if (v.pinsel.stil == PinselStil::Voll) {
      p.setBackgroundMode(Qt::OpaqueMode);
      p.setBackground(farbe(v.pinsel.farbe));
    } else {
      p.setBackgroundMode(Qt::TransparentMode);
    }
    const int l = std::min(s.x1, s.x2), t = std::min(s.y1, s.y2);
    const int w = std::abs(s.x2 - s.x1), h = std::abs(s.y2 - s.y1);
    switch (s.art) {
      case A::Linie: {
        p.setPen(stift);
        auto strecke = [&](int x1, int y1, int x2, int y2) {
          if (x1 != x2 || y1 != y2)
            p.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
        };
        strecke(s.x1, s.y1, s.x2, s.y2);
        int x = s.x2, y = s.y2;
        for (const auto& [nx, ny] : v.zug) {
          strecke(x, y, nx, ny);
          x = nx;
          y = ny;
        }
        break;
      }
      case A::Rechteck:
      case A::Ellipse:
        if (w < 1 || h < 1) break;
        p.setPen(stift);
        p.setBrush(s.gefuellt ? QBrush(farbe(s.fuellung)) : QBrush(Qt::NoBrush));
        if (s.art == A::Rechteck)
          p.drawRect(QRectF(l + 0.5, t + 0.5, w - 1, h - 1));
        else
          p.drawEllipse(QRectF(l + 0.5, t + 0.5, w - 1, h - 1));
        break;
      case A::Fuellen:
        p.fillRect(QRect(l, t, w, h), farbe(s.farbe));
        break;
      case A::Rahmen: {
        QPen rahmen(farbe(s.farbe));
        rahmen.setWidthF(1.0);
        p.setPen(rahmen);
        p.setBrush(Qt::NoBrush);
        if (w >= 1 && h >= 1) p.drawRect(QRectF(l + 0.5, t + 0.5, w - 1, h - 1));
        break;
      }
      case A::Bogen: {
        if (w < 2 || h < 2) break;
        const double cx = (l + l + w - 1) / 2.0, cy = (t + t + h - 1) / 2.0;
        const double a1 = std::atan2(-(v.y3 - cy), v.x3 - cx) * 180.0 / M_PI;
        const double a2 = std::atan2(-(v.y4 - cy), v.x4 - cx) * 180.0 / M_PI;
        double spann = a2 - a1;
        while (spann <= 0) spann += 360.0;
        p.setPen(stift);
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(l + 0.5, t + 0.5, w - 1, h - 1), static_cast<int>(std::lround(a1 * 16)),
                  static_cast<int>(std::lround(spann * 16)));
        break;
      }
      case A::Text: {
        const QFont f = SchriftVon(s.schrift, s.schrifthoehe, v.fett, v.abstand);
        const QFontMetrics m(f);
        const QString text = QString::fromStdString(s.text);
        if (s.gefuellt)
          p.fillRect(QRect(s.x1, s.y1, m.horizontalAdvance(text), m.ascent() + m.descent()),
                     farbe(s.fuellung));
        p.setFont(f);
        p.setPen(farbe(s.farbe));
        p.drawText(QPointF(s.x1, s.y1 + m.ascent()), text);
        break;
      }
    }
  }
  p.restore();
}

}  // namespace korvane
