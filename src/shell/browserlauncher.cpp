// Placeholder until the browser plugin arrives: the home-page button opens nothing.
#include "browserlauncher.h"

BrowserLauncher::BrowserLauncher(QObject *parent) : QObject(parent) {}

QWidget *BrowserLauncher::open(const QString &, QWidget *) { return nullptr; }

BrowserFactory *BrowserLauncher::factory(QWidget *) { return factory_; }
