# Fails when a C++ file of ours differs from what .clang-format asks for, so a
# formatting slip is caught by the test command rather than by the next reader.
find_program(CLANG_FORMAT NAMES clang-format clang-format-14 REQUIRED)
set(folders src tools tests bench fuzz)
set(files "")
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE found ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  list(APPEND files ${found})
endforeach()
list(SORT files)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files}
  WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "clang-format finds files to reformat (run clang-format -i on them):\n${errors}")
endif()
list(LENGTH files count)
message(STATUS "${count} files formatted as .clang-format asks")
