// The band coders. The line coder picks for every row the cheapest sequence
// of codes and items the decoder understands, by a shortest-path search over
// the row's columns; escapes are the two values the band uses least, so that
// plain pixels rarely need escaping.
#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

#include "image/kp8_image.h"
#include "image/kp8_line_codes.h"
#include "image/kp8_writer.h"

namespace vrell {

namespace {

// Starting cost of a column before an item is offered for it. A quarter of the range leaves room
// to add an item's bytes without wrapping round to a small number.
constexpr std::uint32_t kNever = std::numeric_limits<std::uint32_t>::max() / 4;

// The two least used values of a band (counting the row differences too,
// since XOR rows are written with the same escapes), least used first.
std::pair<std::uint8_t, std::uint8_t> LeastUsed(const std::array<std::uint32_t, 256>& counts) {
  // Ties go to the lower value, so if neither 0 nor 1 is counted the result is 0 and 1. The two
  // results always differ, and the decoder needs that to tell its two escapes apart.
  std::array<int, 256> order;
  for (int i = 0; i < 256; ++i)
    order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return counts[a] < counts[b]; });
  return {static_cast<std::uint8_t>(order[0]), static_cast<std::uint8_t>(order[1])};
}

enum class TItem : std::uint8_t { Literal, Pair, Triple, Run, Copy, CopyRest };

// The item chosen at a column. Column plus Length is where the next item starts.
struct TStep {
  TItem Kind = TItem::Literal;
  std::uint16_t Length = 1;
};

// Cheapest item sequence for every tail of a row. Copies from the previous
// row are offered only when Prev is given.
class TItemPlan {
 public:
  // Works from the right end of the row, so Cost[b + length] is final by the time column b looks
  // it up; Cost[width] = 0 stands for the finished row. Only the pointer to Cur is kept, so the
  // pixels must stay in place and unchanged until Emit has run.
  void Plan(const std::uint8_t* cur, const std::uint8_t* prev, std::uint32_t width, std::uint8_t x,
            std::uint8_t y) {
    Cur_ = cur;
    X_ = x;
    Y_ = y;
    Cost.assign(width + 1, 0);
    Steps_.assign(width + 1, TStep{});
    Run_.assign(width + 1, 0);
    Match_.assign(width + 1, 0);
    for (std::uint32_t b = width; b-- > 0;) {
      // Counts equal pixels from b onwards: 5 5 5 9 gives 3 2 1 1. Match_ does the same for pixels
      // equal to the row above and reads entry b + 1 even at the last column, hence the extra
      // entry.
      Run_[b] = (b + 1 < width && cur[b] == cur[b + 1]) ? Run_[b + 1] + 1 : 1;
      Match_[b] = (prev != nullptr && cur[b] == prev[b]) ? Match_[b + 1] + 1 : 0;
    }
    for (std::uint32_t b = width; b-- > 0;) {
      const std::uint8_t v = cur[b];
      const std::uint32_t rest = width - b;
      auto offer = [&](std::uint32_t bytes, TItem kind, std::uint32_t length) {
        const std::uint32_t total = bytes + Cost[b + length];
        if (total < Cost[b]) {
          Cost[b] = total;
          Steps_[b] = {kind, static_cast<std::uint16_t>(length)};
        }
      };
      // The literal always beats kNever, so each column ends up with a step. On equal cost the
      // earlier offer stays.
      Cost[b] = kNever;
      offer(v == x || v == y ? 2 : 1, TItem::Literal, 1);
      // Two escape values written singly take 4 bytes, as a pair 2. Two plain pixels already take
      // only 2 as literals and need no pair.
      if ((v == x || v == y) && Run_[b] >= 2) offer(2, TItem::Pair, 2);
      // Y followed by X or Y already means one or two Y, so a triple cannot express either escape
      // value.
      if (v != x && v != y && Run_[b] >= 3) offer(2, TItem::Triple, 3);
      // Only the longest run or copy is offered: an item costs the same
      // whatever its length, and offering every length made no test picture
      // smaller while making the search many times slower.
      if (Run_[b] >= kRunFirstCount) {
        // The count is one byte: a run of 300 becomes 255 and then 45, 6 bytes in all.
        offer(3, TItem::Run, std::min<std::uint32_t>(Run_[b], 255));
      }
      if (Match_[b] >= rest) {
        // A count byte of 0 tells the decoder to copy up to the row's end, so the 255 limit does
        // not apply: 600 matching pixels that end the row cost 3 bytes instead of 9.
        offer(3, TItem::CopyRest, rest);
      } else if (Match_[b] > 0) {
        offer(3, TItem::Copy, std::min<std::uint32_t>(Match_[b], 255));
      }
    }
  }

