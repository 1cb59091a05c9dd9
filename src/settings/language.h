#pragma once
// The language the game speaks: English, or one of the shipped languages,
// each spelled by its code everywhere (the catalogue vrell_<code>.qm, the
// lettered images vrell-<code>.kp8, the spoken names voice/<code>/, the
// command line's --lang and the "Language" setting).

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/settings_store.h"

namespace vrell {

inline constexpr char kLanguageValue[] = "Language";
// English is the game's own language; it has no catalogue and no code of
// its own in the list below.
inline constexpr char kEnglish[] = "en";

// The languages shipped besides English.
std::span<const std::string_view> ShippedLanguages();
bool IsShippedLanguage(std::string_view code);

// The shipped language a locale name stands for ("de_DE.UTF-8" -> "de",
// "pt_BR" -> "pt_BR", "sv_SE@euro" -> "sv"), or empty when none does.
std::string ShippedLanguageOfLocale(std::string_view locale);

// The language of a run: the command line's choice; else the stored choice
// (a code, or empty for the desktop's); else the desktop's, read from the
// environment: C or POSIX in the first of LC_ALL, LC_MESSAGES and LANG that
// is set means English whatever LANGUAGE says; otherwise the first language
// of LANGUAGE's list that is shipped, then the first of LC_ALL, LC_MESSAGES
// and LANG; else English. Environment answers a variable's value, empty when
// it is not set. Returns a shipped code or kEnglish.
std::string ChooseLanguage(const std::optional<std::string>& commandLine, const std::string& stored,
                           const std::function<std::string(const char*)>& environment);

// The stored choice: a code, or empty for the desktop's language (also when
// nothing or something unknown is stored).
std::string ReadLanguageSetting(ISettingsStore& store);
// Stores Code (empty: the desktop's language); a store that cannot be
// written is left as is.
void WriteLanguageSetting(ISettingsStore& store, const std::string& code);

// The process's own environment, for ChooseLanguage.
std::string ProcessEnvironment(const char* name);

}  // namespace vrell
