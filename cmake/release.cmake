# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The release: its date from the newest entry of data/changelog, whose
# version must be the project's; and compression for the documentation.

set(MENSEKI_CHANGELOG "${PROJECT_SOURCE_DIR}/data/changelog")
set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${MENSEKI_CHANGELOG}")
file(STRINGS "${MENSEKI_CHANGELOG}" _menseki_changelog_top LIMIT_COUNT 1)
if(NOT _menseki_changelog_top MATCHES "^menseki \\(([^)]+)\\) ")
  message(FATAL_ERROR "data/changelog does not begin with a 'menseki (VERSION) ...' entry")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "data/changelog's newest entry is ${CMAKE_MATCH_1}, the project is ${PROJECT_VERSION}: "
                      "add an entry for ${PROJECT_VERSION}")
endif()
file(STRINGS "${MENSEKI_CHANGELOG}" _menseki_changelog_dates REGEX "^ -- .*>  ")
list(GET _menseki_changelog_dates 0 _menseki_changelog_date)
if(NOT _menseki_changelog_date MATCHES ">  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "no date in the newest entry of data/changelog: ${_menseki_changelog_date}")
endif()
set(_menseki_day "${CMAKE_MATCH_1}")
set(_menseki_year "${CMAKE_MATCH_3}")
set(_menseki_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND _menseki_months "${CMAKE_MATCH_2}" _menseki_month)
if(_menseki_month EQUAL -1)
  message(FATAL_ERROR "no month in the newest entry of data/changelog: ${_menseki_changelog_date}")
endif()
math(EXPR _menseki_month "${_menseki_month} + 1")
if(_menseki_month LESS 10)
  string(PREPEND _menseki_month 0)
endif()
string(LENGTH "${_menseki_day}" _menseki_day_digits)
if(_menseki_day_digits EQUAL 1)
  string(PREPEND _menseki_day 0)
endif()
# YYYY-MM-DD, for the metainfo and the manual page.
set(MENSEKI_RELEASE_DATE "${_menseki_year}-${_menseki_month}-${_menseki_day}")

# menseki_gzip(<input> <output>): compressed as Debian wants it, at the
# highest level and without a time stamp, so the result stays the same.
function(menseki_gzip input output)
  execute_process(COMMAND gzip -9nc INPUT_FILE "${input}" OUTPUT_FILE "${output}"
                  COMMAND_ERROR_IS_FATAL ANY)
endfunction()
