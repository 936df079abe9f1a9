// The range and input-signal window: building its nine panels (the events are in
// bereichsfenster.cpp).
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <cmath>

#include "bilder/leinwand/leinwand_schrift.h"
#include "core/plattform/zahltext.h"
#include "fenster/bereich/bereichsfenster.h"

namespace korvane {

namespace {

// Rows of a range panel sit 50 pixels apart; Zeile puts its bar 34 below a row's top, so rows at
// 110, 160 and 210 leave 16 pixels between a bar and the next edit.
constexpr int ZEILE = 50;  // row pitch of the range panels
constexpr int KNOPFHOEHE = 30;
constexpr const char* ABBRUCH = "EINGABE  ABBRECHEN";
constexpr const char* ENDE = "EINGABE  BEENDEN";

// Ties each panel to the object name and fixed size its frame is created with.
struct Panelplatz {
  Bereichspanel panel;
  const char* name;
  int breite, hoehe;
};
// Positions are set when a panel opens; sizes are fixed.
constexpr Panelplatz PLAETZE[BEREICHSPANELE] = {
    {Bereichspanel::Psinusein, "Psinusein", 800, 420},
    {Bereichspanel::Pallgein, "Pallgein", 800, 505},
    {Bereichspanel::Pzeitein, "Pzeitein", 585, 393},
    {Bereichspanel::Pfreqein, "Pfreqein", 580, 393},
    {Bereichspanel::Pyachse1ein, "Pyachse1ein", 689, 473},
    {Bereichspanel::Pvarpar, "Pvarpar", 640, 470},
    {Bereichspanel::Pgitter, "Pgitter", 745, 420},
    {Bereichspanel::P3dreim, "P3dreim", 620, 340},
    {Bereichspanel::Pbetrag, "Pbetrag", 620, 340},
    {Bereichspanel::Portspar, "Portspar", 640, 470},
};

}  // namespace

// Creates the frame hidden as a child of the window and files it in `panele_` at the panel's enum
// index, where Panel() reads it back. The size is set here, before any content, because
// Trennbalken, Spalten, Zeile and Schliessknoepfe lay out from the panel's width and height.
QFrame* TForm4::NeuesPanel(Bereichspanel p, const char* name, int breite, int hoehe) {
  auto* f = new QFrame(this);
  f->setObjectName(name);
  f->setFrameShape(QFrame::Panel);
  f->setFrameShadow(QFrame::Raised);
  f->setAutoFillBackground(true);
  f->resize(breite, hoehe);
  f->hide();
  panele_[static_cast<int>(p)] = f;
  return f;
}

// An empty name leaves the label without an object name, which suits labels whose text is fixed at
// build time. Plain-text format shows characters such as "<" or "^" literally instead of reading
// them as markup.
QLabel* TForm4::Text(QFrame* panel, const char* name, const QString& text, int x, int y, int breite,
                     int hoehe) {
  auto* l = new QLabel(text, panel);
  if (*name) l->setObjectName(name);
  l->setGeometry(x, y, breite, hoehe);
  l->setTextFormat(Qt::PlainText);
  return l;
}

// Each edit is filed twice: by name in `edits_`, and by pointer in `speichern_` with the callback
// that stores its checked value. The event filter lets the window see the edit's events. A second
// edit with the same name replaces the first in `edits_`.
QLineEdit* TForm4::Edit(QFrame* panel, const char* name, int x, int y, int breite,
                        std::function<void(QLineEdit&, long double)> speichern) {
  auto* e = new QLineEdit(panel);
  e->setObjectName(name);
  e->setGeometry(x, y, breite, 24);
  e->setFont(SchriftFuer("Letter Gothic", 14));
  e->setMaxLength(30);
  e->installEventFilter(this);
  // `textEdited` fires only on typing, not on setText, so only a new user entry clears the refusal
  // flag; rewriting an edit's text from code leaves it standing.
  connect(e, &QLineEdit::textEdited, this, [this] { abgelehnt_ = false; });
  edits_[name] = e;
  speichern_[e] = std::move(speichern);
  return e;
}

// All buttons share one height, KNOPFHOEHE, which Schliessknoepfe also uses to place the closing
// pair.
QPushButton* TForm4::Knopf(QFrame* panel, const char* name, const char* text, int x, int y,
                           int breite, void (TForm4::*klick)()) {
  auto* b = new QPushButton(QString::fromUtf8(text), panel);
  b->setObjectName(name);
  b->setGeometry(x, y, breite, KNOPFHOEHE);
  connect(b, &QPushButton::clicked, this, klick);
  return b;
}

// A 4-pixel grey bar with 10-pixel margins, as wide as the panel is at this call. The dynamic
// property marks it among the panel's children.
void TForm4::Trennbalken(QFrame* panel, int y) {
  auto* b = new QFrame(panel);
  b->setGeometry(10, y, panel->width() - 20, 4);
  b->setAutoFillBackground(true);
  QPalette p = b->palette();
  p.setColor(QPalette::Window, QColor(128, 128, 128));
  b->setPalette(p);
  b->setProperty("trennbalken", true);
}

// The header line of the three columns and the bar under it. Its three parts (separated by
// blanks in `kopf`) each stand at the left edge of their column, whatever the face's widths.
void TForm4::Spalten(QFrame* panel, int y, const char* kopf, TPanelspalten sp) {
  // The header is split at runs of two or more blanks, so single blanks stay inside a part. Only
  // the first three parts get a label, named panel name plus "_Kopf1" to "_Kopf3". With the
  // default columns on the 585-wide time panel: x = 20, 225, 375 and widths 200, 150, 190, so the
  // edit column ends at 565, 20 from the right edge.
  const int w = panel->width();
  const QStringList teile =
      QString::fromUtf8(kopf).split(QRegularExpression("\\s{2,}"), Qt::SkipEmptyParts);
  const int x[3] = {20, 25 + sp.alt, w - 20 - sp.edit};
  const int breite[3] = {sp.alt, w - 45 - sp.alt - sp.edit, sp.edit};
  for (int i = 0; i < 3 && i < teile.size(); ++i) {
    const QByteArray name = (panel->objectName() + "_Kopf" + QString::number(i + 1)).toUtf8();
    Text(panel, name.constData(), teile[i], x[i], y, breite[i]);
  }
  Trennbalken(panel, y + 26);
}

// One row of a range panel: the value of the last picture, the quantity's name, the edit; a bar
// below it.
void TForm4::Zeile(QFrame* panel, int y, const char* alt, const char* name, const char* edit,
                   std::function<void(QLineEdit&, long double)> speichern, TPanelspalten sp) {
  // The same column arithmetic as Spalten, so each row lines up under its header. Labels start
  // empty and are 2 pixels lower than the 24-high edit so their text sits level with it.
  const int w = panel->width();
  Text(panel, alt, QString(), 20, y + 2, sp.alt);
  Text(panel, name, QString(), 25 + sp.alt, y + 2, w - 45 - sp.alt - sp.edit);
  Edit(panel, edit, w - 20 - sp.edit, y, sp.edit, std::move(speichern));
  Trennbalken(panel, y + 34);
}

void TForm4::Schliessknoepfe(QFrame* panel, const char* abbruch, const char* ende,
                             void (TForm4::*abbrechen)(), void (TForm4::*beenden)()) {
  // On the 393-high time panel the buttons sit at y = 348. Cancel is at the left, finish ends 20
  // pixels from the right edge.
  const int y = panel->height() - KNOPFHOEHE - 15;
  Knopf(panel, abbruch, ABBRUCH, 20, y, 190, abbrechen);
  Knopf(panel, ende, ENDE, panel->width() - 210, y, 190, beenden);
}

void TForm4::BauePanele() {
  // All frames are created first, so every Panel() lookup below returns a frame. `betrag` gives
  // the absolute value.
  for (const Panelplatz& p : PLAETZE) NeuesPanel(p.panel, p.name, p.breite, p.hoehe);
  auto betrag = [](long double x) { return x < 0 ? -x : x; };
  // The save callbacks hold references into the session's live data, so a checked entry takes
  // effect the moment it is stored.
  Einstellungen& e = s_.einstellungen;
  TDatensatz& ds = s_.ds;

  // ---- sine input
  {
    QFrame* p = Panel(Bereichspanel::Psinusein);
    Text(p, "Lueber1", QString(), 20, 20, 760, 24)->setFont(SchriftFuer("Arial", 14, true));
    Text(p, "Lueber2", QString(), 20, 60, 760, 24)->setFont(SchriftFuer("Arial", 14));
    Trennbalken(p, 100);
    const struct {
      const char* name;
      const char* text;
      const char* hinweis;
      std::function<void(QLineEdit&, long double)> speichern;
    } zeilen[] = {
        {"E_ampl", "Wert der AMPLITUDE =", "[  > 1E-10  ]",
         [&e](QLineEdit&, long double x) { e.sinus.amplitude = x; }},
        {"E_omeg", "Wert der Kreisfrequenz  OMEGA =", "[  > 0  ]",
         [&e, betrag](QLineEdit&, long double x) { e.sinus.omega = betrag(x); }},
        {"E_phi", "Wert der Phasenverschiebung  PHI / ° =", "",
         [&e](QLineEdit&, long double x) { e.sinus.phi = x; }},
    };
    // The three rows start at 130, 190 and 250, each with its bar 40 below.
    int y = 130;
    for (const auto& z : zeilen) {
      // The hint column only shows the allowed range. The callbacks store amplitude and phase as
      // typed and the angular frequency as its absolute value.
      Text(p, "", QString::fromUtf8(z.text), 60, y + 2, 330);
      Edit(p, z.name, 400, y, 230, z.speichern);
      Text(p, "", QString::fromUtf8(z.hinweis), 645, y + 2, 140);
      Trennbalken(p, y + 40);
      y += 60;
    }
    Schliessknoepfe(p, "Bsinusabbr", "Bsinusende", &TForm4::BsinusabbrClick,
                    &TForm4::BsinusendeClick);
  }

  // ---- general input
  {
    QFrame* p = Panel(Bereichspanel::Pallgein);
    Text(p, "Lallgue", QString(), 20, 20, 760, 24)->setFont(SchriftFuer("Arial", 14, true));
    Text(p, "Lallg", QString(), 20, 122, 130, 24)->setFont(SchriftFuer("Arial", 14));
    const char* zaehler[] = {"E_z2", "E_z1", "E_z0"};
    const char* nenner[] = {"E_n2", "E_n1", "E_n0"};
    long double* zk[] = {&e.allgemein.z2, &e.allgemein.z1, &e.allgemein.z0};
    long double* nk[] = {&e.allgemein.n2, &e.allgemein.n1, &e.allgemein.n0};
    const char* zwischen[] = {"* s^2 + ", "* s + "};
    for (int i = 0; i < 3; ++i) {
      // Three columns at x = 140, 355 and 570, the numerator row at y = 85 and the denominator row
      // at 160. The black fraction bar at y = 130 spans from 140 to 730, the right end of the last
      // edit.
      const int x = 140 + i * 215;
      // Each column's callbacks capture their own coefficient pointer by value, so each edit
      // writes only its coefficient.
      long double* z = zk[i];
      long double* n = nk[i];
      Edit(p, zaehler[i], x, 85, 160, [z](QLineEdit&, long double v) { *z = v; });
      Edit(p, nenner[i], x, 160, 160, [n](QLineEdit&, long double v) { *n = v; });
      if (i < 2) {
        Text(p, "", zwischen[i], x + 163, 87, 50);
        Text(p, "", zwischen[i], x + 163, 162, 50);
      }
    }
    auto* bruch = new QFrame(p);
    bruch->setObjectName("Bruchstrich");
    bruch->setGeometry(140, 130, 590, 3);
    bruch->setAutoFillBackground(true);
    QPalette pb = bruch->palette();
    pb.setColor(QPalette::Window, Qt::black);
    bruch->setPalette(pb);
    Trennbalken(p, 210);
    Text(p, "Lallgtext", QString(), 40, 230, 720, 150)->setWordWrap(true);
    Schliessknoepfe(p, "Ballgabbr", "Ballgende", &TForm4::BallgabbrClick, &TForm4::BallgendeClick);
  }

  // ---- time range
  {
    QFrame* p = Panel(Bereichspanel::Pzeitein);
    Text(p, "Lzeitue", "EINGABE DES ZEITBEREICHES FÜR DIE BERECHNUNGEN", 20, 15, 545, 24)
        ->setFont(SchriftFuer("Arial", 14, true));
    Spalten(p, 60,
            "LETZTES BILD MIT                    KENNWERT                        NEUES BILD MIT");
    Zeile(p, 110, "Ltmax", "Label15", "E_tmax",
          [&ds, betrag](QLineEdit&, long double x) { ds.tmax = betrag(x); });
    Zeile(p, 110 + ZEILE, "Ltmin", "Label16", "E_tmin",
          [&ds, betrag](QLineEdit&, long double x) { ds.tmin = betrag(x); });
    Zeile(p, 110 + 2 * ZEILE, "Lnzeit", "Label17", "E_nzeit",
          [this, betrag](QLineEdit& ed, long double x) {
            // The count is rounded and made positive, then written back with a leading blank: a
            // typed -12.6 is stored as 13 and shown as " 13". It is kept in `nzeit_`, not in the
            // data set.
            nzeit_ = std::round(betrag(x));
            ed.setText(" " + QString::fromStdString(FormatF(nzeit_, 0)));
          });
    Schliessknoepfe(p, "Bzeitabbr", "Bzeitende", &TForm4::BzeitabbrClick, &TForm4::BzeitendeClick);
  }

  // ---- frequency range
  {
    QFrame* p = Panel(Bereichspanel::Pfreqein);
    Text(p, "Lfrequeb", "EINGABE DES FREQUENZBEREICHES FÜR DIE BERECHNUNGEN", 20, 15, 540, 24)
        ->setFont(SchriftFuer("Arial", 14, true));
    // Narrow value columns: the names ("=   OMEGA maximal  / [1/sec]    =   10^") are long,
    // the values short (an exponent, a count).
    const TPanelspalten sp{110, 110};
    Spalten(p, 60,
            "LETZTES BILD MIT                    KENNWERT                        NEUES BILD MIT",
            sp);
    // The factory returns a callback bound by reference to a member, which lives as long as the
    // window. A typed 2.4 is stored as 2 and shown as "+2"; a typed 1.5 rounds away from zero to
    // 2.
    auto exponent = [](long double& ziel) {
      return [&ziel](QLineEdit& ed, long double x) {
        ziel = std::round(x);
        ed.setText(QString::fromStdString((ziel >= 0 ? "+" : "") + FormatF(ziel, 0)));
      };
    };
    Zeile(p, 110, "Lomax", "Label25", "E_omaxexp", exponent(omaxExp_), sp);
    Zeile(p, 110 + ZEILE, "Lomin", "Label24", "E_ominexp", exponent(ominExp_), sp);
    Zeile(
        p, 110 + 2 * ZEILE, "Lnfreq", "Label27", "E_nfreq",
        [this, betrag](QLineEdit& ed, long double x) {
          nfreq_ = std::round(betrag(x));
          ed.setText(" " + QString::fromStdString(FormatF(nfreq_, 0)));
        },
        sp);
    // The label exists only once Zeile has made it, so its text is set after the row.
    L("Label27")->setText(QString::fromUtf8("= ANZAHL DER FREQUENZPUNKTE ="));
    Schliessknoepfe(p, "Bfreqabbr", "Bfreqende", &TForm4::BfreqabbrClick, &TForm4::BfreqendeClick);
  }

  // ---- ordinate ranges
  {
    QFrame* p = Panel(Bereichspanel::Pyachse1ein);
    Text(p, "Lwert1ein", QString(), 20, 15, 650, 24)->setFont(SchriftFuer("Arial", 13, true));
    Spalten(p, 60, "LETZTES BILD MIT       KENNWERT                NEUES BILD MIT");
    // Both ordinate rows go through OrdinateSpeichern; the flag tells the upper bound from the
    // lower.
    Zeile(p, 110, "Lwertymax1", "Lymax1", "E_maxy1",
          [this](QLineEdit& ed, long double x) { OrdinateSpeichern(ed, x, true); });
    Zeile(p, 110 + ZEILE, "Lwertymin1", "Lymin1", "E_miny1",
          [this](QLineEdit& ed, long double x) { OrdinateSpeichern(ed, x, false); });
    Text(p, "Lymax1rech", QString(), 60, 240, 300);
    Text(p, "Lrechmaxy1", QString(), 370, 240, 280);
    Text(p, "Lymin1rech", QString(), 60, 275, 300);
    Text(p, "Lrechminy1", QString(), 370, 275, 280);
    Trennbalken(p, 310);
    // Centred on the 689-wide panel: (689 - 240) / 2 = 224.
    Knopf(p, "Bbildfuell", "DIESE WERTE ÜBERNEHMEN", (p->width() - 240) / 2, 340, 240,
          &TForm4::BbildfuellClick);
    Schliessknoepfe(p, "Byachse1abbr", "Byachse1ende", &TForm4::Byachse1abbrClick,
                    &TForm4::Byachse1endeClick);
  }

  // ---- values of the variable parameter
  {
    QFrame* p = Panel(Bereichspanel::Pvarpar);
    Text(p, "Lvarue1", "EINGABE NEUER WERTE FÜR DEN VARIABLEN PARAMETER", 20, 12, 600, 24)
        ->setFont(SchriftFuer("Arial", 14, true));
    Text(p, "Lvarue2", QString(), 20, 40, 600, 24)->setFont(SchriftFuer("Arial", 14));
    Spalten(p, 80, "LETZTES BILD MIT                 BEZEICHNUNG                   NEUES BILD MIT");
    const char* alt[] = {"Lvar1ist", "Lvar2ist", "Lvar3ist", "Lvar4ist"};
    const char* name[] = {"Lvar1", "Lvar2", "Lvar3", "Lvar4"};
    const char* edit[] = {"E_var1", "E_var2", "E_var3", "E_var4"};
    // The four name arrays limit this loop to VARWERTE values of at most 4. The label for values 1
    // to 3 gets a trailing blank that value 4 lacks.
    for (int k = 1; k <= VARWERTE; ++k) {
      Zeile(p, 125 + (k - 1) * ZEILE, alt[k - 1], name[k - 1], edit[k - 1],
            [&ds, k](QLineEdit&, long double x) { ds.varwert(k) = x; });
      L(name[k - 1])->setText(QString("=  VARIABLER WERT %1  =%2").arg(k).arg(k < 4 ? " " : ""));
    }
    Schliessknoepfe(p, "Bvarabbr", "Bvarende", &TForm4::BvarabbrClick, &TForm4::BvarendeClick);
  }

  // ---- grid of the pole-zero plan
  {
    QFrame* p = Panel(Bereichspanel::Pgitter);
    Text(p, "Lgitterue", "EINGABE DES ABSTANDES DER GITTERLINIEN FÜR REAL- UND IMAGINÄRTEIL", 20,
         12, 700, 24)
        ->setFont(SchriftFuer("Arial", 14, true));
    Text(p, "Label23", QString(), 20, 38, 700, 22);
    Text(p, "Label14", QString(), 20, 75, 700);
    Trennbalken(p, 101);
    // The grid spacing is stored in the plot state as its absolute value, not in the session.
    Zeile(p, 120, "Lgitter_ist", "Label10", "E_gitter",
          [this, betrag](QLineEdit&, long double x) { plot_.Gitterraster = betrag(x); });
    // A sunken sub-frame holding the grid the program computed for a full picture and the button
    // that takes it over.
    auto* alles = new QFrame(p);
    alles->setObjectName("Pgitter_alles");
    alles->setGeometry(20, 190, 705, 140);
    alles->setFrameShape(QFrame::Panel);
    alles->setFrameShadow(QFrame::Sunken);
    Text(static_cast<QFrame*>(alles), "Lgitter_allesue",
         "VOM   PROGRAMM   ERMITTELTES   RASTER   ZUR   BILDFÜLLENDEN   DARSTELLUNG", 15, 10, 680);
    Text(static_cast<QFrame*>(alles), "Label30", QString(), 15, 50, 380);
    Text(static_cast<QFrame*>(alles), "Lgitter_alles", QString(), 400, 50, 290);
    Knopf(static_cast<QFrame*>(alles), "Bgitter_alles", "BILDFÜLLEND", 250, 92, 200,
          &TForm4::Bgitter_allesClick);
    Schliessknoepfe(p, "Bgitterabbr", "Bgitterende", &TForm4::BgitterabbrClick,
                    &TForm4::BgitterendeClick);
  }

  // ---- 3-D ranges
  {
    QFrame* p = Panel(Bereichspanel::P3dreim);
    Text(p, "L3dreimue", "EINGABE DES ZEICHENBEREICHES FÜR DAS PSEUD0-3-D-BILD DES BETRAGES", 20,
         15, 580, 24)
        ->setFont(SchriftFuer("Arial", 13, true));
    Spalten(p, 55, "LETZTES BILD MIT                    KENNWERT                  NEUES BILD MIT");
    // Each edit is built with both the sigma and the omega member. `sigma_` is read when the value
    // is stored, not when the panel is built, so one set of three edits serves both axes depending
    // on how the panel was opened.
    auto wert = [this](long double TPlotZustand::*sigma, long double TPlotZustand::*omega) {
      return
          [this, sigma, omega](QLineEdit&, long double x) { plot_.*(sigma_ ? sigma : omega) = x; };
    };
    Zeile(p, 100, "Lmin", "L3dmin", "E_3dmin",
          wert(&TPlotZustand::Sigma_min, &TPlotZustand::Omega_min));
    Zeile(p, 100 + ZEILE, "Lmax", "L3dmax", "E_3dmax",
          wert(&TPlotZustand::Sigma_max, &TPlotZustand::Omega_max));
    Zeile(p, 100 + 2 * ZEILE, "Lgitt", "L3dgitt", "E_3dgitt",
          wert(&TPlotZustand::Sigma_gitter, &TPlotZustand::Omega_gitter));
    L("L3dgitt")->setText("= GITTERABSTAND = ");
    Schliessknoepfe(p, "B3dreimabbr", "B3dreimende", &TForm4::B3dreimabbrClick,
                    &TForm4::B3dreimendeClick);
  }

  // ---- magnitude range of the 3-D view
  {
    QFrame* p = Panel(Bereichspanel::Pbetrag);
    Text(p, "Lbetrague", "EINGABE DES WERTEBEREICHES FÜR DEN BETRAG", 20, 15, 580, 24)
        ->setFont(SchriftFuer("Arial", 14, true));
    Text(p, "Lteilung", QString(), 20, 45, 580);
    Spalten(p, 75, "LETZTES BILD MIT                    KENNWERT                  NEUES BILD MIT");
    auto wert = [this, betrag](bool oben) {
      return [this, betrag, oben](QLineEdit&, long double x) {
        // The target is chosen at store time from `Betrag_linear`, so the same two edits set
        // either the linear or the logarithmic magnitude range. The value is stored as its
        // absolute value.
        long double& ziel = plot_.Betrag_linear
                                ? (oben ? plot_.Betrag_lin_max : plot_.Betrag_lin_min)
                                : (oben ? plot_.Betrag_log_max : plot_.Betrag_log_min);
        ziel = betrag(x);
      };
    };
    Zeile(p, 120, "Lbmin", "Lbminname", "E_bmin", wert(false));
    Zeile(p, 120 + ZEILE, "Lbmax", "Lbmaxname", "E_bmax", wert(true));
    L("Lbminname")->setText("=  MINIMAL - BETRAG  = ");
    L("Lbmaxname")->setText("=  MAXIMAL - BETRAG  =");
    Schliessknoepfe(p, "Bbabbr", "Bbende", &TForm4::BbabbrClick, &TForm4::BbendeClick);
  }

  // The parameter-locus panel is built elsewhere; its frame already exists from the loop over
  // PLAETZE.
  BaueOrtPanel();
}

}  // namespace korvane
