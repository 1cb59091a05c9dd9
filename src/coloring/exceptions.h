#pragma once
// The coloring toy's own error class. It is a StdException, so the world's
// handlers report it like any engine error, but it is a different type from
// vrell::SHException (a hit box or frame set that was not found).

#include "base/exceptions.h"

namespace vrell::coloring {

class SHException : public StdException {
 public:
  using StdException::StdException;
};

}  // namespace vrell::coloring
