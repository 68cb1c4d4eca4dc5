// Starts the program on exercise page 1.
#include "firstpaint.h"
#include "fonts.h"
#include "navigator.h"
#include "random.h"

#include <QApplication>

int main(int, char **argv) {
    // The program takes no command line; Qt sees the program name alone.
    int qtArgc = 1;
    QApplication::setStyle(QStringLiteral("Fusion"));  // draws the buttons' own colours on every desktop
    toolkit::FontConfigurationLoader fontConfiguration;  // meanwhile, on another thread
    QApplication app(qtArgc, argv);
    fontConfiguration.wait();
    // Windows and controls without a font of their own (message boxes, the
    // browser window) use the layouts' default, and no other face is loaded.
    QApplication::setFont(toolkit::layoutFont(toolkit::defaultFontSpec()));
    // Between leaving one main window and showing the next none is open; the
    // navigator decides when the program ends.
    app.setQuitOnLastWindowClosed(false);

    pages::ClockRandom random;
    shell::Navigator navigator(random);
    navigator.start();
    toolkit::reportFirstPaint(navigator.mainWindow());
    return app.exec();
}
