#include "dialogs/frmvict.h"

#include "platform/bevel.h"
#include "table/packtexts.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

QLabel *lettering(QWidget *parent, const QString &name, const QRect &bounds, const QString &text,
                  int pixelSize) {
    auto *label = platform::placed(new QLabel(text, parent), name, bounds);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    QFont font(u"Times New Roman"_s);
    font.setBold(true);
    font.setPixelSize(pixelSize);
    label->setFont(font);
    platform::setTextColor(*label, platform::clNavy);
    return label;
}

} // namespace

TFormVict::TFormVict(QWidget *parent)
    : platform::TDialogWindow(u" "_s, 353, 108, platform::BorderStyle::Dialog, parent) {
    platform::setDesignFont(*this, u"MS Sans Serif"_s, 8);
    platform::setBackColor(*this, platform::clSilver);
    setObjectName(u"FormVict"_s);
    using platform::named;
    Bevel1 = named(new platform::TBevel(this, {4, 4, 345, 101}), u"Bevel1"_s);
    Bevel2 = named(new platform::TBevel(this, {8, 8, 337, 61}, platform::BevelStyle::Raised),
                   u"Bevel2"_s);
    RxLabel1 = lettering(this, u"RxLabel1"_s, {12, 12, 329, 53}, u"Поздравляю!"_s, 37);
    Bevel3 = named(new platform::TBevel(this, {8, 72, 337, 29}, platform::BevelStyle::Raised),
                   u"Bevel3"_s);
    Bevel3->hide();
    RxLabel3 =
        lettering(this, u"RxLabel3"_s, {8, 72, 337, 29}, u"Ваш результат один из лучших!"_s, 19);
}

platform::TextTable TFormVict::textTable() {
    using platform::textStep;
    return {textStep(44, packtext::victoryUpperLine, RxLabel1, &QLabel::setText),
            textStep(45, packtext::victoryLowerLine, RxLabel3, &QLabel::setText)};
}
