# Runs at install time (install(SCRIPT) in src/app/CMakeLists.txt), when the
# final prefix is known: links the program into bin/ and writes the menu entry
# (packaging/vrell.desktop.in) with the program's full name, so the entry
# works even when bin/ is not on the PATH.
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
file(MAKE_DIRECTORY "${root}/${bindir}")
file(RELATIVE_PATH target "${CMAKE_INSTALL_PREFIX}/${bindir}" "${CMAKE_INSTALL_PREFIX}/${appdir}/vrell")
file(REMOVE "${root}/${bindir}/vrell")
file(CREATE_LINK "${target}" "${root}/${bindir}/vrell" SYMBOLIC)
message(STATUS "Installing: ${root}/${bindir}/vrell -> ${target}")

set(VRELL_EXEC "${CMAKE_INSTALL_PREFIX}/${bindir}/vrell")
configure_file("${desktop_template}" "${root}/${datadir}/applications/${app_id}.desktop" @ONLY)
message(STATUS "Installing: ${root}/${datadir}/applications/${app_id}.desktop")
