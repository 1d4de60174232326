# Installs the game the way a Linux desktop expects: the program, a desktop entry, the icon in
# the hicolor theme, an AppStream description and the README, all named after one application
# id. Also registers the tests that install into a temporary prefix and check the result.
include(GNUInstallDirs)
# Debian and most others keep the documents under the package's own lower-case name; a
# CMAKE_INSTALL_DOCDIR given on the command line still wins.
if("$CACHE{CMAKE_INSTALL_DOCDIR}" STREQUAL "")
  set(CMAKE_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/brenmoor)
endif()

# The one name the desktop matches the window, its menu entry, icon and catalogue entry by.
set(BRENMOOR_APP_ID org.halvorix.Brenmoor)
set(BRENMOOR_EXECUTABLE brenmoor)
set(packaging_dir ${CMAKE_CURRENT_LIST_DIR}/../packaging)

# The newest release and its date come from the top entry of packaging/changelog, so a release
# is written down once. The install test checks that it is this version.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${packaging_dir}/changelog)
file(STRINGS ${packaging_dir}/changelog changelog_head LIMIT_COUNT 1)
string(REGEX MATCH "\\(([^)]+)\\)" _ "${changelog_head}")
set(BRENMOOR_RELEASE_VERSION ${CMAKE_MATCH_1})
file(STRINGS ${packaging_dir}/changelog changelog_trailer REGEX "^ -- " LIMIT_COUNT 1)
string(REGEX MATCH ", ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) " _ "${changelog_trailer}")
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months "${CMAKE_MATCH_2}" month)
if(NOT BRENMOOR_RELEASE_VERSION OR month EQUAL -1)
  message(FATAL_ERROR "packaging/changelog: the top entry has no version or no date")
endif()
math(EXPR month "${month} + 1")
string(REGEX REPLACE "^([0-9])$" "0\\1" month ${month})
string(REGEX REPLACE "^([0-9])$" "0\\1" day ${day})
set(BRENMOOR_RELEASE_DATE ${year}-${month}-${day})

set(BRENMOOR_HOMEPAGE "https://halvorix.example/brenmoor/" CACHE STRING
  "Web page named in the AppStream description")
# The screenshot is packaging/screenshots/main-window.png, published beside the web page.
set(BRENMOOR_SCREENSHOT_URL "${BRENMOOR_HOMEPAGE}screenshots/main-window.png" CACHE STRING
  "Address of the screenshot named in the AppStream description")

target_compile_definitions(brenmoor PRIVATE BRENMOOR_APP_ID="${BRENMOOR_APP_ID}")
# The about box shows the same web page as the place to get new versions.
target_compile_definitions(brenmoor_core PUBLIC BRENMOOR_HOMEPAGE="${BRENMOOR_HOMEPAGE}")

set(desktop_dir ${CMAKE_BINARY_DIR}/desktop)
configure_file(${packaging_dir}/brenmoor.desktop.in ${desktop_dir}/${BRENMOOR_APP_ID}.desktop @ONLY)
configure_file(${packaging_dir}/brenmoor.metainfo.xml.in
  ${desktop_dir}/${BRENMOOR_APP_ID}.metainfo.xml @ONLY)
configure_file(${packaging_dir}/brenmoor.6 ${desktop_dir}/brenmoor.6 @ONLY)

# Debian keeps the manual page and the changelog compressed, without a time stamp.
find_program(BRENMOOR_GZIP gzip REQUIRED)
set(compressed)
foreach(source ${desktop_dir}/brenmoor.6 ${packaging_dir}/changelog)
  get_filename_component(name ${source} NAME)
  add_custom_command(
    OUTPUT ${desktop_dir}/${name}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${desktop_dir}/gz/${name}
    COMMAND ${BRENMOOR_GZIP} -9nf ${desktop_dir}/gz/${name}
    COMMAND ${CMAKE_COMMAND} -E rename ${desktop_dir}/gz/${name}.gz ${desktop_dir}/${name}.gz
    DEPENDS ${source}
    VERBATIM)
  list(APPEND compressed ${desktop_dir}/${name}.gz)
endforeach()
add_custom_target(brenmoor_compressed_docs ALL DEPENDS ${compressed})

# The fixed-size icons are drawn from the scalable one at build time, so there is one drawing.
set(icon_svg ${CMAKE_CURRENT_LIST_DIR}/../resources/art/brenmoor.svg)
set(icon_sizes 16 32 48 64 128 256)
find_program(BRENMOOR_RSVG_CONVERT rsvg-convert)
if(BRENMOOR_RSVG_CONVERT)
  set(icon_pngs)
  foreach(size IN LISTS icon_sizes)
    set(png ${desktop_dir}/icons/${size}x${size}/${BRENMOOR_APP_ID}.png)
    add_custom_command(
      OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${desktop_dir}/icons/${size}x${size}
      COMMAND ${BRENMOOR_RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${icon_svg}
      DEPENDS ${icon_svg}
      COMMENT "Drawing the ${size}x${size} desktop icon"
      VERBATIM)
    list(APPEND icon_pngs ${png})
    install(FILES ${png}
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(brenmoor_desktop_icons ALL DEPENDS ${icon_pngs})
else()
  message(STATUS "rsvg-convert (Debian package librsvg2-bin) not found: the installed game "
    "gets only the scalable icon")
endif()

install(TARGETS brenmoor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${desktop_dir}/${BRENMOOR_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop_dir}/${BRENMOOR_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${icon_svg}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${BRENMOOR_APP_ID}.svg)
install(FILES ${desktop_dir}/brenmoor.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/../README.md ${packaging_dir}/copyright
  ${desktop_dir}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${packaging_dir}/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
  RENAME brenmoor)

include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)

if(BUILD_TESTING)
  set(install_tests ${CMAKE_CURRENT_LIST_DIR}/../tests/install)
  add_test(NAME install_tree
    COMMAND ${install_tests}/check-install-tree.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR}
      ${BRENMOOR_APP_ID} ${BRENMOOR_EXECUTABLE} ${PROJECT_VERSION})
  add_test(NAME install_debian_package
    COMMAND ${install_tests}/check-debian-package.sh ${CMAKE_CPACK_COMMAND} ${CMAKE_BINARY_DIR}
      ${BRENMOOR_APP_ID} ${BRENMOOR_EXECUTABLE})
  # Both install from the one build folder, which keeps a single install manifest.
  set_tests_properties(install_tree install_debian_package PROPERTIES
    LABELS install
    RESOURCE_LOCK brenmoor_build_install
    TIMEOUT 120)
  set_tests_properties(install_debian_package PROPERTIES SKIP_RETURN_CODE 77)
endif()
