/*
 * TForm4 is one fixed-size, application-modal window that holds several range panels, and only one
 * of them is shown at a time. BereichOeffnen picks the panel from the picture and the button
 * pressed. An Oeffne method fills the panel's labels and edits from the session and the plot
 * state, then calls Oeffnen, which saves a snapshot in sicherung_ and shows the window. Each edit
 * registered in speichern_ is checked when it is left, and an accepted value goes to that edit's
 * store function. The end button checks the whole panel, and the abort button copies its part of
 * the snapshot back. Both close through Schliessen and then redraw through neuZeichnen, or hand
 * over through zeitStarten or eingabeAbgebrochen.
 */
#include "fenster/bereich/bereichsfenster.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cmath>

#include "bilder/leinwand/leinwand_schrift.h"
#include "bilder/leinwand/qfarbe.h"
#include "core/model/farbschema.h"
#include "core/model/katalog.h"
#include "core/plattform/meldungen.h"
#include "core/plattform/zahltext.h"
#include "fenster/basis/zahleneingabe.h"

namespace korvane {

namespace {

// Every range panel uses this number format. Edits accept values from -GRENZE to +GRENZE.
constexpr const char* FORMAT = BEREICH_FORMAT;
constexpr long double GRENZE = BEREICH_GRENZE;

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

// " " + "%.9e": the texts of the range panels that show a value as it is.
std::string Wert(long double x) {
  // The leading blank matches the column the panels use for their values.
  return " " + Format(FORMAT, x);
}

// The sine panel's own texts: two blanks before the magnitude, " -" for a negative value.
std::string SinusText(long double x) {
  // Zero is shown as the short text "  0.0000" rather than in exponent form.
  if (x == 0.0L) return "  0.0000";
  // A negative value puts "-" in place of the second blank. Its digits then start in the same
  // column as those of a positive value.
  return (x < 0 ? " -" : "  ") + Format(FORMAT, std::fabs(x));
}

std::string Exponent(long double x) {
  // Zero and positive exponents get an explicit "+". A negative exponent keeps the sign that
  // FormatF writes.
  return (x >= 0 ? "+" : "") + FormatF(x, 0);
}

// The pixel position each panel is moved to when it opens. Oeffnen searches the table by panel, so
// the order of the entries does not matter.
constexpr struct {
  Bereichspanel panel;
  int x, y;
} POSITIONEN[BEREICHSPANELE] = {
    {Bereichspanel::Psinusein, 100, 120},   {Bereichspanel::Pallgein, 140, 90},
    {Bereichspanel::Pzeitein, 200, 150},    {Bereichspanel::Pfreqein, 200, 150},
    {Bereichspanel::Pyachse1ein, 180, 100}, {Bereichspanel::Pvarpar, 200, 120},
    {Bereichspanel::Pgitter, 150, 120},     {Bereichspanel::P3dreim, 200, 200},
    {Bereichspanel::Pbetrag, 200, 200},     {Bereichspanel::Portspar, 200, 120},
};

// Maps the field a check refused to the object name of the edit that should get the focus. E_var
// and Keins have no single edit, so they give nullptr, and FokusAuf then only shows the message.
const char* FokusEdit(Bereichsfeld f) {
  switch (f) {
    case Bereichsfeld::E_ampl:
      return "E_ampl";
    case Bereichsfeld::E_omeg:
      return "E_omeg";
    case Bereichsfeld::E_z2:
      return "E_z2";
    case Bereichsfeld::E_z0:
      return "E_z0";
    case Bereichsfeld::E_n0:
      return "E_n0";
    case Bereichsfeld::E_nzeit:
      return "E_nzeit";
    case Bereichsfeld::E_ominexp:
      return "E_ominexp";
    case Bereichsfeld::E_omaxexp:
      return "E_omaxexp";
    case Bereichsfeld::E_nfreq:
      return "E_nfreq";
    case Bereichsfeld::E_gitter:
      return "E_gitter";
    case Bereichsfeld::E_3dgitt:
      return "E_3dgitt";
    case Bereichsfeld::E_var:
    case Bereichsfeld::Keins:
      break;
  }
  return nullptr;
}

// The pictures of the time family share the time plot's ranges; its text displays redraw it.
Ansicht Zeitfamilie(Ansicht a) {
  return (a == Ansicht::Zeitterme || a == Ansicht::Partialbrueche) ? Ansicht::Zeit : a;
}

}  // namespace

// The window is exactly the size of the canvas. BauePanele builds every panel once, and the panels
// are reused each time one opens.
TForm4::TForm4(Sitzung& sitzung, TPlotZustand& plot, Meldungen& meldungen, QWidget* parent)
    : Festfenster(parent), s_(sitzung), plot_(plot), m_(meldungen) {
  setObjectName("TForm4");
  setFixedSize(Leinwand::kBreite, Leinwand::kHoehe);
  // While a panel is open nothing else may change what it edits.
  setWindowModality(Qt::ApplicationModal);
  setFont(SchriftFuer("Arial", 12));
  BauePanele();
}

TForm4::~TForm4() = default;

// Looks the edit up by object name in the table that BauePanele filled.
QLineEdit* TForm4::E(const char* name) const {
  return edits_.at(name);
}

QLabel* TForm4::L(const char* name) const {
  // Gives null if no label has this name, and callers use the result directly. Every label name
  // passed in must therefore exist among the built panels.
  return findChild<QLabel*>(name);
}

bool TForm4::Offen(Bereichspanel p) const {
  // True only while the window is open and p is the panel shown.
  return istOffen_ && offen_ == p;
}

void TForm4::Setze(const char* edit, const std::string& text) {
  E(edit)->setText(Q(text));
}

// Colours the window, the panels and the edits from the current scheme. Then it clears the whole
// canvas, with no clip, to the background, so nothing of an earlier picture shows around the
// panels.
void TForm4::FarbenAnwenden() {
  const TFarbschema f = Farbschema(s_.HellerGrund, s_.Farbanzeige);
  QPalette p = palette();
  p.setColor(QPalette::Window, AlsQColor(f.hintergrund));
  p.setColor(QPalette::WindowText, AlsQColor(f.vordergrund));
  setPalette(p);
  for (QFrame* panel : panele_) {
    QPalette pp = panel->palette();
    pp.setColor(QPalette::Window, AlsQColor(f.panel));
    pp.setColor(QPalette::WindowText, AlsQColor(f.vordergrund));
    panel->setPalette(pp);
  }
  for (auto& [name, e] : edits_) {
    QPalette pe = e->palette();
    pe.setColor(QPalette::Base, AlsQColor(f.hintergrund));
    pe.setColor(QPalette::Text, AlsQColor(f.vordergrund));
    e->setPalette(pe);
  }
  leinwand().KeinClip();
  leinwand().Leeren(f.hintergrund);
}

// Shows panel p alone (its edits are filled and the working values set by the caller), after
// taking `Sicherung`; the focus goes to `erstesEdit`.
void TForm4::Oeffnen(Bereichspanel p) {
  // Hiding panels and moving the focus send FocusOut events. stumm_ keeps E4_exit from treating
  // them as a user leaving an edit.
  stumm_ = true;
  for (QFrame* panel : panele_) {
    panel->hide();
    panel->setEnabled(false);
  }
  FarbenAnwenden();
  // Centres the window on the screen it is on.
  if (QScreen* sc = screen()) {
    const QRect g = sc->geometry();
    move(g.x() + (g.width() - Leinwand::kBreite) / 2,
         g.y() + (g.height() - Leinwand::kHoehe - 28) / 2);
  }
  // Takes the title from the parent window, or the plain title line when there is no parent.
  setWindowTitle(parentWidget() ? parentWidget()->windowTitle() : QString::fromUtf8(TITELZEILE));
  // The snapshot of the data set, the settings and the plot state is taken before anything is
  // shown. Each abort handler copies back only the part its panel edits.
  sicherung_ = {s_.ds, s_.einstellungen, plot_};
  QFrame* panel = Panel(p);
  for (const auto& pos : POSITIONEN)
    if (pos.panel == p) panel->move(pos.x, pos.y);
  panel->setEnabled(true);
  panel->show();
  offen_ = p;
  istOffen_ = true;
  // A refusal left over from the previous panel must not block this panel's end button.
  abgelehnt_ = false;
  Vorzeigen();
  BildZeigen();
  // stumm_ is cleared only after the window is shown. The caller sets the focus to the first edit
  // after Oeffnen returns.
  stumm_ = false;
}

void TForm4::Schliessen() {
  // Hiding the panels moves the focus; with stumm_ set that is not taken as leaving an edit.
  stumm_ = true;
  for (QFrame* panel : panele_) {
    panel->hide();
    panel->setEnabled(false);
  }
  istOffen_ = false;
  hide();
  stumm_ = false;
  // The main window is brought forward before Geschlossen is emitted, so listeners see it in
  // front.
  if (hauptfensterVorn) hauptfensterVorn();
  emit Geschlossen();
}

bool TForm4::SchliessenErlaubt() {
  // The title bar cancels the open panel (which closes the window itself).
  if (!istOffen_) return true;
  // Each abort handler restores its snapshot and already hides the window through Schliessen.
  // Returning false then makes the close event itself be ignored.
  switch (offen_) {
    case Bereichspanel::Psinusein:
      BsinusabbrClick();
      break;
    case Bereichspanel::Pallgein:
      BallgabbrClick();
      break;
    case Bereichspanel::Pzeitein:
      BzeitabbrClick();
      break;
    case Bereichspanel::Pfreqein:
      BfreqabbrClick();
      break;
    case Bereichspanel::Pyachse1ein:
      Byachse1abbrClick();
      break;
    case Bereichspanel::Pvarpar:
      BvarabbrClick();
      break;
    case Bereichspanel::Pgitter:
      BgitterabbrClick();
      break;
    case Bereichspanel::P3dreim:
      B3dreimabbrClick();
      break;
    case Bereichspanel::Pbetrag:
      BbabbrClick();
      break;
    case Bereichspanel::Portspar:
      BortabbrClick();
      break;
  }
  return false;
}

void TForm4::Zeichne(Ansicht a) {
  // Without a neuZeichnen callback the redraw is simply skipped.
  if (neuZeichnen) neuZeichnen(a);
}

// ---- edit events ----------------------------------------------------------------

void TForm4::E4_exit(QLineEdit* edit) {
  // Edits are not checked while panels change or the window is closed. Widgets that are not in
  // speichern_ are ignored.
  if (stumm_ || !istOffen_) return;
  auto it = speichern_.find(edit);
  if (it == speichern_.end()) return;
  stumm_ = true;  // the error box takes the focus; that is no leaving
  const auto x = PruefeZahleneingabe(*edit, FORMAT, -GRENZE, GRENZE, m_);
  stumm_ = false;
  // The refusal is remembered so that VorigeEingabeOk can block the end button. It stays until a
  // later check of an edit passes.
  if (!x) {
    abgelehnt_ = true;
    return;
  }
  abgelehnt_ = false;
  // Only an accepted value reaches the store function. A refused text changes nothing in the
  // session or the plot state.
  it->second(*edit, *x);
}

bool TForm4::eventFilter(QObject* o, QEvent* e) {
  auto* edit = qobject_cast<QLineEdit*>(o);
  // Only the registered edits are handled here. Every other object goes straight to the base
  // class.
  if (!edit || !speichern_.count(edit)) return Festfenster::eventFilter(o, e);
  switch (e->type()) {
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(e);
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        // Return or Enter moves the focus to the next control. The FocusOut that follows runs the
        // check, so Enter works like Tab. The key press is consumed.
        focusNextChild();
        return true;
      }
      break;
    }
    case QEvent::FocusOut: {
      // Switching to another application, a menu or a message box is no leaving.
      const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
      if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) E4_exit(edit);
      break;
    }
    case QEvent::MouseButtonRelease:
      // A click checks the text once more and selects it whole, ready to be overtyped.
      E4_exit(edit);
      // The filter sees the release before the edit does. The queued call selects the text only
      // after the edit has handled the click, which would otherwise set a plain cursor.
      QTimer::singleShot(0, edit, &QLineEdit::selectAll);
      break;
    default:
      break;
  }
  // Apart from the consumed Enter, every event is passed on, so the edit still handles its own
  // keys, focus and clicks.
  return Festfenster::eventFilter(o, e);
}

