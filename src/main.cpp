#include "table/program.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    application.setApplicationName(u"Brenmoor"_qs);
    application.setOrganizationName(u"Halvorix"_qs);
    TProgram program;
    program.Form1.show();
    return application.exec();
}
