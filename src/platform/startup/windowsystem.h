#pragma once

#include <QByteArray>

#include <vector>

namespace platform {

// The window system Qt is to show the game on, where the user did not choose one
// (QT_QPA_PLATFORM or -platform): X11 wherever an X server is reachable, XWayland on a Wayland
// desktop included, since only there does the game place its windows itself (the window where it
// was left, the splash and the dialogs over it); Wayland itself where there is no X server, where
// the compositor places every window. Empty: let Qt decide.
QByteArray chosenWindowSystem(bool userChose, bool haveX11, bool haveWayland);

// The program's arguments with the chosen window system added, for QApplication, which keeps
// referring to them for as long as it lives. The choice goes on the command line, not into the
// environment, so that programs the game starts (a web browser) choose their own.
class TWindowSystemArguments {
  public:
    TWindowSystemArguments(int argc, char **argv);

    int &count() { return argc; }
    char **values() { return argv.data(); }

  private:
    QByteArray option{"-platform"};
    QByteArray chosen;
    std::vector<char *> argv;
    int argc = 0;
};

// Qt's Wayland plugin can stay stuck in its teardown after the last window has gone (in
// ~QWaylandDisplay), so that the game's process outlives its window. Once everything of the
// game is saved and destroyed, a run on Wayland ends the process without that teardown.
void endRun(int exitCode);

} // namespace platform
