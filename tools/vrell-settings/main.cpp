// vrell-settings [--file FILE] (--string NAME VALUE | --integer NAME N)...
//
// Writes values into the game's settings, in the file the game reads (by
// default the one it finds through XDG_CONFIG_HOME), through the game's own
// settings store, so that scripts never spell the file's format themselves.

#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "base/text.h"
#include "settings/settings.h"
#include "settings/settings_file_store.h"

namespace {

constexpr char kUsage[] =
    "usage: vrell-settings [--file FILE] (--string NAME VALUE | --integer NAME N)...\n";

int Usage(const std::string& problem) {
  std::cerr << "vrell-settings: " << problem << "\n" << kUsage;
  return 2;
}

struct TValue {
  bool Integer = false;
  std::string Name;
  std::string Text;
  std::int32_t Number = 0;
};

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path file = vrell::DefaultSettingsFile();
  std::vector<TValue> values;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (arg == "--file" && i + 1 < argc) {
      file = argv[++i];
    } else if ((arg == "--string" || arg == "--integer") && i + 2 < argc) {
      TValue value;
      value.Integer = arg == "--integer";
      value.Name = argv[++i];
      value.Text = argv[++i];
      if (value.Integer && vrell::ParseInteger(value.Text, value.Number) != 0) {
        return Usage("not a number: " + value.Text);
      }
      values.push_back(value);
    } else {
      return Usage("unexpected argument: " + arg);
    }
  }
  if (values.empty()) return Usage("nothing to write");

  try {
    vrell::TSettingsFileStore store(file);
    if (!store.OpenKey(vrell::kProductKey, true)) {
      std::cerr << "vrell-settings: cannot open the settings in " << file << "\n";
      return 1;
    }
    for (const TValue& value : values) {
      if (value.Integer) {
        store.WriteInteger(value.Name, value.Number);
      } else {
        store.WriteString(value.Name, value.Text);
      }
    }
    store.CloseKey();
  } catch (const std::exception& e) {
    std::cerr << "vrell-settings: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
