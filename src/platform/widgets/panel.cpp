#include "platform/widgets/panel.h"

#include <QApplication>
#include <QMouseEvent>
#include <utility>

namespace platform {

TPanel::TPanel(QWidget *parent) : QFrame(parent) {
    setAutoFillBackground(true);
}

void TPanel::setColor(const QColor &color) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, color);
    setPalette(colours);
}

void TPanel::markWhole() {
    // Qt marks the area of a control shown or hidden in one piece, and books nothing more
    // inside an area already marked. An empty sheet over the panel, shown and hidden at once,
    // marks the panel without anything of its own to paint.
    if (!sheet) {
        sheet = new QWidget(this);
        sheet->hide();
        sheet->setAttribute(Qt::WA_TransparentForMouseEvents);
        sheet->setFocusPolicy(Qt::NoFocus);
    }
    if (!isVisible())
        return;
    sheet->setGeometry(rect());
    sheet->show();
    sheet->hide();
}

void TPanel::beginChanges(const QWidgetList &controls) {
    QWidgetList hidden;
    for (QWidget *control : controls)
        if (control->isHidden())
            hidden.append(control);
    // Hiding and showing the panel shows every control on it again: worth it for several.
    changing = changing ||
               (hidden.size() > 1 && isVisible() && !isAncestorOf(QApplication::focusWidget()));
    if (changing)
        hide();
    else
        markWhole();
    for (QWidget *control : hidden)
        control->show();
}

void TPanel::endChanges() {
    if (std::exchange(changing, false))
        show();
}

void TPanel::mousePressEvent(QMouseEvent *event) {
    clicks.press(event);
}

void TPanel::mouseReleaseEvent(QMouseEvent *event) {
    if (clicks.release(event, rect()))
        emit clicked(this);
}

} // namespace platform
