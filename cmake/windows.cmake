# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Windows: where the program's files lie, where the DLLs it loads come from,
# and, when it is cross-built, how the build tree's programs run under Wine.

# The program sits at the top of its folder, beside its DLLs and platforms/;
# the packages are named after that folder.
set(CMAKE_INSTALL_BINDIR .)
set(MENSEKI_WINDOWS_PACKAGE "${PROJECT_NAME}-${PROJECT_VERSION}-windows-x64")

# Stripping a Windows binary writes the time into its header, unless
# SOURCE_DATE_EPOCH gives another: the release's time, so that every install
# of a release (the zip's, the MSI's) holds the same bytes.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(_menseki_epoch "$ENV{SOURCE_DATE_EPOCH}")
else()
  set(_menseki_epoch "${MENSEKI_RELEASE_TIMESTAMP}")
endif()
install(CODE "set(ENV{SOURCE_DATE_EPOCH} ${_menseki_epoch})")

# The folders of the DLLs a program of this build loads besides Windows' own:
# Qt's, and the MinGW runtime's (libstdc++, libgcc_s, winpthread), which lie
# in the cross compiler's own folders.
set(MENSEKI_WINDOWS_DLL_DIRS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
if(MINGW)
  foreach(dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    file(REAL_PATH "${path}" path)
    cmake_path(GET path PARENT_PATH dir)
    list(APPEND MENSEKI_WINDOWS_DLL_DIRS "${dir}")
  endforeach()
endif()
list(REMOVE_DUPLICATES MENSEKI_WINDOWS_DLL_DIRS)

# The tools of the MSI (wixl, and msibuild of msitools) and of signing.
find_program(MENSEKI_WIXL wixl)
find_program(MENSEKI_MSIBUILD msibuild)
find_program(MENSEKI_OSSLSIGNCODE osslsigncode)

# Cross-built, the emulator (scripts/wine-run.sh) runs the tests. As given, it
# offers a program Windows' DLLs alone: MENSEKI_WINE runs the unpacked
# packages so. The build tree's programs also find Qt's and the runtime's
# DLLs, and the offscreen platform, which on Windows reads fonts only from one
# folder, finds the Japanese Gothic face there.
if(CMAKE_CROSSCOMPILING AND CMAKE_CROSSCOMPILING_EMULATOR)
  set(MENSEKI_WINE "${CMAKE_CROSSCOMPILING_EMULATOR}")
  find_file(MENSEKI_IPA_FONT ipagp.ttf PATHS /usr/share/fonts/opentype/ipafont-gothic NO_CMAKE_FIND_ROOT_PATH)
  if(NOT MENSEKI_IPA_FONT)
    message(FATAL_ERROR "ipagp.ttf not found (Debian: fonts-ipafont-gothic)")
  endif()
  cmake_path(GET MENSEKI_IPA_FONT PARENT_PATH _menseki_font_dir)
  list(JOIN MENSEKI_WINDOWS_DLL_DIRS ":" _menseki_dll_dirs)
  set(CMAKE_CROSSCOMPILING_EMULATOR
      ${CMAKE_COMMAND} -E env "MENSEKI_WINE_DLL_DIRS=${_menseki_dll_dirs}" "QT_QPA_FONTDIR=Z:${_menseki_font_dir}"
      ${MENSEKI_WINE})
endif()