  // Follows the steps of the last Plan. It may start at any column, because Plan solved each tail
  // on its own; Code uses this to put items after copy codes.
  void Emit(std::uint32_t from, std::uint32_t width, std::vector<std::uint8_t>& out) const {
    for (std::uint32_t b = from; b < width; b += Steps_[b].Length) {
      const TStep step = Steps_[b];
      const std::uint8_t v = Cur_[b];
      switch (step.Kind) {
        case TItem::Literal:
          if (v == X_) {
            out.insert(out.end(), {X_, kRunOneEscape});
          } else if (v == Y_) {
            out.insert(out.end(), {Y_, X_});
          } else {
            out.push_back(v);
          }
          break;
        case TItem::Pair:
          out.insert(out.end(), {v == X_ ? X_ : Y_, v == X_ ? kRunTwoEscapes : Y_});
          break;
        case TItem::Triple:
          out.insert(out.end(), {Y_, v});
          break;
        case TItem::Run:
          out.insert(out.end(), {X_, static_cast<std::uint8_t>(step.Length), v});
          break;
        case TItem::Copy:
          out.insert(out.end(), {X_, kRunCopy, static_cast<std::uint8_t>(step.Length)});
          break;
        case TItem::CopyRest:
          out.insert(out.end(), {X_, kRunCopy, 0});
          break;
      }
    }
  }

  const std::vector<std::uint32_t>& Runs() const { return Run_; }
  const std::vector<std::uint32_t>& Matches() const { return Match_; }

  std::vector<std::uint32_t> Cost;

 private:
  const std::uint8_t* Cur_ = nullptr;
  std::uint8_t X_ = 0, Y_ = 0;
  std::vector<TStep> Steps_;
  std::vector<std::uint32_t> Run_, Match_;
};

enum class TRowEnd : std::uint8_t { Raw, Fill, CopyRest, Items, CopyCode };

// Codes of one line-coded row: copy codes 8..255 from the left, then one
// code that finishes the row; or the whole row as XOR items.
class TRowCoder {
 public:
  // Finds the cheapest ending for each column from right to left, then walks from column 0 and
  // writes the choices. The XOR form competes only for the row as a whole, since the decoder
  // applies the XOR from the first pixel. Prev is null for a band's first row.
  void Code(const std::uint8_t* cur, const std::uint8_t* prev, std::uint32_t width, std::uint8_t x,
            std::uint8_t y, std::vector<std::uint8_t>& out) {
    Plain_.Plan(cur, prev, width, x, y);
    const auto& run = Plain_.Runs();
    const auto& match = Plain_.Matches();
    Cost_.assign(width + 1, 0);
    End_.assign(width + 1, TRowEnd::Raw);
    Copy_.assign(width + 1, 0);
    for (std::uint32_t b = width; b-- > 0;) {
      const std::uint32_t rest = width - b;
      // A raw rest is always possible, so it is the cost to beat: one code byte plus the pixels.
      std::uint32_t best = 1 + rest;
      TRowEnd end = TRowEnd::Raw;
      auto offer = [&](std::uint32_t cost, TRowEnd kind) {
        if (cost < best) {
          best = cost;
          end = kind;
        }
      };
      if (run[b] >= rest) offer(2, TRowEnd::Fill);
      if (prev != nullptr && match[b] >= rest) offer(1, TRowEnd::CopyRest);
      offer(1 + Plain_.Cost[b], TRowEnd::Items);
      const std::uint32_t longest = std::min<std::uint32_t>(match[b], 255);
      // All lengths are tried here, unlike in the item plan, because a shorter copy may stop where
      // a cheaper ending begins. A copy that reaches the row's end is left out: CopyRest has
      // already offered that for a single byte.
      for (std::uint32_t k = kLineFirstCopyCount; k <= longest && k < rest; ++k) {
        if (1 + Cost_[b + k] < best) {
          best = 1 + Cost_[b + k];
          end = TRowEnd::CopyCode;
          Copy_[b] = static_cast<std::uint8_t>(k);
        }
      }
      Cost_[b] = best;
      End_[b] = end;
    }
    bool useXor = false;
    if (prev != nullptr) {
      Diff_.resize(width);
      for (std::uint32_t i = 0; i < width; ++i)
        Diff_[i] = cur[i] ^ prev[i];
      // No previous row is given, which rules out copy items: the decoder would fetch pixels, not
      // differences, and the XOR that follows would turn them into zeros.
      Xor_.Plan(Diff_.data(), nullptr, width, x, y);
      // XOR pays when a row differs evenly from the one above. Six unlike pixels that all differ
      // by the same non-escape value take at most 5 bytes (the code and two triples) against 7
      // raw.
      useXor = 1 + Xor_.Cost[0] < Cost_[0];
    }
    if (useXor) {
      out.push_back(kLineXorItems);
      Xor_.Emit(0, width, out);
      return;
    }
    std::uint32_t b = 0;
    while (b < width) {
      switch (End_[b]) {
        // The only code that leaves part of the row open, so it goes round the loop again; the
        // others finish the row and return.
        case TRowEnd::CopyCode:
          out.push_back(Copy_[b]);
          b += Copy_[b];
          continue;
        case TRowEnd::Raw:
          out.push_back(kLineRaw);
          out.insert(out.end(), cur + b, cur + width);
          break;
        case TRowEnd::Fill:
          out.insert(out.end(), {kLineFill, cur[b]});
          break;
        case TRowEnd::CopyRest:
          out.push_back(kLineCopyRest);
          break;
        case TRowEnd::Items:
          out.push_back(kLineItems);
          Plain_.Emit(b, width, out);
          break;
      }
      return;
    }
  }

