// The floor of the start-up benchmark: the least a Qt Widgets game could start with, a main
// window with a menu bar and a status bar, at the game's default size and nothing else. What
// the game takes beyond this is the game's own.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    QMenu *file = window.menuBar()->addMenu(u"&File"_s);
    file->addAction(u"E&xit"_s, &application, &QApplication::quit);
    window.menuBar()->addMenu(u"&Game"_s)->addAction(u"&New game"_s);
    window.statusBar()->showMessage(u"Score"_s);
    window.resize(730, 440);
    window.show();
    return application.exec();
}
