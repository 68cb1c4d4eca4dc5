# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The packages, built by `cpack` in the build folder: for Windows a zip,
# elsewhere the Debian package.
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

# Windows: menseki.exe with the DLLs it loads besides Windows' own (Qt's and
# the MinGW runtime's, found by following its imports and those of the
# plugins), the plugins Qt loads from beside it (platforms/qwindows.dll and,
# with Qt Network, the TLS backend tls/qschannelbackend.dll, which leaves the
# certificates to Windows) and the licence, all stripped: a
# folder that starts as it comes, packed as a zip and, from the same staged
# files, as an MSI (cmake/msi.cmake). The program, and the MSI, are signed
# when the environment names a certificate (cmake/signing.cmake).
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME "${MENSEKI_WINDOWS_PACKAGE}")
  if(MENSEKI_WIXL AND MENSEKI_MSIBUILD)
    list(APPEND CPACK_GENERATOR External)
    set(CPACK_EXTERNAL_ENABLE_STAGING ON)
    set(CPACK_EXTERNAL_PACKAGE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/msi.cmake)
    set(CPACK_MENSEKI_WIXL "${MENSEKI_WIXL}")
    set(CPACK_MENSEKI_MSIBUILD "${MENSEKI_MSIBUILD}")
    set(CPACK_MENSEKI_ICON ${PROJECT_SOURCE_DIR}/data/jp.example.menseki.ico)
    # The same for every version: a newer MSI replaces an older one in place.
    set(CPACK_MENSEKI_UPGRADE_CODE E956EFE3-4975-404C-9BD0-1B24898DFD8B)
  else()
    message(STATUS "No wixl or msibuild (Debian: wixl, msitools): the Windows package is a zip alone")
  endif()
  set(CPACK_MENSEKI_OSSLSIGNCODE "${MENSEKI_OSSLSIGNCODE}")
  set(CPACK_MENSEKI_SIGNING ${CMAKE_CURRENT_LIST_DIR}/signing.cmake)
  set(_menseki_plugins Qt6::QWindowsIntegrationPlugin)
  if(MENSEKI_WITH_NETWORK)
    find_package(Qt6 REQUIRED COMPONENTS Network)
    list(APPEND _menseki_plugins Qt6::QSchannelBackendPlugin)
  endif()
  # Each in the folder of its type, as Qt looks for it.
  set(_menseki_plugin_paths "")
  set(_menseki_plugin_files "")
  foreach(plugin IN LISTS _menseki_plugins)
    get_target_property(type ${plugin} QT_PLUGIN_TYPE)
    install(FILES "$<TARGET_FILE:${plugin}>" DESTINATION ${type})
    string(APPEND _menseki_plugin_paths " \"$<TARGET_FILE:${plugin}>\"")
    list(APPEND _menseki_plugin_files "${type}/$<TARGET_FILE_NAME:${plugin}>")
  endforeach()
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
  set(_menseki_install_dlls [[
    # CMake looks the DLLs up by their names in lower case, as Windows
    # ignores case; on a file system that does not, the DLLs' folders are
    # offered under those names, each name taken from the first folder that
    # has it.
    set(lower "@CMAKE_BINARY_DIR@/windows-dll-names")
    file(REMOVE_RECURSE "${lower}")
    file(MAKE_DIRECTORY "${lower}")
    foreach(dir IN ITEMS @MENSEKI_WINDOWS_DLL_DIRS@)
      file(GLOB found "${dir}/*.dll")
      foreach(dll IN LISTS found)
        cmake_path(GET dll FILENAME name)
        string(TOLOWER "${name}" name)
        if(NOT EXISTS "${lower}/${name}")
          file(CREATE_LINK "${dll}" "${lower}/${name}" SYMBOLIC)
        endif()
      endforeach()
    endforeach()
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "@CMAKE_OBJDUMP@")
    file(GET_RUNTIME_DEPENDENCIES
         EXECUTABLES "$<TARGET_FILE:menseki>"
         MODULES @_menseki_plugin_paths@
         DIRECTORIES "${lower}"
         RESOLVED_DEPENDENCIES_VAR resolved
         UNRESOLVED_DEPENDENCIES_VAR windows_own)
    list(JOIN windows_own " " windows_own)
    message(STATUS "Windows' own DLLs: ${windows_own}")
    set(dlls "")
    foreach(dll IN LISTS resolved)
      file(REAL_PATH "${dll}" dll)
      list(APPEND dlls "${dll}")
    endforeach()
    file(INSTALL ${dlls} DESTINATION "${CMAKE_INSTALL_PREFIX}")
    # install(TARGETS) strips the program; the DLLs are stripped here.
    if(CMAKE_INSTALL_DO_STRIP)
      set(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
      foreach(dll IN LISTS dlls)
        cmake_path(GET dll FILENAME name)
        execute_process(COMMAND "@CMAKE_STRIP@" --strip-unneeded "${folder}/${name}" COMMAND_ERROR_IS_FATAL ANY)
      endforeach()
      foreach(plugin IN ITEMS @_menseki_plugin_files@)
        execute_process(COMMAND "@CMAKE_STRIP@" --strip-unneeded "${folder}/${plugin}" COMMAND_ERROR_IS_FATAL ANY)
      endforeach()
    endif()
    # Signed last: any change after it would break the signature.
    include("@CMAKE_CURRENT_LIST_DIR@/signing.cmake")
    menseki_sign("@MENSEKI_OSSLSIGNCODE@" "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/$<TARGET_FILE_NAME:menseki>"
                 "面積ドリル (menseki)" "@MENSEKI_HOME_PAGE@" "@CMAKE_BINARY_DIR@/signed-$<TARGET_FILE_NAME:menseki>")
  ]])
  string(CONFIGURE "${_menseki_install_dlls}" _menseki_install_dlls @ONLY)
  install(CODE "${_menseki_install_dlls}")
  include(CPack)
  return()
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

# The libraries' packages are Debian's to say: dpkg-shlibdeps reads them off
# the binaries (Qt WebEngine's own entry brings in its QtWebEngineProcess,
# libqt6webenginecore6-bin). Beside them, what no binary links: the Japanese
# Gothic face every page is drawn in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-ipafont-gothic)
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
