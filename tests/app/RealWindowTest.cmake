# Installs the program into a folder of the build, then runs the real-window
# test in a fresh X server (Xvfb), with settings, data and runtime folders of
# its own. Exit code 77 (skipped) when no X server can be started.
# Arguments: BUILD_DIR, TEST_PROGRAM, WORK_DIR, SCREENSHOT; SCREEN (the
# server's screen, 1024x768x24 unless given) and FILTER (the tests to run,
# RealWindow.* unless given).
if(NOT SCREEN)
  set(SCREEN 1024x768x24)
endif()
if(NOT FILTER)
  set(FILTER RealWindow.*)
endif()
find_program(XVFB_RUN xvfb-run)
if(NOT XVFB_RUN)
  message("xvfb-run is not installed: skipping")
  cmake_language(EXIT 77)
endif()
# The test clicks into the game through the X server.
find_program(XDOTOOL xdotool)
if(NOT XDOTOOL)
  message(FATAL_ERROR "xdotool is not installed (scripts/install-deps.sh installs it)")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/runtime)
file(CHMOD ${WORK_DIR}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/prefix
                OUTPUT_QUIET RESULT_VARIABLE installed)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()
get_filename_component(shot_dir ${SCREENSHOT} DIRECTORY)
file(MAKE_DIRECTORY ${shot_dir})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env
    QT_QPA_PLATFORM=xcb
    LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp
    XDG_CONFIG_HOME=${WORK_DIR}/config
    XDG_DATA_HOME=${WORK_DIR}/data
    XDG_RUNTIME_DIR=${WORK_DIR}/runtime
    VRELL_REAL_WINDOW_PROGRAM=${WORK_DIR}/prefix/bin/vrell
    VRELL_REAL_WINDOW_SAVES=${WORK_DIR}/saves
    VRELL_SCREENSHOT=${SCREENSHOT}
    ${XVFB_RUN} -a -s "-screen 0 ${SCREEN}"
    ${TEST_PROGRAM} --gtest_filter=${FILTER}
  RESULT_VARIABLE result)
message("screenshot: ${SCREENSHOT}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the real-window test failed (${result})")
endif()