// A closing button runs after the edit it took the focus from was checked; the check of a text
// still in the focused edit happens here (a button clicked by the keyboard takes no focus).
bool TForm4::VorigeEingabeOk() {
  // A refusal from the moment the focus left an edit still blocks the button here.
  if (abgelehnt_) return false;
  auto* f = qobject_cast<QLineEdit*>(focusWidget());
  // Hidden edits of other panels are skipped, and so are widgets that are not registered.
  if (f && speichern_.count(f) && f->isVisible()) E4_exit(f);
  return !abgelehnt_;
}

// Shows the check's message. Then it puts the focus, and the corrected text if the check gives
// one, into the edit the check refused.
void TForm4::FokusAuf(const TBereichsbefund& b) {
  m_.Fehler(b.meldung);
  const char* name = FokusEdit(b.fokus);
  if (!name) return;
  QLineEdit* e = E(name);
  if (!b.feldtext.empty()) e->setText(Q(b.feldtext));
  e->setFocus(Qt::OtherFocusReason);
}

// ---- sine and general input -------------------------------------------------------

void TForm4::OeffneSinus() {
  const SinusEingang& e = s_.einstellungen.sinus;
  L("Lueber1")->setText(
      QString::fromUtf8("EINGABE DER SINUSFÖRMIGEN ZEITFUNKTION FÜR DAS EINGANGS-SIGNAL"));
  L("Lueber2")->setText("e ( t ) = AMPLITUDE * sin ( OMEGA * t + PHI )");
  Setze("E_ampl", SinusText(e.amplitude));
  Setze("E_omeg", SinusText(e.omega));
  Setze("E_phi", SinusText(e.phi));
  Oeffnen(Bereichspanel::Psinusein);
  // The focus is set after Oeffnen, because Oeffnen first has to show the window.
  E("E_ampl")->setFocus(Qt::OtherFocusReason);
}

