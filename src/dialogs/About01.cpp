#include "dialogs/About01.h"

#include "platform/bevel.h"
#include "table/main_form.h"
#include "table/packtexts.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

QLabel *label(QWidget *parent, const QString &name, const QRect &bounds, const QString &text,
              const QFont &font, Qt::Alignment alignment) {
    auto *control = platform::placed(new QLabel(text, parent), name, bounds);
    control->setTextFormat(Qt::PlainText);
    control->setAlignment(alignment);
    control->setFont(font);
    platform::setTextColor(*control, Qt::black);
    return control;
}

QFont arial(int pixelSize) {
    QFont font(u"Arial"_s);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

Taboutform::Taboutform(QWidget *parent)
    : platform::TDialogWindow(u"О программе"_s, 275, 188, platform::BorderStyle::Dialog, parent) {
    setObjectName(u"aboutform"_s);
    platform::setBackColor(*this, platform::clSilver);
    Bevelabout =
        platform::named(new platform::TBevel(this, {0, 0, 273, 145}, platform::BevelStyle::Raised),
                        u"Bevelabout"_s);
    Panelabout = platform::named(
        new platform::TCaptionPanel(this, {4, 4, 265, 113}, platform::BevelStyle::Lowered),
        u"Panelabout"_s);
    QFont sansSerif(u"MS Sans Serif"_s);
    sansSerif.setPointSize(8);
    const auto centred = Qt::AlignHCenter | Qt::AlignTop;
    Labelfor = label(Panelabout, u"Labelfor"_s, {84, 38, 177, 23}, u"Для Windows 95"_s, sansSerif,
                     centred);
    Labelver = label(Panelabout, u"Labelver"_s, {84, 56, 177, 21}, u"Альфа-версия 0.04"_s,
                     arial(12), centred);

    PanelSecret = platform::named(
        new platform::TCaptionPanel(this, {4, 152, 265, 45}, platform::BevelStyle::Lowered),
        u"PanelSecret"_s);
    // Across the whole panel: the English text is wider than the designed 233 pixels.
    Labelnewv =
        label(PanelSecret, u"Labelnewv"_s, {4, 0, 257, 15},
              u"Новые версии можно взять в Интернете:"_s, arial(12), Qt::AlignLeft | Qt::AlignTop);
}

platform::TextTable Taboutform::textTable() {
    using platform::textStep;
    return {textStep(19, packtext::aboutCaption, static_cast<QWidget *>(this),
                     &QWidget::setWindowTitle),
            textStep(20, packtext::aboutPlatform, Labelfor, &QLabel::setText),
            textStep(21, packtext::aboutVersion, Labelver, &QLabel::setText),
            textStep(22, packtext::aboutNewVersions, Labelnewv, &QLabel::setText)};
}

// The start-up splash is joined in with the about box's animation.
void Taboutform::firstshow(int, int, int, int, int) {}

void TForm1::showsplash() {
    const QRect outer = outerRect();
    windows.aboutform->firstshow(game.Language, outer.left(), outer.top(), outer.width(),
                                 outer.height());
}

// The about box is joined in with its animation.
void TForm1::N11Click() {}
