/*
 * Carries out the program's window requests in memory. A device copy either probes the bitmap's
 * ends or writes its bottom-up rows into top-down arrays of indices and colours. Sounds, boxes,
 * errors and captions go to the record if recording is on and to a listener if one is set, each
 * independent of the other. Answers to questions must be queued before the box is shown.
 */
#include "headless/headless_platform.h"

#include <cstdlib>
#include <utility>

namespace vrell::headless {

THeadlessDevice::THeadlessDevice(int width, int height, TDeviceMode mode, bool record)
    : Width(width), Height(height), Mode_(mode), Record_(record) {
  if (mode == TDeviceMode::Keep) {
    Pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    Colors.resize(Pixels.size());
  }
}

// Hands back the palette selected before, null at first, so the caller can select it again
// afterwards.
const TPlatformPalette* THeadlessDevice::SelectPalette(const TPlatformPalette* palette) {
  const TPlatformPalette* previous = Selected;
  Selected = palette;
  return previous;
}

int THeadlessDevice::CopyIndexed(int destX, int destY, int width, int height, int sourceX,
                                 int sourceY, const TIndexedBitmap& source) {
  if (Record_)
    Copies.push_back({destX, destY, width, height, sourceX, sourceY, source.Width, source.Height});
  if (Mode_ == TDeviceMode::Check) {
    if (width <= 0 || height <= 0 || source.Width <= 0 || source.Height <= 0) return 0;
    if (source.Bits == nullptr) std::abort();
    // Rows are padded to a multiple of four bytes: a width of 5 gives (5 + 3) & ~3 = 8. With 3
    // rows the last byte is then at 8 * 3 - 1 = 23, padding included.
    const std::size_t stride = (static_cast<std::size_t>(source.Width) + 3) & ~std::size_t{3};
    const std::size_t last = stride * static_cast<std::size_t>(source.Height) - 1;
    // Checksum_ is volatile, so the compiler cannot drop these two reads although nothing uses the
    // sum.
    Checksum_ = Checksum_ + source.Bits[0] + source.Bits[last];
    return height;
  }
  const int stride = (source.Width + 3) & ~3;
  for (int row = 0; row < height; ++row) {
    // Destination row destY + row shows bitmap row sourceY + height - 1 - row
    // (the bitmap counts its rows from the bottom).
    const int bitmapRow = sourceY + height - 1 - row;
    // With sourceY 0 and height 4, row 0 takes bitmap row 3 and row 3 takes bitmap row 0.
    const int y = destY + row;
    // Parts outside the device or the bitmap are skipped, leaving the old pixels there.
    if (y < 0 || y >= Height || bitmapRow < 0 || bitmapRow >= source.Height) continue;
    for (int col = 0; col < width; ++col) {
      const int x = destX + col;
      const int sx = sourceX + col;
      if (x < 0 || x >= Width || sx < 0 || sx >= source.Width) continue;
      const std::uint8_t index = source.Bits[bitmapRow * stride + sx];
      const auto at = static_cast<std::size_t>(y * Width + x);
      Pixels[at] = index;
      // The colour is fixed at copy time, so selecting another palette later does not recolour
      // what is already shown.
      if (Selected != nullptr) {
        const TPaletteEntry& entry = Selected->Entries[index];
        Colors[at] = {entry.Red, entry.Green, entry.Blue};
      } else {
        Colors[at] = {index, index, index};
      }
    }
  }
  // The full height is returned even when clipping skipped some rows.
  return height;
}

THeadlessUserInterface::THeadlessUserInterface(THeadlessOptions options)
    : View(512, 320, options.Devices, options.Record),
      Thumbs{THeadlessDevice(ThumbBoxWidth(1), kThumbBoxHeight, options.Devices, options.Record),
             THeadlessDevice(ThumbBoxWidth(2), kThumbBoxHeight, options.Devices, options.Record),
             THeadlessDevice(ThumbBoxWidth(3), kThumbBoxHeight, options.Devices, options.Record),
             THeadlessDevice(ThumbBoxWidth(4), kThumbBoxHeight, options.Devices, options.Record)},
      Sounds(options.Record),
      Record_(options.Record) {}

void THeadlessSound::Play(TSound sound) {
  Hear(std::string(SoundName(sound)));
}

void THeadlessSound::Say(std::string_view item) {
  Hear("say " + std::string(item));
}

void THeadlessSound::Hear(std::string what) {
  // The listener comes first because recording moves the string away.
  if (Listener) Listener(what);
  if (Record_) Heard.push_back(std::move(what));
}

TAnswer THeadlessUserInterface::MessageBox(TMessageKind kind, TMessageButtons buttons,
                                           const std::string& text) {
  TAnswer answer = TAnswer::Ok;
  // Only Yes/No boxes use up an answer; an Ok box leaves the queue as it is.
  if (buttons == TMessageButtons::YesNo) {
    answer = TAnswer::No;
    if (!Answers.empty()) {
      answer = Answers.front();
      Answers.pop_front();
    }
  }
  if (Record_) Boxes.push_back({kind, buttons, text, answer});
  if (Listener.Box) Listener.Box(kind, buttons, text, answer);
  return answer;
}

void THeadlessUserInterface::ShowUnhandledError(const std::string& text) {
  if (Record_) UnhandledErrors.push_back(text);
  if (Listener.UnhandledError) Listener.UnhandledError(text);
}

void THeadlessUserInterface::SetCaption(const std::string& caption) {
  if (Record_) Captions.push_back(caption);
  // HasCaption_ lets the first caption reach the listener even if it is empty and so equals the
  // initial Caption.
  if (HasCaption_ && caption == Caption) return;
  HasCaption_ = true;
  Caption = caption;
  if (Listener.Caption) Listener.Caption(caption);
}

std::string THeadlessUserInterface::Translate(TTextKind kind, const std::string& english) {
  // The kind is part of the key, so the same English can have a different translation for each
  // kind.
  const auto found = Translations.find({kind, english});
  return found == Translations.end() ? english : found->second;
}

}  // namespace vrell::headless
