# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows Installer package, run by CPack's External generator once it has
# staged the Windows install (the files of the zip): a WiX source written from
# exactly those files, built by wixl (msitools) for x64, then signed when a
# certificate is named (signing.cmake).
#
# Per machine, into Program Files\menseki; a Start-menu shortcut 面積ドリル
# with the program's icon; under installed programs the name, the publisher,
# the version and the icon. The upgrade code stays the same from version to
# version, so a newer MSI replaces the older installation in place and an
# older one is refused. wixl 0.101 writes its tables without a code page and
# drops every text that is not ASCII, so the Japanese texts are set afterwards
# by msibuild (msitools), with the tables in Japanese code page 932.
#
# The school's learning record store: the public properties LRS_ENDPOINT and
# LRS_KEY_FILE (the path of the file that holds the key, never the key) go
# into the system-wide settings that the program reads through QSettings,
# HKLM\Software\menseki\menseki, group lrs (a subkey), values endpoint and
# keyFile; only when both are given, else nothing is written. The condition
# holds for the uninstall too (REMOVE=ALL): a component whose condition fails
# is left as it is, and the uninstall would leave the settings behind. wixl
# knows no component conditions, so msibuild sets that one too.

set(stage "${CPACK_TEMPORARY_DIRECTORY}")
set(version "${CPACK_PACKAGE_VERSION}")
set(upgrade "${CPACK_MENSEKI_UPGRADE_CODE}")
set(msi "${CPACK_TOPLEVEL_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.msi")
set(wxs "${CPACK_TOPLEVEL_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.wxs")

# What the installer shows, in Japanese and English.
set(product_name "面積ドリル (menseki)")
set(shortcut_name "面積ドリル")
set(shortcut_description "図形の面積の練習 / Area drill for elementary-school pupils")
set(newer_installed "この版より新しい面積ドリルがすでに入っています。 A newer version of menseki is already installed.")

# Identifiers and GUIDs that follow from the file's place, the same in
# every version, as Windows Installer wants of a component.
function(menseki_wix_ids rel id_var guid_var)
  string(MAKE_C_IDENTIFIER "${rel}" id)
  set(${id_var} "${id}" PARENT_SCOPE)
  string(UUID guid NAMESPACE "${upgrade}" NAME "component ${rel}" TYPE SHA1 UPPER)
  set(${guid_var} "${guid}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${stage}" "${stage}/*")
list(SORT files)
if(NOT files)
  message(FATAL_ERROR "Nothing staged in ${stage}")
endif()

