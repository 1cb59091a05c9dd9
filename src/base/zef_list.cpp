/*
 * Keeps owned nodes in a doubly linked list and turns them into stream records and back. Nodes
 * enter and leave as unique_ptr, but are held by raw links in between, so unlinking and destroying
 * are separate steps. Saving writes a count and lets the nodes write themselves, class number
 * first. Loading reads that number and looks up a factory in a table of 256, which must be filled
 * by RegisterNodeClass before such records are read.
 */
#include "base/zef_list.h"

#include <array>
#include <stdexcept>
#include <typeinfo>

#include "base/stream_fields.h"
#include "base/text.h"

namespace vrell {

void TZefNode::LoadFromStream(TStream&) {}

void TZefNode::SaveToStream(TStream& stream) const {
  WriteByte(stream, ClassID);
}

TZefList::~TZefList() {
  Clear();
}

std::int16_t TZefList::Count() const {
  std::int16_t count = 0;
  for (TZefNode* node = Head_; node != nullptr; node = node->Next)
    ++count;
  return count;
}

TZefNode* TZefList::NodeAt(std::int16_t index) const {
  if (index <= 0) return nullptr;
  TZefNode* node = Head_;
  // Running off the end leaves node null, so an index beyond the last node gives null, like one
  // below 1.
  for (std::int16_t i = 1; i < index && node != nullptr; ++i)
    node = node->Next;
  return node;
}

void TZefList::AddHead(std::unique_ptr<TZefNode> owned) {
  if (!owned) return;
  TZefNode* node = owned.release();
  node->Next = Head_;
  node->Prev = nullptr;
  if (Head_ != nullptr) {
    Head_->Prev = node;
  } else {
    Tail_ = node;
  }
  Head_ = node;
}

void TZefList::AddTail(std::unique_ptr<TZefNode> owned) {
  if (!owned) return;
  TZefNode* node = owned.release();
  node->Prev = Tail_;
  node->Next = nullptr;
  if (Tail_ != nullptr) {
    Tail_->Next = node;
  } else {
    Head_ = node;
  }
  Tail_ = node;
}

std::unique_ptr<TZefNode> TZefList::RemoveHead() {
  TZefNode* node = Head_;
  if (node == nullptr) return nullptr;
  Head_ = node->Next;
  node->Next = nullptr;
  if (Head_ != nullptr) {
    Head_->Prev = nullptr;
  } else {
    Tail_ = nullptr;
  }
  return std::unique_ptr<TZefNode>(node);
}

std::unique_ptr<TZefNode> TZefList::RemoveTail() {
  TZefNode* node = Tail_;
  if (node == nullptr) return nullptr;
  Tail_ = node->Prev;
  node->Prev = nullptr;
  if (Tail_ != nullptr) {
    Tail_->Next = nullptr;
  } else {
    Head_ = nullptr;
  }
  return std::unique_ptr<TZefNode>(node);
}

std::unique_ptr<TZefNode> TZefList::Remove(TZefNode* node) {
  if (node == nullptr) return nullptr;
  if (node == Head_) return RemoveHead();
  if (node == Tail_) return RemoveTail();
  // Both ends were dealt with above, so the node has a neighbour on either side and neither link
  // can be null here.
  node->Prev->Next = node->Next;
  node->Next->Prev = node->Prev;
  node->Next = nullptr;
  node->Prev = nullptr;
  return std::unique_ptr<TZefNode>(node);
}

bool TZefList::Contains(const TZefNode* node) const {
  for (TZefNode* n = Head_; n != nullptr; n = n->Next) {
    if (n == node) return true;
  }
  return false;
}

void TZefList::Clear() {
  // The returned unique_ptr is dropped at once, which destroys a node that is already unlinked.
  while (!IsEmpty())
    RemoveHead();
}

void TZefList::LoadFromStream(TStream& stream) {
  Clear();
  // Stays 0 when the stream ends before the count, which gives an empty list.
  std::uint16_t count = 0;
  ReadWord(stream, count);
  // A record cut short ends the list early: there is no node without its
  // class byte, and nothing past the end is worth rebuilding.
  for (std::uint16_t i = 0; i < count && stream.Position() < stream.Size(); ++i) {
    AddTail(RecreateNode(stream));
  }
}

void TZefList::SaveToStream(TStream& stream) const {
  WriteWord(stream, static_cast<std::uint16_t>(Count()));
  for (TZefNode* node = Head_; node != nullptr; node = node->Next)
    node->SaveToStream(stream);
}

TIDNode::TIDNode(std::string_view id) : ID(UpperCase(id)) {
  ClassID = kClassID;
}

void TIDNode::LoadFromStream(TStream& stream) {
  TZefNode::LoadFromStream(stream);
  ReadString(stream, ID);
}

void TIDNode::SaveToStream(TStream& stream) const {
  TZefNode::SaveToStream(stream);
  WriteString(stream, ID);
}

TIDNode* TIDList::Find(std::string_view id) const {
  const std::string wanted = UpperCase(id);
  for (TZefNode* node = Head(); node != nullptr; node = node->Next) {
    TIDNode* idNode = node->AsIDNode();
    // A node without a name raises bad_cast if it comes before the match; the search stops before
    // looking at later nodes.
    if (idNode == nullptr) throw std::bad_cast();
    if (idNode->ID == wanted) return idNode;
  }
  return nullptr;
}

namespace {

std::array<TNodeFactory, 256>& Factories() {
  // Built on the first call, so a class may register during static initialization, whatever the
  // order of the source files.
  static std::array<TNodeFactory, 256> factories = [] {
    std::array<TNodeFactory, 256> table{};
    table[TIDNode::kClassID] = [](std::uint8_t id, TStream& s) -> std::unique_ptr<TZefNode> {
      return CreateFromStream<TIDNode>(id, s);
    };
    return table;
  }();
  return factories;
}

}  // namespace

void RegisterNodeClass(std::uint8_t classId, TNodeFactory factory) {
  Factories()[classId] = factory;
}

std::unique_ptr<TZefNode> RecreateNode(TStream& stream) {
  std::uint8_t classId = 0;
  ReadByte(stream, classId);
  if (TNodeFactory factory = Factories()[classId]) return factory(classId, stream);
  // The plain node keeps the unregistered number, so saving it writes the same class byte again.
  return CreateFromStream<TZefNode>(classId, stream);
}

}  // namespace vrell
