#include "dialogs/Smena.h"

#include "platform/bevel.h"
#include "table/packtexts.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

using platform::placed;

// The chooser sizes and places its frame and buttons by the size of the backs when it is shown;
// until then they wait at the places they take for the first back highlighted.
TFormsmena::TFormsmena(QWidget *parent)
    : platform::TDialogWindow(u"Выбор рубашки"_s, 195, 84, platform::BorderStyle::Dialog, parent) {
    setObjectName(u"Formsmena"_s);
    Bevel1 = platform::named(new platform::TBevel(this, {1, 1, 77, 102}), u"Bevel1"_s);
    BitBtn1 = placed(new QPushButton(u"OK"_s, this), u"BitBtn1"_s, {10, 210, 213, 26});
    BitBtn1->setDefault(true);
    BitBtn2 = placed(new QPushButton(u"Отмена"_s, this), u"BitBtn2"_s, {241, 210, 213, 26});
}

platform::TextTable TFormsmena::textTable() {
    using platform::textStep;
    return {
        textStep(41, packtext::deckCaption, static_cast<QWidget *>(this), &QWidget::setWindowTitle),
        textStep(42, packtext::deckOk, static_cast<QAbstractButton *>(BitBtn1),
                 &QAbstractButton::setText),
        textStep(43, packtext::deckCancel, static_cast<QAbstractButton *>(BitBtn2),
                 &QAbstractButton::setText)};
}

QPoint centerwindow(const QRect &owner, QSize size, QSize screen, int margin) {
    // Integer division truncates toward zero, as the centring wants for negative differences.
    const int x = owner.left() + (owner.width() - size.width()) / 2;
    const int y = owner.top() + (owner.height() - size.height()) / 2;
    return keeponscreen({x, y}, size, screen, margin);
}

namespace {

int keepInside(int position, int extent, int screenExtent, int margin) {
    if (position < margin)
        return margin;
    if (position + extent + margin > screenExtent)
        return screenExtent - extent - margin;
    return position;
}

} // namespace

QPoint keeponscreen(QPoint at, QSize size, QSize screen, int margin) {
    return {keepInside(at.x(), size.width(), screen.width(), margin),
            keepInside(at.y(), size.height(), screen.height(), margin)};
}
