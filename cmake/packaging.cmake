# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, built by `cpack` in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME menseki)
set(CPACK_PACKAGE_VENDOR "The menseki developers")
set(CPACK_PACKAGE_CONTACT "The menseki developers <menseki@example.jp>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "area drill for elementary-school pupils")
set(CPACK_PACKAGE_DESCRIPTION "A drill program in Japanese in which pupils practise the area of plane
figures: squares and rectangles, triangles, circles, trapezoids and
parallelograms, and figures made of these, over a series of exercise pages.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${MENSEKI_HOME_PAGE}")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

# Written out rather than computed by dpkg-shlibdeps so that the list is
# plain to read; the package test checks that every library the binaries
# link belongs to a package named here. The browser plugin alone needs
# WebEngine, whose QtWebEngineProcess comes in the -bin package, and libxcb,
# which keeps its windows out of the task bar.
set(menseki_depends
    "libc6 (>= 2.34)" "libgcc-s1 (>= 3.0)" "libstdc++6 (>= 11)"
    "libqt6core6 (>= 6.4.0)" "libqt6gui6 (>= 6.4.0)" "libqt6widgets6 (>= 6.4.0)")
if(MENSEKI_WITH_FONTCONFIG)
  list(APPEND menseki_depends "libfontconfig1 (>= 2.13)")
endif()
if(MENSEKI_BUILD_BROWSER)
  list(APPEND menseki_depends
       "libqt6webenginecore6 (>= 6.4.0)" "libqt6webenginecore6-bin (>= 6.4.0)"
       "libqt6webenginewidgets6 (>= 6.4.0)")
  if(MENSEKI_WITH_XCB)
    list(APPEND menseki_depends "libxcb1 (>= 1.8)")
  endif()
endif()
# The Japanese Gothic face every page is drawn in.
list(APPEND menseki_depends fonts-ipafont-gothic)
list(JOIN menseki_depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# xdg-open, which hands a written worksheet to the desktop's PDF viewer; Qt's
# Wayland platform, without which a Wayland session runs the program through
# XWayland, whose window manager may draw buttons the windows must not have.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-wayland")

# What Debian asks of every package's documentation folder: the copyright
# in its machine-readable form and the changelog, compressed.
configure_file(${PROJECT_SOURCE_DIR}/data/copyright.in copyright @ONLY)
menseki_gzip(${MENSEKI_CHANGELOG} ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

include(CPack)
