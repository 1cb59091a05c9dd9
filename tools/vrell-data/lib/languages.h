#pragma once
// The game in other languages: the lettered images drawn in each language
// from its catalogue (vrell-<code>.kp8, which the game opens over
// vrell.kp8), and the list of the catalogues' texts that come from the data
// (the drawn phrases and the item names), kept as a C++ source for lupdate.

#include <string>
#include <vector>

#include "layout.h"
#include "voice.h"

namespace vrell::pipeline {

// Every phrase the layouts draw in each language, in layout order, each
// once (the game's name is drawn as it is and is not among them).
std::vector<TLayoutPhrase> LayoutPhrases(const std::string& assetsDir);

// The images with words, drawn in the language of Catalogue (null:
// English); they have the names and sizes of vrell.kp8's.
std::vector<TNamedImage> LetteredImages(const std::string& assetsDir, const std::string& language,
                                        const TCatalogue* catalogue);

// The names of the name table in the language of Catalogue: each item's
// English name (assets/names.txt) translated in the item names' context.
std::vector<TName> TranslatedNames(const std::vector<TName>& english, const TCatalogue& catalogue);

// Draws the lettered images in the language of CatalogueFile
// (translations/vrell_<code>.ts) and writes them to OutFile
// (vrell-<code>.kp8) with vrell.kp8's palette.
void BuildLanguageLibrary(const std::string& assetsDir, const std::string& catalogueFile,
                          const std::string& outFile);

// The C++ source that lists the catalogues' data texts for lupdate
// (src/app/data_texts.cpp), made from the layouts and the name table.
std::string DataTextsSource(const std::string& assetsDir);

}  // namespace vrell::pipeline
