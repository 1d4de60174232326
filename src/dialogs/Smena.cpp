/*
 * Lets the player pick a card back from a grid of thumbnails by mouse or arrow keys. firstrub
 * takes the current back and the owner's rectangle, lays the window out and shows it modally;
 * showing it fills in the pictures and puts the frame on the starting back. Clicks and arrow keys
 * both change selrub, move the frame and tell the screen reader, and whatrub hands selrub out
 * afterwards. Controls and thumbnails are made once and reused, so arrange must have run before
 * anything touches them.
 */
#include "dialogs/Smena.h"

#include "pictures/Formbank.h"
#include "platform/widgets/bevel.h"
#include "platform/widgets/buttonpicture.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/modal.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/screen.h"
#include "table/cards.h"
#include "table/packtexts.h"

#include <QKeyEvent>
#include <QPushButton>

using namespace Qt::StringLiterals;

using platform::placed;

namespace {

constexpr int gap = 6;         // between two thumbnails
constexpr int edge = 4;        // from the client edge to the first thumbnail
constexpr int frameOutset = 3; // the highlight frame's distance around its thumbnail
constexpr int buttonHeight = 26;

// k counts from 1, row by row. Back 8 gives row 7 / 6 = 1 and column 7 % 6 = 1, so it sits one
// back and one gap in from the first thumbnail both ways.
QPoint thumbnailPlace(int k, QSize back) {
    const int row = (k - 1) / backsPerRow;
    const int column = (k - 1) % backsPerRow;
    return {column * (back.width() + gap) + edge, row * (back.height() + gap) + edge};
}

// Blunts a thumbnail's corners: the corner pixel and its two neighbours along the edges take the
// dialog's colour, on the thumbnail's own copy of the back.
void bluntcorners(platform::TImage &thumbnail, const QColor &background) {
    const int right = thumbnail.pictureSize().width() - 1;
    const int bottom = thumbnail.pictureSize().height() - 1;
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(right, 0), QPoint(right, bottom), QPoint(0, bottom)}) {
        // The neighbours must lie inside the picture, so the step is +1 from a left or top corner
        // and -1 from a right or bottom one.
        const int inwardX = corner.x() == 0 ? 1 : -1;
        const int inwardY = corner.y() == 0 ? 1 : -1;
        thumbnail.setPixel(corner.x(), corner.y(), background);
        thumbnail.setPixel(corner.x() + inwardX, corner.y(), background);
        thumbnail.setPixel(corner.x(), corner.y() + inwardY, background);
    }
}

} // namespace

// The bank is kept by reference and read again at each showing, so it must outlive the dialog.
TFormsmena::TFormsmena(const TBankForm &bank, QWidget *parent)
    : platform::TDialogWindow(u"Выбор рубашки"_s, 195, 84, platform::BorderStyle::Dialog, parent),
      bank(bank) {
    setObjectName(u"Formsmena"_s);
    HelpContext = 301;
}

