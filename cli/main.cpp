// korvane-cli: the calculating commands on the core alone. It loads no Qt library; `render`
// is handed to the picture program beside it (weiterleitung.cpp).
#include "befehl.h"

int main(int argc, char** argv) {
  return korvane::cli::Ausfuehren(argc, argv);
}
