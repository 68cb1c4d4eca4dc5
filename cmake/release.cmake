# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The release, as the newest entry of data/changelog gives it (read with
# Debian's dpkg-parsechangelog): MENSEKI_VERSION, MENSEKI_RELEASE_TIMESTAMP
# (seconds since 1970) and MENSEKI_RELEASE_DATE (YYYY-MM-DD, in UTC); and
# compression for the documentation. Included before project(), which takes
# its version from here.

set(MENSEKI_CHANGELOG "${CMAKE_CURRENT_LIST_DIR}/../data/changelog")
cmake_path(NORMAL_PATH MENSEKI_CHANGELOG)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${MENSEKI_CHANGELOG}")
find_program(MENSEKI_DPKG_PARSECHANGELOG dpkg-parsechangelog)
if(NOT MENSEKI_DPKG_PARSECHANGELOG)
  message(FATAL_ERROR "dpkg-parsechangelog not found (Debian: dpkg-dev)")
endif()
foreach(field Version Timestamp)
  execute_process(COMMAND "${MENSEKI_DPKG_PARSECHANGELOG}" -l "${MENSEKI_CHANGELOG}" -S ${field}
                  OUTPUT_VARIABLE _menseki_${field} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endforeach()
set(MENSEKI_VERSION "${_menseki_Version}")
set(MENSEKI_RELEASE_TIMESTAMP "${_menseki_Timestamp}")
execute_process(COMMAND date -u -d "@${MENSEKI_RELEASE_TIMESTAMP}" +%F
                OUTPUT_VARIABLE MENSEKI_RELEASE_DATE OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

# menseki_gzip(<input> <output>): compressed as Debian wants it, at the
# highest level and without a time stamp, so the result stays the same.
function(menseki_gzip input output)
  execute_process(COMMAND gzip -9nc INPUT_FILE "${input}" OUTPUT_FILE "${output}"
                  COMMAND_ERROR_IS_FATAL ANY)
endfunction()
