#pragma once
// The title room: on its first entry the title picture dissolves in over ten
// steps while the three title words appear, then the first picture room
// follows; on any later entry the complete title shows at once and only the
// start box leads on. Step never returns to 0 once the animation has begun.

#include <cstdint>
#include <memory>

#include "engine/room.h"

namespace vrell {

class THotImage;

class TTitleRoom : public TRoom {
 public:
  static constexpr TPoint kTitleAt{185, 15};
  static constexpr std::int32_t kFirstStepDelay = 40;
  static constexpr std::int32_t kFinalDelay = 300;

  explicit TTitleRoom(std::string_view name);
  ~TTitleRoom() override;

  void Enter(const std::string& prevName) override;
  void RunScript(const std::string& scriptName, const std::string& arg) override;
  void DrawContents(TKP8ImageData& surface) override;
  void ReleaseImages() override;
  // One group, "title": the start box is "start".
  void AddFocusGroups(std::vector<TFocusGroup>& groups) const override;

  std::uint8_t GetStep() const { return Step; }
  std::uint8_t GetDelay() const { return Delay; }

 private:
  void DrawTitle(TKP8ImageData& surface);

  std::unique_ptr<THotImage> TitleImage;
  std::uint8_t Delay = 0;
  std::uint8_t Step = 0;
};

}  // namespace vrell
