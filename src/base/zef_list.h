#pragma once
// Intrusive doubly linked lists that own their nodes. A node is linked into
// at most one list; Head is null exactly when Tail is null; an unlinked node
// has null links. Positions are 1-based and a list holds at most 32767 nodes.

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "base/stream.h"

namespace vrell {

// Selects the constructor that rebuilds a node from a stream: no other
// construction code runs, every field not read starts zeroed.
struct TLoadTag {};

class TIDNode;

class TZefNode {
 public:
  static constexpr std::uint8_t kClassID = 0;

  TZefNode() = default;
  explicit TZefNode(TLoadTag) {}
  virtual ~TZefNode() = default;
  TZefNode(const TZefNode&) = delete;
  TZefNode& operator=(const TZefNode&) = delete;

  // Reads the node's own fields (the class number has been read already).
  virtual void LoadFromStream(TStream& stream);
  // Writes the class number, then the fields of each class from the root down.
  virtual void SaveToStream(TStream& stream) const;
  // The node as a named node, when it is one (a lookup by name walks every
  // node of a list, and this costs less than asking the run-time types).
  virtual TIDNode* AsIDNode() { return nullptr; }

  // Links, maintained by the list the node is in.
  TZefNode* Next = nullptr;
  TZefNode* Prev = nullptr;
  std::uint8_t ClassID = kClassID;
};

// Builds a node of class T from a stream: stores the class number, then lets
// the node read the rest of its record.
template <class T>
std::unique_ptr<T> CreateFromStream(std::uint8_t classId, TStream& stream) {
  auto node = std::make_unique<T>(TLoadTag{});
  node->ClassID = classId;
  node->LoadFromStream(stream);
  return node;
}

class TZefList {
 public:
  TZefList() = default;
  virtual ~TZefList();
  TZefList(const TZefList&) = delete;
  TZefList& operator=(const TZefList&) = delete;

  std::int16_t Count() const;
  TZefNode* NodeAt(std::int16_t index) const;
  void AddHead(std::unique_ptr<TZefNode> node);
  void AddTail(std::unique_ptr<TZefNode> node);
  std::unique_ptr<TZefNode> RemoveHead();
  std::unique_ptr<TZefNode> RemoveTail();
  // Unlinks Node, which the caller guarantees is in this list (or null).
  std::unique_ptr<TZefNode> Remove(TZefNode* node);
  TZefNode* GetNext(const TZefNode* node) const { return node ? node->Next : Head_; }
  TZefNode* GetPrev(const TZefNode* node) const { return node ? node->Prev : Tail_; }
  bool Contains(const TZefNode* node) const;
  bool IsEmpty() const { return Head_ == nullptr; }
  // Destroys every node, from first to last.
  void Clear();

  TZefNode* Head() const { return Head_; }
  TZefNode* Tail() const { return Tail_; }

  // Clears the list, then reads a 16-bit count and that many nodes.
  virtual void LoadFromStream(TStream& stream);
  // Writes the 16-bit count, then every node from Head to Tail.
  virtual void SaveToStream(TStream& stream) const;

  // Walks the nodes as T (callers know what their list holds).
  template <class T>
  class TRange {
   public:
    class TIterator {
     public:
      using iterator_category = std::forward_iterator_tag;
      using value_type = T*;
      using difference_type = std::ptrdiff_t;
      using pointer = T**;
      using reference = T*;
      explicit TIterator(TZefNode* node) : Node_(node) {}
      T* operator*() const { return static_cast<T*>(Node_); }
      TIterator& operator++() {
        Node_ = Node_->Next;
        return *this;
      }
      bool operator==(const TIterator& other) const = default;

     private:
      TZefNode* Node_;
    };
    explicit TRange(TZefNode* head) : Head_(head) {}
    TIterator begin() const { return TIterator(Head_); }
    TIterator end() const { return TIterator(nullptr); }

   private:
    TZefNode* Head_;
  };
  template <class T = TZefNode>
  TRange<T> Nodes() const {
    return TRange<T>(Head_);
  }

 private:
  TZefNode* Head_ = nullptr;
  TZefNode* Tail_ = nullptr;
};

// A node with a case-insensitive name, held upper-cased.
class TIDNode : public TZefNode {
 public:
  static constexpr std::uint8_t kClassID = 1;

  explicit TIDNode(std::string_view id);
  explicit TIDNode(TLoadTag tag) : TZefNode(tag) {}

  std::string GetID() const { return ID; }
  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) const override;
  TIDNode* AsIDNode() override { return this; }

  std::string ID;
};

class TIDList : public TZefList {
 public:
  // The first node from Head whose ID equals the upper-cased argument.
  TIDNode* Find(std::string_view id) const;
};

class TGameIDList : public TIDList {};

// Rebuilds a node from its class number. Classes register themselves here;
// numbers without a class give a plain TZefNode.
using TNodeFactory = std::unique_ptr<TZefNode> (*)(std::uint8_t classId, TStream& stream);
void RegisterNodeClass(std::uint8_t classId, TNodeFactory factory);
std::unique_ptr<TZefNode> RecreateNode(TStream& stream);

}  // namespace vrell
