/*
 * Provides the base behaviour of rooms: drawing, focus items, timed scripts, and saving and
 * loading, plus a room with a second image and the table of room kinds. Show loads the background
 * when it is first needed and draws the frame sets over it; Leave and the destructor give the
 * images back to the shared ImageLibrary. Timed scripts wait in a list until RunDueScripts finds
 * them due and hands them to the world's current room.
 */
#include "engine/room.h"

#include <algorithm>
#include <map>
#include <utility>

#include "base/exceptions.h"
#include "base/messages.h"
#include "base/stream_fields.h"
#include "base/text.h"
#include "engine/globals.h"
#include "engine/world.h"
#include "image/image_data.h"
#include "image/kp8_library.h"

namespace vrell {

namespace {

// A static inside the function is created on first use, so a registration works whatever the order
// of static initialisation.
std::map<std::string, TRoomFactory>& RoomKinds() {
  static std::map<std::string, TRoomFactory> kinds;
  return kinds;
}

void ProcessMessages() {
  if (World != nullptr) World->UI().ProcessMessages();
}

// Gives a surface use back on every way out of the drawing that took it.
class TImageDataUse {
 public:
  TImageDataUse(TKP8Library& library, TImageNode* node) : Library_(library), Node_(node) {}
  ~TImageDataUse() { Library_.ReleaseImageData(Node_); }
  TImageDataUse(const TImageDataUse&) = delete;
  TImageDataUse& operator=(const TImageDataUse&) = delete;

