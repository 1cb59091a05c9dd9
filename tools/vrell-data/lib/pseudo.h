#pragma once
// The pseudo-language of the tests: every text of a catalogue wrapped in
// markers and its letters accented, so that a test can tell a text that
// came through the catalogue from one that did not.

#include <string>

#include "catalogue.h"

namespace vrell::pipeline {

// The markers around every pseudo text.
inline constexpr const char* kPseudoOpen = "[\u00bb";
inline constexpr const char* kPseudoClose = "\u00ab]";

// Source as the pseudo-language has it: its ASCII letters accented, the
// markers around it; placeholders (%1, %n, %s), accelerators (&) and line
// ends stay as they are, so the texts work as the English ones do.
std::string PseudoText(const std::string& source);

// A catalogue (Qt Linguist's XML) with every message of Catalogue that is
// not gone, each translated into the pseudo-language, for lrelease.
std::string PseudoCatalogue(const TCatalogue& catalogue);

}  // namespace vrell::pipeline
