# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Authenticode signing of the Windows package's program and MSI with
# osslsigncode, when the environment names a certificate and its key (never
# the tree or the build's cache, so that neither is kept with the build):
#   MENSEKI_SIGN_CERT           the certificate (chain), PEM or DER
#   MENSEKI_SIGN_KEY            its private key
#   MENSEKI_SIGN_PASSWORD_FILE  a file holding the key's password, if it has one
#   MENSEKI_SIGN_TIMESTAMP      an RFC 3161 time-stamping server's address, if one is to be asked
# Without the first two nothing is signed.

# menseki_sign(<osslsigncode> <file> <description> <url> [<kept>]): signs <file>
# in place. With <kept>, the signed file is kept there, and a file of the
# same content, signed with the same certificate, gets that very signature
# again: the zip and the MSI, staged one after the other, carry the same
# signed program even when a time-stamping server dates each signature.
function(menseki_sign osslsigncode file description url)
  if(NOT DEFINED ENV{MENSEKI_SIGN_CERT} OR NOT DEFINED ENV{MENSEKI_SIGN_KEY})
    return()
  endif()
  set(kept "${ARGV4}")
  if(kept)
    file(SHA256 "${file}" unsigned)
    file(SHA256 "$ENV{MENSEKI_SIGN_CERT}" certificate)
    set(stamp "${unsigned} ${certificate} $ENV{MENSEKI_SIGN_TIMESTAMP}")
    if(EXISTS "${kept}" AND EXISTS "${kept}.stamp")
      file(READ "${kept}.stamp" kept_stamp)
      if(kept_stamp STREQUAL stamp)
        file(COPY_FILE "${kept}" "${file}")
        message(STATUS "Signed ${file} (as before)")
        return()
      endif()
    endif()
  endif()
  if(NOT osslsigncode)
    message(FATAL_ERROR "MENSEKI_SIGN_CERT is set, but osslsigncode is not installed (Debian: osslsigncode)")
  endif()
  set(command "${osslsigncode}" sign -certs "$ENV{MENSEKI_SIGN_CERT}" -key "$ENV{MENSEKI_SIGN_KEY}"
              -h sha256 -n "${description}" -i "${url}")
  if(DEFINED ENV{MENSEKI_SIGN_PASSWORD_FILE})
    list(APPEND command -readpass "$ENV{MENSEKI_SIGN_PASSWORD_FILE}")
  endif()
  if(DEFINED ENV{MENSEKI_SIGN_TIMESTAMP})
    list(APPEND command -ts "$ENV{MENSEKI_SIGN_TIMESTAMP}")
  endif()
  file(REMOVE "${file}.signed")
  execute_process(COMMAND ${command} -in "${file}" -out "${file}.signed"
                  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE failed)
  if(failed)
    file(REMOVE "${file}.signed")
    message(FATAL_ERROR "osslsigncode could not sign ${file}:\n${output}")
  endif()
  file(RENAME "${file}.signed" "${file}")
  if(kept)
    file(COPY_FILE "${file}" "${kept}")
    file(WRITE "${kept}.stamp" "${stamp}")
  endif()
  message(STATUS "Signed ${file}")
endfunction()
