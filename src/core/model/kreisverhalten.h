#pragma once
// What the pictures of a transfer function G(s) show: the open loop itself, or the loop closed
// by unity negative feedback, seen from the reference input (T = G / (1 + G)) or from a
// disturbance at the output (S = 1 / (1 + G)). A run-time choice like the colour scheme: it is
// never written into a data-set file, and with an image function A(s) it has no meaning.

#include <string>

namespace korvane {

enum class Kreisverhalten : int {
  Offen = 0,     // G(s)
  Fuehrung = 1,  // T(s) = G(s) / (1 + G(s))
  Stoerung = 2,  // S(s) = 1 / (1 + G(s))
};

// "FÜHRUNGSVERHALTEN", "STÖRVERHALTEN"; for the open loop "OFFENER KREIS".
std::string KreisName(Kreisverhalten k);
// "T(s) = G(s) / ( 1 + G(s) )", "S(s) = 1 / ( 1 + G(s) )", "G(s)".
std::string KreisFormel(Kreisverhalten k);
// The prefix that names a response of the closed loop: "FÜHRUNGS-", "STÖR-"; empty when open.
std::string KreisVorsilbe(Kreisverhalten k);
// A heading that names the function: `offen` as it stands for the open loop, otherwise
// `geschlossen` followed by two blanks and the formula.
std::string KreisUeberschrift(Kreisverhalten k, const std::string& offen,
                              const std::string& geschlossen);
// `text` as it stands for the open loop, otherwise led by the formula: "T(s) = G(s) / ( 1 + G(s) )
// :  BODE-DIAGRAMM ...".
std::string MitKreisFormel(Kreisverhalten k, const std::string& text);
// The heading of a time response of the closed loop for the signal kind `art` (1 impulse,
// 2 step, 3 ramp, 4 sine, 5 general input): "FÜHRUNGS-SPRUNGANTWORT  T(s) = G(s) / ( 1 + G(s) )".
std::string KreisZeitUeberschrift(Kreisverhalten k, int art);

}  // namespace korvane
