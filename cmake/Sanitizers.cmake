if(VRELL_SANITIZE)
  # Halt on the first report so a fault never scrolls past unnoticed.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

if(VRELL_BUILD_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # libFuzzer steers by the coverage of every library the harnesses link,
  # except the pixel loops fuzz/coverage-ignore.txt names. The flag names a
  # copy of the list called after its digest, so that a change to the list
  # rebuilds everything: a compiler cache does not look into the list.
  set(ignore ${CMAKE_SOURCE_DIR}/fuzz/coverage-ignore.txt)
  file(MD5 ${ignore} digest)
  set(ignore_copy ${CMAKE_BINARY_DIR}/coverage-ignore-${digest}.txt)
  configure_file(${ignore} ${ignore_copy} COPYONLY)
  add_compile_options(-fsanitize=fuzzer-no-link -fsanitize-coverage-ignorelist=${ignore_copy})
endif()
