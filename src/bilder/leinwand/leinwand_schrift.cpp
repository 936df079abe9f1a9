#include "bilder/leinwand/leinwand_schrift.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cstdlib>

namespace korvane {

namespace {

// Advance of "Letter Gothic" characters in em.
constexpr qreal kGothicTeilung = 0.48;

struct Familien {
  QString sans = "Liberation Sans";
  QString gothic = "Inconsolata";
  QString mono = "Liberation Mono";
};

// The font files of the three faces, in the order they are tried.
const QStringList& SansDateien() {
  static const QStringList d{"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
                             "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"};
  return d;
}
const QStringList& GothicDateien() {
  static const QStringList d{"/usr/share/fonts/opentype/inconsolata/Inconsolata.otf",
                             "/usr/share/fonts/truetype/inconsolata/Inconsolata.otf",
                             "/usr/share/fonts/truetype/inconsolata/Inconsolata-Regular.ttf"};
  return d;
}
const QStringList& MonoDateien() {
  static const QStringList d{"/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf",
                             "/usr/share/fonts/truetype/liberation2/LiberationMono-Bold.ttf"};
  return d;
}

// Loads the font files once; falls back to the family names fontconfig knows.
const Familien& Geladen() {
  static const Familien f = [] {
    Familien r;
    auto lade = [](const QStringList& dateien, QString& familie) {
      for (const QString& d : dateien) {
        if (!QFile::exists(d)) continue;
        int id = QFontDatabase::addApplicationFont(d);
        if (id < 0) continue;
        QStringList fam = QFontDatabase::applicationFontFamilies(id);
        if (!fam.isEmpty()) familie = fam.first();
      }
    };
    lade(SansDateien(), r.sans);
    lade(GothicDateien(), r.gothic);
    lade(MonoDateien(), r.mono);
    return r;
  }();
  return f;
}

}  // namespace

bool EigeneSchriftenVorhanden() {
  auto eine = [](const QStringList& dateien) {
    return std::any_of(dateien.begin(), dateien.end(),
                       [](const QString& d) { return QFile::exists(d); });
  };
  return eine(SansDateien()) && eine(GothicDateien()) && eine(MonoDateien());
}

QString FamilieFuer(const QString& name) {
  const Familien& f = Geladen();
  if (name.compare("Letter Gothic", Qt::CaseInsensitive) == 0) return f.gothic;
  if (name.compare("Courier", Qt::CaseInsensitive) == 0 ||
      name.compare("Courier New", Qt::CaseInsensitive) == 0)
    return f.mono;
  return f.sans;
}

QFont SchriftFuer(const QString& name, int pixelHoehe, bool fett) {
  QFont s(FamilieFuer(name));
  s.setPixelSize(std::max(1, std::abs(pixelHoehe)));
  s.setBold(fett);
  s.setKerning(false);
  s.setHintingPreference(QFont::PreferFullHinting);
  if (name.compare("Arial", Qt::CaseInsensitive) != 0) {
    s.setFixedPitch(true);
    s.setStyleHint(QFont::TypeWriter);
  }
  s.setStyleStrategy(QFont::NoFontMerging);
  if (name.compare("Letter Gothic", Qt::CaseInsensitive) == 0) {
    // The layouts put a 14-character value at x + 50 inside a frame at x + 132:
    // a full 0.5-em pitch (6 px at 12 px) makes the last digit touch the frame,
    // and the hinted face rounds small sizes up (6 px at 11 px). Letter spacing
    // brings every size to the pitch the layouts were drawn for.
    const qreal soll = kGothicTeilung * s.pixelSize();
    const qreal ist = QFontMetricsF(s).horizontalAdvance(QLatin1Char('0'));
    s.setLetterSpacing(QFont::AbsoluteSpacing, soll - ist);
  }
  return s;
}

}  // namespace korvane
