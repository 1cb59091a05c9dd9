# Every place that names the release agrees with the project's version and
# release date: the program's --version, the metainfo's newest release, the
# changelog's newest entry and the manual page's header. The package's own
# version is the project's (cmake/Packaging.cmake); check_package.sh compares
# the built package as well.
# Arguments: VERSION, DATE (YYYY-MM-DD), FILES (the folder ReleaseFiles.cmake
# writes), APP_ID, and PROGRAM when the program is built.

set(problems "")
function(expect what actual expected)
  if(NOT actual STREQUAL expected)
    string(APPEND problems "${what}: '${actual}', expected '${expected}'\n")
    set(problems "${problems}" PARENT_SCOPE)
  endif()
endfunction()

# The first match of Pattern in File, group 1 (and 2 in match2).
function(first_match file pattern)
  file(READ ${file} text)
  if(NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "${file}: nothing matches ${pattern}")
  endif()
  set(match1 "${CMAKE_MATCH_1}" PARENT_SCOPE)
  set(match2 "${CMAKE_MATCH_2}" PARENT_SCOPE)
endfunction()

if(PROGRAM)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                          ${PROGRAM} --version
                  OUTPUT_VARIABLE output RESULT_VARIABLE code TIMEOUT 30)
  expect("vrell --version" "${code}: ${output}" "0: vrell ${VERSION}\n")
endif()

first_match(${FILES}/${APP_ID}.metainfo.xml "<release version=\"([^\"]*)\" date=\"([^\"]*)\"")
expect("metainfo release version" "${match1}" "${VERSION}")
expect("metainfo release date" "${match2}" "${DATE}")

first_match(${FILES}/changelog "^vrell \\(([^)]*)\\)")
expect("changelog version" "${match1}" "${VERSION}")
first_match(${FILES}/changelog "\n -- [^\n]*>  ([^\n]*)\n")
# The changelog's date in its own form, weekday included, as date(1) writes it.
execute_process(COMMAND date -u -R -d "${DATE} 12:00:00" OUTPUT_VARIABLE changelogDate
                OUTPUT_STRIP_TRAILING_WHITESPACE)
expect("changelog date" "${match1}" "${changelogDate}")

first_match(${FILES}/vrell.6 "^\\.TH VRELL 6 \"([^\"]*)\" \"vrell ([^\"]*)\"")
expect("manual page date" "${match1}" "${DATE}")
expect("manual page version" "${match2}" "${VERSION}")

if(problems)
  message(FATAL_ERROR "The release is named differently:\n${problems}")
endif()
