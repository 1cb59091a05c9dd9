/*
 * Runs the title animation as a chain of timed scripts: Enter schedules the first TIMER, each
 * TIMER that can run draws one step and schedules the next, and step 11 schedules the DELAY that
 * goes to picture room 1. Step records how far the title has come, so DrawContents can redraw the
 * same state. START takes the same way out at once.
 */
#include "engine/title_room.h"

#include "engine/globals.h"
#include "engine/world.h"
#include "image/hot_image.h"
#include "image/image_data.h"

namespace vrell {

TTitleRoom::TTitleRoom(std::string_view name) : TRoom(name) {}

TTitleRoom::~TTitleRoom() = default;

void TTitleRoom::Enter(const std::string& prevName) {
  TRoom::Enter(prevName);
  TitleImage = std::make_unique<THotImage>("wemp", ImageLibrary);
  std::int16_t frame = 0;
  if (Step != 0) {
    // The animation ran before in this run: show the whole title at once.
    Step = 11;
    frame = 1;
  } else {
    // Only this branch starts the timer chain; on a later entry Enter schedules nothing.
    Delay = 13;
    ScheduleScript(tsTimer, kFirstStepDelay);
  }
  for (const char* name : {"WEMP", "GLORB", "VRELL"})
    FrameSets.Lookup(name)->CurrentFrame = frame;
}

void TTitleRoom::DrawContents(TKP8ImageData& surface) {
  TRoom::DrawContents(surface);
  DrawTitle(surface);
}

void TTitleRoom::DrawTitle(TKP8ImageData& surface) {
  if (Step == 0 || TitleImage == nullptr) return;
  TKP8ImageData* title = TitleImage->GetImageData();
  if (title == nullptr) return;
  const TRect area = RectAddPt(title->GetBounds(), kTitleAt);
  // Clearing first keeps a sparser earlier step from showing through.
  surface.FillRect(area, surface.GetPixel(kTitleAt));
  // The stipple level falls from 11 at step 1 to 2 at step 10; at step 11 the picture is copied
  // whole.
  if (Step <= 10) {
    surface.StippleBlit(kTitleAt, *title, static_cast<std::uint8_t>(12 - Step), title->GetBounds());
  } else {
    surface.Blit(kTitleAt, *title, title->GetBounds());
  }
}

void TTitleRoom::RunScript(const std::string& scriptName, const std::string& arg) {
  if (arg == "TIMER" && World != nullptr) {
    const bool active = World->UI().IsMainWindowActive();
    // A step needs an active window, the idle flag and a work surface. Without them Step stays as
    // it is and the timer tries again, after 2 ticks in an active window or 40 in an inactive one.
    if (!active || (World->Flags & wfIdle) == 0 || World->WorkSurface == nullptr) {
      ScheduleScript(tsTimer, active ? 2 : 40);
      return;
    }
    TKP8ImageData& surface = *World->WorkSurface;
    // Clearing the flag makes the next step wait until it is set again.
    World->Flags &= static_cast<std::uint16_t>(~wfIdle);
    ++Step;
    if (Step == 5) FrameSets.Lookup("WEMP")->SetFrame(surface, 1);
    if (Step == 8) FrameSets.Lookup("VRELL")->SetFrame(surface, 1);
    if (Step == 11) FrameSets.Lookup("GLORB")->SetFrame(surface, 1);
    DrawTitle(surface);
    if (Step >= 11) {
      ScheduleScript(tsDelay, kFinalDelay);
    } else {
      ScheduleScript(tsTimer, Delay);
    }
    // Lowered after scheduling, so steps 1 to 10 wait 13, 12, and so on down to 4 ticks, and the
    // dissolve speeds up.
    --Delay;
    return;
  }
  if ((arg == "DELAY" || scriptName == "START") && World != nullptr) {
    // The title moves on by itself after a while; only the child's click
    // sounds.
    if (scriptName == "START") World->PlaySound(TSound::Start);
    if (IMainWindow* window = World->MainWindow()) window->HighlightThumb(1, true);
    World->GoRoom(PictureRoomName(1));
    return;
  }
  TRoom::RunScript(scriptName, arg);
}

void TTitleRoom::AddFocusGroups(std::vector<TFocusGroup>& groups) const {
  TRoom::AddFocusGroups(groups);
  // The base call must come first: the group it adds last is the one renamed here.
  TFocusGroup& group = groups.back();
  group.Name = "title";
  for (TFocusItem& item : group.Items) {
    if (item.Name == "go") item.Name = "start";
  }
}

void TTitleRoom::ReleaseImages() {
  TitleImage.reset();
  TRoom::ReleaseImages();
}

}  // namespace vrell
