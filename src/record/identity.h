// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Who the record is about, and where the school's record store is.
#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace record {

// An xAPI account: never a name or a mail address.
struct Actor {
    QString homePage;
    QString name;
};

// The account the program was launched with (launch.h), the one the school
// gives in the settings ([actor] homePage and name), or else a random
// pseudonym kept for the device's user (in a browser: for its profile),
// under the homePage urn:menseki:device.
Actor deviceActor();

// The school's record store, from the launch (in a browser, whose page holds
// the key) or from the system-wide settings that IT sets ([lrs] endpoint
// and keyFile, none unless both are given).
struct LrsSettings {
    QUrl endpoint;    // …/xAPI/ : statements go to endpoint + "statements"
    QString keyFile;  // holds "key:secret", or a whole Authorization value
};
std::optional<LrsSettings> systemLrsSettings();

}  // namespace record
