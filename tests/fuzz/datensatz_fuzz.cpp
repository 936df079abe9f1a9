// libFuzzer target of the data-set reader; every input must keep the promises of
// DatensatzVerletzung. Built by tests/fuzz/CMakeLists.txt with clang.
#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/datei/datensatzpruefung.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::setlocale(LC_NUMERIC, "C");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string verletzung =
      korvane::DatensatzVerletzung({reinterpret_cast<const char*>(daten), groesse});
  if (!verletzung.empty()) {
    std::fprintf(stderr, "Datensatzleser: %s\n", verletzung.c_str());
    std::abort();
  }
  return 0;
}
