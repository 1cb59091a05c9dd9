#pragma once
// What the coloring room's files share: where the room draws its buttons,
// colours and icons on the view, the paint colours, and the world's key
// flags. Internal to the room.

#include <cstdint>
#include <string>

#include "base/geometry.h"
#include "coloring/vrell_room.h"
#include "engine/globals.h"
#include "engine/world.h"

namespace vrell::coloring {

// Paint colours of the two banks.
inline constexpr std::uint8_t kPalette[2][8] = {
    {16, 11, 241, 53, 12, 47, 15, 233},
    {39, 242, 10, 84, 89, 14, 229, 101},
};

inline constexpr int kButtonY[12] = {19, 19, 62, 62, 112, 112, 155, 155, 198, 198, 241, 241};
inline constexpr int kButtonWidth = 42;
inline constexpr int kButtonHeight = 39;
inline constexpr int kFaceWidth = 30;
inline constexpr int kFaceHeight = 27;
inline constexpr int kPressedFaces = 60;
inline constexpr int kColorWidth = 43;
inline constexpr int kColorHeight = 39;
inline constexpr TPoint kColorRow{50, 277};
inline constexpr int kIconSize = 19;
inline constexpr TPoint kIconRow{108, 252};
inline constexpr int kSelectedIcons = 32;
inline constexpr std::uint8_t kEmptyIconColor = 62;
inline constexpr int kReleaseDelay = 5;

inline constexpr std::int16_t kFrameOfState[3] = {2, 0, 1};

inline const char* const kStateBoxes[3] = {"ERASER", "FLOP", "HALF"};

inline bool WorldFlag(std::uint16_t flag) {
  return World != nullptr && (World->Flags & flag) != 0;
}

// The sound of what the child did, and the name of what the child picked.
inline void Play(TSound sound) {
  if (World != nullptr) World->PlaySound(sound);
}
inline void Say(const std::string& item) {
  if (World != nullptr) World->SayName(item);
}

// One change of the picture: recorded when Commit is reached, forgotten
// when the change fails part way.
class TVrellRoom::TStepScope {
 public:
  explicit TStepScope(TVrellRoom& room) : Room_(room) { Room_.BeginStep(); }
  ~TStepScope() {
    if (!Done_) Room_.DropStep();
  }
  TStepScope(const TStepScope&) = delete;
  TStepScope& operator=(const TStepScope&) = delete;
  void Commit() {
    Done_ = true;
    Room_.EndStep();
  }

 private:
  TVrellRoom& Room_;
  bool Done_ = false;
};

}  // namespace vrell::coloring
