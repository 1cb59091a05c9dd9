#include "base/text.h"

#include <algorithm>
#include <limits>

#include "base/exceptions.h"

namespace vrell {

namespace {

// Takes something off a view of Text with Take, and leaves in Text what the
// view kept, whether or not Take raised.
template <typename TTake>
auto TakeFrom(std::string& text, TTake take) {
  std::string_view rest = text;
  try {
    auto taken = take(rest);
    text = std::string(rest);
    return taken;
  } catch (...) {
    text = std::string(rest);
    throw;
  }
}

}  // namespace

char UpperCase(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char LowerCase(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string UpperCase(std::string_view text) {
  std::string result(text);
  for (char& c : result)
    c = UpperCase(c);
  return result;
}

std::string LowerCase(std::string_view text) {
  std::string result(text);
  for (char& c : result)
    c = LowerCase(c);
  return result;
}

std::string_view TrimView(std::string_view text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && static_cast<unsigned char>(text[first]) <= 32)
    ++first;
  while (last > first && static_cast<unsigned char>(text[last - 1]) <= 32)
    --last;
  return text.substr(first, last - first);
}

std::string Trim(std::string_view text) {
  return std::string(TrimView(text));
}

std::string_view SplitFirstWord(std::string_view& text) {
  const std::size_t blank = text.find(' ');
  if (blank == std::string_view::npos) {
    const std::string_view word = text;
    text = {};
    return word;
  }
  const std::string_view word = text.substr(0, blank);
  text = text.substr(blank + 1, 255);
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  return word;
}

std::string SplitFirstWord(std::string& text) {
  return TakeFrom(text, [](std::string_view& rest) { return std::string(SplitFirstWord(rest)); });
}

int ParseInteger(std::string_view text, std::int32_t& value) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ')
    ++i;
  // Error positions are 1-based; one past the end when digits are missing.
  const auto errorAt = [](std::size_t index) { return static_cast<int>(index + 1); };

  if (i < text.size() && text[i] == '$') {
    ++i;
    if (i == text.size()) return errorAt(i);
    std::uint64_t result = 0;
    for (; i < text.size(); ++i) {
      const char c = text[i];
      int digit;
      if (c >= '0' && c <= '9') {
        digit = c - '0';
      } else if (c >= 'a' && c <= 'f') {
        digit = c - 'a' + 10;
      } else if (c >= 'A' && c <= 'F') {
        digit = c - 'A' + 10;
      } else {
        return errorAt(i);
      }
      result = result * 16 + static_cast<std::uint64_t>(digit);
      if (result > std::numeric_limits<std::uint32_t>::max()) return errorAt(i);
    }
    value = static_cast<std::int32_t>(static_cast<std::uint32_t>(result));
    return 0;
  }

  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i == text.size()) return errorAt(i);
  std::int64_t result = 0;
  const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return errorAt(i);
    result = result * 10 + (c - '0');
    if (result > limit) return errorAt(i);
  }
  value = static_cast<std::int32_t>(negative ? -result : result);
  return 0;
}

void ExtractBounds(std::string_view& text, TBounds& bounds) {
  std::int32_t* fields[] = {&bounds.X, &bounds.Y, &bounds.Width, &bounds.Height};
  bool failed = false;
  for (std::int32_t* field : fields) {
    if (ParseInteger(SplitFirstWord(text), *field) != 0) {
      failed = true;
      break;
    }
  }
  if (failed || bounds.Width < 0 || bounds.Height < 0) {
    throw StdException("ExtractBounds: invalid rectangle");
  }
}

void ExtractBounds(std::string& text, TBounds& bounds) {
  TakeFrom(text, [&](std::string_view& rest) {
    ExtractBounds(rest, bounds);
    return 0;
  });
}

TRect ExtractRect(std::string_view& text) {
  TBounds b;
  ExtractBounds(text, b);
  // A far edge beyond the 32-bit range would wrap around to a rectangle
  // nobody wrote (and overflow is undefined besides).
  const std::int64_t right = std::int64_t{b.X} + b.Width;
  const std::int64_t bottom = std::int64_t{b.Y} + b.Height;
  if (right > std::numeric_limits<std::int32_t>::max() ||
      bottom > std::numeric_limits<std::int32_t>::max()) {
    throw StdException("ExtractBounds: invalid rectangle");
  }
  return {b.X, b.Y, static_cast<std::int32_t>(right), static_cast<std::int32_t>(bottom)};
}

TRect ExtractRect(std::string& text) {
  return TakeFrom(text, [](std::string_view& rest) { return ExtractRect(rest); });
}

std::string ReadTextLine(TStream& stream) {
  std::string line;
  line.reserve(64);
  bool begun = false;
  for (;;) {
    unsigned char byte;
    if (stream.Read(&byte, 1) != 1) {
      // Editors may leave out the final line feed; that line is still part
      // of the text. Only a stream with nothing left ends the reading.
      if (begun) return line;
      throw SilentAbort();
    }
    begun = true;
    if (byte == 10) return line;
    if (byte == 9) byte = ' ';
    const bool printable = (byte >= 32 && byte <= 126) || byte >= 160;
    // Bytes beyond the 255th are read and dropped, so the next line starts
    // at the right place.
    if (printable && line.size() < 255) line.push_back(static_cast<char>(byte));
  }
}

}  // namespace vrell
