#include "bilder/leinwand/bilddatei.h"

#include <QBuffer>
#include <QByteArray>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cctype>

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
      ok = lw.Bild().save(&puffer, "PNG");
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
