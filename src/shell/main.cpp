// Starts the program on exercise page 1.
#include "firstpaint.h"
#include "navigator.h"
#include "random.h"

#include <QApplication>

int main(int, char **argv) {
    // The program takes no command line; Qt sees the program name alone.
    int qtArgc = 1;
    QApplication::setStyle(QStringLiteral("Fusion"));  // draws the buttons' own colours on every desktop
    QApplication app(qtArgc, argv);
    // Between leaving one main window and showing the next none is open; the
    // navigator decides when the program ends.
    app.setQuitOnLastWindowClosed(false);

    pages::ClockRandom random;
    shell::Navigator navigator(random);
    navigator.start();
    toolkit::reportFirstPaint(navigator.mainWindow());
    return app.exec();
}
