#pragma once
// The error classes of the system. Every error the system raises itself
// carries exactly one message text and nothing else.

#include <stdexcept>
#include <string>

namespace vrell {

// Root of the system's own errors; the world's event entry points catch it,
// report the message and carry on.
class ZefException : public std::runtime_error {
 public:
  explicit ZefException(const std::string& message) : std::runtime_error(message) {}
};

// General engine errors: rectangles, the script loader, rooms, the world.
class StdException : public ZefException {
 public:
  using ZefException::ZefException;
};

// A hit box or frame set that was looked up by name and not found.
class SHException : public ZefException {
 public:
  using ZefException::ZefException;
};

// The image library, image decoding and drawing surfaces.
class KP8Exception : public ZefException {
 public:
  using ZefException::ZefException;
};

// A stream that cannot be opened, written or flushed. Not one of the system's
// own errors: it reaches the world's handlers as a foreign error.
class StreamError : public std::runtime_error {
 public:
  explicit StreamError(const std::string& message) : std::runtime_error(message) {}
};

// Ends a reading loop quietly: raised at the end of a text stream, caught by
// the reader, never shown.
class SilentAbort : public std::exception {
 public:
  const char* what() const noexcept override { return "Operation aborted"; }
};

}  // namespace vrell
