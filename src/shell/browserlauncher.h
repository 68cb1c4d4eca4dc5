// Opens home-page browser windows from the browser plugin, loaded on first use.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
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
    void placeBeside(QWidget *window, QWidget *beside);
    static void showFailure(QWidget *parent, const QString &details);

    BrowserFactory *factory_ = nullptr;
    QList<QPointer<QWidget>> opened_;  // for stepping each new window off the last
};
