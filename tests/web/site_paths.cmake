# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# No file of the site names a folder of this machine (cmake -P, from CTest):
# neither the source tree nor the folder Qt for WebAssembly was built in. The
# one exception is Qt's own install prefix, which a static Qt keeps for
# QLibraryInfo and never opens.
#   cmake -DSITE=… -DFOLDERS=a;b -P site_paths.cmake
file(GLOB_RECURSE files "${SITE}/*")
if(NOT files)
  message(FATAL_ERROR "${SITE} holds no file")
endif()
set(named "")
foreach(f IN LISTS files)
  file(STRINGS "${f}" lines)
  list(FILTER lines EXCLUDE REGEX "^\\.qt_prfxpath=")
  foreach(folder IN LISTS FOLDERS)
    foreach(line IN LISTS lines)
      string(FIND "${line}" "${folder}" at)
      if(at GREATER -1)
        list(APPEND named "${f} names ${folder}")
        break()
      endif()
    endforeach()
  endforeach()
endforeach()
if(named)
  list(JOIN named "\n" named)
  message(FATAL_ERROR "${named}")
endif()
list(LENGTH files count)
message(STATUS "${count} files, none naming ${FOLDERS}")
