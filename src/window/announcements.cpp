#include "window/tableview.h"

#include "platform/widgets/announcer.h"
#include "play/cardnames.h"

#include <utility>

void TTableView::say(const QString &part) {
    if (voice)
        voice->say(part);
}

// The card has come onto the waste; a peak's top earns the bonus of the peaks done before it
// and one more.
void TTableView::tellWaste(int card) {
    say(cardnames::wasteName(game(), card));
    cardPlayed = scoreDue = card <= tableCardCount;
    forgetAfterInput();
    if (!cardPlayed)
        say(cardnames::stockName(game()));
    if (card <= peakCount)
        say(cardnames::peakBonus(game(), peakBonusStep * (game().topsdone + 1)));
}

// A move taken back or made again: the position now, the waste, the stock and the score.
void TTableView::tellRestored() {
    if (const QString waste = cardnames::wasteName(game()); !waste.isEmpty())
        say(waste);
    say(cardnames::stockName(game()));
    cardPlayed = false;
    scoreDue = true;
    forgetAfterInput();
}

void TTableView::forgetAfterInput() {
    if (std::exchange(forgetQueued, true))
        return;
    QMetaObject::invokeMethod(
        this, [this] { forgetQueued = cardPlayed = scoreDue = false; }, Qt::QueuedConnection);
}
