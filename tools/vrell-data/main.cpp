// vrell-data: builds the program's data files from assets/, its sound
// effects and spoken names, the lettered images of each language, and
// contact sheets of them for review.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "base/whole_file.h"
#include "data_build.h"
#include "languages.h"
#include "pseudo.h"
#include "sound_effects.h"
#include "voice.h"

// The first argument picks the command, and each branch tests the argument count before it looks
// at args[0], so an empty command line is never indexed. A known command with the wrong number of
// arguments falls through to the usage text. The exit status is 0 for success, 1 for an exception
// and 2 for wrong usage.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (args.size() == 3 && args[0] == "build") {
      vrell::pipeline::BuildDataFiles(args[1], args[2]);
      return 0;
    }
    if ((args.size() == 3 || args.size() == 4) && args[0] == "contact") {
      vrell::pipeline::WriteContactSheets(args[1], args[2], args.size() == 4 ? args[3] : "");
      return 0;
    }
    if (args.size() == 4 && args[0] == "language") {
      vrell::pipeline::BuildLanguageLibrary(args[1], args[2], args[3]);
      return 0;
    }
    if (args.size() == 2 && args[0] == "texts") {
      // The result itself goes to stdout, so anything else printed there on this path would end up
      // in the generated text.
      std::fputs(vrell::pipeline::DataTextsSource(args[1]).c_str(), stdout);
      return 0;
    }
    if (args.size() == 3 && args[0] == "pseudo") {
      const std::string text =
          vrell::pipeline::PseudoCatalogue(vrell::pipeline::ReadCatalogue(args[1]));
      vrell::WriteWholeFile(args[2], std::vector<std::uint8_t>(text.begin(), text.end()));
      return 0;
    }
    if (args.size() == 2 && args[0] == "sounds") {
      vrell::pipeline::WriteSoundEffects(args[1]);
      return 0;
    }
    if ((args.size() == 4 || args.size() == 5) && args[0] == "voice") {
      // Two calls, so that the default speech program is named only in the declaration of
      // WriteVoiceClips.
      const auto result = args.size() == 5
                              ? vrell::pipeline::WriteVoiceClips(args[1], args[2], args[3], args[4])
                              : vrell::pipeline::WriteVoiceClips(args[1], args[2], args[3]);
      // A speech program that cannot be run gives only a note and still exits with 0, so a build
      // goes on without clips. A faulty name table throws and ends with 1.
      if (result.Note.empty())
        std::printf("vrell-data: %d spoken names (%s), %ju bytes\n", result.Clips, args[2].c_str(),
                    result.Bytes);
      else
        std::printf("vrell-data: note: %s\n", result.Note.c_str());
      return 0;
    }
    std::fprintf(stderr,
                 "usage: vrell-data build ASSETS_DIR OUT_DIR\n"
                 "       vrell-data contact ASSETS_DIR PNG_DIR [TRANSLATIONS_DIR]\n"
                 "       vrell-data language ASSETS_DIR vrell_<code>.ts vrell-<code>.kp8\n"
                 "       vrell-data texts ASSETS_DIR\n"
                 "       vrell-data pseudo vrell_<code>.ts PSEUDO.ts\n"
                 "       vrell-data sounds OUT_DIR\n"
                 "       vrell-data voice NAMES_FILE|vrell_<code>.ts VOICE OUT_DIR "
                 "[SPEECH_PROGRAM]\n");
    return 2;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vrell-data: %s\n", error.what());
    return 1;
  }
}