 private:
  TKP8Library& Library_;
  TImageNode* Node_;
};

}  // namespace

std::string TimedScriptArgument(std::uint8_t scriptId) {
  switch (scriptId) {
    case tsTick:
      return "TICK";
    case tsTimer:
      return "TIMER";
    case tsDelay:
      return "DELAY";
    case tsMusic:
      return "MUSIC";
    case tsFlash:
      return "FLASH";
    case tsRelease:
      return "RELEASE";
    default:
      return {};
  }
}

TRoom::TRoom(std::string_view name) : TIDNode(name) {}

TRoom::~TRoom() {
  // Virtual calls no longer reach a derived class from here, which the qualified name makes plain.
  // A derived room has to release its own images in its own destructor, as TAuxGfxRoom does.
  TRoom::ReleaseImages();
}

void TRoom::Enter(const std::string&) {}

void TRoom::Leave() {
  RoomFlags &= static_cast<std::uint8_t>(~rfShown);
  ReleaseImages();
}

// Reached when no derived room has handled the script, so it throws with the script's name in the
// message.
void TRoom::RunScript(const std::string& scriptName, const std::string&) {
  const std::string format =
      World != nullptr ? World->Text(kMsgUnknownScript) : LoadResString(kMsgUnknownScript);
  throw StdException(FormatMessage(format, scriptName));
}

bool TRoom::ControlEvent(TControlBox&, int) {
  return false;
}

void TRoom::Show(TKP8ImageData* surface) {
  if (surface == nullptr || ImageLibrary == nullptr) {
    throw StdException(LoadResString(kMsgInvalidImageData));
  }
  // The node is kept in BackImage between calls, while the decoded surface is held only for the
  // length of one Show.
  if (GetImageNode() == nullptr) SetImageNode(ImageLibrary->LoadImage(GetImageName()));
  TImageNode* node = GetImageNode();
  TKP8ImageData* background = ImageLibrary->GetImageData(node);
  // Set up before the null test, so the throw below also gives the use back.
  TImageDataUse use(*ImageLibrary, node);
  if (background == nullptr) throw StdException(LoadResString(kMsgInvalidImageData));
  RoomFlags |= rfShown;
  // Assigned both ways, so a flag that has since been cleared also undoes what an earlier Show
  // left on the surface.
  background->Flipped = (RoomFlags & rfFlipped) != 0;
  background->Mirrored = (RoomFlags & rfMirrored) != 0;
  surface->Blit({0, 0}, *background, background->GetBounds());
  DrawContents(*surface);
}

void TRoom::DrawContents(TKP8ImageData& surface) {
  for (TFrameSet* set : FrameSets.Nodes<TFrameSet>())
    set->Draw(surface);
}

void TRoom::ReleaseImages() {
  for (TFrameSet* set : FrameSets.Nodes<TFrameSet>())
    set->ReleaseFrameImage();
  if (ImageLibrary != nullptr) TRoom::SetImageNode(nullptr);
}

void TRoom::SetImageNode(TImageNode* image) {
  if (ImageLibrary == nullptr) return;
  // The room holds one node at a time: the old one goes back to the library before the new one
  // takes its place.
  ImageLibrary->ReleaseImage(BackImage);
  BackImage = image;
}

void TRoom::InitRoom(const std::string&) {}

void TRoom::RenderThumbnail(TKP8ImageData&, TPoint) {}

bool TRoom::KeyDown(const TKeyStroke&) {
  return false;
}

void TRoom::AddFocusGroups(std::vector<TFocusGroup>& groups) const {
  std::vector<const THitBox*> boxes;
  for (const THitBox* box : HitBoxes.Nodes<THitBox>()) {
    if (!box->Disabled) boxes.push_back(box);
  }
  // Puts the boxes in reading order, by top edge and then by left. Boxes at (top 10, left 50),
  // (10, 20) and (5, 90) come out as third, second, first; boxes at the same corner keep their
  // list order.
  std::stable_sort(boxes.begin(), boxes.end(), [](const THitBox* a, const THitBox* b) {
    return std::pair(a->Rect.Top, a->Rect.Left) < std::pair(b->Rect.Top, b->Rect.Left);
  });
  TFocusGroup group{"room", {}, false};
  for (const THitBox* box : boxes)
    group.Items.push_back(BoxFocusItem(*box, LowerCase(box->ID)));
  groups.push_back(std::move(group));
}

void TRoom::ScheduleScript(std::uint8_t scriptId, std::int32_t delay) {
  const std::int32_t now = World != nullptr ? World->Ticks : 0;
  // Stored as an absolute tick: a delay of 18 set at tick 100 falls due at 118.
  TimedScripts.AddTail(std::make_unique<TTimerScriptInfo>(scriptId, now + delay));
}

void TRoom::CancelScript(std::uint8_t scriptId) {
  // Removes the first entry with this id and stops, so a script scheduled twice stays scheduled
  // once. Returning at once also keeps the loop from stepping on from a removed node.
  for (TTimerScriptInfo* entry : TimedScripts.Nodes<TTimerScriptInfo>()) {
    if (entry->ScriptID == scriptId) {
      TimedScripts.Remove(entry);
      return;
    }
  }
}

// The next node and the script id are read before Remove, after which entry must not be touched.
// Removing before firing lets a script schedule itself again without losing the new entry. If the
// fired script took the next node out of the list, the walk ends and the remaining entries wait
// for the next call.
void TRoom::RunDueScripts(std::int32_t now) {
  auto* entry = static_cast<TTimerScriptInfo*>(TimedScripts.Head());
  while (entry != nullptr) {
    auto* next = static_cast<TTimerScriptInfo*>(entry->Next);
    if (entry->DueTick <= now) {
      const std::uint8_t scriptId = entry->ScriptID;
      TimedScripts.Remove(entry);
      FireTimedScript(scriptId);
    }
    // A fired script may have cleared or changed the list under us.
    if (next == nullptr || !TimedScripts.Contains(next)) break;
    entry = next;
  }
}

void TRoom::FireTimedScript(std::uint8_t scriptId) {
  if (World == nullptr || World->CurrentRoom == nullptr) return;
  // Asks the world's current room and not this one, since an earlier script in the same walk may
  // have changed rooms.
  World->CurrentRoom->RunScript(std::string(), TimedScriptArgument(scriptId));
}

THitBox* TRoom::FindHitBox(std::string_view name) const {
  return static_cast<THitBox*>(HitBoxes.Find(name));
}

// The order of the fields is the stream format and must match LoadFromStream. No count of frame
// sets is written, so the loading room must already hold the same sets in the same order.
void TRoom::SaveToStream(TStream& stream) const {
  WriteOptString(stream, ImageName);
  WriteOptString(stream, Caption);
  WriteOptString(stream, InformText);
  HitBoxes.SaveToStream(stream);
  for (const TFrameSet* set : FrameSets.Nodes<TFrameSet>())
    set->SaveToStream(stream);
  WriteByte(stream, RoomFlags);
  ProcessMessages();
}

void TRoom::LoadFromStream(TStream& stream) {
  ReadOptString(stream, ImageName);
  ReadOptString(stream, Caption);
  ReadOptString(stream, InformText);
  HitBoxes.LoadFromStream(stream);
  for (TFrameSet* set : FrameSets.Nodes<TFrameSet>()) {
    std::uint8_t classId = 0;
    // The set exists already, so its class byte is only read past.
    ReadByte(stream, classId);
    set->LoadFromStream(stream);
  }
  // Bits in rfKeep survive the load: each ends up set if it was set here or in the stream. The
  // other flags come from the stream alone.
  const std::uint8_t keep = RoomFlags & rfKeep;
  ReadByte(stream, RoomFlags);
  RoomFlags |= keep;
  ProcessMessages();
}

TAuxGfxRoom::~TAuxGfxRoom() {
  ReleaseAuxImage();
}

void TAuxGfxRoom::Enter(const std::string& prevName) {
  TRoom::Enter(prevName);
  // Entering again without leaving keeps the image already held, so it is not taken twice.
  if (AuxImage != nullptr || ImageLibrary == nullptr) return;
  TImageNode* image = ImageLibrary->LoadImage(AuxImageName);
  TKP8ImageData* surface = nullptr;
  try {
    surface = ImageLibrary->GetImageData(image);
  } catch (...) {
    ImageLibrary->ReleaseImage(image);
    throw;
  }
  if (surface == nullptr) {
    ImageLibrary->ReleaseImage(image);
    throw StdException(LoadResString(kMsgInvalidImageData));
  }
  // The members are set only once both image and surface are there; the failing paths above
  // release the image and leave the room without one.
  AuxImage = image;
  AuxSurface = surface;
  if ((RoomFlags & rfFlipped) != 0) AuxSurface->Flipped = true;
}

void TAuxGfxRoom::Leave() {
  TRoom::Leave();
  ReleaseAuxImage();
}

void TAuxGfxRoom::ReleaseAuxImage() {
  if (AuxImage == nullptr) return;
  if (ImageLibrary != nullptr) {
    // Gives back both things Enter took, the surface use first and then the image it belongs to.
    ImageLibrary->ReleaseImageData(AuxImage);
    ImageLibrary->ReleaseImage(AuxImage);
  }
  AuxImage = nullptr;
  AuxSurface = nullptr;
}

void RegisterRoomKind(const std::string& commandWord, TRoomFactory factory) {
  // Registering a word again replaces its factory.
  RoomKinds()[commandWord] = std::move(factory);
}

const TRoomFactory* FindRoomKind(const std::string& commandWord) {
  auto it = RoomKinds().find(commandWord);
  // The pointer stays valid as other kinds are added, because a std::map does not move its
  // entries.
  return it == RoomKinds().end() ? nullptr : &it->second;
}

}  // namespace vrell
