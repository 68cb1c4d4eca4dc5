// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program was launched with for its record (launch_*.cpp): in a
// browser the launch address's parameters (endpoint, actor, registration,
// as the xAPI launch has them), which the page takes out of the address and
// holds only for the tab's life. Elsewhere nothing: the settings say it.
#pragma once

#include "identity.h"

#include <optional>

namespace record {

struct Launch {
    std::optional<Actor> actor;  // only an account; an actor without one is refused
    QUrl endpoint;               // …/xAPI/, or empty
    QString registration;        // a UUID, or empty
};
const Launch &launch();

}  // namespace record