void TForm4::BsinusendeClick() {
  // Each end button follows the same order. First the text still in the focused edit is checked,
  // then the whole panel, and only then does the window close.
  if (!VorigeEingabeOk()) return;
  const TBereichsbefund b = SinusPruefen(s_.einstellungen.sinus);
  if (!b.ok()) return FokusAuf(b);
  Schliessen();
  // The sine settings are already stored in the session. zeitStarten only learns which kind of
  // signal to compute.
  if (zeitStarten) zeitStarten(Signalart::Sinus);
}

void TForm4::BsinusabbrClick() {
  // Only the sine settings are restored. The rest of the snapshot stays unused.
  s_.einstellungen.sinus = sicherung_.einstellungen.sinus;
  Schliessen();
  if (eingabeAbgebrochen) eingabeAbgebrochen();
}

void TForm4::OeffneAllgemein() {
  const AllgemeinerEingang& a = s_.einstellungen.allgemein;
  L("Lallgue")->setText(
      QString::fromUtf8("EINGABE  DER  BILDFUNKTION  FÜR  DAS EINGANGS-SIGNAL  E"));
  L("Lallg")->setText(" E ( s ) = ");
  L("Lallgtext")
      ->setText(
          QString::fromUtf8((std::string("Bei der Eingabe der Koeffizienten ist zu beachten:\n\n") +
                             ALLG_REGEL_ZAEHLER + "\n" + ALLG_REGEL_NENNER + "\n" +
                             "3.) ES MUSS IMMER GELTEN : ZÄHLER- GRAD <= NENNER- GRAD ")
                                .c_str()));
  // The edits of the six coefficients, each with the session's current value.
  const std::pair<const char*, long double> werte[] = {{"E_z2", a.z2}, {"E_z1", a.z1},
                                                       {"E_z0", a.z0}, {"E_n2", a.n2},
                                                       {"E_n1", a.n1}, {"E_n0", a.n0}};
  for (const auto& [name, x] : werte) Setze(name, ZahlAnzeige(x, FORMAT));
  Oeffnen(Bereichspanel::Pallgein);
  E("E_z0")->setFocus(Qt::OtherFocusReason);
}

