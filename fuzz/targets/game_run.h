#pragma once
// The whole program on the headless platform, started on the built game
// data with some data files replaced by a fuzz input, and driven through a
// fixed round of events. Its files live in memory (TMemoryFiles). Each run
// starts from fresh folders and a fixed random seed, so an input always
// replays the same way.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "driver/game_driver.h"
#include "memory_files.h"

namespace vrell::fuzz {

class TGameRun {
 public:
  // DataFiles (name to bytes) make up the data folder beside the built image
  // library; SavedGame, when not empty, becomes the automatic saved game of
  // slot 1.
  TGameRun(const std::map<std::string, TSharedBytes>& dataFiles, const TBytes& savedGame);
  ~TGameRun();
  TGameRun(const TGameRun&) = delete;
  TGameRun& operator=(const TGameRun&) = delete;

  // The program's start-up; false when it ended with the start-up message.
  bool Start();
  // Clicks the centre of the first enabled boxes of the current room, in the
  // order the room holds them, then ticks.
  void ClickEveryBox();
  // Switches to picture N (1 to 4), clicks in the middle of it and goes on
  // to the next picture.
  void PlayPicture(int n);
  // Enters every room the script declared and clicks its boxes.
  void VisitEveryRoom();
  // The automatic save on closing, then the program goes.
  void Close();

  TMemoryFiles Files;
  driver::TGameDriver Driver{{.Devices = headless::TDeviceMode::Check, .Record = false}};
};

}  // namespace vrell::fuzz
