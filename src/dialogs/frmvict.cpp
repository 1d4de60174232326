#include "dialogs/frmvict.h"

#include "platform/bevel.h"

#include <QLabel>

namespace {

QLabel *lettering(QWidget *parent, const QRect &bounds, const QString &text, int pixelSize) {
    auto *label = platform::placed(new QLabel(text, parent), bounds);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    QFont font(u"Times New Roman"_qs);
    font.setBold(true);
    font.setPixelSize(pixelSize);
    label->setFont(font);
    platform::setTextColor(*label, platform::clNavy);
    return label;
}

} // namespace

TFormVict::TFormVict(QWidget *parent)
    : platform::TDialogWindow(u" "_qs, 353, 108, platform::BorderStyle::Dialog, parent) {
    platform::setDesignFont(*this, u"MS Sans Serif"_qs, 8);
    platform::setBackColor(*this, platform::clSilver);
    Bevel1 = new platform::TBevel(this, {4, 4, 345, 101});
    Bevel2 = new platform::TBevel(this, {8, 8, 337, 61}, platform::BevelStyle::Raised);
    RxLabel1 = lettering(this, {12, 12, 329, 53}, u"Поздравляю!"_qs, 37);
    Bevel3 = new platform::TBevel(this, {8, 72, 337, 29}, platform::BevelStyle::Raised);
    Bevel3->hide();
    RxLabel3 = lettering(this, {8, 72, 337, 29}, u"Ваш результат один из лучших!"_qs, 19);
}
