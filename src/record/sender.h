// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sending the record to the school's learning record store.
#pragma once

#include "identity.h"

#include <QObject>

#include <chrono>
#include <memory>

namespace record {

class Store;

// Sends each statement of `store` that has not gone yet to the record store
// that `lrs` names, in order, one after another, and each new one as it is
// appended: from now until the object is destroyed. A statement the store
// refuses is reported once and passed over; on any other error the same
// statement is tried again after `retry`, then after twice as long, up to
// a minute. Null, with `error` set and said (warnOfSending), when the
// settings cannot be used or the build has no network.
std::unique_ptr<QObject> startSending(Store &store, const LrsSettings &lrs, std::chrono::milliseconds retry,
                                      QString *error);

}  // namespace record
