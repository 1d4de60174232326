#include "platform/widgets/dialog.h"

#include "platform/core/placement.h"
#include "platform/widgets/application.h"
#include "platform/widgets/help.h"
#include "platform/widgets/screen.h"

#include <QKeyEvent>

namespace platform {

TDialogWindow::TDialogWindow(const QString &caption, int clientWidth, int clientHeight,
                             BorderStyle border, QWidget *parent)
    : QDialog(parent) {
    Qt::WindowFlags flags = closeBoxOnly;
    if (border == BorderStyle::ToolWindow)
        flags |= Qt::Tool;
    setWindowFlags(flags);
    setWindowModality(Qt::WindowModal);
    setWindowTitle(caption);
    setClientSize(clientWidth, clientHeight);
}

void TDialogWindow::setClientSize(int width, int height) {
    setFixedSize(width, height);
}

// While the window manager builds a frame, it can read back as the frame window's first, tiny
// size around the client area (right and bottom sides far below zero) or as one larger than the
// window. Such a frame says nothing: the same test the outer rectangle of any window passes.
QMargins TDialogWindow::framedBy() const {
    const QMargins frame = platform::windowFrame(*this);
    return plausibleFrame(frame, size()) ? frame : QMargins();
}

QMargins TDialogWindow::expectedFrame() const {
    if (windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    if (const QMargins frame = framedBy(); !frame.isNull())
        return frame;
    const QWidget *owner = parentWidget();
    if (!owner)
        return {};
    // The window manager decorates the program's windows alike, but gives a window that cannot
    // be resized no grip along its bottom edge: that edge is as thin as the sides.
    QMargins frame = platform::windowFrame(*owner->window());
    frame.setBottom(frame.left());
    return frame;
}

QSize TDialogWindow::outerSize() const {
    return size().grownBy(expectedFrame());
}

void TDialogWindow::placeBy(std::function<QPoint(QSize)> rule) {
    placedSize = outerSize();
    moveFrameTo(rule(placedSize));
    placement = framedBy().isNull() ? std::move(rule) : nullptr;
}

// Qt puts a window it has not made yet, or one that is framed, where its frame is to stand. A
// window made already but not framed now (the about box after the borderless splash) it would
// place by its client area, as if its last frame, none, still held: the client area goes where
// the frame it is to get leaves it.
void TDialogWindow::moveFrameTo(QPoint at) {
    if (!testAttribute(Qt::WA_WState_Created) || !framedBy().isNull()) {
        move(at);
        return;
    }
    const QMargins frame = expectedFrame();
    setGeometry(QRect(at + QPoint(frame.left(), frame.top()), size()));
}

void TDialogWindow::placeOver(const QRect &owner) {
    placeBy([owner](QSize outer) { return centerwindow(owner, outer, screenSize()); });
}

// The window manager reports the frame with the moves and resizes that framing brings.
bool TDialogWindow::event(QEvent *event) {
    const bool handled = QDialog::event(event);
    if (placement && (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                      event->type() == QEvent::Show)) {
        if (!framedBy().isNull()) {
            const auto rule = std::exchange(placement, nullptr);
            if (outerSize() != placedSize)
                move(rule(outerSize()));
        }
    }
    if (event->type() == QEvent::Hide)
        placement = nullptr;
    return handled;
}

void TDialogWindow::setHelpContext(const QWidget *control, int context) {
    controlContexts.insert(control, context);
}

int TDialogWindow::helpContextOf(const QWidget *control) const {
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

void TDialogWindow::ensureBuilt() {
    if (std::exchange(built, true))
        return;
    createControls();
    controlTexts.controlsMade();
}

void TDialogWindow::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        showFocusedHelp();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace platform
