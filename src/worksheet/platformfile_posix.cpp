// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Owners, modes, broken pipes and standard output on POSIX systems.
#include "platformfile.h"

#include <QFile>
#include <QFileDevice>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace worksheet::platform {

void keepOwnerAndMode(QFileDevice &replacement, const QString &existing) {
    struct stat old {};
    const int fd = replacement.handle();
    if (fd < 0 || ::stat(QFile::encodeName(existing).constData(), &old) != 0)
        return;
    // Only root may give a file away; anyone may give it a group of their own.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0)
        (void)::fchown(fd, uid_t(-1), old.st_gid);
    // After the owner: a change of owner clears the set-user-ID bit.
    (void)::fchmod(fd, old.st_mode & 07777);
}

void reportBrokenPipes() { std::signal(SIGPIPE, SIG_IGN); }

int binaryStandardOutput() { return STDOUT_FILENO; }

}  // namespace worksheet::platform
