#include "app/program.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QIcon>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    application.setApplicationName(u"Brenmoor"_s);
    application.setOrganizationName(u"Halvorix"_s);
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(BRENMOOR_APP_ID));
    application.setWindowIcon(QIcon(u":/icons/brenmoor.png"_s));
    platform::substituteDesignFonts();
    TProgram program;
    // The help window may outlive the main window; closing the main window still ends the run.
    application.setQuitOnLastWindowClosed(false);
    QObject::connect(&program.Form1, &TForm1::closed, &application, &QApplication::quit);
    program.Form1.show();
    return application.exec();
}
