#include "app/program.h"
#include "platform/startup/startupwork.h"
#include "platform/startup/windowsystem.h"
#include "platform/widgets/fonts.h"
#include "records/storelayout.h"

#include <QApplication>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[]) {
    platform::TStartupWork startupWork(u":/icons/brenmoor.png"_s);
    platform::TWindowSystemArguments arguments(argc, argv);
    QApplication application(arguments.count(), arguments.values());
    startupWork.applicationMade();
    application.setApplicationName(records::productName);
    application.setOrganizationName(records::makerName);
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(BRENMOOR_APP_ID));
    platform::substituteDesignFonts();
    int exitCode = 0;
    {
        TProgram program;
        // Every window takes the icon when it is first shown.
        QApplication::setWindowIcon(startupWork.windowIcon());
        // The help window may outlive the main window; closing the main window still ends the run.
        application.setQuitOnLastWindowClosed(false);
        QObject::connect(&program.Form1, &TForm1::closed, &application, &QApplication::quit);
        program.Form1.show();
        exitCode = application.exec();
    }
    platform::endRun(exitCode);
    return exitCode;
}
