# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The build for the browser (Qt for WebAssembly with emscripten, scripts/web.sh):
# what differs from a desktop build, in one place (its sources: cmake/platforms.cmake).
# Included before the build options, so its settings here win.

# Qt WebEngine does not exist for WebAssembly: the home page opens in a new tab.
set(MENSEKI_BUILD_BROWSER OFF CACHE BOOL "" FORCE)

# The number rules throw and catch (an overflow ends in a message), which
# emscripten leaves off unless asked: the program links with exception
# catching, and the pages library and what uses it compile with exceptions
# (src/pages/CMakeLists.txt). Qt's loader sets environment variables
# through Module.ENV, which emscripten 3.1.6 exports only when named, beside
# the two that Qt's platform plugin calls (qt_add_executable would name
# those; the targets here are plain CMake ones), and the two with which the
# page holds the program's start until the learning record is read.
add_link_options(-fexceptions -sDISABLE_EXCEPTION_CATCHING=0
                 -sEXPORTED_RUNTIME_METHODS=UTF16ToString,stringToUTF16,ENV,addRunDependency,removeRunDependency)
# Linking optimises the whole program once more (binaryen, Qt's code too):
# for size, which the first visit's download pays for (README, "Sizes").
add_link_options(-Oz)

# The Japanese Gothic face goes into the program: data/web/menseki-gothic-p.ttf,
# Debian's IPAPGothic cut down to the characters the sources show, ASCII,
# full-width ASCII and kana, under a name of its own (the IPA Font License
# asks that of a derived font). data/web/cutfont.py makes it from Debian's
# file, and the test web_font proves the file current. The site carries it,
# the licence and how to put the original face in its place.
# (Debian's python3 has python3-fonttools and python3-websocket.)
set(MENSEKI_PYTHON /usr/bin/python3 CACHE FILEPATH "Python with fontTools and websocket")
set(MENSEKI_ORIGINAL_FONT /usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf CACHE FILEPATH
    "The face the embedded one is cut from (Debian: fonts-ipafont-gothic)")
option(MENSEKI_CUT_FONT "Carry the cut-down face; OFF carries the original file unchanged" ON)
if(MENSEKI_CUT_FONT)
  set(MENSEKI_EMBEDDED_FONT "${PROJECT_SOURCE_DIR}/data/web/menseki-gothic-p.ttf")
else()
  set(MENSEKI_EMBEDDED_FONT "${MENSEKI_ORIGINAL_FONT}")
endif()

# Test programs run under node (tests/web/node-run.js), as CTest's emulator.
set(CMAKE_CROSSCOMPILING_EMULATOR node ${PROJECT_SOURCE_DIR}/tests/web/node-run.js)

# The site (build-web/site/) and its zip: the page, Qt's loader, the program,
# the manifest, the service worker, the icons and every licence. Qt's source
# folder gives Qt's licences. Deferred to the end of the tree, where the
# program's target and the application id exist.
function(menseki_add_web_site)
  set(MENSEKI_QT_SOURCE "" CACHE PATH "Debian's qt6-base source that Qt for WebAssembly was built from")
  set(stage ${CMAKE_BINARY_DIR}/web)
  set(icons)
  foreach(size 180 192 512)
    add_custom_command(OUTPUT ${stage}/icon-${size}.png
      COMMAND rsvg-convert -w ${size} -h ${size} -o ${stage}/icon-${size}.png
              ${PROJECT_SOURCE_DIR}/data/${MENSEKI_APP_ID}.svg
      DEPENDS ${PROJECT_SOURCE_DIR}/data/${MENSEKI_APP_ID}.svg)
    list(APPEND icons ${stage}/icon-${size}.png)
  endforeach()
  configure_file(${PROJECT_SOURCE_DIR}/data/web/manifest.webmanifest.in ${stage}/manifest.webmanifest @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/data/web/FONT.txt.in ${stage}/FONT.txt @ONLY)
  # The page's own scripts beside the program (index.html loads them).
  set(page_scripts contract.js layer.js)
  list(TRANSFORM page_scripts PREPEND ${PROJECT_SOURCE_DIR}/data/web/ OUTPUT_VARIABLE page_script_files)
  list(JOIN page_scripts "," page_script_names)  # one argument of the command line
  # The program's site with its zip; the tests' build of the program and the
  # benchmark's baseline get sites of the same making.
  foreach(program menseki menseki_inspected bench_web_bare)
    set(MENSEKI_WEB_PROGRAM ${program})
    configure_file(${PROJECT_SOURCE_DIR}/data/web/index.html.in ${stage}/${program}/index.html @ONLY)
    if(program STREQUAL "menseki")
      set(target web_site)
      set(site ${CMAKE_BINARY_DIR}/site)
      set(zip ${CMAKE_BINARY_DIR}/menseki-${PROJECT_VERSION}-web.zip)
    elseif(program STREQUAL "menseki_inspected")
      set(target web_test_site)
      set(site ${CMAKE_BINARY_DIR}/test-site)
      set(zip "")
    else()
      set(target ${program}_site)
      set(site ${CMAKE_BINARY_DIR}/${program}-site)
      set(zip "")
    endif()
    add_custom_target(${target}
      COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DSTAGE=${stage}
              -DPROGRAM=$<TARGET_FILE:${program}> -DQT_PREFIX=${QT6_INSTALL_PREFIX} -DQT_SOURCE=${MENSEKI_QT_SOURCE}
              -DFONT=${MENSEKI_EMBEDDED_FONT} -DAPP_ID=${MENSEKI_APP_ID} -DVERSION=${PROJECT_VERSION}
              -DPAGE_SCRIPTS=${page_script_names} -DSITE=${site} -DZIP=${zip} -P ${PROJECT_SOURCE_DIR}/cmake/website.cmake
      DEPENDS ${program} ${icons} ${PROJECT_SOURCE_DIR}/data/web/sw.js.in ${PROJECT_SOURCE_DIR}/cmake/website.cmake
              ${PROJECT_SOURCE_DIR}/data/web/index.html.in ${page_script_files}
      COMMENT "Writing the site of ${program}")
  endforeach()
endfunction()
cmake_language(DEFER CALL menseki_add_web_site)