# The folders' elements, inner ones within outer ones, each with its files.
function(menseki_wix_folder rel indent out_var)
  set(xml "")
  foreach(file IN LISTS files)
    cmake_path(GET file PARENT_PATH parent)
    if(NOT parent STREQUAL rel)
      continue()
    endif()
    menseki_wix_ids("${file}" id guid)
    string(APPEND xml "${indent}<Component Id=\"c_${id}\" Guid=\"${guid}\" Win64=\"yes\">\n"
                      "${indent}  <File Id=\"f_${id}\" Source=\"${file}\" KeyPath=\"yes\"/>\n"
                      "${indent}</Component>\n")
    set_property(GLOBAL APPEND PROPERTY menseki_components "c_${id}")
  endforeach()
  set(subfolders "")
  foreach(file IN LISTS files)
    string(FIND "${file}" "/" slash)
    if(rel STREQUAL "")
      set(inside "${file}")
    else()
      string(LENGTH "${rel}/" length)
      string(SUBSTRING "${file}" 0 ${length} head)
      if(NOT head STREQUAL "${rel}/")
        continue()
      endif()
      string(SUBSTRING "${file}" ${length} -1 inside)
    endif()
    string(FIND "${inside}" "/" slash)
    if(slash GREATER 0)
      string(SUBSTRING "${inside}" 0 ${slash} name)
      list(APPEND subfolders "${name}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES subfolders)
  foreach(name IN LISTS subfolders)
    if(rel STREQUAL "")
      set(sub "${name}")
    else()
      set(sub "${rel}/${name}")
    endif()
    menseki_wix_ids("${sub}" id guid)
    menseki_wix_folder("${sub}" "${indent}  " inner)
    string(APPEND xml "${indent}<Directory Id=\"d_${id}\" Name=\"${name}\">\n${inner}${indent}</Directory>\n")
  endforeach()
  set(${out_var} "${xml}" PARENT_SCOPE)
endfunction()
menseki_wix_folder("" "          " folders)
get_property(components GLOBAL PROPERTY menseki_components)
set(refs "")
foreach(component IN LISTS components ITEMS shortcut lrs)
  string(APPEND refs "      <ComponentRef Id=\"${component}\"/>\n")
endforeach()

# wixl reads files by paths relative to the folder it runs in: the staged files'.
set(icon "${CPACK_MENSEKI_ICON}")
cmake_path(RELATIVE_PATH icon BASE_DIRECTORY "${stage}")
string(UUID product NAMESPACE "${upgrade}" NAME "product ${version}" TYPE SHA1 UPPER)
string(UUID shortcut_guid NAMESPACE "${upgrade}" NAME "component shortcut" TYPE SHA1 UPPER)
string(UUID lrs_guid NAMESPACE "${upgrade}" NAME "component lrs" TYPE SHA1 UPPER)
file(WRITE "${wxs}" "<?xml version=\"1.0\" encoding=\"utf-8\"?>
<Wix xmlns=\"http://schemas.microsoft.com/wix/2006/wi\">
  <Product Id=\"${product}\" Name=\"menseki\" Language=\"1041\" Version=\"${version}\"
           Manufacturer=\"${CPACK_PACKAGE_VENDOR}\" UpgradeCode=\"${upgrade}\">
    <Package InstallerVersion=\"500\" Compressed=\"yes\" InstallScope=\"perMachine\"
             Comments=\"${CPACK_PACKAGE_DESCRIPTION_SUMMARY}\"/>
    <MajorUpgrade DowngradeErrorMessage=\"A newer version of menseki is already installed.\"/>
    <Media Id=\"1\" Cabinet=\"menseki.cab\" EmbedCab=\"yes\"/>
    <Icon Id=\"menseki.ico\" SourceFile=\"${icon}\"/>
    <Property Id=\"ARPPRODUCTICON\" Value=\"menseki.ico\"/>
    <Property Id=\"ARPURLINFOABOUT\" Value=\"${CPACK_PACKAGE_HOMEPAGE_URL}\"/>
    <Property Id=\"ARPNOMODIFY\" Value=\"1\"/>
    <Directory Id=\"TARGETDIR\" Name=\"SourceDir\">
      <Directory Id=\"ProgramFiles64Folder\">
        <Directory Id=\"INSTALLDIR\" Name=\"menseki\">
${folders}          <Component Id=\"lrs\" Guid=\"${lrs_guid}\" Win64=\"yes\">
            <RegistryKey Root=\"HKLM\" Key=\"Software\\menseki\\menseki\\lrs\">
              <RegistryValue Name=\"endpoint\" Type=\"string\" Value=\"[LRS_ENDPOINT]\" KeyPath=\"yes\"/>
              <RegistryValue Name=\"keyFile\" Type=\"string\" Value=\"[LRS_KEY_FILE]\"/>
            </RegistryKey>
          </Component>
        </Directory>
      </Directory>
      <Directory Id=\"ProgramMenuFolder\">
        <Component Id=\"shortcut\" Guid=\"${shortcut_guid}\" Win64=\"yes\">
          <Shortcut Id=\"StartMenu\" Name=\"menseki\" Target=\"[INSTALLDIR]menseki.exe\"
                    WorkingDirectory=\"INSTALLDIR\" Icon=\"menseki.ico\"/>
          <RegistryValue Root=\"HKLM\" Key=\"Software\\menseki\" Name=\"StartMenuShortcut\" Type=\"integer\"
                         Value=\"1\" KeyPath=\"yes\"/>
        </Component>
      </Directory>
    </Directory>
    <Feature Id=\"Complete\" Level=\"1\">
${refs}    </Feature>
  </Product>
</Wix>
")

file(REMOVE "${msi}")
execute_process(COMMAND "${CPACK_MENSEKI_WIXL}" -a x64 -o "${msi}" "${wxs}" WORKING_DIRECTORY "${stage}"
                RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(failed)
  message(FATAL_ERROR "wixl failed:\n${output}")
endif()
# The tables in code page 932, then the Japanese texts; the summary in the
# same language (wixl writes 1033 there). The store's properties join the
# secure ones that wixl lists, so that a deployment that installs with
# raised rights passes them on.
cmake_path(GET CPACK_MENSEKI_MSIBUILD PARENT_PATH msitools)
find_program(msiinfo msiinfo HINTS "${msitools}" REQUIRED)
execute_process(COMMAND "${msiinfo}" export "${msi}" Property OUTPUT_VARIABLE properties COMMAND_ERROR_IS_FATAL ANY)
if(properties MATCHES "\nSecureCustomProperties\t([^\r\n]*)")
  set(secure "${CMAKE_MATCH_1};LRS_ENDPOINT;LRS_KEY_FILE")
else()
  message(FATAL_ERROR "wixl wrote no SecureCustomProperties")
endif()
set(codepage "${CPACK_TOPLEVEL_DIRECTORY}/_ForceCodepage.idt")
file(WRITE "${codepage}" "\r\n\r\n932\t_ForceCodepage\r\n")
execute_process(
  COMMAND "${CPACK_MENSEKI_MSIBUILD}" "${msi}" -i "${codepage}"
          -q "UPDATE `Property` SET `Value` = '${product_name}' WHERE `Property` = 'ProductName'"
          -q "UPDATE `Shortcut` SET `Name` = 'MENSEKI|${shortcut_name}', `Description` = '${shortcut_description}' WHERE `Shortcut` = 'StartMenu'"
          -q "UPDATE `LaunchCondition` SET `Description` = '${newer_installed}' WHERE `Condition` = 'NOT WIX_DOWNGRADE_DETECTED'"
          -q "UPDATE `Component` SET `Condition` = '(LRS_ENDPOINT AND LRS_KEY_FILE) OR REMOVE~=\"ALL\"' WHERE `Component` = 'lrs'"
          -q "UPDATE `Property` SET `Value` = '${secure}' WHERE `Property` = 'SecureCustomProperties'"
          -s "menseki ${version}" "${CPACK_PACKAGE_VENDOR}" "x64;1041"
  RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(failed)
  message(FATAL_ERROR "msibuild failed:\n${output}")
endif()

include("${CPACK_MENSEKI_SIGNING}")
menseki_sign("${CPACK_MENSEKI_OSSLSIGNCODE}" "${msi}" "${product_name}" "${CPACK_PACKAGE_HOMEPAGE_URL}")
set(CPACK_EXTERNAL_BUILT_PACKAGES "${msi}")
