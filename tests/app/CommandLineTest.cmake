# Runs the program with no display at all (no DISPLAY, no WAYLAND_DISPLAY, no
# platform chosen): --help and --version answer on standard output with code
# 0; an unknown option and a bad value end with code 2 and a message on
# standard error, in the language asked for. A program that tried to open a window here would fail with
# Qt's own "could not connect to display" instead.
# Arguments: PROGRAM, VERSION.
function(run expected_code)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
            --unset=QT_QPA_PLATFORM ${PROGRAM} ${ARGN}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
  if(NOT code STREQUAL "${expected_code}")
    message(FATAL_ERROR "vrell ${ARGN}: exit code ${code}, expected ${expected_code}\n"
                        "stdout: ${out}\nstderr: ${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect text where)
  string(FIND "${${where}}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "expected '${text}' in ${where}:\n${${where}}")
  endif()
endfunction()

run(0 --help)
expect("--export-pictures <DIR>" out)
expect("--zoom <N>" out)
run(0 --version)
expect("vrell ${VERSION}" out)
# Qt's own options, as a session manager restoring the desktop gives them,
# pass on to Qt.
run(0 -session 10ab3c4d5e6f7000 -platform xcb --version)
expect("vrell ${VERSION}" out)
run(2 --no-such-option)
expect("Unknown option 'no-such-option'" err)
run(2 --zoom 12)
expect("Bad value '12' for --zoom" err)
# Help and mistakes in the family's language: ours, and Qt's own where Qt
# ships no catalogue (Greek).
run(2 --lang de --zoom 12)
expect("Ungültiger Wert „12“ für --zoom" err)
expect("Mit „vrell --help“ erfahren Sie mehr." err)
run(2 --lang el --no-such-option)
expect("Άγνωστη επιλογή 'no-such-option'." err)
run(0 --lang el --help)
expect("Χρήση: " out)
expect("Επιλογές:" out)
