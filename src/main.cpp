#include "table/program.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    application.setApplicationName(u"Brenmoor"_qs);
    application.setOrganizationName(u"Halvorix"_qs);
    application.setWindowIcon(QIcon(u":/icons/brenmoor.png"_qs));
    TProgram program;
    program.Form1.show();
    return application.exec();
}
