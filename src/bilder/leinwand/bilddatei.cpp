#include "bilder/leinwand/bilddatei.h"

#include <zlib.h>

#include <QBuffer>
#include <QByteArray>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <vector>

#include "core/plattform/dateiersatz.h"

namespace korvane {

namespace {

std::string Klein(std::string t) {
  std::transform(t.begin(), t.end(), t.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return t;
}

// The canvas is laid out in screen pixels of 1/96 inch.
constexpr double PUNKTE_PRO_PIXEL = 72.0 / 96.0;

// PNG of the canvas. A picture holds a few hundred colours at most (the scheme's colours and the
// grey steps of smoothed text), so it is written with a palette wherever 256 entries take all its
// colours: a third of the bytes to compress, and the file shrinks with them. Rows go unfiltered
// (filters gain nothing on indices) into one deflate stream. A picture with more colours is written
// as 8-bit RGB with the Sub filter. Either way a reader gets back the canvas's pixels exactly.
class PngSchreiber {
 public:
  explicit PngSchreiber(const QImage& bild) : bild_(bild) {
    if (bild_.format() != QImage::Format_RGB32) bild_ = bild_.convertToFormat(QImage::Format_RGB32);
  }

  bool Schreiben(QByteArray& ziel) {
    const int w = bild_.width(), h = bild_.height();
    if (w <= 0 || h <= 0) return false;
    const bool palette = PaletteFinden();
    // Row by row into the deflate stream: no copy of the whole picture is made, whose fresh
    // memory would cost more than compressing it.
    std::vector<unsigned char> zeile(1 + static_cast<std::size_t>(w) * (palette ? 1 : 3));
    std::string gepackt;
    unsigned char ausgabe[1 << 15];
    z_stream z{};
    // Level 3 packs the pictures tighter than the usual PNG writers do at their default, in half
    // the time of zlib's default level.
    if (deflateInit(&z, 3) != Z_OK) return false;
    bool ok = true;
    for (int y = 0; y < h && ok; ++y) {
      const QRgb* q = reinterpret_cast<const QRgb*>(bild_.constScanLine(y));
      unsigned char* p = zeile.data();
      if (palette) {
        *p++ = 0;  // no filter
        for (int x = 0; x < w; ++x) *p++ = static_cast<unsigned char>(Index(q[x] & 0xFFFFFFu));
      } else {
        *p++ = 1;  // Sub: each byte less the same byte of the pixel to its left
        unsigned char vor[3] = {0, 0, 0};
        for (int x = 0; x < w; ++x) {
          const unsigned char rgb[3] = {static_cast<unsigned char>(qRed(q[x])),
                                        static_cast<unsigned char>(qGreen(q[x])),
                                        static_cast<unsigned char>(qBlue(q[x]))};
          for (int c = 0; c < 3; ++c) {
            *p++ = static_cast<unsigned char>(rgb[c] - vor[c]);
            vor[c] = rgb[c];
          }
        }
      }
      z.next_in = zeile.data();
      z.avail_in = static_cast<uInt>(zeile.size());
      const int ende = y + 1 == h ? Z_FINISH : Z_NO_FLUSH;
      int status = Z_OK;
      do {
        z.next_out = ausgabe;
        z.avail_out = sizeof ausgabe;
        status = deflate(&z, ende);
        gepackt.append(reinterpret_cast<const char*>(ausgabe), sizeof ausgabe - z.avail_out);
      } while (status == Z_OK && (z.avail_out == 0 || ende == Z_FINISH));
      ok = ende == Z_FINISH ? status == Z_STREAM_END : status == Z_OK || status == Z_BUF_ERROR;
    }
    deflateEnd(&z);
    if (!ok) return false;

    ziel.clear();
    ziel.append("\x89PNG\r\n\x1a\n", 8);
    std::string kopf;
    Wort(kopf, static_cast<std::uint32_t>(w));
    Wort(kopf, static_cast<std::uint32_t>(h));
    kopf += static_cast<char>(8);                // bits per sample
    kopf += static_cast<char>(palette ? 3 : 2);  // palette or RGB
    kopf.append(3, '\0');                        // deflate, adaptive filters, no interlace
    Abschnitt(ziel, "IHDR", kopf);
    if (bild_.dotsPerMeterX() > 0 && bild_.dotsPerMeterY() > 0) {
      std::string dichte;
      Wort(dichte, static_cast<std::uint32_t>(bild_.dotsPerMeterX()));
      Wort(dichte, static_cast<std::uint32_t>(bild_.dotsPerMeterY()));
      dichte += static_cast<char>(1);  // per metre
      Abschnitt(ziel, "pHYs", dichte);
    }
    if (palette) {
      std::string plte;
      for (std::uint32_t f : farben_) {
        plte += static_cast<char>((f >> 16) & 0xFF);
        plte += static_cast<char>((f >> 8) & 0xFF);
        plte += static_cast<char>(f & 0xFF);
      }
      Abschnitt(ziel, "PLTE", plte);
    }
    Abschnitt(ziel, "IDAT", gepackt);
    Abschnitt(ziel, "IEND", {});
    return true;
  }

 private:
  static constexpr int kPlaetze = 1024;  // open hash table of the palette, a power of two

  static unsigned Platz(std::uint32_t f) { return (f * 2654435761u) >> 22; }

  // Collects the colours into farben_; false as soon as there are more than 256.
  bool PaletteFinden() {
    plaetze_.fill(-1);
    std::uint32_t letzte = 0xFFFFFFFFu;
    const int w = bild_.width(), h = bild_.height();
    for (int y = 0; y < h; ++y) {
      const QRgb* q = reinterpret_cast<const QRgb*>(bild_.constScanLine(y));
      for (int x = 0; x < w; ++x) {
        const std::uint32_t f = q[x] & 0xFFFFFFu;
        if (f == letzte) continue;
        letzte = f;
        unsigned p = Platz(f);
        while (plaetze_[p] >= 0 && farben_[plaetze_[p]] != f) p = (p + 1) & (kPlaetze - 1);
        if (plaetze_[p] >= 0) continue;
        if (farben_.size() == 256) return false;
        plaetze_[p] = static_cast<int>(farben_.size());
        farben_.push_back(f);
      }
    }
    return true;
  }

  int Index(std::uint32_t f) {
    if (f == letzteFarbe_) return letzterIndex_;
    unsigned p = Platz(f);
    while (farben_[plaetze_[p]] != f) p = (p + 1) & (kPlaetze - 1);
    letzteFarbe_ = f;
    letzterIndex_ = plaetze_[p];
    return letzterIndex_;
  }

  static void Wort(std::string& s, std::uint32_t v) {
    for (int i = 3; i >= 0; --i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  }

  static void Abschnitt(QByteArray& ziel, const char* art, const std::string& inhalt) {
    std::string teil;
    Wort(teil, static_cast<std::uint32_t>(inhalt.size()));
    teil.append(art, 4);
    teil += inhalt;
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(teil.data()) + 4,
                            static_cast<uInt>(teil.size() - 4));
    Wort(teil, static_cast<std::uint32_t>(crc));
    ziel.append(teil.data(), static_cast<qsizetype>(teil.size()));
  }

  QImage bild_;
  std::vector<std::uint32_t> farben_;
  std::array<int, kPlaetze> plaetze_{};
  std::uint32_t letzteFarbe_ = 0xFFFFFFFFu;
  int letzterIndex_ = 0;
};

}  // namespace

Bildformat BildformatAusText(const std::string& text) {
  const std::string t = Klein(text);
  if (t == "png") return Bildformat::Png;
  if (t == "svg") return Bildformat::Svg;
  if (t == "pdf") return Bildformat::Pdf;
  return Bildformat::Unbekannt;
}

Bildformat BildformatAusName(const std::string& name) {
  const std::size_t punkt = name.rfind('.');
  if (punkt == std::string::npos || name.find('/', punkt) != std::string::npos)
    return Bildformat::Unbekannt;
  return BildformatAusText(name.substr(punkt + 1));
}

Farbe SchwarzWeiss(Farbe farbe, Farbe grund) {
  return farbe == grund ? kWeiss : kSchwarz;
}

bool BildSpeichern(const Leinwand& lw, const std::string& pfad, Bildformat format,
                   const std::string& titel, std::string& fehler) {
  // The picture is made in memory first and written in one checked step, so a full disk or an
  // unwritable target is reported and leaves an existing file as it was.
  QByteArray daten;
  QBuffer puffer(&daten);
  puffer.open(QIODevice::WriteOnly);
  bool ok = false;
  switch (format) {
    case Bildformat::Png:
      ok = PngSchreiber(lw.Bild()).Schreiben(daten);
      break;
    case Bildformat::Svg: {
      QSvgGenerator svg;
      svg.setOutputDevice(&puffer);
      svg.setSize(QSize(lw.Breite(), lw.Hoehe()));
      svg.setViewBox(QRect(0, 0, lw.Breite(), lw.Hoehe()));
      svg.setTitle(QString::fromStdString(titel));
      svg.setDescription("KORVANE");
      QPainter p;
      ok = p.begin(&svg);
      if (ok) {
        lw.Wiedergeben(p);
        ok = p.end();
      }
      break;
    }
    case Bildformat::Pdf: {
      QPdfWriter pdf(&puffer);
      pdf.setTitle(QString::fromStdString(titel));
      pdf.setCreator("KORVANE");
      pdf.setPageSize(QPageSize(
          QSizeF(lw.Breite() * PUNKTE_PRO_PIXEL, lw.Hoehe() * PUNKTE_PRO_PIXEL), QPageSize::Point));
      pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
      pdf.setResolution(96);
      QPainter p;
      ok = p.begin(&pdf);
      if (ok) {
        lw.Wiedergeben(p);
        ok = p.end();
      }
      break;
    }
    case Bildformat::Unbekannt:
      fehler = "Unbekanntes Bildformat: erlaubt sind png, svg und pdf.";
      return false;
  }
  puffer.close();
  if (!ok || daten.isEmpty()) {
    fehler = MeldungNichtGeschrieben(pfad, "das Bild konnte nicht erzeugt werden");
    return false;
  }
  std::string grund;
  if (!ErsetzeDatei(pfad,
                    std::string_view(daten.constData(), static_cast<std::size_t>(daten.size())),
                    grund)) {
    fehler = MeldungNichtGeschrieben(pfad, grund);
    return false;
  }
  return true;
}

}  // namespace korvane
