#pragma once
// The disk-operations room: eight save slots with their pictures, a picture
// of the screen the child came from, exit and return buttons, and a save
// mode with a blinking message and a cancel button for when every slot is
// taken. Slot 1 is the automatic save: it can be loaded, but the room never
// saves into it. Its controls are control boxes named by one character of
// "12345678SMFXRC". The world never saves or loads this room's state.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/room.h"

namespace vrell {

class TKP8Image;
class TKP8ImageData;
class TWorld;

class TDiskOpsRoom : public TAuxGfxRoom {
 public:
  static constexpr std::uint8_t kBackColor = 208;

  explicit TDiskOpsRoom(std::string_view name);
  ~TDiskOpsRoom() override;

  void Enter(const std::string& prevName) override;
  void RunScript(const std::string& scriptName, const std::string& arg) override;
  bool ControlEvent(TControlBox& box, int event) override;
  void Show(TKP8ImageData* surface) override;
  void DrawContents(TKP8ImageData& surface) override;
  void ReleaseImages() override;
  // Two groups: "slots" (the eight games) and "buttons" (save, quit, back,
  // and cancel while the save mode lasts).
  void AddFocusGroups(std::vector<TFocusGroup>& groups) const override;

  // 1-based position of ID in "12345678SMFXRC", 0 when absent.
  static std::uint8_t CodeOf(const std::string& id);

  bool IsSaveMode() const { return SaveMode; }
  bool IsGameSettled() const { return GameSettled; }
  bool IsBlink() const { return Blink; }
  std::uint8_t GetPressedCode() const { return PressedCode; }
  bool IsPressedInside() const { return PressedInside; }
  // Entry 0 is the current screen, 1 to 8 the slots; null when empty.
  TKP8ImageData* SlotSurface(int index) const;

 private:
  // What the controls do, one action each; RunScript picks the action.
  // The blink of the save-mode message, every kBlinkTicks while it lasts.
  void Flash();
  // In save mode, a click on slot N saves the game there (never in slot 1).
  void SaveIntoSlot(TWorld& world, int n);
  // Otherwise it loads the game of slot N, once the child agreed to leave
  // the game being played.
  void LoadSlot(TWorld& world, int n);
  // The save button: the first empty slot after slot 1, or save mode when
  // every slot is taken.
  void SaveIntoEmptySlot(TWorld& world);
  void AskToQuit(TWorld& world);
  void CancelSaveMode();

  void ScanSlots();
  void ReleasePressed();
  void DrawControl(std::uint8_t code);
  void DrawMessage();
  void DrawSlot(int n);
  void DrawSlots();
  void DrawCurrent();
  void DrawExitReturn();
  void DrawFrame(TPoint position, bool sunk, int kind);
  TKP8ImageData* Target();
  void ReleaseSlot(int index);
  // A blank slot picture (kSlotPictureWidth x kSlotPictureHeight) in entry
  // Index.
  TKP8ImageData& MakeSlotPicture(int index);

  // Where drawing goes: the surface being shown, else the work surface.
  TKP8ImageData* ShowTarget_ = nullptr;

  std::array<std::unique_ptr<TKP8Image>, 9> SlotImages;
  std::array<std::unique_ptr<TKP8ImageData>, 9> SlotSurfaces;
  bool GameSettled = false;
  bool SaveMode = false;
  bool Blink = false;
  bool PressedInside = false;
  std::uint8_t PressedCode = 0;
};

}  // namespace vrell
