/*
 * Checks a doubly linked list that owns its nodes, and the stream format that saves and rebuilds
 * them. Adding a node hands its ownership to the list; removing one hands it back with its links
 * cleared. Saving writes a count and then each node, led by a class number from which loading
 * picks the type to create. The ID list cases add lookup by name.
 */
#include "base/zef_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/stream_fields.h"

namespace vrell {
namespace {

// A node that counts its destructions.
struct TCountedNode : TZefNode {
  explicit TCountedNode(int* destroyed) : Destroyed(destroyed) {}
  ~TCountedNode() override { ++*Destroyed; }
  int* Destroyed;
};

// Reads the IDs from head to tail. The list must hold only TIDNode objects, since each node is
// used as one.
std::vector<std::string> IDs(const TZefList& list) {
  std::vector<std::string> ids;
  for (TIDNode* node : list.Nodes<TIDNode>())
    ids.push_back(node->ID);
  return ids;
}

TEST(ZefList, EmptyListAnswersNothing) {
  TZefList list;
  EXPECT_EQ(list.Count(), 0);
  EXPECT_TRUE(list.IsEmpty());
  // Null is a valid argument throughout: here it asks for the first node, and adding or removing
  // it does nothing.
  EXPECT_EQ(list.GetNext(nullptr), nullptr);
  EXPECT_EQ(list.GetPrev(nullptr), nullptr);
  EXPECT_EQ(list.RemoveHead(), nullptr);
  EXPECT_EQ(list.RemoveTail(), nullptr);
  EXPECT_EQ(list.Remove(nullptr), nullptr);
  list.AddHead(nullptr);
  list.AddTail(nullptr);
  list.Clear();
  EXPECT_TRUE(list.IsEmpty());
}

TEST(ZefList, AddHeadReversesAndAddTailKeepsOrder) {
  TIDList heads, tails;
  for (const char* id : {"N1", "N2", "N3"}) {
    heads.AddHead(std::make_unique<TIDNode>(id));
    tails.AddTail(std::make_unique<TIDNode>(id));
  }
  EXPECT_EQ(IDs(heads), (std::vector<std::string>{"N3", "N2", "N1"}));
  EXPECT_EQ(IDs(tails), (std::vector<std::string>{"N1", "N2", "N3"}));
  // Positions count from 1, so 0 is out of range just like 4 in a list of three.
  EXPECT_EQ(tails.NodeAt(1), tails.Head());
  EXPECT_EQ(tails.NodeAt(3), tails.Tail());
  for (std::int16_t index : {0, -1, 4})
    EXPECT_EQ(tails.NodeAt(index), nullptr) << index;
  // Null stands for the place past either end, so a backward walk can start from it.
  EXPECT_EQ(tails.GetPrev(nullptr), tails.Tail());
}

TEST(ZefList, RemovingKeepsLinksConsistent) {
  TIDList list;
  list.AddTail(std::make_unique<TIDNode>("A"));
  list.AddTail(std::make_unique<TIDNode>("B"));
  list.AddTail(std::make_unique<TIDNode>("C"));

  std::unique_ptr<TZefNode> middle = list.Remove(list.NodeAt(2));
  EXPECT_EQ(middle->Next, nullptr);
  EXPECT_EQ(middle->Prev, nullptr);
  EXPECT_FALSE(list.Contains(middle.get()));
  EXPECT_EQ(IDs(list), (std::vector<std::string>{"A", "C"}));

  // The returned owner is discarded, which destroys A at once. C is then both head and tail, with
  // no neighbours.
  list.RemoveHead();
  EXPECT_EQ(list.Head(), list.Tail());
  EXPECT_EQ(list.Head()->Next, nullptr);
  EXPECT_EQ(list.Head()->Prev, nullptr);
  list.Remove(list.Head());
  EXPECT_EQ(list.Head(), nullptr);
  EXPECT_EQ(list.Tail(), nullptr);
}

TEST(ZefList, DestroysExactlyTheLinkedNodes) {
  int destroyed = 0;
  std::unique_ptr<TZefNode> kept;
  {
    // The inner scope destroys the list while the removed node lives on in kept: 3 of 4 go with
    // the list, the last at reset.
    TZefList list;
    for (int i = 0; i < 4; ++i)
      list.AddTail(std::make_unique<TCountedNode>(&destroyed));
    kept = list.RemoveHead();
  }
  EXPECT_EQ(destroyed, 3);
  kept.reset();
  EXPECT_EQ(destroyed, 4);
}

TEST(IDList, FindIgnoresCaseButNotBlanks) {
  TIDList list;
  list.AddTail(std::make_unique<TIDNode>("Vrell1"));
  list.AddTail(std::make_unique<TIDNode>("vrELL1"));
  EXPECT_EQ(list.Head()->Next, list.Tail());
  // IDs are held in upper case, and adding a duplicate is allowed.
  EXPECT_EQ(static_cast<TIDNode*>(list.Head())->ID, "VRELL1");
  EXPECT_EQ(list.Find("vrell1"), list.Head());  // the one nearer Head wins
  EXPECT_EQ(list.Find("VRELL1 "), nullptr);
}

TEST(ListStream, WritesCountThenNodesAndReadsThemBack) {
  TIDList list;
  for (const char* id : {"X", "Y", "Z"})
    list.AddTail(std::make_unique<TIDNode>(id));
  TMemoryStream stream;
  list.SaveToStream(stream);
  // The count takes two bytes, low byte first. Each node then has class number 1, a length byte
  // and its text.
  EXPECT_EQ(stream.Bytes(), (std::vector<std::uint8_t>{3, 0, 1, 1, 'X', 1, 1, 'Y', 1, 1, 'Z'}));

  TIDList copy;
  // Loading replaces what the list held, so OLD must be gone.
  copy.AddTail(std::make_unique<TIDNode>("OLD"));
  stream.Seek(0);
  copy.LoadFromStream(stream);
  EXPECT_EQ(IDs(copy), (std::vector<std::string>{"X", "Y", "Z"}));
  EXPECT_EQ(copy.Head()->ClassID, 1);

  TZefList empty;
  TMemoryStream emptyStream;
  empty.SaveToStream(emptyStream);
  EXPECT_EQ(emptyStream.Bytes(), (std::vector<std::uint8_t>{0, 0}));
}

TEST(ListStream, UnknownClassNumberGivesPlainNodeOfOneByte) {
  // With an unknown class the layout that follows is unknown too, so only the class byte is
  // consumed. The node keeps the number 9.
  TMemoryStream stream(std::vector<std::uint8_t>{9, 1, 1, 'Q'});
  std::unique_ptr<TZefNode> node = RecreateNode(stream);
  EXPECT_EQ(typeid(*node), typeid(TZefNode));
  EXPECT_EQ(node->ClassID, 9);
  EXPECT_EQ(stream.Position(), 1);
}

TEST(ListStream, CountBeyondTheDataStopsAtTheEnd) {
  // The count claims 65535 nodes but one follows; loading keeps it and adds no empty ones.
  TMemoryStream stream(std::vector<std::uint8_t>{0xff, 0xff, 1, 1, 'A'});
  TIDList list;
  list.LoadFromStream(stream);
  EXPECT_EQ(IDs(list), (std::vector<std::string>{"A"}));
}

}  // namespace
}  // namespace vrell
