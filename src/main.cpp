#include "table/program.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    application.setApplicationName(u"Brenmoor"_qs);
    application.setOrganizationName(u"Halvorix"_qs);
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(BRENMOOR_APP_ID));
    application.setWindowIcon(QIcon(u":/icons/brenmoor.png"_qs));
    TProgram program;
    // The help window may outlive the main window; closing the main window still ends the run.
    application.setQuitOnLastWindowClosed(false);
    QObject::connect(&program.Form1, &TForm1::closed, &application, &QApplication::quit);
    program.Form1.show();
    return application.exec();
}
