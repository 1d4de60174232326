/*
 * Builds fixed-size dialogs and finds the help topic for the control in focus. The topic is looked
 * up from that control outwards, then opened in the help file of the application object given to
 * `setHelpProvider`. Only its address is kept, so it must outlive any help call.
 */
#include "platform/dialog.h"

#include "platform/application.h"
#include "platform/help.h"

namespace platform {

TDialogWindow::TDialogWindow(const QString &caption, int clientWidth, int clientHeight,
                             BorderStyle border, QWidget *parent)
    : QDialog(parent) {
    // `CustomizeWindowHint` turns the default decorations off, leaving the title and close button
    // named here.
    Qt::WindowFlags flags =
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (border == BorderStyle::ToolWindow)
        flags |= Qt::Tool;
    setWindowFlags(flags);
    setWindowTitle(caption);
    setClientSize(clientWidth, clientHeight);
}

void TDialogWindow::setClientSize(int width, int height) {
    setFixedSize(width, height);
}

QSize TDialogWindow::outerSize() const {
    return frameGeometry().size();
}

void TDialogWindow::setHelpContext(const QWidget *control, int context) {
    controlContexts.insert(control, context);
}

int TDialogWindow::helpContextOf(const QWidget *control) const {
    // With no control, as when nothing has the focus, the loop is skipped and the window's topic
    // is returned.
    for (; control && control != this; control = control->parentWidget())
        if (const auto found = controlContexts.constFind(control); found != controlContexts.cend())
            return *found;
    return HelpContext;
}

void TDialogWindow::setHelpProvider(const TApplication &application) {
    helpProvider = &application;
}

void TDialogWindow::showHelp(int context) const {
    if (helpProvider)
        helpContext(helpProvider->HelpFile, context);
}

void TDialogWindow::showFocusedHelp() const {
    showHelp(helpContextOf(focusWidget()));
}

} // namespace platform
