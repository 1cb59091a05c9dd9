// The entry point of the speakers' module (vrell-speakers.so).

#include <string_view>

#include "qt/sound_player.h"
#include "qt/speakers.h"

extern "C" Q_DECL_EXPORT vrell::ISpeakers* vrell_make_speakers(const QString& soundFolder,
                                                               const QStringList& voiceFolders) {
  return new vrell::TQtSound(soundFolder, voiceFolders);
}

// The name the program looks the entry point up by.
static_assert(std::string_view(vrell::kSpeakersEntry) == "vrell_make_speakers");
