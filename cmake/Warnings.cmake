# Every target of ours builds with the same warning set; third-party headers
# come in as SYSTEM includes and stay quiet.
function(vrell_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local)
  if(VRELL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
