// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A window's _NET_WM_STATE as an X11 window manager reads it.
#include "taskbarstate.h"

#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>

namespace testing {

namespace {

// The atoms of the window's _NET_WM_STATE, by name.
QStringList netWmState(xcb_connection_t *c, QWidget *window) {
    const char kState[] = "_NET_WM_STATE";
    // The 1 asks for the atom only if it already exists, and sizeof minus 1 leaves out the
    // terminating null. On a display where nobody has made the atom, the reply holds atom 0, the
    // next request fails and the list stays empty.
    xcb_intern_atom_reply_t *state = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof kState - 1, kState), nullptr);
    if (!state)
        return {};
    // The length counts 32-bit units, so at most 64 atoms are read.
    xcb_get_property_reply_t *property = xcb_get_property_reply(
        c, xcb_get_property(c, 0, xcb_window_t(window->winId()), state->atom, XCB_ATOM_ATOM, 0, 64), nullptr);
    std::free(state);
    QStringList names;
    if (property) {
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(property));
        // The value's length is in bytes: 8 bytes make 2 atoms.
        for (int i = 0; i < xcb_get_property_value_length(property) / int(sizeof(xcb_atom_t)); ++i) {
            xcb_get_atom_name_reply_t *name = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atoms[i]), nullptr);
            if (name) {
                // The name has no terminating null, so its length goes along.
                names << QString::fromLatin1(xcb_get_atom_name_name(name), xcb_get_atom_name_name_length(name));
                std::free(name);
            }
        }
        std::free(property);
    }
    return names;
}

}  // namespace

std::optional<int> skipTaskBarCount(QWidget *window) {
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return std::nullopt;
    // A missing hint gives 0, unlike nothing, and a doubled one gives 2.
    return int(netWmState(x11->connection(), window).count(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")));
}

}  // namespace testing
