#pragma once
// Writing a whole file so that a failed write never costs the old one: the new content goes to a
// temporary file beside the target, every write, the flush to the disk and the close are
// checked, and only then is the temporary file renamed over the target. Used for the pictures and
// value tables the user saves.

#include <string>
#include <string_view>

namespace korvane {

// Writes `inhalt` to `pfad`. A symbolic link is written through (its target is replaced, the link
// stays). A target that is a device or a pipe is written into directly, every write checked (a
// device cannot be replaced by a file). A regular file the user may not write is not replaced.
// On failure the result is false, the old file is untouched and `grund` holds the reason in
// German ("kein Platz mehr auf dem Datenträger").
bool ErsetzeDatei(const std::string& pfad, std::string_view inhalt, std::string& grund);

// The message for a failed write of `pfad` with `grund` from ErsetzeDatei.
std::string MeldungNichtGeschrieben(const std::string& pfad, const std::string& grund);

}  // namespace korvane
