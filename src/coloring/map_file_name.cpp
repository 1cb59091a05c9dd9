/*
 * Joins DataFolder and kMapFileName without adding a separator between them.
 */
#include "coloring/picture_map.h"
#include "engine/globals.h"

namespace vrell::coloring {

std::string MapFileName() {
  return DataFolder + kMapFileName;
}

}  // namespace vrell::coloring
