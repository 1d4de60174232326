/*
 * Shows the winners table in a grid of panels and keeps it in step with the store. showpage() sets
 * the language and calls firstcreate(), which builds the panels once, letters the headings and
 * reads the table; showscore() then copies `winners` into the panels. New results and clearing
 * both write to the store first and change `winners` only when that succeeds. A click on the
 * caption panel starts the clearing, after a question.
 */
#include "dialogs/tuts_win.h"

#include "dialogs/failurebox.h"
#include "platform/core/store.h"
#include "platform/core/strings.h"
#include "platform/widgets/bevel.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/modal.h"
#include "platform/widgets/screen.h"
#include "platform/widgets/shownname.h"
#include "records/winners.h"
#include "table/packtexts.h"

#include <QKeyEvent>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

constexpr int panelHeight = 24;
// Leaves a gap of two pixels between rows.
constexpr int rowPitch = panelHeight + 2;
constexpr int nameWidth = 240;
constexpr int scoreWidth = 62;

} // namespace

TFormwin::TFormwin(QWidget *parent)
    : platform::TDialogWindow(u"Победители"_s, 323, 223, platform::BorderStyle::Dialog, parent) {
    platform::setDesignFont(*this, platform::msSansSerif, 8);
    platform::setBackColor(*this, platform::clSilver);
    setObjectName(u"Formwin"_s);
    HelpContext = 401;
    Bevel1 = platform::named(new platform::TBevel(this, {4, 4, 313, 193}), u"Bevel1"_s);
    Panelcapt = platform::named(
        new platform::TCaptionPanel(this, {8, 8, 305, 25}, platform::BevelStyle::Raised),
        u"Panelcapt"_s);
    Panelcapt->setInnerBevel(platform::BevelStyle::Lowered, 1);
    Panelcapt->setCaption(u"Победители"_s);
    Panelcapt->setToolTip(u"Очистка счета"_s);
    platform::setTextColor(*Panelcapt, platform::clMaroon);
    connect(Panelcapt, &platform::TCaptionPanel::clicked, this, [this] { clearscore(); });
    SpeedButton1 =
        platform::placed(new QPushButton(u"OK"_s, this), u"SpeedButton1"_s, {4, 200, 313, 21});
    // Without focus on the button, key presses go to the dialog, where keyPressEvent closes it.
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    platform::setTextColor(*SpeedButton1, platform::clNavy);
    connect(SpeedButton1, &QPushButton::clicked, this, &QDialog::accept);
}

platform::TextTable TFormwin::textTable() {
    using platform::textStep;
    // The same text serves twice, as the caption panel's lettering and as the window title.
    return {textStep(15, packtext::winnersCaption, Panelcapt, &platform::TCaptionPanel::setCaption),
            textStep(46, packtext::winnersCaption, static_cast<QWidget *>(this),
                     &QWidget::setWindowTitle),
            textStep(47, packtext::clearScoreHint, static_cast<QWidget *>(Panelcapt),
                     &QWidget::setToolTip)};
}

QString TFormwin::tableString(int n) const {
    return platform::loadStr(packtext::id(tablelang, n));
}

void TFormwin::showpage(std::uint8_t language, const QRect &owner) {
    // Must come before firstcreate, since tableString picks its texts by this language.
    tablelang = language;
    firstcreate();
    centerform(owner);
    platform::showModal(*this);
}

void TFormwin::buildpanels() {
    if (panelsbuilt)
        return;
    const QRect caption = Panelcapt->geometry();
    // From the caption's 8, 8, 305 by 25 this gives a first row at 8 + 25 + 4 = 37 and a score
    // column at 8 + 240 + 2 = 250. The sixth row starts at 37 + 5 * 26 = 167.
    const int firstRow = caption.top() + caption.height() + 4;
    const int scoreLeft = caption.left() + nameWidth + 2;
    // One row more than there are places, as the first holds the headings.
    for (int i = 1; i <= winnerPlaces + 1; ++i) {
        const int top = firstRow + (i - 1) * rowPitch;
        auto *name = new platform::TCaptionPanel(
            this, {caption.left(), top, nameWidth, panelHeight}, platform::BevelStyle::Raised);
        auto *score = new platform::TCaptionPanel(this, {scoreLeft, top, scoreWidth, panelHeight},
                                                  platform::BevelStyle::Raised);
        name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        for (platform::TCaptionPanel *panel : {name, score})
            panel->setInnerBevel(platform::BevelStyle::Lowered, 1);
        // Names fill the first half of the array and scores the second: 1 is the name heading, 2
        // to 6 the names, 7 the score heading and 8 to 12 the scores. Index 0 stays null.
        tablepanel[i] = name;
        tablepanel[i + winnerPlaces + 1] = score;
    }
    for (int k = 1; k <= 12; ++k) {
        platform::TCaptionPanel *panel = tablepanel[k];
        panel->setObjectName(u"tablepanel"_s + QString::number(k));
        panel->setFont(Panelcapt->font());
        const bool heading = k == 1 || k == winnerPlaces + 2;
        platform::setTextColor(*panel, heading ? platform::clNavy : QColor(Qt::black));
        // Child widgets added to a window that is already visible stay hidden until they are shown
        // explicitly.
        panel->show();
    }
    // Makes the right margin equal to the left one: 313 + 2 * 4 = 321. The height is kept.
    setClientSize(Bevel1->width() + 2 * Bevel1->x(), height());
    panelsbuilt = true;
}

