// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The xAPI words the record uses, shared by the recorder and its readers.
#pragma once

#include <QLatin1StringView>
#include <QString>

namespace record {

inline constexpr QLatin1StringView kAttempted("http://adlnet.gov/expapi/verbs/attempted");
inline constexpr QLatin1StringView kAnswered("http://adlnet.gov/expapi/verbs/answered");
inline constexpr QLatin1StringView kViewed("http://id.tincanapi.com/verb/viewed");
inline constexpr QLatin1StringView kCompleted("http://adlnet.gov/expapi/verbs/completed");

// Every activity and extension IRI starts with this (MENSEKI_RECORD_BASE).
QString activityBase();

// Extension IRIs under the base.
QString lengthsExtension();      // context: the dimension boxes' texts
QString rightAreaExtension();    // result: the computed area's text
QString contentTypeExtension();  // context of viewed: "hint" or "result"
QString visitExtension();        // context: the visit's UUID, when the registration is the launch's

}  // namespace record
