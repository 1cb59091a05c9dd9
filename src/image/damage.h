#pragma once
// A surface's changed rectangles, waiting to be shown. No rectangle of the
// list lies inside another one that was listed before it (a report inside an
// earlier one is dropped, one around it takes its place); partial overlaps
// and empty rectangles may be listed.

#include "base/geometry.h"
#include "base/zef_list.h"

namespace vrell {

class TDamageNode : public TZefNode {
 public:
  explicit TDamageNode(const TRect& rect) : Rect(rect) {}
  TRect Rect;
};

class TDamageList : public TZefList {
 public:
  void Add(const TRect& rect);
};

}  // namespace vrell
