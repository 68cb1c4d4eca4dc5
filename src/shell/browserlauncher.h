// Opens home-page browser windows from the browser plugin, loaded on first use.
#pragma once

#include <QObject>
#include <QString>

class QWidget;
class BrowserFactory;

class BrowserLauncher : public QObject {
    Q_OBJECT
public:
    explicit BrowserLauncher(QObject *parent = nullptr);

    // Creates and shows a new browser window beside `beside` that opens
    // `address`. Loads the plugin the first time. On failure shows a Japanese
    // message over `beside` and returns nullptr; the caller's window stays usable.
    QWidget *open(const QString &address, QWidget *beside);

private:
    BrowserFactory *factory(QWidget *messageParent);
    BrowserFactory *factory_ = nullptr;
};
