#include "real_library.h"

#include <memory>
#include <string>
#include <vector>

#include "headless/headless_platform.h"
#include "memory_files.h"

namespace vrell::fuzz {

TKP8Library& RealLibrary() {
  static headless::THeadlessDisplay display;
  static const std::unique_ptr<TKP8Library> library = [] {
    auto opened = std::make_unique<TKP8Library>(display);
    const TSharedBytes& bytes = GameDataFile("vrell.kp8");
    opened->Open(std::make_unique<TMemoryStream>(*bytes), "vrell.kp8");
    std::vector<std::string> names;
    for (const auto& entry : opened->NameIndex)
      names.push_back(entry.first);
    // Loaded images stay while anyone holds them, so a run that loads one
    // finds it decoded; these references are never given back.
    for (const std::string& name : names)
      opened->GetImageData(opened->LoadImage(name));
    return opened;
  }();
  return *library;
}

}  // namespace vrell::fuzz
