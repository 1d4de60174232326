#include "platform/dialog.h"

namespace platform {

TDialogWindow::TDialogWindow(const QString &caption, int clientWidth, int clientHeight,
                             BorderStyle border, QWidget *parent)
    : QDialog(parent) {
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

} // namespace platform
