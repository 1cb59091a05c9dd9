#pragma once
// Pictures for image tests and benchmarks, drawn by program so that every run
// sees the same pixels: line art like the coloring pages, corridors that make
// a flood fill work hardest, random noise.

#include <cstdint>

#include "image/kp8_writer.h"

namespace vrell::testing {

constexpr std::uint8_t kPaper = 255;  // background of the line art
constexpr std::uint8_t kInk = 0;      // its outlines

// Outlines of circles, ellipses, curves and boxes in Ink on Paper, one or two
// pixels wide, like a page of a coloring book.
TPixelImage LineArt(std::uint16_t width, std::uint16_t height, std::uint32_t seed);
// Line art with some of its closed areas painted in other colours.
TPixelImage ColoredLineArt(std::uint16_t width, std::uint16_t height, std::uint32_t seed);

// One corridor of Paper, one pixel wide, between walls of Ink one pixel wide,
// running back and forth along the rows (horizontal) or the columns
// (vertical). The corridor starts at (0, 0).
TPixelImage HorizontalSerpentine(std::uint16_t width, std::uint16_t height);
TPixelImage VerticalSerpentine(std::uint16_t width, std::uint16_t height);
// A one-pixel corridor of Paper winding inwards as a square spiral from
// (0, 0).
TPixelImage SquareSpiral(std::uint16_t width, std::uint16_t height);

// Uniformly random pixels drawn from the first Colors palette entries.
TPixelImage Noise(std::uint16_t width, std::uint16_t height, std::uint32_t seed, int colors = 256);

}  // namespace vrell::testing