void TFormwin::firstcreate() {
    // The headings below are written straight into the panels, so these must exist first.
    buildpanels();
    tablepanel[1]->setCaption(tableString(packtext::bestFiveHeading));
    tablepanel[winnerPlaces + 2]->setCaption(tableString(packtext::sumHeading));
    loadtable();
}

void TFormwin::loadtable() {
    winners = readwinners();
    // The table can be read before there are panels; firstcreate fills them later.
    if (panelsbuilt)
        showscore();
}

void TFormwin::showscore() {
    tablepanel[winnerPlaces + 2]->setCaption(tableString(packtext::sumHeading));
    // The dialog takes no focus of its own, so a screen reader reads the table as the dialog's
    // description, one place after another, when it opens.
    QStringList spoken{tablepanel[1]->caption().trimmed()};
    for (int n = 1; n <= winnerPlaces; ++n) {
        const QString name = platform::spokenName(winners.winname[n]);
        // Place n has its name in panel n + 1 and its score in panel n + 7, so place 3 uses panels
        // 4 and 10.
        tablepanel[n + 1]->setCaption(platform::shownName(winners.winname[n]));
        tablepanel[n + 1]->setAccessibleName(name);
        const qint32 score = winners.winscore[n];
        // An unused place shows a blank score and is left out of the spoken description.
        tablepanel[n + winnerPlaces + 2]->setCaption(score == emptyScore ? QString()
                                                                         : QString::number(score));
        // Filled in one pass, since a name may hold "%3" itself.
        if (score != emptyScore)
            spoken << u"%1. %2, %3"_s.arg(QString::number(n), name, QString::number(score));
    }
    setAccessibleDescription(spoken.join(u". "_s));
}

void TFormwin::newwinner(qint32 score, const QString &name) {
    // Works on a copy of the table last loaded. writewinners may throw, and `winners` must not
    // hold a result that was never stored.
    TWinners updated = winners;
    insertwinner(updated, score, name);
    writewinners(updated);
    winners = updated;
    if (panelsbuilt)
        showscore();
}

void TFormwin::clearscore() {
    // The pieces are joined without separators, so any space between them has to be in the texts
    // themselves.
    const QString question = tableString(packtext::clearQuestionStart) +
                             tableString(packtext::bestScore) +
                             tableString(packtext::clearQuestionEnd);
    const QString caption =
        tableString(packtext::clearCaptionStart) + tableString(packtext::scores);
    if (platform::messageBox(question, caption, platform::MsgButtons::YesNo,
                             platform::MsgIcon::Question,
                             platform::MsgResult::No) != platform::MsgResult::Yes)
        return;
    try {
        // An empty table is stored over the old one; memory and panels follow only once that has
        // worked.
        writewinners(TWinners{});
    } catch (const platform::StoreError &) {
        // The stored table is still there, so the dialog goes on showing it.
        showSaveFailure();
        return;
    }
    winners = TWinners{};
    showscore();
    // Clearing closes the dialog, whereas a refusal or a failed save leaves it open.
    accept();
}

void TFormwin::centerform(const QRect &owner) {
    // The rectangle is captured by value, so the callback does not depend on the caller's
    // reference. It receives the window's outer size and returns the position.
    placeBy([owner](QSize outer) {
        return platform::centerform(owner, outer, platform::screenSize());
    });
}

void TFormwin::showEvent(QShowEvent *event) {
    // Covers a showing that did not come through showpage; after showpage the panels exist and
    // nothing is read twice.
    if (!panelsbuilt)
        firstcreate();
    platform::TDialogWindow::showEvent(event);
}

void TFormwin::keyPressEvent(QKeyEvent *event) {
    // Accepted here, so the key is not passed on to the parent widget or to QDialog's own
    // handling.
    event->accept();
    accept();
}
