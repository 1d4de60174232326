#include "window/tableview.h"

#include "platform/widgets/announcer.h"
#include "play/cardnames.h"

void TTableView::say(const QString &part) {
    if (voice)
        voice->say(part);
}

// The card has come onto the waste; a peak's top earns the bonus of the peaks done before it
// and one more.
void TTableView::tellWaste(int card) {
    say(cardnames::wasteName(game(), card));
    if (card > tableCardCount)
        say(cardnames::stockName(game()));
    else
        cardPlayed = true;
    if (card <= peakCount)
        say(cardnames::peakBonus(game(), peakBonusStep * (game().topsdone + 1)));
}
