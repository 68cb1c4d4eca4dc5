# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Which per-platform source each part of the program is built with: the one
# place that tells the platforms apart. Each concern has a header and one
# source per way of doing it, <concern>_<way>.cpp beside the header, where
# "none" is the do-nothing fallback.

# The platform of this build.
#   web      a browser tab (Qt for WebAssembly)
#   windows  Windows
#   linux    Linux and the BSDs: an X11 or a Wayland desktop, or no display
#   other    any other system (macOS): POSIX, the rest done by nothing
if(EMSCRIPTEN)
  set(MENSEKI_PLATFORM web)
elseif(WIN32)
  set(MENSEKI_PLATFORM windows)
elseif(UNIX AND NOT APPLE)
  set(MENSEKI_PLATFORM linux)
else()
  set(MENSEKI_PLATFORM other)
endif()

# What the platform has, each ON where it is found. A way that needs one
# (fontconfig, xcb) is replaced by its "none" when it is turned OFF, and the
# suite still passes.
if(MENSEKI_PLATFORM STREQUAL linux)
  find_package(PkgConfig)
  if(PKG_CONFIG_FOUND)
    pkg_check_modules(FONTCONFIG IMPORTED_TARGET fontconfig)
    pkg_check_modules(XCB IMPORTED_TARGET xcb)
  endif()
endif()
option(MENSEKI_WITH_FONTCONFIG "Read fontconfig's configuration ahead of Qt while the program starts"
       "${FONTCONFIG_FOUND}")
option(MENSEKI_WITH_XCB "Keep browser windows out of the X11 task bar" "${XCB_FOUND}")
if(MENSEKI_WITH_FONTCONFIG AND NOT TARGET PkgConfig::FONTCONFIG)
  message(FATAL_ERROR "MENSEKI_WITH_FONTCONFIG needs fontconfig and pkg-config (Debian: libfontconfig-dev)")
endif()
if(MENSEKI_WITH_XCB AND NOT TARGET PkgConfig::XCB)
  message(FATAL_ERROR "MENSEKI_WITH_XCB needs libxcb and pkg-config (Debian: libxcb1-dev)")
endif()
if(MENSEKI_WITH_FONTCONFIG)
  find_package(Threads REQUIRED)  # fontconfig is read on a thread of its own
endif()

# The table: a concern, then its way on web, windows, linux and other.
#   fontconfiguration  (toolkit) fontconfig's configuration read ahead of Qt;
#                      the browser gets the face the program carries
#   frameend           (toolkit) when the frame painted now has been handed
#                      over: a browser takes it at the end of the task
#   pagescale          (toolkit) the page's canvas scaled to a main window,
#                      and the scale as the screen's factor
#   desktopsession     (shell) main windows that draw their own frame on a
#                      Wayland session; whether there is a desktop at all
#   platformfile       (worksheet) a replaced file's owner and mode, broken
#                      pipes, a binary standard output; a browser tab has no
#                      command line, so no worksheet is written there
#   printcommand       (shell) --worksheet: the PDF written; a browser tab
#                      writes none, so the PDF writer is not linked there
#   superuser          (browser) whether the program runs as root
#   taskbar            (browser) browser windows kept out of the X11 task bar
#   taskbarstate       (the browser tests) reading that request back
#   weblayer           (shell) the page's HTML element for each control of
#                      the shown window; "-": nothing to build there
#   browserstore       (record) the record's lines kept in the browser's
#                      IndexedDB; elsewhere the file is the record
#   launch             (record) the launch address's actor, record store and
#                      registration
#   transport          (record) the POST of a statement by the page's fetch;
#                      where Qt Network is (MENSEKI_WITH_NETWORK) it is used
#                      instead, and "none" sends nothing
#   recordpage         (shell) the learning record on the page after 終了;
#                      the desktop has its command line for it
set(_menseki_platform_table
  "fontconfiguration  embedded  none     fontconfig  none"
  "frameend           web       none     none        none"
  "pagescale          web       -        -           -"
  "desktopsession     web       none     wayland     none"
  "platformfile       none      windows  posix       posix"
  "printcommand       none      pdf      pdf         pdf"
  "superuser          none      none     posix       posix"
  "taskbar            none      none     xcb         none"
  "taskbarstate       none      none     xcb         none"
  "weblayer           web       -        -           -"
  "browserstore       web       none     none        none"
  "launch             web       none     none        none"
  "transport          web       none     none        none"
  "recordpage         web       -        -           -"
)
# What a way needs linked beside its source.
set(_menseki_platform_needs_fontconfig PkgConfig::FONTCONFIG Threads::Threads)
set(_menseki_platform_needs_xcb PkgConfig::XCB)
set(_menseki_platform_needs_web Qt6::GuiPrivate)

set(_menseki_platforms web windows linux other)
list(FIND _menseki_platforms "${MENSEKI_PLATFORM}" _menseki_column)
math(EXPR _menseki_column "${_menseki_column} + 1")
foreach(row IN LISTS _menseki_platform_table)
  string(REGEX REPLACE " +" ";" row "${row}")
  list(GET row 0 concern)
  list(GET row ${_menseki_column} way)
  string(TOUPPER "${way}" feature)
  if(DEFINED MENSEKI_WITH_${feature} AND NOT MENSEKI_WITH_${feature})
    set(way none)
  endif()
  # The way each concern is done, for the parts that build more than its source.
  set(MENSEKI_PLATFORM_${concern} ${way})
endforeach()

# menseki_platform_source(<target> <concern>): adds the concern's source for
# this platform, from the calling folder, with what it needs linked.
function(menseki_platform_source target concern)
  set(way ${MENSEKI_PLATFORM_${concern}})
  if(NOT way)
    message(FATAL_ERROR "no row for '${concern}' in cmake/platforms.cmake")
  endif()
  if(way STREQUAL "-")
    return()
  endif()
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${concern}_${way}.cpp)
  target_link_libraries(${target} PRIVATE ${_menseki_platform_needs_${way}})
endfunction()