void TForm4::BallgendeClick() {
  if (!VorigeEingabeOk()) return;
  AllgemeinerEingang& a = s_.einstellungen.allgemein;
  const TBereichsbefund b = AllgemeinPruefen(a);
  // The coefficients set to 0 show as 0.
  const std::pair<const char*, long double> werte[] = {{"E_z2", a.z2}, {"E_z1", a.z1},
                                                       {"E_z0", a.z0}, {"E_n2", a.n2},
                                                       {"E_n1", a.n1}, {"E_n0", a.n0}};
  for (const auto& [name, x] : werte)
    if (x == 0.0L) Setze(name, ZahlAnzeige(0.0L, FORMAT));
  // The check's error is reported only after the zero coefficients have been redisplayed, so the
  // edits show what the check left.
  if (!b.ok()) return FokusAuf(b);
  Schliessen();
  if (zeitStarten) zeitStarten(Signalart::Allgemein);
}

void TForm4::BallgabbrClick() {
  s_.einstellungen.allgemein = sicherung_.einstellungen.allgemein;
  Schliessen();
  if (eingabeAbgebrochen) eingabeAbgebrochen();
}

// ---- time and frequency range -------------------------------------------------------

void TForm4::OeffneZeit() {
  const std::string& einheit = s_.einstellungen.zeiteinheit;
  L("Label15")->setText(
      Q(s_.MitEinheiten ? " = T maximal / " + einheit + " =" : std::string("   = T maximal =")));
  L("Label16")->setText(
      Q(s_.MitEinheiten ? " = T minimal / " + einheit + " =" : std::string("   = T minimal =")));
  L("Label17")->setText(" = ZEITPUNKTE = ");
  // nzeit_ is the working copy of the number of points. s_.ds.nzeit changes only when the end
  // button's check passes.
  nzeit_ = s_.ds.nzeit;
  const std::pair<const char*, std::string> texte[] = {
      {"E_tmax", ZahlAnzeige(s_.ds.tmax, FORMAT)},
      {"E_tmin", ZahlAnzeige(s_.ds.tmin, FORMAT)},
      {"E_nzeit", " " + std::to_string(s_.ds.nzeit)}};
  // These labels show the values of the last picture beside the edits, which the user may change.
  const char* links[] = {"Ltmax", "Ltmin", "Lnzeit"};
  for (int i = 0; i < 3; ++i) {
    Setze(texte[i].first, texte[i].second);
    L(links[i])->setText(Q(texte[i].second));
  }
  Oeffnen(Bereichspanel::Pzeitein);
  E("E_tmax")->setFocus(Qt::OtherFocusReason);
}

void TForm4::BzeitendeClick() {
  if (!VorigeEingabeOk()) return;
  int n = s_.ds.nzeit;
  // n starts with the current number of points. It is copied into the data set only when the check
  // passes.
  const TBereichsbefund b = ZeitbereichPruefen(s_.ds.tmin, s_.ds.tmax, nzeit_, n);
  // The two times are redisplayed whether or not the check passes, so the edits show the values
  // the check left in the data set.
  Setze("E_tmax", ZahlAnzeige(s_.ds.tmax, FORMAT));
  Setze("E_tmin", ZahlAnzeige(s_.ds.tmin, FORMAT));
  if (!b.ok()) return FokusAuf(b);
  s_.ds.nzeit = n;
  Schliessen();
  // A picture of the time family is redrawn as the time plot, whose ranges it shares.
  Zeichne(Zeitfamilie(ansicht_));
}

void TForm4::BzeitabbrClick() {
  s_.ds.tmax = sicherung_.ds.tmax;
  s_.ds.tmin = sicherung_.ds.tmin;
  s_.ds.nzeit = sicherung_.ds.nzeit;
  Schliessen();
  Zeichne(Zeitfamilie(ansicht_));
}

void TForm4::OeffneFrequenz() {
  // The axis setting 0 selects the OMEGA captions; any other value selects FREQUENZ.
  const bool omega = s_.FrequenzAchse == 0;
  const std::string e = s_.einstellungen.zeiteinheit;
  std::string oben, unten;
  if (omega && s_.MitEinheiten) {
    oben = " =   OMEGA maximal  / [1/" + e + "]    =   10^";
    unten = " =   OMEGA minimal  / [1/" + e + "]    =   10^";
  } else if (omega) {
    oben = "   =          OMEGA maximal         =   10^";
    unten = "   =          OMEGA minimal         =   10^";
  } else if (s_.MitEinheiten) {
    oben = " =   FREQUENZ maximal  / Hz  =    10^";
    unten = " =   FREQUENZ minimal  / Hz  =    10^";
  } else {
    oben = "   =       FREQUENZ maximal       =   10^";
    unten = "   =       FREQUENZ minimal       =   10^";
  }
  L("Label25")->setText(Q(oben));
  L("Label24")->setText(Q(unten));
  // Working copies of the two exponents and the number of frequencies. The edits change only these
  // until the end button's check passes.
  ominExp_ = s_.ds.omin_exp;
  omaxExp_ = s_.ds.omax_exp;
  nfreq_ = s_.ds.nfreq;
  Setze("E_omaxexp", Exponent(omaxExp_));
  Setze("E_ominexp", Exponent(ominExp_));
  Setze("E_nfreq", " " + std::to_string(s_.ds.nfreq));
  L("Lomax")->setText(Q("10^ " + Exponent(omaxExp_)));
  L("Lomin")->setText(Q("10^ " + Exponent(ominExp_)));
  L("Lnfreq")->setText(Q(" " + std::to_string(s_.ds.nfreq)));
  Oeffnen(Bereichspanel::Pfreqein);
  E("E_omaxexp")->setFocus(Qt::OtherFocusReason);
}

