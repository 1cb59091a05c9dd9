#pragma once
// Rooms: one screen of the game with a background image, hit boxes, frame
// sets, timed scripts waiting for a tick count, a caption and flags. A room
// is current between its Enter and its Leave; while it is, its background
// image is held from the first Show until ReleaseImages.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "base/zef_list.h"
#include "engine/frame_set.h"
#include "engine/hit_box.h"
#include "engine/keyboard_focus.h"

namespace vrell {

class TImageNode;
class TKP8ImageData;

// RoomFlags bits.
constexpr std::uint8_t rfKeep = 0x01;        // survives loading a saved game
constexpr std::uint8_t rfFlag2 = 0x02;       // no effect
constexpr std::uint8_t rfFlipped = 0x04;     // background drawn upside down
constexpr std::uint8_t rfMirrored = 0x08;    // background drawn mirrored
constexpr std::uint8_t rfShown = 0x20;       // background is on the work surface
constexpr std::uint8_t rfWantsShift = 0x40;  // wants "SHIFT" scripts from the tick

// Timed script numbers; each fires RunScript("", its argument).
constexpr std::uint8_t tsTick = 2;     // "TICK"
constexpr std::uint8_t tsTimer = 3;    // "TIMER"
constexpr std::uint8_t tsDelay = 4;    // "DELAY"
constexpr std::uint8_t tsMusic = 5;    // "MUSIC"
constexpr std::uint8_t tsFlash = 6;    // "FLASH"
constexpr std::uint8_t tsRelease = 7;  // "RELEASE"

// The argument a timed script delivers, or the empty string for other numbers.
std::string TimedScriptArgument(std::uint8_t scriptId);

// A script waiting for the world's tick count to reach DueTick. Never saved.
class TTimerScriptInfo : public TZefNode {
 public:
  TTimerScriptInfo(std::uint8_t scriptId, std::int32_t dueTick)
      : ScriptID(scriptId), DueTick(dueTick) {}

  std::uint8_t ScriptID = 0;
  std::int32_t DueTick = 0;
};

class TRoom : public TIDNode {
 public:
  explicit TRoom(std::string_view name);
  ~TRoom() override;

  // The room record: three optional strings, the hit-box list, each frame
  // set's record (matched by position), the flags byte.
  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) const override;

  virtual void Enter(const std::string& prevName);
  virtual void Leave();
  // Raises StdException with message kMsgUnknownScript for a script the room
  // does not know.
  virtual void RunScript(const std::string& scriptName, const std::string& arg);
  // The answer tells whether the box keeps the mouse.
  virtual bool ControlEvent(TControlBox& box, int event);
  // Draws the background and then the contents onto Surface (null raises).
  virtual void Show(TKP8ImageData* surface);
  virtual void DrawContents(TKP8ImageData& surface);
  virtual void ReleaseImages();
  virtual std::string GetCaption() const { return Caption.value_or(std::string()); }
  virtual std::string GetImageName() const { return ImageName.value_or(std::string()); }
  virtual std::string GetInformText() const { return InformText.value_or(std::string()); }
  virtual TImageNode* GetImageNode() const { return BackImage; }
  virtual void SetImageNode(TImageNode* image);
  // Target of the script command INITROOM; no room of the game uses it.
  virtual void InitRoom(const std::string& args);
  // A key pressed while the room is current; the answer tells whether the
  // room knew the key. No key means anything to a plain room.
  virtual bool KeyDown(const TKeyStroke& key);
  // The room's focus groups for play without a mouse (docs/keyboard.md),
  // added to Groups in Tab order. A plain room offers one group, "room", of
  // its enabled boxes in reading order, each named by its lower-case ID.
  virtual void AddFocusGroups(std::vector<TFocusGroup>& groups) const;
  // Whether the room holds a selected object that the arrows move.
  virtual bool HoldsSelection() const { return false; }
  // The history of changes behind the window's undo and redo buttons; only
  // picture rooms keep one, so a plain room has nothing to undo.
  virtual bool KeepsHistory() const { return false; }
  virtual bool CanUndo() const { return false; }
  virtual bool CanRedo() const { return false; }
  virtual void Undo() {}
  virtual void Redo() {}
  // Called once a whole saved game has been read in: the history led to a
  // picture the game has now replaced. A load that fails puts the game back
  // as it was and keeps the history.
  virtual void ForgetHistory() {}
  // Draws the room's picture as a thumbnail at At; only picture rooms have one.
  virtual void RenderThumbnail(TKP8ImageData& surface, TPoint at);

  void ScheduleScript(std::uint8_t scriptId, std::int32_t delay);
  void CancelScript(std::uint8_t scriptId);
  void ClearScripts() { TimedScripts.Clear(); }
  void RunDueScripts(std::int32_t now);
  void FireTimedScript(std::uint8_t scriptId);

  void AddFrameSet(std::unique_ptr<TFrameSet> set) { FrameSets.AddTail(std::move(set)); }
  THitBox* FindHitBox(std::string_view name) const;
  void SetImageName(std::string_view name) { ImageName = std::string(name); }
  void SetCaption(std::string_view caption) { Caption = std::string(caption); }
  void SetInformText(std::string_view text) { InformText = std::string(text); }

  std::optional<std::string> ImageName;
  std::optional<std::string> Caption;
  std::optional<std::string> InformText;
  TImageNode* BackImage = nullptr;
  THitBoxList HitBoxes;
  TFrameSetList FrameSets;
  TZefList TimedScripts;
  std::uint8_t RoomFlags = 0;
};

// A room that also holds a second library image while it is current.
class TAuxGfxRoom : public TRoom {
 public:
  using TRoom::TRoom;
  ~TAuxGfxRoom() override;

  void Enter(const std::string& prevName) override;
  void Leave() override;

  std::string AuxImageName;  // at most 8 characters
  TImageNode* AuxImage = nullptr;
  TKP8ImageData* AuxSurface = nullptr;

 protected:
  void ReleaseAuxImage();
};

// Room kinds: the script's room command word ("ROOM", "TITLEROOM", ...) names
// the factory that makes the room with its identifier.
using TRoomFactory = std::function<std::unique_ptr<TRoom>(std::string_view id)>;
void RegisterRoomKind(const std::string& commandWord, TRoomFactory factory);
// The factory for CommandWord, or null when no kind has that word.
const TRoomFactory* FindRoomKind(const std::string& commandWord);

}  // namespace vrell
