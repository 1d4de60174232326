/*
 * Draws bevels and caption panels and gives controls their designed colours and font.
 * TCaptionPanel leaves its text and outer frame to QLabel, then paints the optional inner bevel on
 * top. Its mouse handlers pass through one ClickTracker, which needs the press before it can
 * report a click at the release.
 */
#include "platform/widgets/bevel.h"

#include "platform/widgets/fonts.h"

#include <QPainter>
#include <qdrawutil.h>

namespace platform {

namespace {

QFrame::Shadow shadowOf(BevelStyle style) {
    return style == BevelStyle::Raised ? QFrame::Raised : QFrame::Sunken;
}

} // namespace

TBevel::TBevel(QWidget *parent, const QRect &bounds, BevelStyle style) : QFrame(parent) {
    setFrameShape(QFrame::Box);
    setFrameShadow(shadowOf(style));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(bounds);
    // Created before or after its controls, it is painted beneath them.
    lower();
}

TCaptionPanel::TCaptionPanel(QWidget *parent, const QRect &bounds, BevelStyle style)
    : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::Panel);
    setFrameShadow(shadowOf(style));
    setAutoFillBackground(true);
    setGeometry(bounds);
}

// Sets three roles because widget classes differ in which one they letter with.
void setTextColor(QWidget &control, const QColor &color) {
    QPalette colours = control.palette();
    colours.setColor(QPalette::WindowText, color);
    colours.setColor(QPalette::Text, color);
    colours.setColor(QPalette::ButtonText, color);
    control.setPalette(colours);
}

void setBackColor(QWidget &control, const QColor &color) {
    QPalette colours = control.palette();
    colours.setColor(QPalette::Window, color);
    colours.setColor(QPalette::Base, color);
    control.setPalette(colours);
    control.setAutoFillBackground(true);
}

void TCaptionPanel::setInnerBevel(BevelStyle style, int borderWidth) {
    innerBevel = style;
    // With a frame of 1 and a border of 2, the inner line lies 3 pixels in. QLabel counts its
    // margins from inside the frame, so a margin of 3 starts the text area at pixel 4, just past
    // that line.
    innerInset = frameWidth() + borderWidth;
    const int room = innerInset + 1 - frameWidth();
    setContentsMargins(room, room, room, room);
    update();
}

void TCaptionPanel::paintEvent(QPaintEvent *event) {
    QLabel::paintEvent(event);
    if (!innerBevel)
        return;
    QPainter painter(this);
    qDrawShadePanel(&painter,
                    rect().marginsRemoved({innerInset, innerInset, innerInset, innerInset}),
                    palette(), *innerBevel == BevelStyle::Lowered, 1);
}

void TCaptionPanel::mousePressEvent(QMouseEvent *event) {
    clicks.press(event);
}

void TCaptionPanel::mouseReleaseEvent(QMouseEvent *event) {
    if (clicks.release(event, rect()))
        emit clicked(this);
}

// The size is set on top of the family list and style hint from designFont(), which sets no size
// itself.
void setDesignFont(QWidget &control, const QString &family, int pointSize) {
    QFont font = designFont(family);
    font.setPointSize(pointSize);
    control.setFont(font);
}

} // namespace platform