void TForm4::BfreqendeClick() {
  if (!VorigeEingabeOk()) return;
  int emin = 0, emax = 0, n = 0;
  // emin, emax and n are filled by the check. The data set is changed only when the check passes.
  const TBereichsbefund b = FrequenzbereichPruefen(ominExp_, omaxExp_, nfreq_, emin, emax, n);
  Setze("E_ominexp", Exponent(ominExp_));
  Setze("E_omaxexp", Exponent(omaxExp_));
  if (!b.ok()) return FokusAuf(b);
  SetzeFrequenzExponenten(s_.ds, emin, emax);
  s_.ds.nfreq = n;
  Schliessen();
  Zeichne(ansicht_);
}

void TForm4::BfreqabbrClick() {
  const TDatensatz& alt = sicherung_.ds;
  // The exponents are set back through SetzeFrequenzExponenten. omin and omax are then copied from
  // the snapshot as well, so both end up exactly as saved.
  SetzeFrequenzExponenten(s_.ds, alt.omin_exp, alt.omax_exp);
  s_.ds.omin = alt.omin;
  s_.ds.omax = alt.omax;
  s_.ds.nfreq = alt.nfreq;
  Schliessen();
  Zeichne(ansicht_);
}

// ---- ordinate ranges ----------------------------------------------------------------

TBereichsvorgabe& TForm4::Achse() {
  // Picks the plot state's range for the open ordinate panel. The OK_BYACHSE1 button selects the
  // phase or the imaginary part, any other button the magnitude or the real part. The time plot
  // has one ordinate.
  const bool erste = knopf_ == OK_BYACHSE1;
  switch (ordArt_) {
    case Art::Zeit:
      return plot_.ZeitY;
    case Art::Bode:
      return erste ? plot_.BodePhase : plot_.BodeBetrag;
    case Art::Nichols:
      return erste ? plot_.NicholsPhase : plot_.NicholsBetrag;
    case Art::Ortskurve:
      break;
  }
  return erste ? plot_.OrtskurveIm : plot_.OrtskurveRe;
}

namespace {

// Number format of an ordinate panel: degrees and decibels in fixed point, the rest (also both
// Nyquist axes, whose real parts are often below 1E-4) in exponent form.
const char* OrdinatenFormat(bool festkomma) {
  // Fixed point with four decimals for the phase and decibel panels, and the range format for all
  // others.
  return festkomma ? "%10.4f" : FORMAT;
}

}  // namespace

void TForm4::OeffneOrdinate(Ansicht a, int knopf) {
  ansicht_ = a;
  knopf_ = knopf;
  const bool erste = knopf == OK_BYACHSE1;
  // Any picture other than Bode, Nichols or Nyquist is handled as a time plot.
  ordArt_ = (a == Ansicht::Bode)        ? Art::Bode
            : (a == Ansicht::Nichols)   ? Art::Nichols
            : (a == Ansicht::Ortskurve) ? Art::Ortskurve
                                        : Art::Zeit;
  // Computed extremes that were never set count as 0.
  const TExtremwerte& ex = ordArt_ == Art::Zeit ? s_.kurven.Zeitwerte
                           : erste              ? s_.kurven.Phase
                                                : s_.kurven.Betrag;
  rechMin_ = ex.Gesetzt() ? ex.Min : 0.0L;
  rechMax_ = ex.Gesetzt() ? ex.Max : 0.0L;
  const TBereichsvorgabe& achse = Achse();
  // The panel starts from the user's preset range if there is one, otherwise from the computed
  // one. The Alt copies are what a typed value is compared against.
  ordMin_ = ordMinAlt_ = achse.Bereich_vorgegeben ? achse.Min : rechMin_;
  ordMax_ = ordMaxAlt_ = achse.Bereich_vorgegeben ? achse.Max : rechMax_;

  const bool festkomma = ordArt_ == Art::Bode || ordArt_ == Art::Nichols;
  const char* fmt = OrdinatenFormat(festkomma);
  auto text = [&](long double x) {
    // Time values carry an explicit sign. For example, 1.5 becomes " +" and then the formatted
    // number, and -1.5 becomes " " and then the formatted number with its own minus.
    if (ordArt_ == Art::Zeit) return (x >= 0 ? " +" : " ") + Format(fmt, x);
    return " " + Format(fmt, x);
  };

  std::string kopf;
  // The default captions. The Bode and Nichols magnitude panels and both Nyquist panels keep them.
  std::string namen[4] = {" =  MAXIMALWERT  = ", " =  MINIMALWERT  = ", "BERECHNETES MAXIMUM  = ",
                          "BERECHNETES MINIMUM  = "};
  if (ordArt_ == Art::Zeit) {
    kopf = "EINGABE  DES  WERTEBEREICHES FÜR DIE DARSTELLUNG VON  a ( t ) ";
    namen[0] = " =  a maximal  = ";
    namen[1] = " =  a minimal  = ";
    namen[2] = "a maximal  DER RECHNUNG = ";
    namen[3] = "a minimal  DER RECHNUNG = ";
  } else if (ordArt_ == Art::Ortskurve) {
    kopf = erste ? "EINGABE DES WERTEBEREICHES FÜR DEN  IMAGINÄRTEIL  DER ORTSKURVE  G ( j w )"
                 : "EINGABE DES WERTEBEREICHES FÜR DEN   REALTEIL  DER ORTSKURVE  G ( j w )";
  } else {
    const std::string bild = ordArt_ == Art::Bode ? "BODE- DIAGRAMM" : "NICHOLS- DIAGRAMM";
    if (erste) {
      kopf = "EINGABE  DES  WERTEBEREICHES FÜR DEN WINKEL PHI IM " + bild;
      namen[0] = " =  PHI max / °  = ";
      namen[1] = " =  PHI min / °  = ";
      namen[2] = "PHI max / °  DER RECHNUNG = ";
      namen[3] = "PHI min / °  DER RECHNUNG = ";
    } else {
      kopf = "EINGABE  DES  WERTEBEREICHES  FÜR DEN  BETRAG / dB  IM " + bild;
    }
  }
  L("Lwert1ein")->setText(Q(kopf));
  const char* namenLabels[] = {"Lymax1", "Lymin1", "Lymax1rech", "Lymin1rech"};
  for (int i = 0; i < 4; ++i) L(namenLabels[i])->setText(Q(namen[i]));
  Setze("E_maxy1", text(ordMax_));
  Setze("E_miny1", text(ordMin_));
  L("Lwertymax1")->setText(Q(text(ordMax_)));
  L("Lwertymin1")->setText(Q(text(ordMin_)));
  // The computed extremes are shown without the leading blank or sign that the edits get.
  L("Lrechmaxy1")->setText(Q(Format(fmt, rechMax_)));
  L("Lrechminy1")->setText(Q(Format(fmt, rechMin_)));
  Oeffnen(Bereichspanel::Pyachse1ein);
  E("E_maxy1")->setFocus(Qt::OtherFocusReason);
}

