// The browser plugin's entry point, loaded by the shell with QPluginLoader.
#include "browserplugin.h"

#include "browserwindow.h"

namespace browser {

QWidget *BrowserPlugin::createBrowser(const QString &startingAddress) {
    auto *window = new BrowserWindow;
    window->setStartingAddress(startingAddress);
    return window;
}

}  // namespace browser
