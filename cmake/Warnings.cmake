# Every target of ours builds with the same warning set; third-party headers
# come in as SYSTEM includes and stay quiet.
function(vrell_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  # Clang (the fuzz build) has no -Wshadow=local and would stop on it.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wshadow=local)
  endif()
  # GCC 12 reports string concatenation inside libstdc++ as overlapping
  # copies in optimised builds (GCC bug 105329): a false alarm, not ours.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(VRELL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
