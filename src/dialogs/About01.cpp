#include "dialogs/About01.h"

#include "platform/bevel.h"

#include <QLabel>

namespace {

QLabel *label(QWidget *parent, const QRect &bounds, const QString &text, const QFont &font,
              Qt::Alignment alignment) {
    auto *control = platform::placed(new QLabel(text, parent), bounds);
    control->setTextFormat(Qt::PlainText);
    control->setAlignment(alignment);
    control->setFont(font);
    platform::setTextColor(*control, Qt::black);
    return control;
}

QFont arial(int pixelSize) {
    QFont font(u"Arial"_qs);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

Taboutform::Taboutform(QWidget *parent)
    : platform::TDialogWindow(u"О программе"_qs, 275, 188, platform::BorderStyle::Dialog, parent) {
    platform::setBackColor(*this, platform::clSilver);
    Bevelabout = new platform::TBevel(this, {0, 0, 273, 145}, platform::BevelStyle::Raised);
    Panelabout = new platform::TCaptionPanel(this, {4, 4, 265, 113}, platform::BevelStyle::Lowered);
    QFont sansSerif(u"MS Sans Serif"_qs);
    sansSerif.setPointSize(8);
    const auto centred = Qt::AlignHCenter | Qt::AlignTop;
    Labelfor = label(Panelabout, {84, 38, 177, 23}, u"Для Windows 95"_qs, sansSerif, centred);
    Labelver = label(Panelabout, {84, 56, 177, 21}, u"Альфа-версия 0.04"_qs, arial(12), centred);

    PanelSecret =
        new platform::TCaptionPanel(this, {4, 152, 265, 45}, platform::BevelStyle::Lowered);
    Labelnewv = label(PanelSecret, {4, 0, 233, 15}, u"Новые версии можно взять в Интернете:"_qs,
                      arial(12), Qt::AlignLeft | Qt::AlignTop);
}

// The start-up splash is joined in with the about box's animation.
void Taboutform::firstshow(int, int, int, int, int) {}
