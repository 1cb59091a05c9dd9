if(VRELL_SANITIZE)
  # Halt on the first report so a fault never scrolls past unnoticed.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
