# `cpack -G DEB` in the build folder packs what cmake/Install.cmake installs as the Debian
# package brenmoor. The libraries it needs are read off the program by dpkg-shlibdeps; what the
# program loads at run time without linking to it is named here. The package has no maintainer
# scripts: the desktop's own triggers refresh the menu and icon caches, and the player's
# settings in the home folder are never touched by installing, upgrading or removing it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brenmoor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Halvorix)
set(CPACK_PACKAGE_CONTACT "Halvorix <brenmoor@halvorix.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "patience card game with three peaks of cards")
# Debian shows the long description as it is: lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION "\
Brenmoor is a patience card game for one player. One pack is dealt into three
overlapping peaks of table cards and a stock. Turn stock cards onto the waste
pile and play free table cards one rank above or below the top waste card;
clear the peaks before the stock runs out.

The game keeps a running score (casino or standard), a game clock and a table
of the five best winners, and speaks English and Russian.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${BRENMOOR_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window system plugins Qt loads to show a window (X11, and Wayland for a desktop without an
# X server), Qt's own texts in the packs' languages, and the fonts the windows are lettered with,
# the cards drawn at the size of a fitted table among them (their indices take DejaVu's condensed
# face, which fonts-dejavu-extra holds).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, qt6-wayland, qt6-translations-l10n, fonts-dejavu-core, fonts-dejavu-extra, fonts-liberation2")

include(CPack)