void TForm4::OrdinateSpeichern(QLineEdit& edit, long double x, bool oben) {
  const bool festkomma = ordArt_ == Art::Bode || ordArt_ == Art::Nichols;
  // The phase and decibel panels rewrite the edit in their own fixed-point format here, because
  // they register with neuAnzeigen off.
  if (festkomma) edit.setText(Q(" " + Format("%10.4f", x)));
  // Changed is what shows a different number than the last picture did, not a different text.
  if (!OrdinateGeaendert(x, oben ? ordMaxAlt_ : ordMinAlt_, OrdinatenFormat(festkomma))) return;
  // Only a changed value is stored, and it sets its change flag. OrdinateAbschliessen uses these
  // flags to decide which limits the user really set.
  if (oben) {
    ordMax_ = x;
    plot_.Max_geaendert = true;
  } else {
    ordMin_ = x;
    plot_.Min_geaendert = true;
  }
}

void TForm4::Byachse1endeClick() {
  if (!VorigeEingabeOk()) return;
  // Bode and Nichols are both passed on as frequency ordinates.
  const Ordinatenart art = ordArt_ == Art::Zeit        ? Ordinatenart::Zeit
                           : ordArt_ == Art::Ortskurve ? Ordinatenart::Ortskurve
                                                       : Ordinatenart::Frequenz;
  const TOrdinatenbereich b = OrdinateAbschliessen(
      {ordMin_, ordMax_, plot_.Min_geaendert, plot_.Max_geaendert, rechMin_, rechMax_}, art);
  // The axis gets a preset range only when the result asks for one. Otherwise the axis keeps its
  // earlier setting.
  if (b.vorgeben) Achse() = {true, b.min, b.max};
  Schliessen();
  Zeichne(Zeitfamilie(ansicht_));
}

void TForm4::BbildfuellClick() {
  // Fill picture: the axis drops its preset range. For the time plot the change flags are cleared
  // too.
  Achse().Bereich_vorgegeben = false;
  if (ordArt_ == Art::Zeit) plot_.Max_geaendert = plot_.Min_geaendert = false;
  Schliessen();
  Zeichne(Zeitfamilie(ansicht_));
}

void TForm4::Byachse1abbrClick() {
  const TPlotZustand& alt = sicherung_.plot;
  // Only the axis this panel edited is restored, together with both change flags. All other axes
  // keep their present state.
  const bool erste = knopf_ == OK_BYACHSE1;
  switch (ordArt_) {
    case Art::Zeit:
      plot_.ZeitY = alt.ZeitY;
      break;
    case Art::Bode:
      (erste ? plot_.BodePhase : plot_.BodeBetrag) = erste ? alt.BodePhase : alt.BodeBetrag;
      break;
    case Art::Nichols:
      (erste ? plot_.NicholsPhase : plot_.NicholsBetrag) =
          erste ? alt.NicholsPhase : alt.NicholsBetrag;
      break;
    case Art::Ortskurve:
      (erste ? plot_.OrtskurveIm : plot_.OrtskurveRe) = erste ? alt.OrtskurveIm : alt.OrtskurveRe;
      break;
  }
  plot_.Max_geaendert = alt.Max_geaendert;
  plot_.Min_geaendert = alt.Min_geaendert;
  Schliessen();
  Zeichne(Zeitfamilie(ansicht_));
}

// ---- values of the variable parameter ------------------------------------------------

