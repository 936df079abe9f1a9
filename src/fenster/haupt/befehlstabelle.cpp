#include "fenster/haupt/befehlstabelle.h"

#include <algorithm>
#include <cassert>

#include "core/ablauf/rechnung.h"

namespace korvane {

namespace {

constexpr int IMPULS = static_cast<int>(Signalart::Impuls);
constexpr int SPRUNG = static_cast<int>(Signalart::Sprung);
constexpr int RAMPE = static_cast<int>(Signalart::Rampe);
constexpr int SINUS = static_cast<int>(Signalart::Sinus);
constexpr int ALLGEMEIN = static_cast<int>(Signalart::Allgemein);

}  // namespace

const std::vector<TMenuezeile>& Menuetabelle() {
  static const std::vector<TMenuezeile> tabelle = {
      {Menue::Programm, Menue::Keins, "PROGRAMM", "", false},
      {Menue::Datensatz, Menue::Keins, "  DATENSATZ    ", "", false},
      {Menue::Berechnung, Menue::Keins, "  BERECHNUNG WÄHLEN    ", "", false},
      {Menue::Zeitverhalten, Menue::Berechnung, "ZEITVERHALTEN", "", false},
      {Menue::Eingeschwungen, Menue::Berechnung, "EINGESCHWUNGENER ZUSTAND", "", false},
      {Menue::Umrechnungen, Menue::Keins, "  UMRECHNUNGEN  ", "", false},
      {Menue::Bildbereich, Menue::Umrechnungen, "AUS DER FUNKTION IM BILDBEREICH", "", false},
      {Menue::Einheiten, Menue::Keins, "   ", "Menue_einheiten", true},
      {Menue::Mehrere, Menue::Keins, "   ", "Menue_mehrere", true},
      {Menue::Frequenz, Menue::Keins, "   ", "Menue_frequenz", true},
  };
  return tabelle;
}

const std::vector<TBefehlszeile>& Befehlstabelle() {
  using B = Befehl;
  using M = Menue;
  using U = Uefkt;
  using A = Ansicht;
  static const std::vector<TBefehlszeile> tabelle = {
      {B::Beenden, M::Programm, "BEENDEN", "M_Beenden"},
      {B::Info, M::Programm, "INFO  ZUM PROGRAMM", "M_Info", U::Immer, true},
      {B::DsEinlesen, M::Datensatz, "EINLESEN", "M_Einlesen"},
      {B::DsAbspeichern, M::Datensatz, "ABSPEICHERN", "M_Abspeichern"},
      {B::DsLoeschen, M::Datensatz, "ENDGÜLTIG  LÖSCHEN", "M_Loeschen"},
      {B::Ruecksetzen, M::Datensatz, "ALLE   TEILFUNKTIONEN   RÜCKSETZEN", "M_Ruecksetzen",
       U::Immer, true},
      {B::TeilfunktionenAnzeigen, M::Datensatz, "AKTUELLE   TEILFUNKTIONEN    ANZEIGEN",
       "M_Teilfunktionen", U::Immer, true, true},
      {B::Ruecktransformation, M::Zeitverhalten, "RÜCKTRANSFORMATION  VON  A(s)",
       "M_Ruecktransformation", U::NurA, false, false, A::Zeit, IMPULS},
      {B::Eia, M::Zeitverhalten, "EINHEITS-IMPULS-ANTWORT [ EIA ]", "M_EIA", U::NurG, false, false,
       A::Zeit, IMPULS},
      {B::Esa, M::Zeitverhalten, "EINHEITS-SPRUNG-ANTWORT [ ESA ]", "M_ESA", U::NurG, false, false,
       A::Zeit, SPRUNG},
      {B::Era, M::Zeitverhalten, "EINHEITS-RAMPEN-ANTWORT [ ERA ]", "M_ERA", U::NurG, false, false,
       A::Zeit, RAMPE},
      // The input commands open their input panel first; the window starts the time plot after
      // "EINGABE  BEENDEN".
      {B::Sinus, M::Zeitverhalten, "ANTWORT AUF SINUS- SIGNAL", "M_Sinus", U::NurG, false, false,
       A::Blockbild, SINUS},
      {B::Allgemein, M::Zeitverhalten, "ANTWORT AUF ALLGEMEINES SIGNAL", "M_Allgemein", U::NurG,
       false, false, A::Blockbild, ALLGEMEIN},
      {B::Bode, M::Eingeschwungen, "BODE-DIAGRAMM", "M_Bode", U::Immer, true, false, A::Bode},
      {B::Ortskurve, M::Eingeschwungen, "ORTSKURVE", "M_Ortskurve", U::Immer, false, false,
       A::Ortskurve},
      {B::Nichols, M::Eingeschwungen, "NICHOLS-DIAGRAMM", "M_Nichols", U::Immer, false, false,
       A::Nichols},
      {B::PnPlan, M::Berechnung, "PLAN DER POL- UND NULLSTELLEN  [ PN-PLAN ]", "M_PnPlan", U::Immer,
       true, false, A::PnPlan},
      {B::Wurzelort, M::Berechnung, "WURZELORTSKURVE", "M_Wurzelort", U::NurG, false, false,
       A::Wurzelort},
      {B::Entwurf, M::Berechnung, "ENTWURF", "M_Entwurf", U::NurG},
      {B::MonteCarlo, M::Berechnung, "MONTE-CARLO-ANALYSE", "M_MonteCarlo", U::NurG, true},
      {B::Polynom, M::Umrechnungen, "POLYNOM [ SUMMENFORM <---> PRODUKTFORM ]", "M_Polynom"},
      {B::UmrSumme, M::Bildbereich, "IN DER SUMMENFORM", "M_UmrSumme", U::Immer, true},
      {B::UmrProdukt, M::Bildbereich, "IN DER PRODUKTFORM", "M_UmrProdukt"},
      {B::UmrPartialbruch, M::Bildbereich, "ALS PARTIAL-BRUCH-ZERLEGUNG", "M_UmrPartialbruch"},
      {B::UmrZeitfunktion, M::Umrechnungen, "AUS DER ZEITFUNKTION", "M_UmrZeitfunktion", U::Immer,
       true},
      {B::MitEinheiten, M::Einheiten, "Größen  MIT EINHEITEN  anzeigen", "M_MitEinheiten"},
      {B::OhneEinheiten, M::Einheiten, "Größen OHNE EINHEITEN  anzeigen", "M_OhneEinheiten"},
      {B::BodeMehrere, M::Mehrere, "BODE-DIAGRAMM ( mehrere Datensätze )", "M_BodeMehrere", U::NurG,
       false, false, A::Bode, 0, true},
      {B::EiaMehrere, M::Mehrere, "EIA ( mehrere Datensätze )", "M_EiaMehrere", U::NurG, false,
       false, A::Zeit, IMPULS, true},
      {B::EsaMehrere, M::Mehrere, "ESA ( mehrere Datensätze )", "M_EsaMehrere", U::NurG, false,
       false, A::Zeit, SPRUNG, true},
      {B::EraMehrere, M::Mehrere, "ERA ( mehrere Datensätze )", "M_EraMehrere", U::NurG, false,
       false, A::Zeit, RAMPE, true},
      {B::FrequenzOmega, M::Frequenz, "FREQUENZGÄNGE als Funktion von OMEGA ", "M_FrequenzOmega"},
      {B::FrequenzF, M::Frequenz, "FREQUENZGÄNGE als Funktion der FREQUENZ", "M_FrequenzF"},
  };
  return tabelle;
}

const TBefehlszeile& Befehlszeile(Befehl b) {
  const auto& t = Befehlstabelle();
  auto it = std::find_if(t.begin(), t.end(), [b](const TBefehlszeile& z) { return z.befehl == b; });
  assert(it != t.end());
  return *it;
}

std::vector<Menue> Menuepfad(Menue m) {
  std::vector<Menue> pfad;
  while (m != Menue::Keins) {
    pfad.insert(pfad.begin(), m);
    const auto& t = Menuetabelle();
    auto it = std::find_if(t.begin(), t.end(), [m](const TMenuezeile& z) { return z.menue == m; });
    m = it == t.end() ? Menue::Keins : it->eltern;
  }
  return pfad;
}

}  // namespace korvane
