#pragma once
// The speakers as the windows use them, whatever plays the sound. The ones
// on Qt Multimedia live in a module of their own (vrell-speakers.so beside
// the program), loaded once the first frame is on the screen: the sound
// system's libraries are not needed before, and a run with the sound off
// never loads them.

#include <QString>
#include <QStringList>

#include "platform/sound.h"

namespace vrell {

class ISpeakers : public ISoundOutput {
 public:
  // Makes the effects' players and reads their clips. Sounds asked for
  // before are not heard.
  virtual void Load() = 0;
  // Sound off silences everything and stops what plays; Voice off only the
  // spoken names.
  virtual void SetSoundOn(bool on) = 0;
  virtual void SetVoiceOn(bool on) = 0;
};

// The module's one entry point, by this name: new speakers whose effects
// are SoundFolder's <effect>.wav and whose spoken names are the first of
// VoiceFolders' <item>.wav; the caller owns them.
inline constexpr char kSpeakersEntry[] = "vrell_make_speakers";
using TSpeakersEntry = ISpeakers* (*)(const QString& soundFolder, const QStringList& voiceFolders);

}  // namespace vrell
