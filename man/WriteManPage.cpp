// Writes the manual page made from the compiled-in help: tarvisk_write_manpage OUTPUT DATE.
#include <cstdio>
#include <fstream>

#include "ManPage.h"
#include "help/HelpDocument.h"

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fputs("usage: tarvisk_write_manpage OUTPUT DATE\n", stderr);
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << tarvisk::manPage(tarvisk::helpDocument(), argv[2]);
  out.close();
  if (!out) {
    std::fprintf(stderr, "tarvisk_write_manpage: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
