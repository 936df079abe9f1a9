#pragma once
// The example data sets that come with the program: files of the data-set
// format in a folder of their own, offered by their caption and read like a
// slot file. They are never written.

#include <string>
#include <vector>

namespace korvane {

struct TBeispiel {
  std::string pfad;     // the file
  std::string name;     // its file name, as the messages show it
  std::string kennung;  // its caption (UTF-8), without the "_" that pad it to 46
};

// The files *.DAT of `ordner` (any case of the extension), sorted by file name;
// a file whose caption line cannot be read is listed with its file name. An
// empty or missing folder gives an empty list.
std::vector<TBeispiel> Beispielliste(const std::string& ordner);

}  // namespace korvane
