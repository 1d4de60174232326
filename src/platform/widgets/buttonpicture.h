#pragma once

#include <QStyle>

class QAbstractButton;

namespace platform {

// The picture of a standard button as the style draws it: OK a check mark, Cancel a cross,
// Help the help sign. A style without one gets a small picture of our own drawing.
QIcon standardButtonPicture(const QStyle &style, QStyle::StandardPixmap kind);

// Puts the standard picture of `kind` on the button, before its text.
void setButtonPicture(QAbstractButton &button, QStyle::StandardPixmap kind);

} // namespace platform
