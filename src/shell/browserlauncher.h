// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Opens home-page browser windows from the browser plugin, loaded when first wanted.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QWidget;
class BrowserFactory;

class BrowserLauncher : public QObject {
    Q_OBJECT
public:
    explicit BrowserLauncher(QObject *parent = nullptr);

    // Creates and shows a new browser window beside `beside` that opens
    // `address`. Loads the plugin the first time. Without the plugin, hands
    // the address to the user's default browser where the platform has one
    // for it (Windows) and returns nullptr. On failure shows a Japanese
    // message over `beside` and returns nullptr; the caller's window stays usable.
    QWidget *open(const QString &address, QWidget *beside);

    // Loads the plugin and starts its web engine soon, without opening
    // anything, because a click looks likely (the pointer or the focus has
    // reached the home-page button); the click then no longer waits for them.
    // A failure stays silent here; the click tries again and reports it.
    void prepare();

private:
    // The plugin's factory, loaded now if need be; on failure nullptr, with
    // what went wrong in `errors`.
    BrowserFactory *factory(QStringList &errors);
    void placeBeside(QWidget *window, QWidget *beside);
    static void showFailure(QWidget *parent, const QString &details);

    BrowserFactory *factory_ = nullptr;
    bool preparing_ = false;
    QList<QPointer<QWidget>> opened_;  // for stepping each new window off the last
};
