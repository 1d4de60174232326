/*
 * Shows one player's counts as a form of labelled rows and lets the player reset them. The `rows`
 * table ties each text id to a member of TPlayerStats, and both the constructor and fill() walk it
 * by index, so label and count stay paired. showFor() must run before a reset can work, because it
 * sets the player and the statistics object that resetClick() changes.
 */
#include "dialogs/frmstats.h"

#include "platform/widgets/messages.h"
#include "platform/widgets/modal.h"
#include "platform/widgets/shownname.h"
#include "table/dealtexts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

struct Row {
    int textId;
    // A pointer to member, so that fill() can read any count in one loop through `stats.*count`.
    qint64 TPlayerStats::*count;
};

// The order here is the order on the form. Row i is shown in `values[i]`, and the loops run to
// rows.size(), so `values` in the header must have at least as many places as this table.
constexpr std::array<Row, 8> rows{{
    {packtext::statDealsPlayed, &TPlayerStats::dealsPlayed},
    {packtext::statDealsCleared, &TPlayerStats::dealsCleared},
    {packtext::statPeaksCleared, &TPlayerStats::peaksCleared},
    {packtext::statBestDealScore, &TPlayerStats::bestDealScore},
    {packtext::statLongestChain, &TPlayerStats::longestChain},
    {packtext::statBestReached, &TPlayerStats::bestReached},
    {packtext::statHintsTaken, &TPlayerStats::hintsTaken},
    {packtext::statUndosTaken, &TPlayerStats::undosTaken},
}};

} // namespace

TFormStats::TFormStats(QWidget *owner, const std::function<QString(int)> &text)
    : platform::TDialogWindow(text(packtext::statisticsCaption), 0, 0,
                              platform::BorderStyle::Dialog, owner),
      text(text) {
    setObjectName(u"FormStats"_s);
    HelpContext = packtext::dealHelpContext;
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    LabelPlayer = new QLabel(this);
    LabelPlayer->setObjectName(u"LabelPlayer"_s);
    // Keeps a name that contains markup, such as "<b>", from being rendered as rich text.
    LabelPlayer->setTextFormat(Qt::PlainText);
    form->addRow(text(packtext::statisticsPlayer), LabelPlayer);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        values[i] = new QLabel(this);
        // Names count from zero: LabelStat0 is the first row and LabelStat7 the last.
        values[i]->setObjectName(u"LabelStat%1"_s.arg(i));
        values[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        form->addRow(text(rows[i].textId), values[i]);
    }
    // Each value is labelled by the text before it (the form makes it the label's buddy) and
    // takes the Tab key, so that a screen reader reads them row by row, each with its label.
    LabelPlayer->setFocusPolicy(Qt::TabFocus);
    for (QLabel *value : values)
        value->setFocusPolicy(Qt::TabFocus);
    layout->addLayout(form);
    auto *buttons = new QDialogButtonBox(this);
    ButtonReset = buttons->addButton(text(packtext::statisticsReset), QDialogButtonBox::ResetRole);
    ButtonReset->setObjectName(u"ButtonReset"_s);
    ButtonClose = buttons->addButton(text(packtext::statisticsClose), QDialogButtonBox::AcceptRole);
    ButtonClose->setObjectName(u"ButtonClose"_s);
    ButtonClose->setDefault(true);
    layout->addWidget(buttons);
    connect(ButtonClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonReset, &QPushButton::clicked, this, [this] { resetClick(); });
}

void TFormStats::fitContents() {
    setClientSize(sizeHint().width(), sizeHint().height());
}

void TFormStats::showFor(const QString &name, TStatistics &all, const QRect &ownerRect) {
    player = name;
    // Only the address is kept, so the caller's object must outlive the modal showing.
    statistics = &all;
    LabelPlayer->setText(platform::shownName(player));
    LabelPlayer->setAccessibleName(platform::spokenName(player));
    fill(all.value(player));
    // The name and counts must be in their labels by now, as the size hint depends on them;
    // placing comes after, when the size is settled.
    fitContents();
    placeOver(ownerRect);
    // The value labels and Reset can take the focus too; starting on Close means that Space
    // pressed at once closes the form instead of raising the reset question.
    ButtonClose->setFocus();
    platform::showModal(*this);
}

void TFormStats::fill(const TPlayerStats &stats) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        values[i]->setText(QString::number(stats.*rows[i].count));
}

void TFormStats::resetClick() {
    const platform::MessageRequest question{
        text(packtext::statisticsResetQuestion).arg(platform::shownName(player)),
        text(packtext::statisticsCaption), platform::MsgButtons::YesNo, platform::MsgIcon::Question,
        platform::MsgResult::No};
    // Any answer but Yes leaves the counts alone.
    if (platform::showMessage(question) != platform::MsgResult::Yes)
        return;
    // The record goes from memory first, then the form shows a default TPlayerStats in its place,
    // and only then is the whole set saved. A failed save is reported, but the removal in memory
    // stands.
    statistics->remove(player);
    fill({});
    // Else the counts would come back from the file at the next start.
    if (!saveStatistics(*statistics))
        platform::showMessage({text(packtext::statisticsUnsaved), text(packtext::statisticsCaption),
                               platform::MsgButtons::Ok, platform::MsgIcon::Stop,
                               platform::MsgResult::Ok});
}