// The frame and the buttons are made for the first showing, which sizes and places them by the
// size of the backs; until then they wait at the places they take for the first back highlighted.
void TFormsmena::createControls() {
    Bevel1 = platform::named(new platform::TBevel(this, {1, 1, 77, 102}), u"Bevel1"_s);
    BitBtn1 = placed(new QPushButton(u"OK"_s, this), u"BitBtn1"_s, {10, 210, 213, 26});
    BitBtn1->setDefault(true);
    BitBtn2 = placed(new QPushButton(u"Отмена"_s, this), u"BitBtn2"_s, {241, 210, 213, 26});
    for (QPushButton *button : {BitBtn1, BitBtn2}) {
        platform::setDesignFont(*button, platform::msSansSerif, 8);
        platform::setTextColor(*button, Qt::black);
        button->installEventFilter(this);
    }
    platform::setButtonPicture(*BitBtn1, QStyle::SP_DialogOkButton);
    platform::setButtonPicture(*BitBtn2, QStyle::SP_DialogCancelButton);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

platform::TextTable TFormsmena::textTable() {
    platform::TextTable steps = keptTextTable();
    steps.push_back(platform::textStep(41, packtext::deckCaption, static_cast<QWidget *>(this),
                                       &QWidget::setWindowTitle));
    return steps;
}

platform::TextTable TFormsmena::controlTextTable() {
    using platform::textStep;
    // These steps use the buttons, so they need createControls to have run. The name pattern is
    // only stored: backText fills in the number whenever it is asked, so a new language needs no
    // change to the thumbnails.
    return {textStep(42, packtext::deckOk, static_cast<QAbstractButton *>(BitBtn1),
                     &QAbstractButton::setText),
            textStep(43, packtext::deckCancel, static_cast<QAbstractButton *>(BitBtn2),
                     &QAbstractButton::setText),
            {packtext::deckBackName, packtext::deckBackName,
             [this](const QString &name) { backname = name; }}};
}

// current should be 1 to 12, since announceChoice indexes rubimage with selrub unchecked. Both
// numbers are set before the window shows, because FormShow places the frame by startrub.
void TFormsmena::firstrub(const QRect &owner, int current) {
    startrub = selrub = current;
    ownerrect = owner;
    arrange();
    platform::showModal(*this);
}

// Gives -1 after Cancel or Escape, otherwise the back highlighted last.
void TFormsmena::whatrub(int &chosen) const {
    chosen = selrub;
}

// A number outside 1 to 12, or a thumbnail not made yet, leaves the frame where it is.
void TFormsmena::stayramka(int k) {
    if (k < 1 || k > backCount || !rubimage[k])
        return;
    Bevel1->move(rubimage[k]->x() - frameOutset, rubimage[k]->y() - frameOutset);
}

// Sender must be one of the thumbnails: the cast is unchecked and its tag is the back's number.
void TFormsmena::clickdeck(QObject *Sender) {
    selrub = static_cast<platform::TImage *>(Sender)->tag();
    stayramka(selrub);
    announceChoice();
}

platform::AccessibleText TFormsmena::backText(int k) const {
    return {.name = backname.arg(k),
            .role = QAccessible::RadioButton,
            .focused = choicefocused && k == selrub,
            .checkable = true,
            .checked = k == selrub};
}

void TFormsmena::announceChoice() {
    // Set before the announcement, so that backText already reports the chosen back as focused if
    // it is asked in response.
    choicefocused = true;
    platform::announceFocus(rubimage[selrub]);
}

void TFormsmena::BitBtn1Click() {
    accept();
}

void TFormsmena::BitBtn2Click() {
    // Set before the dialog closes, so whoever reads the choice then finds the cancel mark. The
    // next firstrub overwrites it.
    selrub = -1;
    reject();
}

void TFormsmena::createthumbnails(QSize back) {
    for (int k = 1; k <= backCount; ++k) {
        auto *thumbnail = new platform::TImage(this);
        thumbnail->setObjectName(u"rubimage"_s + QString::number(k));
        thumbnail->setGeometry(QRect(thumbnailPlace(k, back), back));
        thumbnail->setStretch(true);
        thumbnail->setTag(k);
        // k is captured by value, so each thumbnail keeps its own number after the loop ends.
        platform::describeAccessibly(thumbnail, [this, k] { return backText(k); });
        connect(thumbnail, &platform::TImage::clicked, this,
                [this](platform::TImage *sender) { clickdeck(sender); });
        thumbnail->show();
        rubimage[k] = thumbnail;
    }
}

// Laid out and placed before it shows, so that the window manager frames it where it belongs.
void TFormsmena::arrange() {
    // The frame and buttons are null until this call, and everything below uses them.
    ensureBuilt();
    const QImage *first = bank.back(1);
    const QSize back =
        first ? first->deviceIndependentSize().toSize() : QSize(cardWidth, cardHeight);
    if (!rubimage[1])
        createthumbnails(back);
    Bevel1->resize(back.width() + 2 * frameOutset, back.height() + 2 * frameOutset);
    // For a back of 71 by 96, the buttons start at 2 * 102 + 6 = 210 and are 213 wide, at x 10 and
    // 241, and the client area is 466 by 242.
    const int buttonTop = 2 * (back.height() + gap) + gap;
    const int buttonWidth = 3 * back.width();
    BitBtn1->setGeometry(rubimage[1]->x() + gap, buttonTop, buttonWidth, buttonHeight);
    const QRect last = rubimage[backsPerRow]->geometry();
    BitBtn2->setGeometry(last.left() + last.width() - buttonWidth - gap, buttonTop, buttonWidth,
                         buttonHeight);
    setClientSize(backsPerRow * (back.width() + gap) + edge, buttonTop + buttonHeight + gap);
    placeOver(ownerrect);
}

void TFormsmena::FormShow() {
    // Covers a showing that did not come through firstrub.
    if (!rubimage[1])
        arrange();
    // Given at every showing: the store hands out the backs at the density of the screen the
    // game is on now.
    const QColor background = palette().color(QPalette::Window);
    for (int k = 1; k <= backCount; ++k) {
        // A back the bank cannot give leaves its thumbnail as it was. The corners are blunted
        // after setPicture because the new picture would replace them.
        if (const QImage *picture = bank.back(k)) {
            rubimage[k]->setPicture(*picture);
            bluntcorners(*rubimage[k], background);
        }
    }
    stayramka(startrub);
    choicefocused = false;
    BitBtn1->setFocus();
}

void TFormsmena::showEvent(QShowEvent *event) {
    // A spontaneous show comes from the window system, such as restoring a minimised window, and
    // must not put the frame back on the starting back.
    if (!event->spontaneous())
        FormShow();
    platform::TDialogWindow::showEvent(event);
}

int arrowrub(int selected, int key) {
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Up and Down share one rule because there are just two rows: 3 gives -3, below 1, so 9; 9
        // gives 3.
        return selected - backsPerRow < 1 ? selected - backsPerRow + backCount
                                          : selected - backsPerRow;
    case Qt::Key_Left:
        // The first column wraps to the end of its own row, so 7 goes to 12; Right takes 12 back
        // to 7.
        return (selected - 1) % backsPerRow == 0 ? selected + backsPerRow - 1 : selected - 1;
    case Qt::Key_Right:
        return selected % backsPerRow == 0 ? selected - backsPerRow + 1 : selected + 1;
    default:
        return selected;
    }
}

// Serves both the dialog's own key presses and those filtered from the buttons; false lets the
// caller pass the key on.
bool TFormsmena::FormKeyDown(int key) {
    if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Left && key != Qt::Key_Right)
        return false;
    selrub = arrowrub(selrub, key);
    stayramka(selrub);
    announceChoice();
    return true;
}

void TFormsmena::keyPressEvent(QKeyEvent *event) {
    if (FormKeyDown(event->key()))
        return;
    // Escape is the Cancel button; a plain close (the close box) keeps the highlighted back.
    if (event->key() == Qt::Key_Escape) {
        // Goes through the button so that BitBtn2Click sets selrub to -1; reject() alone would
        // leave the highlighted back as the choice.
        BitBtn2->click();
        return;
    }
    platform::TDialogWindow::keyPressEvent(event);
}

// The window sees the arrow keys before a focused button would move the focus with them.
bool TFormsmena::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress && FormKeyDown(static_cast<QKeyEvent *>(event)->key()))
        return true;
    // Only noted, not consumed: the button still receives its focus event.
    if (event->type() == QEvent::FocusIn)
        choicefocused = false;
    return platform::TDialogWindow::eventFilter(watched, event);
}
