/*
 * Converts between single bytes and UTF-8. Bytes 0x80..0x9F map through a 32-entry table, and
 * every other byte maps to the code point of the same value. Decoding UTF-8 is strict: overlong
 * forms, surrogates, values above 0x10FFFF and truncated sequences count as broken. Encoding back
 * looks each code point up again, and anything without a byte becomes the replacement character.
 * InWin1252Darstellbar runs the full conversion and keeps only its success flag.
 */
#include "core/plattform/ansi.h"

#include <array>
#include <cstdint>

namespace korvane {

namespace {

// Code points of the bytes 0x80..0x9F.
constexpr std::array<char32_t, 32> OBERE_STEUERZONE = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

char32_t ZeichenVonByte(unsigned char b) {
  if (b >= 0x80 && b <= 0x9F) return OBERE_STEUERZONE[b - 0x80];
  return b;
}

// Byte of a code point, or -1.
int ByteVonZeichen(char32_t c) {
  // Code points 0x80..0x9F are not in the direct range and are found only through the table. For
  // example, U+0081 is entry 1 and gives byte 0x81.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (int i = 0; i < 32; ++i)
    if (OBERE_STEUERZONE[i] == c) return 0x80 + i;
  return -1;
}

// Input comes only from ZeichenVonByte, whose largest value is below 0x10000, so three bytes
// always suffice.
void AlsUtf8(char32_t c, std::string& aus) {
  if (c < 0x80) {
    aus += static_cast<char>(c);
  } else if (c < 0x800) {
    aus += static_cast<char>(0xC0 | (c >> 6));
    aus += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    aus += static_cast<char>(0xE0 | (c >> 12));
    aus += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    aus += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes one UTF-8 character at i (advancing i); -1 for a broken sequence.
long NaechstesZeichen(std::string_view s, std::size_t& i) {
  // The caller's loop guarantees i < s.size() here.
  const unsigned char b = static_cast<unsigned char>(s[i++]);
  if (b < 0x80) return b;
  int folge;
  char32_t c;
  if ((b & 0xE0) == 0xC0) {
    folge = 1;
    c = b & 0x1F;
  } else if ((b & 0xF0) == 0xE0) {
    folge = 2;
    c = b & 0x0F;
  } else if ((b & 0xF8) == 0xF0) {
    folge = 3;
    c = b & 0x07;
  } else {
    // A stray continuation byte or a byte from 0xF8 upward consumes only itself and yields one
    // replacement.
    return -1;
  }
  for (int k = 0; k < folge; ++k) {
    // A truncated sequence stops at the offending byte without consuming it, so that byte is read
    // again as the next lead byte.
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return -1;
    c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  static constexpr char32_t KLEINSTES[] = {0, 0x80, 0x800, 0x10000};
  // Rejects overlong forms. For example, C0 80 decodes to 0, which is below the minimum 0x80 for
  // two bytes.
  if (c < KLEINSTES[folge] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return -1;
  return static_cast<long>(c);
}

}  // namespace

std::string Win1252ZuUtf8(std::string_view ansi) {
  std::string aus;
  aus.reserve(ansi.size() + ansi.size() / 4);
  for (char b : ansi) AlsUtf8(ZeichenVonByte(static_cast<unsigned char>(b)), aus);
  return aus;
}

std::string Utf8ZuWin1252(std::string_view utf8, char ersatz, bool* verlustfrei) {
  std::string aus;
  aus.reserve(utf8.size());
  bool ok = true;
  for (std::size_t i = 0; i < utf8.size();) {
    const long c = NaechstesZeichen(utf8, i);
    // A well-formed character with no byte, such as U+0100, is also replaced.
    const int b = c < 0 ? -1 : ByteVonZeichen(static_cast<char32_t>(c));
    if (b < 0) {
      aus += ersatz;
      ok = false;
    } else {
      aus += static_cast<char>(b);
    }
  }
  if (verlustfrei) *verlustfrei = ok;
  return aus;
}

bool InWin1252Darstellbar(std::string_view utf8) {
  // Only the flag matters; the converted text is discarded.
  bool ok = false;
  Utf8ZuWin1252(utf8, '?', &ok);
  return ok;
}

}  // namespace korvane
