#pragma once
// Windows-1252 ("ANSI") to and from UTF-8, for the data-set files. A table of
// our own: Latin-1 differs in 0x80..0x9F (€ ‚ ƒ „ … † ‡ ˆ ‰ Š ‹ Œ Ž ‘ ’ “ ” • – —
// ˜ ™ š › œ ž Ÿ). The five unassigned bytes 0x81, 0x8D, 0x8F, 0x90, 0x9D map to
// U+0081 etc., so every byte survives a round trip.

#include <string>
#include <string_view>

namespace korvane {

// Every byte becomes its character; never fails.
std::string Win1252ZuUtf8(std::string_view ansi);

// Characters without a Windows-1252 byte, and broken UTF-8, become `ersatz`;
// `verlustfrei` (if given) tells whether that never happened.
std::string Utf8ZuWin1252(std::string_view utf8, char ersatz = '?', bool* verlustfrei = nullptr);

// True when every character of the UTF-8 text has a Windows-1252 byte.
bool InWin1252Darstellbar(std::string_view utf8);

}  // namespace korvane