 private:
  TItemPlan Plain_, Xor_;
  std::vector<std::uint32_t> Cost_;
  std::vector<TRowEnd> End_;
  std::vector<std::uint8_t> Copy_, Diff_;
};

}  // namespace

// Rows are packed Width bytes apart, without the padding decoded bands have.
TEncodedBand EncodeLineBand(const std::uint8_t* rows, std::uint16_t width, std::uint16_t rowCount) {
  std::array<std::uint32_t, 256> counts{};
  for (std::size_t r = 0; r < rowCount; ++r) {
    const std::uint8_t* cur = rows + r * width;
    for (std::size_t i = 0; i < width; ++i)
      ++counts[cur[i]];
    if (r == 0) continue;
    const std::uint8_t* prev = cur - width;
    for (std::size_t i = 0; i < width; ++i)
      ++counts[cur[i] ^ prev[i]];
  }
  TEncodedBand band;
  std::tie(band.RunEscape, band.TripleEscape) = LeastUsed(counts);
  band.Flags = kSegEncoded;
  TRowCoder coder;
  for (std::size_t r = 0; r < rowCount; ++r) {
    const std::uint8_t* cur = rows + r * width;
    // The first row gets no previous row, as the decoder refuses copies and XOR there. This lets
    // each band be decoded without its neighbours.
    coder.Code(cur, r == 0 ? nullptr : cur - width, width, band.RunEscape, band.TripleEscape,
               band.Data);
  }
  return band;
}

// Codes the band as one stream of plain pixels and runs with a single escape: 7 7 7 7 9 becomes X
// 4 7 9.
TEncodedBand EncodeSimpleRunBand(const std::uint8_t* rows, std::uint16_t width,
                                 std::uint16_t rowCount) {
  const std::size_t total = std::size_t{width} * rowCount;
  std::array<std::uint32_t, 256> counts{};
  for (std::size_t i = 0; i < total; ++i)
    ++counts[rows[i]];
  TEncodedBand band;
  band.RunEscape = LeastUsed(counts).first;
  band.TripleEscape = band.RunEscape;
  band.Flags = kSegEncoded | kSegSimpleRuns;
  const std::uint8_t x = band.RunEscape;
  std::vector<std::uint8_t>& out = band.Data;
  // Runs may go on from one row into the next: the stream covers the band.
  for (std::size_t i = 0; i < total;) {
    const std::uint8_t v = rows[i];
    std::size_t length = 1;
    while (i + length < total && rows[i + length] == v && length < 255)
      ++length;
    i += length;
    // The decoder takes a byte of 2 or more after the escape as a count. Runs of one or two escape
    // values use 0 and 1 instead, with no value byte, and are read back as that number plus one.
    if (length >= 3) {
      out.insert(out.end(), {x, static_cast<std::uint8_t>(length), v});
    } else if (v == x) {
      out.insert(out.end(), {x, static_cast<std::uint8_t>(length - 1)});
    } else {
      out.insert(out.end(), length, v);
    }
  }
  return band;
}

// Stores the packed pixels unchanged; the raw-rows flag marks that no line codes precede the rows.
TEncodedBand EncodeRawRowsBand(const std::uint8_t* rows, std::uint16_t width,
                               std::uint16_t rowCount) {
  TEncodedBand band;
  band.Flags = kSegEncoded | kSegRawRows;
  band.Data.assign(rows, rows + std::size_t{width} * rowCount);
  return band;
}

}  // namespace vrell
