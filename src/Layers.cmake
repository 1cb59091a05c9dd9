# The layer table: every folder of src/, the layers its code uses directly,
# and whether it is built on Qt. It is written here once. src/CMakeLists.txt
# makes one library of each row and links it with the layers the row names;
# the checks read it too: cmake/CheckLayers.cmake lets a folder include only
# its own headers and those of the layers it reaches through the table, and
# cmake/CheckNoQt.cmake lets only the rows marked "qt" include Qt. A new
# folder of src/ gets its row here.
#
#   folder: the layers used directly [| qt]
set(VRELL_LAYER_TABLE
  "base:"
  "platform: base"
  "image: base platform"
  "headless: platform"
  "settings: base platform"
  "engine: image"
  "script: engine"
  "coloring: engine"
  "game: script coloring headless"
  "driver: engine headless"
  "qt: platform | qt"
  "app: game settings qt | qt")

# Parses the table into, for each folder F: VRELL_LAYER_USES_<F> (the
# layers named in its row), VRELL_LAYER_SEES_<F> (F and every layer it
# reaches through the table) and VRELL_LAYER_QT_<F> (TRUE or FALSE); and
# VRELL_LAYERS, the folders in the table's order.
macro(vrell_read_layer_table)
  set(VRELL_LAYERS "")
  foreach(row IN LISTS VRELL_LAYER_TABLE)
    if(NOT row MATCHES "^([a-z_]+):([a-z_ ]*)([|][ ]*qt)?[ ]*$")
      message(FATAL_ERROR "Layer table: cannot read the row \"${row}\"")
    endif()
    set(_folder ${CMAKE_MATCH_1})
    set(_qt "${CMAKE_MATCH_3}")
    string(STRIP "${CMAKE_MATCH_2}" _uses)
    string(REGEX REPLACE " +" ";" _uses "${_uses}")
    set(VRELL_LAYER_USES_${_folder} ${_uses})
    if(_qt)
      set(VRELL_LAYER_QT_${_folder} TRUE)
    else()
      set(VRELL_LAYER_QT_${_folder} FALSE)
    endif()
    # Rows name only layers above them, so the layers a row uses are
    # complete already.
    set(_sees ${_folder})
    foreach(_used IN LISTS _uses)
      if(NOT _used IN_LIST VRELL_LAYERS)
        message(FATAL_ERROR "Layer table: ${_folder} uses ${_used}, which has no row above it")
      endif()
      list(APPEND _sees ${VRELL_LAYER_SEES_${_used}})
    endforeach()
    list(REMOVE_DUPLICATES _sees)
    set(VRELL_LAYER_SEES_${_folder} ${_sees})
    list(APPEND VRELL_LAYERS ${_folder})
  endforeach()
endmacro()
