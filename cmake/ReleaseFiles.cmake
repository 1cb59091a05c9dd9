# The files that name the release: the AppStream metainfo's newest release,
# the changelog's newest entry and the manual page's header. They are made
# from the project's version and VRELL_RELEASE_DATE in every build, so they
# always agree with --version and the package, and a test compares them
# (tests/packaging/CheckReleaseFiles.cmake). When the version moves on, the
# changelog's current entry keeps its version and date written out, and a
# new entry with the placeholders goes on top.
#
# Sets VRELL_RELEASE_FILES_DIR to the folder that holds them:
#   <id>.metainfo.xml, changelog, vrell.6

# "2026-12-16" as a changelog wants it: "Wed, 16 Dec 2026 12:00:00 +0000".
function(vrell_changelog_date iso out)
  if(NOT iso MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "VRELL_RELEASE_DATE '${iso}' is not YYYY-MM-DD")
  endif()
  math(EXPR year "${CMAKE_MATCH_1}")
  math(EXPR month "${CMAKE_MATCH_2}")
  math(EXPR day "${CMAKE_MATCH_3}")
  # Day of the week by Sakamoto's method: 0 is Sunday.
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR m "${month} - 1")
  list(GET offsets ${m} offset)
  set(y ${year})
  if(month LESS 3)
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
  set(days Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET days ${weekday} dayName)
  list(GET months ${m} monthName)
  set(${out} "${dayName}, ${CMAKE_MATCH_3} ${monthName} ${year} 12:00:00 +0000" PARENT_SCOPE)
endfunction()

vrell_changelog_date(${VRELL_RELEASE_DATE} VRELL_RELEASE_CHANGELOG_DATE)

# Screenshots are named by their path in the repository below its public
# address; without an address the metainfo lists none (a store needs web
# addresses for them).
set(VRELL_SCREENSHOT_BASE_URL "" CACHE STRING
    "Web address under which the repository's files are served, ending in /")
set(VRELL_METAINFO_SCREENSHOTS "")
if(VRELL_SCREENSHOT_BASE_URL)
  # The captions in English and in each language shipped: code|first picture|title.
  set(captions
    "de|Das erste Bild|Das Titelbild"
    "fr|La première image|L'écran titre"
    "es|El primer dibujo|La pantalla de título"
    "it|Il primo disegno|La schermata del titolo"
    "pt_BR|O primeiro desenho|A tela de título"
    "nl|De eerste tekening|Het titelscherm"
    "pl|Pierwszy obrazek|Ekran tytułowy"
    "sv|Den första bilden|Titelbilden"
    "tr|Birinci resim|Başlık ekranı"
    "ru|Первая картинка|Заставка"
    "el|Η πρώτη ζωγραφιά|Η οθόνη τίτλου"
    "he|הציור הראשון|מסך הפתיחה")
  set(first_captions "      <caption>The first picture</caption>\n")
  set(title_captions "      <caption>The title</caption>\n")
  foreach(entry IN LISTS captions)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 code)
    list(GET parts 1 first)
    list(GET parts 2 title)
    string(APPEND first_captions "      <caption xml:lang=\"${code}\">${first}</caption>\n")
    string(APPEND title_captions "      <caption xml:lang=\"${code}\">${title}</caption>\n")
  endforeach()
  string(CONCAT VRELL_METAINFO_SCREENSHOTS
    "  <screenshots>\n"
    "    <screenshot type=\"default\">\n"
    "${first_captions}"
    "      <image>${VRELL_SCREENSHOT_BASE_URL}docs/screenshots/first-picture.png</image>\n"
    "    </screenshot>\n"
    "    <screenshot>\n"
    "${title_captions}"
    "      <image>${VRELL_SCREENSHOT_BASE_URL}docs/screenshots/title.png</image>\n"
    "    </screenshot>\n"
    "  </screenshots>\n")
endif()

set(VRELL_RELEASE_FILES_DIR ${CMAKE_BINARY_DIR}/packaging)
configure_file(${PROJECT_SOURCE_DIR}/packaging/vrell.metainfo.xml.in
               ${VRELL_RELEASE_FILES_DIR}/${VRELL_APP_ID}.metainfo.xml @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${VRELL_RELEASE_FILES_DIR}/changelog
               @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/vrell.6.in ${VRELL_RELEASE_FILES_DIR}/vrell.6 @ONLY)
