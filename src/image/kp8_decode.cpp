#include "image/kp8_decode.h"

#include <cstring>

#include "base/exceptions.h"

namespace vrell {

namespace {

[[noreturn]] void SourceOverflow() {
  throw KP8Exception("Decode: source buffer overflow");
}
[[noreturn]] void LineOverflow() {
  throw KP8Exception("Decode: output line overflow");
}
[[noreturn]] void InvalidCode() {
  throw KP8Exception("Decode: invalid line code");
}

// Reading position over the stored bytes; every read is checked first.
class TReader {
 public:
  TReader(const std::uint8_t* data, std::size_t size) : Data_(data), Size_(size) {}
  bool AtEnd() const { return Pos_ >= Size_; }
  std::uint8_t Next() {
    if (Pos_ >= Size_) SourceOverflow();
    return Data_[Pos_++];
  }
  const std::uint8_t* Take(std::size_t count) {
    if (count > Size_ - Pos_) SourceOverflow();
    const std::uint8_t* at = Data_ + Pos_;
    Pos_ += count;
    return at;
  }

 private:
  const std::uint8_t* Data_;
  std::size_t Size_;
  std::size_t Pos_ = 0;
};

// One row being written: pixels B to Width - 1 are still open.
struct TRowWriter {
  std::uint8_t* Row;
  const std::uint8_t* Prev;  // the row decoded before, or null in a band's first row
  std::uint32_t Width;
  std::uint32_t B = 0;

  void Reserve(std::uint32_t count) const {
    if (count > Width - B) LineOverflow();
  }
  void Put(std::uint8_t value) {
    Reserve(1);
    Row[B++] = value;
  }
  void Fill(std::uint8_t value, std::uint32_t count) {
    Reserve(count);
    if (count <= 16) {
      // Short runs are the usual ones; a library call costs more than them.
      for (std::uint32_t i = 0; i < count; ++i)
        Row[B + i] = value;
    } else {
      std::memset(Row + B, value, count);
    }
    B += count;
  }
  void CopyPrev(std::uint32_t count) {
    Reserve(count);
    // The first row of a band has nothing above it to copy.
    if (Prev == nullptr) InvalidCode();
    if (count <= 16) {
      for (std::uint32_t i = 0; i < count; ++i)
        Row[B + i] = Prev[B + i];
    } else {
      std::memcpy(Row + B, Prev + B, count);
    }
    B += count;
  }
};

void DecodeItems(TReader& in, TRowWriter& row, std::uint8_t x, std::uint8_t y) {
  while (row.B < row.Width) {
    const std::uint8_t a = in.Next();
    if (a == y) {
      const std::uint8_t d = in.Next();
      if (d == x) {
        row.Put(y);
      } else if (d == y) {
        row.Fill(y, 2);
      } else {
        row.Fill(d, 3);
      }
    } else if (a == x) {
      const std::uint8_t d = in.Next();
      if (d == 0) {
        row.Put(x);
      } else if (d == 1) {
        row.Fill(x, 2);
      } else if (d == 2) {
        const std::uint8_t n = in.Next();
        row.CopyPrev(n == 0 ? row.Width - row.B : n);
      } else {
        row.Fill(in.Next(), d);
      }
    } else {
      row.Put(a);
    }
  }
}

}  // namespace

void DecodeLineBand(const std::uint8_t* source, std::size_t sourceSize, std::uint8_t* dest,
                    const TBandShape& shape, std::uint8_t runEscape, std::uint8_t tripleEscape,
                    bool rawRows) {
  TReader in(source, sourceSize);
  const std::uint32_t width = shape.Width;
  for (std::uint32_t r = 0; r < shape.Rows; ++r) {
    std::uint8_t* out = dest + std::size_t{shape.Stride} * r;
    TRowWriter row{out, r == 0 ? nullptr : out - shape.Stride, width};
    while (row.B < width) {
      if (in.AtEnd()) SourceOverflow();
      const std::uint8_t code = rawRows ? 0 : in.Next();
      if (r == 0 && (code == 2 || code >= 7)) InvalidCode();
      if (code == 0) {
        const std::uint32_t count = width - row.B;
        std::memcpy(out + row.B, in.Take(count), count);
        row.B = width;
      } else if (code == 6) {
        row.Fill(in.Next(), width - row.B);
      } else if (code == 7) {
        row.CopyPrev(width - row.B);
      } else if (code >= 8) {
        row.CopyPrev(code);
      } else {
        DecodeItems(in, row, runEscape, tripleEscape);
        if (code == 2) {
          for (std::uint32_t i = 0; i < width; ++i)
            out[i] ^= row.Prev[i];
        }
      }
    }
    std::memset(out + width, 0, shape.Stride - width);
  }
}

void DecodeSimpleRunBand(const std::uint8_t* source, std::size_t sourceSize, std::uint8_t* dest,
                         const TBandShape& shape, std::uint8_t runEscape) {
  TReader in(source, sourceSize);
  std::uint32_t pending = 0;  // repeats of Value still owed, possibly to later rows
  std::uint8_t value = 0;
  const std::uint32_t width = shape.Width;
  for (std::uint32_t r = 0; r < shape.Rows; ++r) {
    std::uint8_t* out = dest + std::size_t{shape.Stride} * r;
    std::uint32_t b = 0;
    while (b < width) {
      if (pending > 0) {
        const std::uint32_t count = pending < width - b ? pending : width - b;
        std::memset(out + b, value, count);
        b += count;
        pending -= count;
        continue;
      }
      const std::uint8_t a = in.Next();
      if (a != runEscape) {
        out[b++] = a;
        continue;
      }
      const std::uint8_t d = in.Next();
      if (d >= 2) {
        value = in.Next();
        pending = d;
      } else {
        value = runEscape;
        pending = d + 1u;
      }
    }
    std::memset(out + width, 0, shape.Stride - width);
  }
}

}  // namespace vrell