void TForm4::OeffneVarpar(Ansicht a) {
  const TDatensatz& ds = s_.ds;
  // Without a variable parameter, or with a block or parameter number out of range, the panel is
  // not opened at all.
  if (!ds.HatVariablenParameter() || ds.varblock > KREISBLOECKE || ds.varpar > MAXPAR) return;
  ansicht_ = a;
  const TTeilfunktion& block = ds.teilfkt(ds.varblock);
  const std::string name =
      GueltigerTyp(block.typnr) ? Katalogtyp(block.typnr).partext(ds.varpar) : std::string();
  // For example, block 3 of a transfer function (uefkt set) gives "… IN DER TEILFUNKTION  G3(s)".
  L("Lvarue2")->setText(Q(name + "  IN DER TEILFUNKTION  " + (ds.uefkt ? "G" : "A") +
                          std::to_string(ds.varblock) + "(s)"));
  const char* edits[] = {"E_var1", "E_var2", "E_var3", "E_var4"};
  const char* links[] = {"Lvar1ist", "Lvar2ist", "Lvar3ist", "Lvar4ist"};
  // k counts from 1 and indexes arrays of four names, so this loop needs VARWERTE to be at most 4.
  for (int k = 1; k <= VARWERTE; ++k) {
    Setze(edits[k - 1], ZahlAnzeige(ds.varwert(k), FORMAT));
    L(links[k - 1])->setText(Q(ZahlAnzeige(ds.varwert(k), FORMAT)));
  }
  Oeffnen(Bereichspanel::Pvarpar);
  E("E_var1")->setFocus(Qt::OtherFocusReason);
}

