#pragma once
// The curves of the picture on screen as CSV text, with the columns korvane-cli writes: time
// plot "t,a1,a2,…", Bode and Nichols "w,mag_db_1,phase_deg_1,…" (with the frequency axis in Hz
// "f,…"), Nyquist "w,re_1,im_1,…"; numbers with 20 significant digits, one line per grid point.

#include <string>

namespace korvane {

struct Sitzung;

// Empty when the picture on screen has no curves of its own (block diagram, pole-zero plan, 3-D
// view, text displays).
std::string KurvenCsv(const Sitzung& s);

// What "Werte speichern …" writes for the picture on screen: the curves as KurvenCsv does, but a
// Monte-Carlo run with every curve drawn and named (t, nominal, sample_1 …, upper, lower); the
// characteristics of the Kennwerte display (name, value, unit); the terms of the partial-fraction
// and of the time-term display as a table. Empty when the picture has no values (block diagram,
// pole-zero plan, 3-D view, the displays of G(s) and of the stability tests).
std::string WerteCsv(const Sitzung& s);

// The heading the Kennwerte display gives the picture, by which the values tell it is on screen.
inline constexpr const char* KENNWERTE_BILDUEBERSCHRIFT = "KENNWERTE DER EINHEITS-SPRUNG-ANTWORT";

// A number as the CSV and JSON outputs write it.
std::string CsvZahl(long double x);

}  // namespace korvane
