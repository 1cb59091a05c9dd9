# Fails when a file in a folder of src/ includes a header of a folder it may
# not see: a lower layer reaching up into a higher one, a layer reaching one
# it does not use, or a folder nobody placed in the layer table
# (src/Layers.cmake).
#
# Run as: cmake -DSOURCE_DIR=<repository> -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/src/Layers.cmake)
vrell_read_layer_table()
set(folders ${VRELL_LAYERS})
foreach(folder IN LISTS folders)
  set(allowed_${folder} ${VRELL_LAYER_SEES_${folder}})
endforeach()

set(offenders "")
file(GLOB entries LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*)
foreach(folder IN LISTS entries)
  if(NOT IS_DIRECTORY ${SOURCE_DIR}/src/${folder})
    continue()
  endif()
  if(NOT folder IN_LIST folders)
    list(APPEND offenders "src/${folder}: not in the layer table of src/Layers.cmake")
    continue()
  endif()
  file(GLOB_RECURSE files ${SOURCE_DIR}/src/${folder}/*.h ${SOURCE_DIR}/src/${folder}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][a-z_]+/")
    foreach(line IN LISTS includes)
      string(REGEX MATCH "[<\"]([a-z_]+)/" ignored "${line}")
      set(target ${CMAKE_MATCH_1})
      # Only the folders of src/ are layers; <sys/...> and the like are not.
      if(target IN_LIST folders AND NOT target IN_LIST allowed_${folder})
        file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
        string(STRIP "${line}" line)
        list(APPEND offenders "${shown}: ${line} (${folder} may not see ${target})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(offenders)
  string(REPLACE ";" "\n" text "${offenders}")
  message(FATAL_ERROR "Includes that point up the layers:\n${text}")
endif()
message(STATUS "every include in src/ points down the layers")
