if(VRELL_SANITIZE)
  # Halt on the first report so a fault never scrolls past unnoticed.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

if(VRELL_BUILD_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # libFuzzer steers by the coverage of every library the harnesses link.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
