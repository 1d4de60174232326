/*
 * Picks the Qt platform plugin before the application object exists, passes it on as command-line
 * arguments, and ends a Wayland run early at exit.
 */
#include "platform/startup/windowsystem.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

bool userChoseWindowSystem(int argc, char **argv) {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return true;
    for (int at = 1; at < argc; ++at)
        if (std::strcmp(argv[at], "-platform") == 0 || std::strcmp(argv[at], "--platform") == 0)
            return true;
    return false;
}

} // namespace

QByteArray chosenWindowSystem(bool userChose, bool haveX11, bool haveWayland) {
    if (userChose)
        return {};
    if (haveX11)
        return QByteArrayLiteral("xcb");
    if (haveWayland)
        return QByteArrayLiteral("wayland");
    return {};
}

TWindowSystemArguments::TWindowSystemArguments(int argc, char **argv)
    : chosen(chosenWindowSystem(userChoseWindowSystem(argc, argv),
                                !qEnvironmentVariableIsEmpty("DISPLAY"),
                                !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))),
      argv(argv, argv + argc) {
    // The pair goes right after the program name: {"game", "x"} becomes {"game", "-platform",
    // "xcb", "x"}. The pointers lead into this object's own byte arrays, so it must outlive their
    // use.
    if (!chosen.isEmpty() && !this->argv.empty())
        this->argv.insert(this->argv.begin() + 1, {option.data(), chosen.data()});
    // Counted before the closing null is added, so that argc leaves it out and argv[argc] is null.
    this->argc = static_cast<int>(this->argv.size());
    this->argv.push_back(nullptr);
}

void endRun(int exitCode) {
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return;
    // _Exit runs no destructors or exit handlers and need not flush stdio, so buffered output is
    // written first.
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

} // namespace platform
