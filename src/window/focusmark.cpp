/*
 * Fits a hidden overlay around a card on request and paints four nested rings in its margin,
 * leaving the middle unpainted so the card shows through.
 */
#include "window/focusmark.h"

#include <QPainter>

namespace {

const QColor outline(0, 0, 0);
const QColor light(255, 230, 0);

} // namespace

TFocusMark::TFocusMark(QWidget *table) : QWidget(table) {
    setObjectName(QStringLiteral("FocusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void TFocusMark::frame(const QRect &card) {
    setGeometry(card.adjusted(-thickness, -thickness, thickness, thickness));
    show();
    // Sibling widgets created or raised since would otherwise cover the frame.
    raise();
}

void TFocusMark::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const auto ring = [&](int inset, const QColor &colour) {
        painter.setPen(colour);
        painter.setBrush(Qt::NoBrush);
        // An outline drawn one pixel wide reaches one pixel past the rectangle's size, hence the
        // extra -1: at width 79, ring 0 covers columns 0 to 78.
        painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
    };
    ring(0, outline);
    ring(1, light);
    ring(2, light);
    ring(3, outline);
}
