#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The signing path: with a throwaway code-signing certificate made here
# (openssl, its key under a password) named by the settings, CPack packs the
# Windows packages again into SCRATCH_DIR, and osslsigncode must accept the
# signatures of the zip's menseki.exe, of the MSI and of the menseki.exe
# inside it (the same file as the zip's), and refuse that program with one
# byte changed, and the build tree's menseki.exe, which is never signed.
# Usage: signing.sh BUILD_DIR SCRATCH_DIR PACKAGE_NAME UNSIGNED_EXE
set -euo pipefail
build=$1 scratch=$2 name=$3 unsigned=$4
. "$(dirname "$0")/windows.bash"

rm -rf "$scratch"
mkdir -p "$scratch/zip" "$scratch/msi"
cd "$scratch"
echo "throwaway password $$" > password.txt
openssl req -x509 -newkey rsa:3072 -sha256 -days 2 -subj "/CN=menseki test signing" \
  -addext "keyUsage=critical,digitalSignature" -addext "extendedKeyUsage=codeSigning" \
  -keyout key.pem -out cert.pem -passout file:password.txt 2> openssl.log ||
  { cat openssl.log; fail "openssl could not make the certificate"; }

env -u MENSEKI_SIGN_TIMESTAMP MENSEKI_SIGN_CERT="$scratch/cert.pem" MENSEKI_SIGN_KEY="$scratch/key.pem" \
  MENSEKI_SIGN_PASSWORD_FILE="$scratch/password.txt" \
  cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" > cpack.log 2>&1 ||
  { cat cpack.log; fail "cpack could not build the signed packages"; }
(cd zip && cmake -E tar xf "$scratch/out/$name.zip")
msiextract -C msi "$scratch/out/$name.msi" > msiextract.log 2>&1 ||
  { cat msiextract.log; fail "msiextract could not read the signed MSI"; }
inner="$(find msi -name menseki.exe)"
[ -n "$inner" ] || fail "the signed MSI holds no menseki.exe"

verify() {  # FILE: osslsigncode's verdict on FILE's signature, trusting the throwaway certificate
  osslsigncode verify -CAfile "$scratch/cert.pem" -in "$1" > verify.log 2>&1
}
for file in "zip/$name/menseki.exe" "out/$name.msi" "$inner"; do
  verify "$file" || { cat verify.log; fail "osslsigncode does not accept the signature of $file"; }
  grep -m1 'Subject:.*menseki test signing' verify.log > /dev/null || { cat verify.log; fail "$file is not signed by the throwaway certificate"; }
  echo "signed and accepted: $file"
done
cmp -s "zip/$name/menseki.exe" "$inner" || fail "the zip and the MSI carry different signed programs"
# One byte changed in the signed program breaks its signature.
cp "zip/$name/menseki.exe" tampered.exe
size=$(stat -c %s tampered.exe)
printf '\x5a' | dd of=tampered.exe bs=1 seek=$((size / 2)) conv=notrunc status=none
cmp -s tampered.exe "zip/$name/menseki.exe" && printf '\x5b' | dd of=tampered.exe bs=1 seek=$((size / 2)) conv=notrunc status=none
if verify tampered.exe; then
  fail "osslsigncode accepts the signed menseki.exe with one byte changed"
fi
echo "refused, as it should be: the signed menseki.exe with one byte changed"
if verify "$unsigned"; then
  fail "osslsigncode accepts the unsigned $unsigned"
fi
echo "refused, as it should be: the unsigned $unsigned"
