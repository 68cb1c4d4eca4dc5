# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the web site from the built program (cmake -P, from cmake/web.cmake):
# every file, the service worker that keeps them all under a digest of their
# contents, and the zip a teacher unpacks on a web server.
cmake_policy(VERSION 3.25)
string(REPLACE "," ";" PAGE_SCRIPTS "${PAGE_SCRIPTS}")
get_filename_component(program_dir "${PROGRAM}" DIRECTORY)
get_filename_component(program "${PROGRAM}" NAME_WE)
file(REMOVE_RECURSE "${SITE}")
file(MAKE_DIRECTORY "${SITE}/fonts" "${SITE}/licenses")
file(COPY "${STAGE}/${program}/index.html" "${STAGE}/manifest.webmanifest" "${STAGE}/FONT.txt"
          "${STAGE}/icon-180.png" "${STAGE}/icon-192.png" "${STAGE}/icon-512.png"
          "${program_dir}/${program}.js" "${program_dir}/${program}.wasm"
          "${QT_PREFIX}/plugins/platforms/qtloader.js"
     DESTINATION "${SITE}")
foreach(script IN LISTS PAGE_SCRIPTS)
  file(COPY "${SOURCE}/data/web/${script}" DESTINATION "${SITE}")
endforeach()
file(COPY_FILE "${SOURCE}/data/${APP_ID}.svg" "${SITE}/icon.svg")
file(COPY "${FONT}" DESTINATION "${SITE}/fonts")

# The licences: menseki's, the face's, Qt's (with its third-party parts as
# Debian's copyright file lists them) and emscripten's runtime and libraries.
file(COPY_FILE "${SOURCE}/LICENSE" "${SITE}/licenses/menseki-GPL-3.0-or-later.txt")
file(COPY_FILE "${SOURCE}/LICENSES/IPA.txt" "${SITE}/licenses/IPA.txt")
if(NOT QT_SOURCE OR NOT EXISTS "${QT_SOURCE}/debian/copyright")
  message(FATAL_ERROR "MENSEKI_QT_SOURCE must name Qt's source folder, for Qt's licences")
endif()
file(COPY_FILE "${QT_SOURCE}/debian/copyright" "${SITE}/licenses/qt6-base-copyright.txt")
file(GLOB qt_licences "${QT_SOURCE}/LICENSES/*.txt")
list(FILTER qt_licences EXCLUDE REGEX "Commercial")
file(COPY ${qt_licences} DESTINATION "${SITE}/licenses/qt")
file(COPY_FILE /usr/share/doc/emscripten/copyright "${SITE}/licenses/emscripten-copyright.txt")

# The service worker names every other file, and a digest of them all, so
# that any change makes a new version of the site.
file(GLOB_RECURSE files RELATIVE "${SITE}" "${SITE}/*")
list(SORT files)
# What the page asks for to start is kept when the worker is installed; the
# rest (licences, the face's file, the larger icons) when first asked for.
set(start index.html qtloader.js ${PAGE_SCRIPTS} ${program}.js ${program}.wasm manifest.webmanifest icon.svg)
set(digests "")
set(start_names "")
set(later_names "")
foreach(f IN LISTS files)
  file(SHA256 "${SITE}/${f}" d)
  string(APPEND digests "${d} ${f}\n")
  if(f IN_LIST start)
    list(APPEND start_names "'${f}'")
  else()
    list(APPEND later_names "'${f}'")
  endif()
endforeach()
string(SHA256 digest "${digests}")
string(SUBSTRING "${digest}" 0 16 MENSEKI_SITE_DIGEST)
list(JOIN start_names ", " MENSEKI_START_FILES)
list(JOIN later_names ", " MENSEKI_LATER_FILES)
set(PROJECT_VERSION "${VERSION}")
configure_file("${SOURCE}/data/web/sw.js.in" "${SITE}/sw.js" @ONLY)

# Every file worth compressing also as a web server sends it, beside the
# original: brotli at its highest level and largest window, and gzip as
# zopfli makes it (smaller than gzip -9, read by every gzip). A server sends
# the one the browser accepts (README); PNG is compressed already.
file(GLOB_RECURSE files "${SITE}/*")
set(compressed "")
foreach(f IN LISTS files)
  file(SIZE "${f}" size)
  if(size GREATER 1024 AND NOT f MATCHES "\\.png$")
    list(APPEND compressed "${f}")
  endif()
endforeach()
# The two run side by side (one process line; neither reads or writes the
# pipe). One zopfli iteration gives most of what fifteen would, in a
# fifteenth of the time.
execute_process(COMMAND brotli --force --keep --best --lgwin=24 ${compressed}
                COMMAND zopfli --i1 ${compressed}
                COMMAND_ERROR_IS_FATAL ANY)

if(NOT ZIP)
  return()
endif()
get_filename_component(zip_dir "${ZIP}" DIRECTORY)
set(top "menseki-${VERSION}-web")
file(REMOVE_RECURSE "${zip_dir}/${top}" "${ZIP}")
file(COPY "${SITE}/" DESTINATION "${zip_dir}/${top}")
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf "${ZIP}" --format=zip "${top}"
                WORKING_DIRECTORY "${zip_dir}" COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE "${zip_dir}/${top}")