void TForm4::BvarendeClick() {
  if (!VorigeEingabeOk()) return;
  const TDatensatz& ds = s_.ds;
  const TTeilfunktion& block = ds.teilfkt(ds.varblock);
  const char* edits[] = {"E_var1", "E_var2", "E_var3", "E_var4"};
  for (int k = 1; k <= VARWERTE; ++k) {
    // The whole block with the value in place: a value may not empty it.
    const int code = PruefeVariablenwert(block, ds.varpar, ds.varwert(k));
    // The first refused value stops the loop. Its edit gets the focus, and the values after it are
    // not checked.
    if (code != 0) {
      m_.Fehler(PruefMeldung(code, block.typnr));
      E(edits[k - 1])->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
  Schliessen();
  Zeichne(Zeitfamilie(ansicht_));
}

void TForm4::BvarabbrClick() {
  // All the values of the variable parameter go back together, whichever of them were changed.
  s_.ds.varwert_ = sicherung_.ds.varwert_;
  Schliessen();
  Zeichne(Zeitfamilie(ansicht_));
}

// ---- grid of the pole-zero plan ------------------------------------------------------

void TForm4::OeffneGitter() {
  ansicht_ = Ansicht::PnPlan;
  const std::string& e = s_.einstellungen.zeiteinheit;
  L("Label23")->setText("IN DER s- EBENE");
  if (s_.MitEinheiten) {
    L("Label10")->setText(Q("=   GITTER- ABSTAND  in  1 / " + e));
    L("Label14")->setText(Q("LETZTES BILD MIT             GITTER- ABSTAND  in  1 / " + e +
                            "                     NEUES BILD MIT"));
    L("Label30")->setText(Q("=   GITTER- ABSTAND  in  1 / " + e + "   ="));
  } else {
    L("Label10")->setText("=      GITTER- ABSTAND ");
    L("Label14")->setText(
        "LETZTES BILD MIT                 GITTER- ABSTAND                                    "
        "NEUES BILD MIT");
    L("Label30")->setText("=      GITTER- ABSTAND        =");
  }
  // The edit and the first label show the spacing of the last picture. The second label shows the
  // spacing the program chooses for a filled picture.
  Setze("E_gitter", Wert(plot_.Gitterraster));
  L("Lgitter_ist")->setText(Q(Wert(plot_.Gitterraster)));
  L("Lgitter_alles")->setText(Q(Wert(plot_.Gitterraster_alles)));
  Oeffnen(Bereichspanel::Pgitter);
  E("E_gitter")->setFocus(Qt::OtherFocusReason);
}

void TForm4::BgitterendeClick() {
  if (!VorigeEingabeOk()) return;
  const TBereichsbefund b = GitterPruefen(plot_.Gitterraster);
  if (!b.ok()) return FokusAuf(b);
  // From now on the spacing counts as the user's choice.
  plot_.Gitterraster_vorgegeben = true;
  Schliessen();
  Zeichne(Ansicht::PnPlan);
}

// Back to the spacing the program chooses for a filled picture. The window closes with it: the
// redrawn plan lies under this window, which holds the program while it is open, and the two
// other buttons would either keep the shown spacing as the user's or bring the old one back.
void TForm4::Bgitter_allesClick() {
  plot_.Gitterraster_vorgegeben = false;
  plot_.Gitterraster = plot_.Gitterraster_alles;
  abgelehnt_ = false;
  Schliessen();
  Zeichne(Ansicht::PnPlan);
}

void TForm4::BgitterabbrClick() {
  plot_.Gitterraster = sicherung_.plot.Gitterraster;
  plot_.Gitterraster_vorgegeben = sicherung_.plot.Gitterraster_vorgegeben;
  Schliessen();
  Zeichne(Ansicht::PnPlan);
}

// ---- 3-D view -----------------------------------------------------------------------

void TForm4::OeffneDreiD(bool sigma) {
  ansicht_ = Ansicht::DreiD;
  // The same panel edits either the sigma or the omega range. sigma_ tells the end and abort
  // buttons which three fields belong to it.
  sigma_ = sigma;
  L("L3dmin")->setText(sigma ? "= SIGMA MINIMAL =" : "= OMEGA MINIMAL =");
  L("L3dmax")->setText(sigma ? "= SIGMA MAXIMAL =" : "= OMEGA MAXIMAL =");
  const long double werte[] = {sigma ? plot_.Sigma_min : plot_.Omega_min,
                               sigma ? plot_.Sigma_max : plot_.Omega_max,
                               sigma ? plot_.Sigma_gitter : plot_.Omega_gitter};
  const char* edits[] = {"E_3dmin", "E_3dmax", "E_3dgitt"};
  const char* links[] = {"Lmin", "Lmax", "Lgitt"};
  for (int i = 0; i < 3; ++i) {
    Setze(edits[i], Wert(werte[i]));
    L(links[i])->setText(Q(Wert(werte[i])));
  }
  Oeffnen(Bereichspanel::P3dreim);
  E("E_3dmin")->setFocus(Qt::OtherFocusReason);
}

void TForm4::B3dreimendeClick() {
  if (!VorigeEingabeOk()) return;
  TPlotZustand& p = plot_;
  // The check works directly on the plot fields the edits have already written.
  const TBereichsbefund b = sigma_ ? DreiDBereichPruefen(p.Sigma_min, p.Sigma_max, p.Sigma_gitter)
                                   : DreiDBereichPruefen(p.Omega_min, p.Omega_max, p.Omega_gitter);
  if (!b.ok()) return FokusAuf(b);
  Schliessen();
  Zeichne(Ansicht::DreiD);
}

void TForm4::B3dreimabbrClick() {
  const TPlotZustand& alt = sicherung_.plot;
  if (sigma_) {
    plot_.Sigma_min = alt.Sigma_min, plot_.Sigma_max = alt.Sigma_max;
    plot_.Sigma_gitter = alt.Sigma_gitter;
  } else {
    plot_.Omega_min = alt.Omega_min, plot_.Omega_max = alt.Omega_max;
    plot_.Omega_gitter = alt.Omega_gitter;
  }
  Schliessen();
  Zeichne(Ansicht::DreiD);
}

void TForm4::OeffneBetrag() {
  ansicht_ = Ansicht::DreiD;
  // The linear setting decides which pair of limits the panel shows and edits.
  const bool lin = plot_.Betrag_linear;
  L("Lteilung")->setText(lin ? "UNTERTEILUNG : LINEAR" : "UNTERTEILUNG : LOGARITHMISCH");
  const long double min = lin ? plot_.Betrag_lin_min : plot_.Betrag_log_min;
  const long double max = lin ? plot_.Betrag_lin_max : plot_.Betrag_log_max;
  L("Lbmin")->setText(Q(Format(FORMAT, min)));
  L("Lbmax")->setText(Q(Format(FORMAT, max)));
  Setze("E_bmin", Wert(min));
  Setze("E_bmax", Wert(max));
  Oeffnen(Bereichspanel::Pbetrag);
  E("E_bmin")->setFocus(Qt::OtherFocusReason);
}

// The magnitude panel closes with its buttons too: the window holds the program while it is
// open, so a panel that stayed would leave only the title bar as the way out.
void TForm4::BbendeClick() {
  if (!VorigeEingabeOk()) return;
  // The range is finished by BetragsbereichAbschliessen without a refusal case, so the panel
  // always closes here.
  if (plot_.Betrag_linear)
    BetragsbereichAbschliessen(plot_.Betrag_lin_min, plot_.Betrag_lin_max, true);
  else
    BetragsbereichAbschliessen(plot_.Betrag_log_min, plot_.Betrag_log_max, false);
  Schliessen();
  Zeichne(Ansicht::DreiD);
}

void TForm4::BbabbrClick() {
  const TPlotZustand& alt = sicherung_.plot;
  // Both pairs, linear and logarithmic, are restored, whichever of them was shown.
  plot_.Betrag_lin_min = alt.Betrag_lin_min, plot_.Betrag_lin_max = alt.Betrag_lin_max;
  plot_.Betrag_log_min = alt.Betrag_log_min, plot_.Betrag_log_max = alt.Betrag_log_max;
  Schliessen();
  Zeichne(Ansicht::DreiD);
}

// ---- which panel a picture's button opens ---------------------------------------------

void TForm4::BereichOeffnen(Ansicht a, int knopf) {
  // The variable-parameter button opens its panel for every kind of picture.
  if (knopf == OK_BVARPAR) return OeffneVarpar(a);
  switch (a) {
    case Ansicht::Zeit:
    case Ansicht::ZeitTeilkurven:
    case Ansicht::Zeitterme:
    case Ansicht::Partialbrueche:
      // The picture is remembered for the later redraw. Any button other than the x axis and the
      // first ordinate opens nothing.
      ansicht_ = a;
      if (knopf == OK_BXACHSE) return OeffneZeit();
      if (knopf == OK_BYACHSE1) return OeffneOrdinate(a, knopf);
      return;
    case Ansicht::Bode:
    case Ansicht::Ortskurve:
    case Ansicht::Nichols:
      ansicht_ = a;
      if (knopf == OK_BXACHSE) return OeffneFrequenz();
      if (knopf == OK_BYACHSE1 || knopf == OK_BYACHSE2) return OeffneOrdinate(a, knopf);
      return;
    case Ansicht::PnPlan:
      // OeffneGitter sets the picture itself, so ansicht_ is not set here.
      if (knopf == OK_BXACHSE) OeffneGitter();
      return;
    case Ansicht::DreiD:
      if (knopf == OK_BXACHSE) return OeffneBetrag();
      if (knopf == OK_BYACHSE1 || knopf == OK_BYACHSE2) return OeffneDreiD(knopf == OK_BYACHSE2);
      return;
    case Ansicht::Wurzelort:
      if (knopf == OK_BXACHSE) OeffneOrt();
      return;
    // The block diagram has no range panel, whatever button is pressed.
    case Ansicht::Blockbild:
      return;
  }
}

}  // namespace korvane
