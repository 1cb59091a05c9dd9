# The Debian package: the installed layout of the program (src/app, with the
# menu entry) plus what a desktop and a package manager expect (themed icons,
# AppStream metainfo, manual page, copyright and changelog), put together by
# CPack. The templates and files it installs live in packaging/. Built by
# scripts/package.sh from a build configured with the /usr prefix.
include(GNUInstallDirs)
set(packaging ${PROJECT_SOURCE_DIR}/packaging)

# Icons in the hicolor theme, drawn from the one SVG emblem.
find_program(RSVG_CONVERT rsvg-convert)
if(RSVG_CONVERT)
  set(icon_outputs)
  foreach(size 16 22 24 32 48 64 128 256)
    set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/apps/vrell.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}/apps
      COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${PROJECT_SOURCE_DIR}/assets/icons/vrell.svg
      DEPENDS ${PROJECT_SOURCE_DIR}/assets/icons/vrell.svg VERBATIM)
    list(APPEND icon_outputs ${png})
  endforeach()
  add_custom_target(vrell_icons ALL DEPENDS ${icon_outputs})
  install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
endif()

# The metainfo, manual page and changelog carry the release; ReleaseFiles.cmake
# makes them from the project's version.
set(metainfo ${VRELL_RELEASE_FILES_DIR}/${VRELL_APP_ID}.metainfo.xml)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual page and changelog compressed as Debian wants them (no time stamp,
# so the package is the same from one build to the next).
foreach(pair "vrell.6;vrell.6.gz" "changelog;changelog.gz")
  list(GET pair 0 source)
  list(GET pair 1 target)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${target}
    COMMAND gzip -9n -c ${VRELL_RELEASE_FILES_DIR}/${source} > ${CMAKE_BINARY_DIR}/${target}
    DEPENDS ${VRELL_RELEASE_FILES_DIR}/${source} VERBATIM)
  list(APPEND packaging_outputs ${CMAKE_BINARY_DIR}/${target})
endforeach()
add_custom_target(vrell_packaging_docs ALL DEPENDS ${packaging_outputs})
install(FILES ${CMAKE_BINARY_DIR}/vrell.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz ${packaging}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vrell)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vrell)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Seed 86add142 maintainers <maintainers@users.noreply.c-seed-86add142.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "coloring toy for young children")
set(CPACK_PACKAGE_DESCRIPTION
    "The child keeps four pictures, each built from a background and up to\nfifteen objects, and fills their areas with colors. The game is saved\nwhen its window closes and comes back at the next start.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
# Qt's own dialogs and buttons in the family's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
