/*
 * Runs the victory greeting as a modal form animated by two timers. pokaz() loads the texts and
 * shows the form; showEvent() then starts the timers and hideEvent() stops them. Timer1 types the
 * caption in an endless loop, while Timer2 polls the mouse and shows Bevel3 when it is over the
 * lower line. That bevel's visibility is also the test for whether a mouse release there closes
 * the form. A key press closes it as well.
 */
#include "dialogs/frmvict.h"

#include "platform/core/strings.h"
#include "platform/widgets/bevel.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/modal.h"
#include "platform/widgets/screen.h"
#include "platform/widgets/shadowlabel.h"
#include "platform/widgets/timer.h"
#include "table/packtexts.h"

#include <QKeyEvent>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// The pixel size is set on the font after the design font is fetched, so it replaces whatever size
// that font came with.
platform::TShadowLabel *lettering(QWidget *parent, const QString &name, const QRect &bounds,
                                  const QString &text, int pixelSize, Qt::Alignment alignment) {
    auto *label = platform::placed(new platform::TShadowLabel(text, parent), name, bounds);
    label->setAlignment(alignment);
    QFont font = platform::designFont(platform::timesNewRoman);
    font.setBold(true);
    font.setPixelSize(pixelSize);
    label->setFont(font);
    label->setTextColor(platform::clNavy);
    return label;
}

} // namespace

TFormVict::TFormVict(QWidget *parent)
    : platform::TDialogWindow(u" "_s, 353, 108, platform::BorderStyle::Dialog, parent) {
    platform::setDesignFont(*this, platform::msSansSerif, 8);
    platform::setBackColor(*this, platform::clSilver);
    setObjectName(u"FormVict"_s);
    HelpContext = 401;
    using platform::named;
    Bevel1 = named(new platform::TBevel(this, {4, 4, 345, 101}), u"Bevel1"_s);
    Bevel2 = named(new platform::TBevel(this, {8, 8, 337, 61}, platform::BevelStyle::Raised),
                   u"Bevel2"_s);
    RxLabel1 = lettering(this, u"RxLabel1"_s, {12, 12, 329, 53}, u"Поздравляю!"_s, 37,
                         Qt::AlignHCenter | Qt::AlignTop);
    // Has the same rectangle as RxLabel3, so that showing it draws a button edge around the line.
    // It is made first and so lies beneath the label, which gets the mouse.
    Bevel3 = named(new platform::TBevel(this, {8, 72, 337, 29}, platform::BevelStyle::Raised),
                   u"Bevel3"_s);
    Bevel3->hide();
    RxLabel3 = lettering(this, u"RxLabel3"_s, {8, 72, 337, 29}, u"Ваш результат один из лучших!"_s,
                         19, Qt::AlignCenter);
    connect(RxLabel3, &platform::TShadowLabel::mouseDown, this, [this] { RxLabel3MouseDown(); });
    connect(RxLabel3, &platform::TShadowLabel::mouseUp, this, [this] { RxLabel3MouseUp(); });
    Timer1 = platform::namedTimer(this, u"Timer1"_s, 300);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer2 = platform::namedTimer(this, u"Timer2"_s, 10);
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });
}

platform::TextTable TFormVict::textTable() {
    using platform::textStep;
    return {textStep(44, packtext::victoryUpperLine, RxLabel1, &platform::TShadowLabel::setText),
            textStep(45, packtext::victoryLowerLine, RxLabel3, &platform::TShadowLabel::setText)};
}

void TFormVict::pokaz(std::uint8_t language, int kind, const QRect &owner) {
    // The title and its length must be set before showModal, because the typing that starts in
    // showEvent reads both.
    titletext = platform::loadStr(packtext::id(language, packtext::victoryTitle));
    titlelen = static_cast<int>(titletext.size());
    // The caption types itself out letter by letter; a screen reader hears the greeting whole.
    setAccessibleName(titletext);
    // With any other kind the lower line keeps the text it last had.
    if (kind == 1)
        RxLabel3->setText(platform::loadStr(packtext::id(language, packtext::victoryLowerLine)));
    placeOver(owner);
    platform::showModal(*this);
}

void TFormVict::showEvent(QShowEvent *event) {
    platform::TDialogWindow::showEvent(event);
    // A spontaneous event comes from the window system, not from the program showing the form, and
    // does not start the typing over.
    if (event->spontaneous())
        return;
    typedcount = 0;
    Bevel3->hide();
    Timer1->start();
    Timer2->start();
}

void TFormVict::hideEvent(QHideEvent *event) {
    Timer1->stop();
    Timer2->stop();
    platform::TDialogWindow::hideEvent(event);
}

void TFormVict::Timer1Timer() {
    ++typedcount;
    // The count runs from 0 to titlelen. With a title of three letters the steps show 1, 2 and 3
    // letters; then 4 exceeds 3, the count wraps to 0 and the caption is blank for one step.
    if (typedcount > titlelen)
        typedcount = 0;
    // An empty title would show the program's name in its place: the empty step is a blank.
    setWindowTitle(typedcount == 0 ? u" "_s : titletext.left(typedcount));
}

void TFormVict::Timer2Timer() {
    // The lower line is hot inside its edges, as the player sees it on the screen.
    const QRect line(RxLabel3->mapToGlobal(QPoint(0, 0)), RxLabel3->size());
    const QPoint mouse = platform::mousePos();
    // The left and top edge pixels are outside. With left at 100 and a width of 337, x is inside
    // from 101 to 436.
    const bool over = mouse.x() > line.left() && mouse.x() < line.left() + line.width() &&
                      mouse.y() > line.top() && mouse.y() < line.top() + line.height();
    Bevel3->setVisible(over);
}

void TFormVict::RxLabel3MouseDown() {
    Bevel3->setFrameShadow(QFrame::Sunken);
}

void TFormVict::RxLabel3MouseUp() {
    Bevel3->setFrameShadow(QFrame::Raised);
    // Looks at the mouse anew, since the last tick may be out of date: pressing on the line,
    // dragging off it and releasing there must not close the form.
    Timer2Timer();
    if (!Bevel3->isHidden())
        accept();
}

void TFormVict::keyPressEvent(QKeyEvent *event) {
    // The key does not go on to QDialog, so Escape arriving here accepts the form instead of
    // rejecting it.
    event->accept();
    accept();
}
