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

// A number as the CSV and JSON outputs write it.
std::string CsvZahl(long double x);

}  // namespace korvane
