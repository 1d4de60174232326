#include "platform/widgets/shadowlabel.h"

#include "platform/widgets/accessible.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

// A child widget that fills no background lets its parent show through. It reads as the text
// it draws, which no widget class of Qt's would tell.
TShadowLabel::TShadowLabel(const QString &text, QWidget *parent) : QWidget(parent), Text(text) {
    describeAccessibly(this, [this] {
        return AccessibleText{.name = Text, .role = QAccessible::StaticText, .focusable = false};
    });
}

void TShadowLabel::setText(const QString &text) {
    Text = text;
    update();
}

void TShadowLabel::setAlignment(Qt::Alignment alignment) {
    Alignment = alignment;
    update();
}

void TShadowLabel::setTextColor(const QColor &color) {
    TextColor = color;
    update();
}

void TShadowLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setFont(font());
    // The text keeps the label's box; the shadow is the same text moved down and right.
    const QRect box = rect().adjusted(0, 0, -ShadowSize, -ShadowSize);
    const int flags = static_cast<int>(Alignment) | Qt::TextSingleLine;
    painter.setPen(ShadowColor);
    painter.drawText(box.translated(ShadowSize, ShadowSize), flags, Text);
    painter.setPen(TextColor);
    painter.drawText(box, flags, Text);
}

void TShadowLabel::mousePressEvent(QMouseEvent *event) {
    event->accept();
    emit mouseDown();
}

void TShadowLabel::mouseReleaseEvent(QMouseEvent *event) {
    event->accept();
    emit mouseUp();
}

} // namespace platform
