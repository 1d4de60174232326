/*
 * Gives buttons a standard picture, taken from the widget style where it has one. Otherwise
 * drawnPicture() paints a small tick, cross or question mark on a transparent square. Either way
 * the button shows it at the same icon size.
 */
#include "platform/widgets/buttonpicture.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

constexpr int side = 16;

QIcon drawnPicture(QStyle::StandardPixmap kind) {
    QPixmap picture(side, side);
    // A new pixmap holds undefined pixels, so it is cleared before anything is drawn.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
    case QStyle::SP_DialogOkButton: {
        painter.setPen(QPen(QColor(0, 128, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath tick;
        tick.moveTo(3, 8.5);
        tick.lineTo(6.5, 12);
        tick.lineTo(13, 4);
        painter.drawPath(tick);
        break;
    }
    case QStyle::SP_DialogCancelButton:
        painter.setPen(QPen(QColor(192, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(4, 4), QPointF(12, 12));
        painter.drawLine(QPointF(12, 4), QPointF(4, 12));
        break;
    // Any kind other than OK and Cancel ends up here and gets the question mark.
    default: {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 160));
        painter.drawEllipse(QRectF(1, 1, 14, 14));
        QFont font = painter.font();
        font.setBold(true);
        // Sized in pixels, not points, so the sign fits the disc whatever the screen's resolution.
        font.setPixelSize(12);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRect(0, 0, side, side), Qt::AlignCenter, u"?"_s);
        break;
    }
    }
    return QIcon(picture);
}

} // namespace

QIcon standardButtonPicture(const QStyle &style, QStyle::StandardPixmap kind) {
    const QIcon icon = style.standardIcon(kind);
    return icon.isNull() ? drawnPicture(kind) : icon;
}

void setButtonPicture(QAbstractButton &button, QStyle::StandardPixmap kind) {
    button.setIcon(standardButtonPicture(*button.style(), kind));
    button.setIconSize({side, side});
}

} // namespace platform
