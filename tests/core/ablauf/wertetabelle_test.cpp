// "Werte speichern …": what the file holds for the pictures that are not plain curve plots.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/ablauf/kurventabelle.h"
#include "core/ablauf/rechnung.h"
#include "core/ablauf/sitzung.h"
#include "core/model/datensatz.h"
#include "core/plattform/meldungen.h"

namespace korvane {
namespace {

std::vector<std::vector<std::string>> Zellen(const std::string& csv) {
  std::vector<std::vector<std::string>> z;
  std::istringstream ein(csv);
  std::string zeile;
  while (std::getline(ein, zeile)) {
    z.emplace_back();
    std::istringstream felder(zeile);
    std::string feld;
    while (std::getline(felder, feld, ',')) z.back().push_back(feld);
    if (!zeile.empty() && zeile.back() == ',') z.back().push_back("");
  }
  return z;
}

class Wertetabelle : public ::testing::Test {
 protected:
  Wertetabelle() : s(std::make_unique<Sitzung>()) { Startwerte(*s); }
  // Block 1 as (b0 + b1 s + ...) / (a0 + a1 s + ...).
  void Grad6(std::vector<long double> b, std::vector<long double> a) {
    SetzeTyp(s->ds, 1, 18);
    s->ds.teilfkt(1).par(1) = 1.0L;
    for (std::size_t i = 0; i < b.size(); ++i) s->ds.teilfkt(1).par(2 + static_cast<int>(i)) = b[i];
    for (std::size_t i = 0; i < a.size(); ++i) s->ds.teilfkt(1).par(9 + static_cast<int>(i)) = a[i];
  }
  // Rows of numbers after the header, compared within 1e-12 (empty cells as they are).
  void ErwarteZahlen(const std::string& csv, const std::string& kopf,
                     const std::vector<std::vector<std::string>>& soll) {
    const auto z = Zellen(csv);
    ASSERT_EQ(csv.substr(0, csv.find('\n')), kopf);
    ASSERT_EQ(z.size(), soll.size() + 1) << csv;
    for (std::size_t i = 0; i < soll.size(); ++i) {
      ASSERT_EQ(z[i + 1].size(), soll[i].size()) << csv;
      for (std::size_t j = 0; j < soll[i].size(); ++j) {
        char* ende = nullptr;
        const double erwartet = std::strtod(soll[i][j].c_str(), &ende);
        if (soll[i][j].empty() || *ende != '\0')
          EXPECT_EQ(z[i + 1][j], soll[i][j]) << i << "," << j;
        else
          EXPECT_NEAR(std::stod(z[i + 1][j]), erwartet, 1e-12) << i << "," << j << "\n" << csv;
      }
    }
  }
  std::unique_ptr<Sitzung> s;
  MeldungsProtokoll meldungen;
};

TEST_F(Wertetabelle, MonteCarloMitAllenKurvenBenannt) {
  Sitzung& m = *s;
  m.MonteCarloAktiv = true;
  m.KurvenAnzahl = 3;  // nominal and two samples; the envelopes follow as curves 4 and 5
  m.schirm.Ansicht = Ansicht::Zeit;
  m.ergebnis.zeitgitter.n = 2;
  for (int i = 1; i <= 2; ++i) {
    m.kurven.Wert(1, i) = i - 1;
    for (int c = 1; c <= 5; ++c) m.kurven.Wert(TKurvenSpeicher::ZeitZeile(c), i) = 10 * c + i;
  }
  ErwarteZahlen(WerteCsv(m), "t,nominal,sample_1,sample_2,upper,lower",
                {{"0", "11", "21", "31", "41", "51"}, {"1", "12", "22", "32", "42", "52"}});

  m.schirm.Ansicht = Ansicht::Bode;
  m.KurvenAnzahl = 2;
  m.ergebnis.frequenzgitter.anzahl = 1;
  m.kurven.Wert(1, 1) = 0.5L;
  for (int c = 1; c <= 4; ++c) {
    m.kurven.Wert(TKurvenSpeicher::BetragZeile(c), 1) = c;
    m.kurven.Wert(TKurvenSpeicher::PhasenZeile(c), 1) = -c;
  }
  ErwarteZahlen(WerteCsv(m),
                "w,mag_db_nominal,phase_deg_nominal,mag_db_sample_1,phase_deg_sample_1,"
                "mag_db_upper,phase_deg_upper,mag_db_lower,phase_deg_lower",
                {{"0.5", "1", "-1", "2", "-2", "3", "-3", "4", "-4"}});
}

TEST_F(Wertetabelle, KennwerteDerAnzeigeStattDerSprungantwort) {
  // PT2 with ω0 = 1, D = 1/2: overshoot e^(−πD/√(1−D²)), peak at π/√(1−D²).
  SetzeTyp(s->ds, 1, 16);
  s->ds.teilfkt(1).par(1) = 1.0L;
  s->ds.teilfkt(1).par(2) = 1.0L;
  s->ds.teilfkt(1).par(3) = 0.5L;
  s->schirm.Ansicht = Ansicht::Zeit;
  s->schirm.Neuzeichnen_nach_Anzeige = true;
  s->einstellungen.Bildueberschrift = "KENNWERTE DER EINHEITS-SPRUNG-ANTWORT";
  const auto z = Zellen(WerteCsv(*s));
  ASSERT_FALSE(z.empty());
  EXPECT_EQ(z[0], (std::vector<std::string>{"name", "value", "unit"}));
  const double wurzel = std::sqrt(0.75), pi = std::acos(-1.0);
  struct Soll {
    const char* name;
    double wert;
    const char* einheit;
  };
  for (const Soll& w :
       {Soll{"Endwert", 1.0, ""}, Soll{"Überschwingweite", 100 * std::exp(-pi * 0.5 / wurzel), "%"},
        Soll{"Spitzenwert y max", 1 + std::exp(-pi * 0.5 / wurzel), ""},
        Soll{"Spitzenzeit T max", pi / wurzel, "sec"}}) {
    bool da = false;
    for (const auto& zeile : z)
      if (zeile.size() == 3 && zeile[0] == w.name) {
        da = true;
        EXPECT_NEAR(std::stod(zeile[1]), w.wert, 1e-9) << w.name;
        EXPECT_EQ(zeile[2], w.einheit) << w.name;
      }
    EXPECT_TRUE(da) << w.name;
  }
  // The other text displays have no values of their own; the curve picture under them is not
  // what the screen shows.
  s->einstellungen.Bildueberschrift = "ANZEIGE DER ÜBERTRAGUNGS- FUNKTION  G( s )";
  EXPECT_EQ(WerteCsv(*s), "");
}

TEST_F(Wertetabelle, PartialbruecheUndZeittermeAlsTabelle) {
  // Step response of 1/(s+1)²: A(s) = 1/s − 1/(s+1)² − 1/(s+1), a(t) = 1 − t e^−t − e^−t.
  Grad6({1}, {1, 2, 1});
  ASSERT_TRUE(ZeitRechnung(*s, Eingangsbild(Signalart::Sprung, s->einstellungen), meldungen));
  s->schirm.Ansicht = Ansicht::Partialbrueche;
  ErwarteZahlen(
      WerteCsv(*s), "pole_re,pole_im,power,coeff_re,coeff_im",
      {{"0", "0", "1", "1", "0"}, {"-1", "0", "2", "-1", "0"}, {"-1", "0", "1", "-1", "0"}});
  s->schirm.Ansicht = Ansicht::Zeitterme;
  ErwarteZahlen(WerteCsv(*s), "form,amplitude,t_power,alpha,beta,phase_deg",
                {{"exp", "1", "0", "0", "0", "0"},
                 {"exp", "-1", "1", "-1", "0", "0"},
                 {"exp", "-1", "0", "-1", "0", "0"}});

  // Equal degrees and a pair: (s² + 1)/(s² + 2s + 5) = 1 + (−2s − 4)/((s + 1)² + 4), impulse.
  // Residue at −1 + 2j: (−2(−1 + 2j) − 4)/(4j) = −1 + 0.5j, its conjugate at −1 − 2j.
  Grad6({1, 0, 1}, {5, 2, 1});
  s->ds.uefkt = false;
  ASSERT_TRUE(ZeitRechnung(*s, Eingangsbild(Signalart::Impuls, s->einstellungen), meldungen));
  s->schirm.Ansicht = Ansicht::Partialbrueche;
  ErwarteZahlen(
      WerteCsv(*s), "pole_re,pole_im,power,coeff_re,coeff_im",
      {{"", "", "0", "1", "0"}, {"-1", "2", "1", "-1", "0.5"}, {"-1", "-2", "1", "-1", "-0.5"}});
}

}  // namespace
}  // namespace korvane
