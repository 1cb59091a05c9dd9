#pragma once
// The built image library, opened once per process with every image in it
// decoded and held: harnesses whose input does not decide what the images
// hold keep the decoding out of each run.

#include "image/kp8_library.h"

namespace vrell::fuzz {

TKP8Library& RealLibrary();

}  // namespace vrell::fuzz
