// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What writing a PDF asks of the system beyond what Qt's files do.
#pragma once

class QFileDevice;
class QString;

namespace worksheet::platform {

// Gives `replacement`, a new file that is to take the place of the file at
// `existing`, that file's owner, group and permission bits, as far as the
// system allows.
void keepOwnerAndMode(QFileDevice &replacement, const QString &existing);

// A write into a pipe that no one reads any more fails with an error, which
// the writer reports, rather than ending the program there and then.
void reportBrokenPipes();

// Standard output's descriptor, ready for binary data.
int binaryStandardOutput();

}  // namespace worksheet::platform
