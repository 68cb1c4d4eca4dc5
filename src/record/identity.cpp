// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The actor and the record store's address from the launch, else from
// QSettings: the user's settings over the system's for the actor, the
// system's alone for the store.
#include "identity.h"

#include "launch.h"

#include <QSettings>
#include <QUuid>

namespace record {

namespace {

const QString kOrganisation = QStringLiteral("menseki");
const QString kApplication = QStringLiteral("menseki");

}  // namespace

Actor deviceActor() {
    if (launch().actor)
        return *launch().actor;
    QSettings settings(QSettings::UserScope, kOrganisation, kApplication);
    const QString homePage = settings.value(QStringLiteral("actor/homePage")).toString();
    const QString name = settings.value(QStringLiteral("actor/name")).toString();
    if (!homePage.isEmpty() && !name.isEmpty())
        return {homePage, name};
    QString pseudonym = settings.value(QStringLiteral("record/pseudonym")).toString();
    if (pseudonym.isEmpty()) {
        pseudonym = QUuid::createUuid().toString(QUuid::WithoutBraces);
        settings.setValue(QStringLiteral("record/pseudonym"), pseudonym);
    }
    return {QStringLiteral("urn:menseki:device"), pseudonym};
}

std::optional<LrsSettings> systemLrsSettings() {
    if (!launch().endpoint.isEmpty())
        return LrsSettings{launch().endpoint, {}};
    QSettings settings(QSettings::SystemScope, kOrganisation, kApplication);
    LrsSettings lrs{QUrl(settings.value(QStringLiteral("lrs/endpoint")).toString()),
                    settings.value(QStringLiteral("lrs/keyFile")).toString()};
    if (!lrs.endpoint.isValid() || lrs.endpoint.isEmpty() || lrs.keyFile.isEmpty())
        return std::nullopt;
    return lrs;
}

}  // namespace record
