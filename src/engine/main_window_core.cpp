/*
 * Runs the main window's behaviour without touching a window system. FormCreate opens or borrows
 * an image library, and StartWorld builds thumbnails, frames and world from it; after that, timer,
 * mouse, key and paint events are handed on to the world. Handlers test World_ because events can
 * arrive while start-up is still pumping messages, or after it failed. Thumbnails also work in the
 * other direction: the world reaches them through the IMainWindow methods HighlightThumb and
 * PaintThumb. The layout functions are static and work only on the rectangles and sizes passed in.
 */
#include "engine/main_window_core.h"

#include <algorithm>
#include <filesystem>

#include "base/exceptions.h"
#include "base/messages.h"
#include "engine/globals.h"
#include "engine/room.h"
#include "engine/world.h"
#include "image/hot_image.h"
#include "image/image_data.h"
#include "image/kp8_library.h"

namespace vrell {

TMainWindowCore::TMainWindowCore(IUserInterface& ui) : UI_(ui) {}

TMainWindowCore::~TMainWindowCore() {
  // The rooms may still draw thumbnails while they go, so the world goes
  // before the thumbnails, and everything before the library.
  World_.reset();
  ThumbUp_.reset();
  ThumbDown_.reset();
  for (std::size_t i = 0; i < ThumbImages_.size(); ++i) {
    // Thumbs is a shared table counted from 1, while ThumbImages_ counts from 0. The entry is
    // cleared before its image is destroyed, so no dangling pointer is left in it.
    Thumbs[i + 1] = nullptr;
    ThumbImages_[i].reset();
  }
  if (Library_ != nullptr) {
    // The shared pointers are cleared only while they still name this window's library; one set by
    // somebody else in the meantime is left alone.
    if (THotImage::DefaultLibrary == Library_) THotImage::SetDefaultLibrary(nullptr);
    Library_->UnregisterReference(ImageLibrary);
    if (ImageLibrary == Library_) ImageLibrary = nullptr;
  }
  // Empty when the caller lent the library, so a borrowed one stays open.
  OwnedLibrary_.reset();
}

std::string TMainWindowCore::VersionText() {
  return "V1.6.0 (1999-10-17)";
}

std::string TMainWindowCore::ApplicationTitle() {
  return "Wemp's Glorb Vrell";
}

// Both FormCreate forms pass a step that sets Library_, which StartWorld then relies on. An
// exception from either half becomes the message box and false; whatever had been built by then
// stays in the members until the destructor.
template <class F>
bool TMainWindowCore::Create(F&& openLibrary) {
  try {
    openLibrary();
    StartWorld();
    return true;
  } catch (const std::exception& e) {
    // The title and the reason are filled into the translated sentence in
    // that order.
    const std::string text = FormatMessage(
        UI_.Translate(TTextKind::Message, LoadResString(kMsgStartProblem)), ApplicationTitle());
    UI_.MessageBox(TMessageKind::Plain, TMessageButtons::Ok,
                   FormatMessage(text, UI_.Translate(TTextKind::Message, e.what())));
    StartupFailed_ = true;
    return false;
  }
}

bool OpenLanguageLibrary(TKP8Library& library, const std::string& language) {
  // The code becomes part of a file name, so "pt_BR" passes while "a/b" and "a.b" do not.
  // Emptiness needs its own test because all_of answers true for an empty string.
  const bool plain = !language.empty() && std::all_of(language.begin(), language.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
  if (!plain || language == "en") return false;
  const std::filesystem::path file =
      std::filesystem::path(library.FileName).parent_path() / ("vrell-" + language + ".kp8");
  std::error_code error;
  // The form with an error code does not throw when the lookup fails, so an unreachable path
  // counts as a missing file.
  if (!std::filesystem::is_regular_file(file, error)) return false;
  library.OpenOverride(file.string());
  return true;
}

bool TMainWindowCore::FormCreate(const std::string& libraryFile, const std::string& language) {
  return Create([&] {
    OwnedLibrary_ = std::make_unique<TKP8Library>(UI_.Display());
    Library_ = OwnedLibrary_.get();
    Library_->Open(libraryFile);
    // Must come before StartWorld loads its first image, so that the frames already come from the
    // language's library where it has them.
    OpenLanguageLibrary(*Library_, language);
  });
}

bool TMainWindowCore::FormCreate(TKP8Library& library) {
  return Create([&] { Library_ = &library; });
}

void TMainWindowCore::StartWorld() {
  ImageLibrary = Library_;
  Library_->RegisterReference(ImageLibrary);
  THotImage::SetDefaultLibrary(Library_);
  SelectedPic_ = 0;
  {
    // The thumbnails are built from this image's decoded surface. The block ends its life before
    // ThumbUp_ opens an image of the same name for later use by HighlightThumb.
    THotImage frame("picon_up", Library_);
    TKP8ImageData* source = frame.GetImageData();
    if (source == nullptr) throw KP8Exception("Image \"picon_up\" cannot be decoded");
    for (std::size_t i = 0; i < ThumbImages_.size(); ++i) {
      ThumbImages_[i] = std::make_unique<THotImage>(*source, Library_);
      Thumbs[i + 1] = ThumbImages_[i].get();
      if (TKP8ImageData* thumb = ThumbImages_[i]->GetImageData()) thumb->SetTransparency(0, false);
    }
  }
  UI_.ProcessMessages();
  ThumbUp_ = std::make_unique<THotImage>("picon_up", Library_);
  ThumbDown_ = std::make_unique<THotImage>("picon_dn", Library_);
  // Comes after the thumbnails and frames, because the world is given this window and may call
  // back into PaintThumb and HighlightThumb, which need them.
  World_ = std::make_unique<TWorld>(UI_, this);
  UI_.ProcessMessages();
  World_->Start();
  World_->Begin();
}

TTickOutcome TMainWindowCore::TickTimer(bool maximized) {
  TTickOutcome outcome;
  if (World_ == nullptr) return outcome;
  RunGuarded(UI_, [&] {
    VersionVisible_ = maximized && UI_.IsCapsLockOn();
    const std::uint32_t now = UI_.TickCount();
    if (!HaveLastTickTime_) {
      // The first event only sets the starting point: elapsed is 0 and the world gets a tick count
      // of 0.
      LastTickTime_ = now;
      HaveLastTickTime_ = true;
    }
    // The difference survives the millisecond counter wrapping around.
    const auto elapsed = static_cast<std::int32_t>(now - LastTickTime_);
    // Adding half an interval (27) rounds to the nearest tick: 27 ms give 54 / 55 = 0 ticks, 28 ms
    // give 1, and 100 ms give 127 / 55 = 2.
    const std::int32_t n = (elapsed + kTickInterval / 2) / kTickInterval;
    // Advances by whole ticks and not to now, so rounding errors do not add up. After 100 ms it
    // moves by 110 and lies 10 ms ahead; an event 55 ms later then sees 45 ms and counts 1 tick.
    // Because it can lie ahead of now, elapsed has to be signed.
    LastTickTime_ += static_cast<std::uint32_t>(n * kTickInterval);
    World_->Tick(n);
    Focus_.Tick(n);
  });
  outcome.ShowVersion = VersionVisible_;
  // Read outside the guard, so a quit request is still reported when the tick itself ended in an
  // error.
  outcome.Close = (World_->Flags & wfQuit) != 0;
  return outcome;
}

void TMainWindowCore::AppIdle() {
  if (World_ != nullptr) World_->Flags |= wfIdle;
}

bool TMainWindowCore::FormClose() {
  bool saved = false;
  // Without a world there is nothing to save, which counts as saved, so a window whose start-up
  // failed can close. If Save throws, the answer stays false.
  RunGuarded(UI_, [&] { saved = World_ == nullptr || World_->Save("1"); });
  return saved;
}

void TMainWindowCore::CancelClose() {
  // Until this bit is cleared, each TickTimer call reports Close again. The cast narrows the
  // complement, which is computed as an int, back to the width of Flags.
  if (World_ != nullptr) World_->Flags &= static_cast<std::uint16_t>(~wfQuit);
}

void TMainWindowCore::PaintThumb(int index) {
  RunGuarded(UI_, [&] {
    if (index < 1 || index > 4 || Library_ == nullptr) return;
    THotImage* thumb = Thumbs[static_cast<std::size_t>(index)];
    TKP8ImageData* surface = thumb != nullptr ? thumb->GetImageData() : nullptr;
    if (surface == nullptr) return;
    IPaletteDevice& device = UI_.ThumbDevice(index);
    const TPlatformPalette* previous = device.SelectPalette(Library_->GetHPal());
    // Puts the previous palette back from a destructor, so that happens even when DisplayDamage
    // throws.
    struct TRestore {
      IPaletteDevice& Device;
      const TPlatformPalette* Previous;
      ~TRestore() { Device.SelectPalette(Previous); }
    } restore{device, previous};
    surface->DisplayDamage(device, {0, 0});
  });
}

// SelectedPic_ holds the one framed thumbnail, or 0 for none. With 2 selected, a call (3, true)
// draws the ThumbUp_ frame on 2, paints it, then draws the ThumbDown_ frame on 3. A call with on
// false takes the frame off the selected thumbnail whatever index says.
void TMainWindowCore::HighlightThumb(int index, bool on) {
  RunGuarded(UI_, [&] {
    if (ThumbUp_ == nullptr || ThumbDown_ == nullptr) return;
    if (SelectedPic_ != 0 && (!on || index != SelectedPic_)) {
      const int old = SelectedPic_;
      TKP8ImageData* frame = ThumbUp_->GetImageData();
      TKP8ImageData* thumb = Thumbs[static_cast<std::size_t>(old)]->GetImageData();
      if (frame != nullptr && thumb != nullptr) thumb->Blit({0, 0}, *frame, frame->GetBounds());
      PaintThumb(old);
      SelectedPic_ = 0;
    }
    // Tested only after the old frame is gone, so an index outside 1 to 4 still leaves nothing
    // selected.
    if (!on || index < 1 || index > 4) return;
    SelectedPic_ = index;
    TKP8ImageData* frame = ThumbDown_->GetImageData();
    TKP8ImageData* thumb = Thumbs[static_cast<std::size_t>(index)]->GetImageData();
    if (frame != nullptr && thumb != nullptr) thumb->Blit({0, 0}, *frame, frame->GetBounds());
    PaintThumb(index);
  });
}

void TMainWindowCore::PicClick(int index) {
  RunGuarded(UI_, [&] {
    // While a room change or a load is under way a click would start
    // another one inside it and leave the frame and the picture apart.
    if (World_ == nullptr || World_->IsInactive()) return;
    if (index == SelectedPic_ || index < 1 || index > 4) return;
    World_->PlaySound(TSound::Picture);
    // The world frames the thumbnail once the picture's room is entered.
    World_->GoRoom(PictureRoomName(index));
  });
}

void TMainWindowCore::PicPaint(int index, const TRect& clip) {
  RunGuarded(UI_, [&] {
    if (index < 1 || index > 4) return;
    THotImage* thumb = Thumbs[static_cast<std::size_t>(index)];
    if (thumb == nullptr) return;
    // PaintThumb shows only what is marked as damaged, so the area the window lost has to be added
    // first.
    if (TKP8ImageData* surface = thumb->GetImageData()) surface->AddDamage(clip);
    PaintThumb(index);
  });
}

TMainWindowLayout TMainWindowCore::DesignLayout() {
  // Turns position and size into the edges that TRect stores: at(11, 6, 514, 322) gives right 525
  // and bottom 328.
  const auto at = [](std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
    return TRect{x, y, x + w, y + h};
  };
  TMainWindowLayout layout;
  layout.Frame = at(11, 6, 514, 322);
  layout.About = at(12, 328, 69, 17);
  layout.Version = at(87, 329, 91, 15);
  layout.HelpPrompt = at(391, 329, 134, 15);
  // The boxes start 131 pixels apart: 7, 138, 269 and 400.
  layout.Pics = {at(7, 346, ThumbBoxWidth(1), kThumbBoxHeight),
                 at(138, 346, ThumbBoxWidth(2), kThumbBoxHeight),
                 at(269, 346, ThumbBoxWidth(3), kThumbBoxHeight),
                 at(400, 346, ThumbBoxWidth(4), kThumbBoxHeight)};
  layout.Border = at(22, 332, 37, 33);
  // Off the designed client area: the buttons find their places once the
  // window knows its size.
  layout.Undo = at(kDesignWidth, 22, kHistoryButtonSize, kHistoryButtonSize);
  layout.Redo = at(kDesignWidth, 56, kHistoryButtonSize, kHistoryButtonSize);
  layout.Sound = at(kDesignWidth, 104, kHistoryButtonSize, kHistoryButtonSize);
  return layout;
}

// Every control of the design keeps its place, and inside the border there is
// no free square big enough, so the buttons stand on the background outside
// it: one above the other to the right, level with the top of the picture;
// where a narrow (portrait) screen leaves no room there, side by side below
// the border at its right; with room for neither, to the right, off the
// window like the border itself. The speaker follows them a little apart,
// below redo or left of undo, so a child aiming at one does not hit it.
void TMainWindowCore::PlaceHistoryButtons(TMainWindowLayout& layout, std::int32_t clientWidth,
                                          std::int32_t clientHeight) {
  constexpr std::int32_t kGap = 8;      // from the border
  constexpr std::int32_t kBetween = 6;  // between undo and redo
  constexpr std::int32_t kApart = 14;   // between them and the speaker
  constexpr std::int32_t size = kHistoryButtonSize;
  const auto at = [](std::int32_t x, std::int32_t y) { return TRect{x, y, x + size, y + size}; };
  const TRect& border = layout.Border;
  // The picture starts 15 pixels into the view, which starts inside the frame.
  const std::int32_t pictureTop = layout.Frame.Top + 16;
  const std::int32_t right = border.Right + kGap;
  const std::int32_t below = border.Bottom + kGap;
  // The right side needs 8 + 28 = 36 pixels beyond the border. With the 514 pixel frame centred by
  // FormResize, width 621 is the first to fit: the border ends at 585 and the buttons at 621.
  if (right + size > clientWidth && below + size <= clientHeight) {
    // Built from right to left, since each button is placed from the left edge of the one before:
    // redo ends level with the frame, then undo, then the speaker.
    layout.Redo = at(layout.Frame.Right - size, below);
    layout.Undo = at(layout.Redo.Left - kBetween - size, below);
    layout.Sound = at(layout.Undo.Left - kApart - size, below);
    return;
  }
  layout.Undo = at(right, pictureTop);
  layout.Redo = at(right, layout.Undo.Bottom + kBetween);
  layout.Sound = at(right, layout.Redo.Bottom + kApart);
}

TMainWindowLayout TMainWindowCore::FormResize(const TMainWindowLayout& layout,
                                              std::int32_t clientWidth, std::int32_t clientHeight) {
  const TRect& frame = layout.Frame;
  const TRect& first = layout.Pics[0];
  // The shift is the wanted left edge minus the present one. For a client width of 638 the frame
  // should start at (638 - 514) / 2 = 62, so from a design position of 11 it moves by 51.
  const std::int32_t dx = (clientWidth - RectWidth(frame)) / 2 - frame.Left;
  // Leaves equal space above the frame and below the thumbnails. With frame top 6, thumbnail
  // bottom 446 and height 500 the shift is 27 - 3 = 24, which leaves 30 pixels at both ends.
  const std::int32_t dy = (clientHeight - first.Bottom) / 2 - frame.Top / 2;
  const TPoint by{dx, dy};
  TMainWindowLayout moved = layout;
  moved.Frame = RectAddPt(layout.Frame, by);
  moved.About = RectAddPt(layout.About, by);
  moved.Version = RectAddPt(layout.Version, by);
  moved.HelpPrompt = RectAddPt(layout.HelpPrompt, by);
  for (std::size_t i = 0; i < moved.Pics.size(); ++i)
    moved.Pics[i] = RectAddPt(layout.Pics[i], by);
  const TRect& f = moved.Frame;
  // Computed afresh and not shifted: it lies 18 pixels outside the frame at the left, top and
  // right, and 18 below the thumbnails, since f.Top cancels out in the last term. It must be set
  // before PlaceHistoryButtons, which measures from it.
  moved.Border = {f.Left - 18, f.Top - 18, f.Left - 18 + RectWidth(f) + 36,
                  f.Top - 18 + moved.Pics[0].Bottom + 36 - f.Top};
  PlaceHistoryButtons(moved, clientWidth, clientHeight);
  return moved;
}

void TMainWindowCore::ViewMouseDown(TMouseButton button, std::uint8_t shift, std::int32_t x,
                                    std::int32_t y) {
  RunGuarded(UI_, [&] {
    if (World_ != nullptr) World_->ViewMouseDown(button, shift, x, y);
  });
}

void TMainWindowCore::ViewMouseUp(TMouseButton button, std::uint8_t shift, std::int32_t x,
                                  std::int32_t y) {
  RunGuarded(UI_, [&] {
    if (World_ != nullptr) World_->ViewMouseUp(button, shift, x, y);
  });
}

void TMainWindowCore::ViewMouseMove(std::uint8_t shift, std::int32_t x, std::int32_t y) {
  RunGuarded(UI_, [&] {
    if (World_ != nullptr) World_->ViewMouseMove(shift, x, y);
  });
}

bool TMainWindowCore::KeyDown(const TKeyStroke& key) {
  // A named key goes to the focus alone; the room is not tried here when the focus leaves it
  // unused.
  if (key.Named != TNamedKey::None) {
    bool used = false;
    RunGuarded(UI_, [&] { used = Focus_.KeyDown(key); });
    return used;
  }
  return RoomKeyDown(key);
}

bool TMainWindowCore::RoomKeyDown(const TKeyStroke& key) {
  bool used = false;
  RunGuarded(UI_, [&] {
    if (World_ != nullptr) used = World_->ViewKeyDown(key);
  });
  return used;
}

void TMainWindowCore::UndoClick() {
  RunGuarded(UI_, [&] {
    if (World_ != nullptr) World_->ViewUndo();
  });
}

void TMainWindowCore::RedoClick() {
  RunGuarded(UI_, [&] {
    if (World_ != nullptr) World_->ViewRedo();
  });
}

void TMainWindowCore::WindowCommand(TCommand command) const {
  // Calling an empty std::function would throw, hence the test.
  if (WindowCommands_) WindowCommands_(command);
}

THistoryButtons TMainWindowCore::HistoryButtons() const {
  THistoryButtons buttons;
  const TRoom* room = World_ != nullptr ? World_->CurrentRoom : nullptr;
  // The default answer hides the buttons, which covers start-up, the time without a current room
  // and rooms that keep no history.
  if (room == nullptr || !room->KeepsHistory()) return buttons;
  buttons.Shown = true;
  buttons.CanUndo = room->CanUndo();
  buttons.CanRedo = room->CanRedo();
  return buttons;
}

void TMainWindowCore::ViewPaint(const TRect& clip) {
  RunGuarded(UI_, [&] {
    if (World_ != nullptr) World_->ViewPaint(clip);
  });
}

}  // namespace vrell
