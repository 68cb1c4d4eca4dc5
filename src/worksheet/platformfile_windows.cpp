// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Standard output on Windows, where it starts in text mode. Qt's files keep
// a replaced file's permissions there, and a broken pipe is an error anyway.
#include "platformfile.h"

#include <fcntl.h>
#include <io.h>
#include <cstdio>

namespace worksheet::platform {

void keepOwnerAndMode(QFileDevice &, const QString &) {}

void reportBrokenPipes() {}

int binaryStandardOutput() {
    const int fd = _fileno(stdout);
    _setmode(fd, _O_BINARY);
    return fd;
}

}  // namespace worksheet::platform
