/*
 * Checks the clickable boxes of a room: which points they catch, which cursor they show, what a
 * script name makes of them and how they are stored. The single-box tests set fields directly,
 * while the list test writes four kinds of box to a stream, loads them and writes them again. That
 * test needs the classes registered first, as loading builds each box from its class byte.
 */
#include "engine/hit_box.h"

#include <gtest/gtest.h>

#include "base/exceptions.h"
#include "base/stream.h"
#include "engine/register.h"

namespace vrell::testing {
namespace {

TEST(HitBox, HitTestAndCursor) {
  THitBox box("b", {10, 10, 20, 20});
  // Left and top edges belong to the box, right and bottom do not: 19 is in, 20 is out.
  for (auto [x, y, hit] : {std::tuple{10, 10, true},
                           {19, 19, true},
                           {20, 15, false},
                           {15, 20, false},
                           {9, 15, false}}) {
    EXPECT_EQ(box.HitTest(x, y), hit) << x << "," << y;
  }
  // Codes from 100 up are shown as cursor 2, the small ones as they are.
  for (auto [code, shown] : {std::pair{-1, -1}, {0, 0}, {4, 4}, {100, 2}, {101, 2}, {300, 2}}) {
    box.SetCursorCode(static_cast<std::int16_t>(code));
    EXPECT_EQ(box.GetCursor(0, 0), shown) << code;
  }
  box.SetEnabled(false);
  EXPECT_FALSE(box.HitTest(15, 15));
  EXPECT_EQ(box.GetCursor(15, 15), 0);
}

TEST(HitBox, ScriptBoxQuitKindFromItsName) {
  TScriptBox box("q", {});
  // Case does not matter, and "exit" alone is not enough for a quit kind.
  for (auto [name, kind] :
       {std::pair{"exitgame", 1}, {"ExitGame", 1}, {"MAYBEEXITGAME", 2}, {"exit", 0}, {"", 0}}) {
    box.SetScriptName(name);
    EXPECT_EQ(box.QuitKind, kind) << name;
  }
}

TEST(HitBox, ControlBoxPositionIsRelativeToItsCorner) {
  TControlBox box("c", {100, 50, 150, 80});
  box.LocalX = 120 - 100;
  box.LocalY = 60 - 50;
  EXPECT_TRUE(box.IsInside());
  // The box is 50 wide and 30 high, so 50 and 30 are the first positions outside.
  for (auto [x, y] : {std::pair{50, 0}, {-1, 0}, {0, 30}, {0, -1}}) {
    box.LocalX = x;
    box.LocalY = y;
    EXPECT_FALSE(box.IsInside()) << x << "," << y;
  }
}

TEST(HitBox, RecordsComeBackAsTheyWereInListOrder) {
  RegisterEngineClasses();
  THitBoxList list;
  auto go = std::make_unique<TGoBox>("go", TRect{0, 0, 10, 10});
  go->SetTarget("Kitchen");
  auto quit = std::make_unique<TScriptBox>("q", TRect{5, 5, 15, 15});
  quit->SetScriptName("maybeexitgame");
  quit->SetEnabled(false);
  auto control = std::make_unique<TControlBox>("c", TRect{-1, -2, 3, 4});
  control->SetScriptName("drag");
  control->SetCursorCode(kCursorCodeNone);
  list.AddTail(std::move(control));
  list.AddTail(std::move(quit));
  list.AddTail(std::move(go));
  list.AddTail(std::make_unique<TReturnBox>("r", TRect{}));

  TMemoryStream stream;
  list.SaveToStream(stream);
  stream.Seek(0);
  THitBoxList loaded;
  loaded.LoadFromStream(stream);
  TMemoryStream again;
  loaded.SaveToStream(again);
  // Equal bytes after a second save show that no stored field was lost or changed in loading.
  EXPECT_EQ(again.Bytes(), stream.Bytes());

  ASSERT_EQ(loaded.Count(), 4);
  auto* first = dynamic_cast<TControlBox*>(loaded.Head());
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->IsControl);
  EXPECT_EQ(first->ScriptName, std::optional<std::string>("DRAG"));
  // Point (6, 6) lies in both "q" and "go", and "q" comes first in the list.
  EXPECT_EQ(loaded.HitTest(6, 6), loaded.Lookup("go"));  // the disabled box is passed over
  EXPECT_EQ(dynamic_cast<TScriptBox*>(loaded.Lookup("Q"))->QuitKind, 2);
  EXPECT_THROW(loaded.Lookup("none"), SHException);
}

TEST(HitBox, ScriptBoxRecordHoldsTheQuitKindInTwoBytes) {
  TScriptBox box("q", {1, 2, 3, 4});
  box.SetScriptName("exitgame");
  TMemoryStream stream;
  box.SaveToStream(stream);
  const auto& bytes = stream.Bytes();
  // class, ID "Q", cursor, disabled, rectangle, control flag, quit kind
  ASSERT_EQ(bytes.size(), 1u + 2 + 2 + 1 + 16 + 1 + 2);
  EXPECT_EQ(bytes[0], TScriptBox::kClassID);
  // The quit kind is 1 and its low byte comes first.
  EXPECT_EQ(bytes[bytes.size() - 2], 1);
  EXPECT_EQ(bytes[bytes.size() - 1], 0);
}

}  // namespace
}  // namespace vrell::testing
