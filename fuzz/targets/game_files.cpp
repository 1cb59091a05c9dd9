#include <map>
#include <string>

#include "game_run.h"
#include "targets.h"

namespace vrell::fuzz {

namespace {

TSharedBytes Bytes(const std::uint8_t* data, std::size_t size) {
  return std::make_shared<const TBytes>(data, data + size);
}

// Only the compiled script goes into the data folder, so the game reads it
// as it is instead of compiling the text anew.
std::map<std::string, TSharedBytes> RealDataFiles() {
  return {{"qvb_init.dat", GameDataFile("dat/qvb_init.dat")},
          {"vrellmap.dat", GameDataFile("dat/vrellmap.dat")}};
}

void RunScript(std::map<std::string, TSharedBytes> files) {
  files["vrellmap.dat"] = GameDataFile("dat/vrellmap.dat");
  TGameRun run(files, {});
  if (!run.Start()) return;
  run.Driver.Ticks(1);
  run.VisitEveryRoom();
  run.Close();
}

}  // namespace

void FuzzSavedGame(const std::uint8_t* data, std::size_t size) {
  TGameRun run(RealDataFiles(), TBytes(data, data + size));
  if (!run.Start()) return;
  run.Driver.Ticks(1);
  // The game reads all four pictures of the saved game at start; the round
  // is played in one of them, chosen by the input's length. The game stops
  // reading at the end of its records, so bytes added after them choose
  // another picture and change nothing else.
  run.PlayPicture(static_cast<int>(size % 4) + 1);
  run.Close();
}

void FuzzRoomScript(const std::uint8_t* data, std::size_t size) {
  RunScript({{"qvb_init.txt", Bytes(data, size)}});
}

void FuzzCompiledScript(const std::uint8_t* data, std::size_t size) {
  RunScript({{"qvb_init.dat", Bytes(data, size)}});
}

}  // namespace vrell::fuzz
