// vrellscript compile TEXT DAT: writes the compiled, scrambled room script.
// vrellscript lines DAT: prints each line of a compiled script as the game
// reads it, one per output line.

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "script/obf_text.h"
#include "script/script_loader.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: vrellscript compile TEXT DAT\n"
               "       vrellscript lines DAT\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string command = argv[1];
  try {
    if (command == "compile" && argc == 4) {
      vrell::TObfText::Compile(argv[2], argv[3], vrell::CompileScriptLine);
      return 0;
    }
    if (command == "lines" && argc == 3) {
      vrell::TObfText reader{std::string(argv[2])};
      // As the loader does: at least one line, then until the end.
      do {
        const std::string_view line = reader.ReadLine();
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
      } while (!reader.EndOfText());
      return 0;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vrellscript: %s\n", e.what());
    return 1;
  }
  return Usage();
}
