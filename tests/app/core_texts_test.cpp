// The core's texts are listed for lupdate exactly as the core has them, so
// that every one of them is in the catalogues.
#include "app/core_texts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "base/messages.h"

namespace vrell {
namespace {

std::vector<std::string> Listed(std::span<const char* const> texts) {
  return {texts.begin(), texts.end()};
}

TEST(CoreTexts, TheListForLupdateIsTheMessageTable) {
  std::vector<std::string> table;
  for (std::string_view text : MessageTexts())
    table.emplace_back(text);
  EXPECT_EQ(Listed(CoreMessageTexts()), table)
      << "src/app/core_texts.cpp is out of date with base/messages.cpp";
}

TEST(CoreTexts, TheListForLupdateHasEveryRoomCaptionOfTheScript) {
  std::ifstream script(std::string(VRELL_TEST_DATA_DIR) + "/../../assets/qvb_init.txt");
  ASSERT_TRUE(script);
  const std::regex room(R"(^[A-Z]*ROOM +\S+ +(.*\S) *$)");
  std::vector<std::string> captions;
  for (std::string line; std::getline(script, line);)
    if (std::smatch match; std::regex_match(line, match, room)) captions.push_back(match[1]);
  ASSERT_GE(captions.size(), 6u);
  EXPECT_EQ(Listed(RoomCaptionTexts()), captions)
      << "src/app/core_texts.cpp is out of date with assets/qvb_init.txt";
}

}  // namespace
}  // namespace vrell
