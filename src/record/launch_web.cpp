// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The launch address's parameters, as the page took them and checked them
// (index.html): the actor's account alone, the record store's address and
// the registration, each empty when not given.
#include "launch.h"

#include <emscripten/val.h>

#include <string>

namespace record {

namespace {

QString given(const emscripten::val &parameters, const char *name) {
    return QString::fromStdString(parameters[name].as<std::string>());
}

Launch fromPage() {
    const emscripten::val parameters = emscripten::val::global("mensekiLaunch")();
    Launch launched{.actor = {}, .endpoint = QUrl(given(parameters, "endpoint")),
                    .registration = given(parameters, "registration").toLower()};
    if (const QString homePage = given(parameters, "homePage"); !homePage.isEmpty())
        launched.actor = Actor{homePage, given(parameters, "name")};
    return launched;
}

}  // namespace

const Launch &launch() {
    static const Launch launched = fromPage();
    return launched;
}

}  // namespace record
