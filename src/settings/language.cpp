/*
 * Picks the game's language and keeps the choice in the settings store. ChooseLanguage tries the
 * command line, the stored code, the LANGUAGE list and the locale in that order, and falls back to
 * English. The environment comes in as a function, which ProcessEnvironment can serve as.
 */
#include "settings/language.h"

#include <array>
#include <cstdlib>

#include "settings/settings.h"

namespace vrell {

namespace {

constexpr std::array<std::string_view, 12> kShipped = {"de", "fr", "es", "it", "pt_BR", "nl",
                                                       "pl", "sv", "tr", "ru", "el",    "he"};

// The first of LC_ALL, LC_MESSAGES and LANG that is set.
std::string MessagesLocale(const std::function<std::string(const char*)>& environment) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::string value = environment(name);
    // An empty variable counts as unset, so the next one is asked.
    if (!value.empty()) return value;
  }
  return {};
}

}  // namespace

std::span<const std::string_view> ShippedLanguages() {
  return kShipped;
}

bool IsShippedLanguage(std::string_view code) {
  for (std::string_view shipped : kShipped)
    if (shipped == code) return true;
  return false;
}

std::string ShippedLanguageOfLocale(std::string_view locale) {
  // language[_TERRITORY][.codeset][@modifier]
  const std::size_t end = locale.find_first_of(".@");
  // "pt_BR.UTF-8" gives pt_BR, a direct match; "de_AT@euro" gives de_AT, which falls back to de
  // below. Without either mark the whole text is kept.
  const std::string_view name = locale.substr(0, end);
  if (IsShippedLanguage(name)) return std::string(name);
  const std::string_view language = name.substr(0, name.find('_'));
  // A language shipped for one country only (pt_BR) is not taken for another.
  if (!language.empty() && IsShippedLanguage(language)) return std::string(language);
  return {};
}

std::string ChooseLanguage(const std::optional<std::string>& commandLine, const std::string& stored,
                           const std::function<std::string(const char*)>& environment) {
  if (commandLine) return *commandLine;
  if (IsShippedLanguage(stored) || stored == kEnglish) return stored;
  const std::string locale = MessagesLocale(environment);
  const std::string_view plain = std::string_view(locale).substr(0, locale.find_first_of(".@"));
  // Tested before LANGUAGE is read, so a plain C locale, C.UTF-8 included, overrides that list.
  if (plain == "C" || plain == "POSIX") return kEnglish;
  const std::string list = environment("LANGUAGE");
  // For "xx:de" the first entry ends at 2 and matches nothing; the next starts at 3 and gives de.
  // An empty list makes one pass with an empty entry.
  for (std::size_t from = 0; from <= list.size();) {
    const std::size_t colon = std::min(list.find(':', from), list.size());
    const std::string_view entry = std::string_view(list).substr(from, colon - from);
    // English in the list is a choice too: the languages after it are not taken.
    if (entry == kEnglish || entry.starts_with("en_")) return kEnglish;
    if (std::string code = ShippedLanguageOfLocale(entry); !code.empty()) return code;
    from = colon + 1;
  }
  if (std::string code = ShippedLanguageOfLocale(locale); !code.empty()) return code;
  return kEnglish;
}

std::string ReadLanguageSetting(ISettingsStore& store) {
  std::string code;
  if (!store.OpenKey(kProductKey, false)) return code;
  try {
    code = store.ReadString(kLanguageValue);
  } catch (const SettingsError&) {
  }
  store.CloseKey();
  // An unknown code reads as empty, which sends ChooseLanguage on to the environment.
  return IsShippedLanguage(code) || code == kEnglish ? code : std::string();
}

void WriteLanguageSetting(ISettingsStore& store, const std::string& code) {
  if (!store.OpenKey(kProductKey, true)) return;
  try {
    store.WriteString(kLanguageValue, code);
  } catch (const SettingsError&) {
  }
  store.CloseKey();
}

std::string ProcessEnvironment(const char* name) {
  const char* value = std::getenv(name);
  // A std::string must not be built from null, so an unset variable becomes empty text.
  return value != nullptr ? value : "";
}

}  // namespace vrell
